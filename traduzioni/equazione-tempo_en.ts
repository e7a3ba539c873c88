<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="it">
<context>
    <name>Avvio</name>
    <message>
        <source>Programma calcolo Equazione Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uso: equazione-tempo [--help | --version]

Apre la finestra che calcola e disegna l&apos;equazione del tempo (tempo medio meno tempo
vero, in minuti) per ogni giorno di un intervallo. Ogni altro argomento è ignorato.

  --help     mostra questo aiuto
  --version  mostra la versione

Senza finestra: equazione-tempo-tabella --help, equazione-tempo-grafico --help
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equazione-tempo: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY sono vuote).
Il programma ha una finestra: avviarlo da una sessione grafica, oppure con xvfb-run.
Per la tabella dei valori senza finestra: equazione-tempo-tabella --help
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CorsaGrafico</name>
    <message>
        <source>equazione del tempo non finita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>memoria esaurita</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errore imprevisto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisegnoMeridiana</name>
    <message>
        <source>parete di declinazione %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pavimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridiana a tempo medio: latitudine %1°, longitudine %2°, meridiano %3°, %4, gnomone %5 mm; %6 %7; ore %8%9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anno medio del ciclo bisestile di</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (ora legale)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EsportaGrafico</name>
    <message>
        <source>impossibile disegnare il grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dal %1 al %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, obliquità %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>immagine non scritta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafico Equazione del Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pagina vuota</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EventiEquazione</name>
    <message>
        <source>Massimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zero</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FiguraMeridiana</name>
    <message>
        <source>G</source>
        <comment>gennaio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F</source>
        <comment>febbraio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <comment>marzo</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <comment>aprile</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M</source>
        <comment>maggio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G</source>
        <comment>giugno</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <comment>luglio</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A</source>
        <comment>agosto</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S</source>
        <comment>settembre</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O</source>
        <comment>ottobre</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N</source>
        <comment>novembre</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D</source>
        <comment>dicembre</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solstizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>equinozio</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GraficoEquazione</name>
    <message>
        <source>Grafico Equazione del Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuti</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giorni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estremi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obliquità %1°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 (%3 min)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equazione del tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orologio = meridiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orologio = meridiana %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 dell&apos;equazione del tempo: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MinutiSecondi</name>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelloEventi</name>
    <message>
        <source>Equazione del tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curva</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data e ora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpzioniRiga</name>
    <message>
        <source>opzione ripetuta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca il valore dell&apos;opzione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data non valida per %1: %2 (formato atteso AAAA-MM-GG)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data fuori dall&apos;intervallo 0001-01-01..9999-12-31 per %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>data inesistente per %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valore non numerico per %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagineMeridiana</name>
    <message>
        <source>100 mm
verificare la scala</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la figura richiede %1 fogli A4, più di %2: salvarla in DXF o SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile disegnare le pagine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
%1 x %2 fogli A4 in scala 1:1 (righe dall&apos;alto, colonne da sinistra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile aggiungere una pagina</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>riga %1 di %2, colonna %3 di %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridiana a tempo medio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 mm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgrammaGrafico</name>
    <message>
        <source>Uso: equazione-tempo-grafico --inizio AAAA-MM-GG --fine AAAA-MM-GG [--obliquita N]
                             --uscita FILE.png|FILE.svg|FILE.pdf [--dimensioni LARGHEZZAxALTEZZA]

Disegna il grafico dell&apos;equazione del tempo (tempo medio meno tempo vero, in minuti)
dall&apos;inizio alla fine compresi, come la finestra del programma, e lo salva in un file.
Non apre finestre: funziona anche senza schermo.

  --inizio AAAA-MM-GG    primo giorno del grafico
  --fine AAAA-MM-GG      ultimo giorno del grafico
  --obliquita N          aggiunge la curva blu, calcolata con l&apos;obliquità
                         dell&apos;eclittica N in gradi (23.44 o 23,44)
  --uscita FILE          il file da scrivere; il formato segue l&apos;estensione:
                         .png immagine, .svg grafica vettoriale, .pdf documento
  --dimensioni LxA       larghezza e altezza in pixel (in punti per il PDF),
                         da 200 a 4000; predefinite 1600x900
  --help                 mostra questo aiuto
  --version              mostra la versione
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dimensioni non valide per --dimensioni: %1 (LARGHEZZAxALTEZZA, da %2 a %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca l&apos;opzione --inizio AAAA-MM-GG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca l&apos;opzione --fine AAAA-MM-GG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca l&apos;opzione --uscita FILE.png|svg|pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formato non riconosciuto per --uscita: %1 (estensione .png, .svg o .pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartella inesistente per --uscita: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--uscita nomina una cartella: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (--help per l&apos;uso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calcolo interrotto (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile scrivere %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgrammaMeridiana</name>
    <message>
        <source>Uso: equazione-tempo-meridiana --latitudine G --longitudine G [--meridiano G] [--altezza MM]
                               [--parete D] [--anno AAAA | --anno-medio AAAA]
                               [--ore HH:MM[,HH:MM...]] [--ora-legale] [--uscita FILE]

La meridiana a tempo medio: dove cade, giorno per giorno, l&apos;ombra di uno gnomone all&apos;ora
indicata dall&apos;orologio; in un anno disegna un otto, largo quanto l&apos;equazione del tempo e
lungo quanto la declinazione del Sole. Misure in millimetri, in scala 1:1.

  --latitudine G       latitudine del luogo in gradi, nord positiva (da -89.9 a 89.9)
  --longitudine G      longitudine del luogo in gradi, est positiva (da -180 a 180)
  --meridiano G        meridiano del fuso orario in gradi (predefinito 15)
  --altezza MM         altezza dello gnomone sul pavimento, o sua lunghezza dalla
                       parete, in millimetri (oltre 0, fino a 100000; predefinita 1000)
  --parete D           su una parete verticale di declinazione D in gradi (0 a sud,
                       90 a ovest, -90 a est, 180 a nord); senza: sul pavimento
  --anno AAAA          l&apos;anno (predefinito l&apos;anno in corso)
  --anno-medio AAAA    la media dei quattro anni del ciclo bisestile di AAAA
  --ore HH:MM,...      le ore dell&apos;orologio (predefinita 12:00)
  --ora-legale         l&apos;orologio segue l&apos;ora legale (regola europea)
  --uscita FILE        .csv tabella, .svg disegno, .dxf disegno CAD, .pdf fogli A4 in
                       scala 1:1; senza: la tabella sullo standard output
  --help               mostra questo aiuto
  --version            mostra la versione

Colonne: data,ora,x_mm,y_mm,declinazione_gradi,equazione_minuti
  (pavimento: origine al piede dello gnomone, x verso est, y verso nord; parete: origine
  al piede dello gnomone, x verso destra guardando la parete, y verso l&apos;alto)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca l&apos;opzione %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valore fuori dall&apos;intervallo da -%1 a %1 per %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>anno non valido per %1: %2 (da 1 a 9999)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ora non valida per --ore: %1 (HH:MM, da 00:00 a 23:59, al più %2 ore)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>altezza fuori dall&apos;intervallo da 0 a 100000 mm per --altezza: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--anno e --anno-medio si escludono</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>formato non riconosciuto per --uscita: %1 (estensione .csv, .svg, .dxf o .pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cartella inesistente per --uscita: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (--help per l&apos;uso)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile scrivere la tabella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile scrivere %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgrammaTabella</name>
    <message>
        <source>Uso: equazione-tempo-tabella --inizio AAAA-MM-GG --fine AAAA-MM-GG [--obliquita N]
                             [--longitudine L [--meridiano M] [--ora-legale]] [--eventi]

Scrive sullo standard output, in formato CSV, l&apos;equazione del tempo in minuti
(tempo medio meno tempo vero) per ogni giorno dall&apos;inizio alla fine compresi.
Le date vanno dal 0001-01-01 al 9999-12-31, nel calendario gregoriano.

  --inizio AAAA-MM-GG  primo giorno della tabella
  --fine AAAA-MM-GG    ultimo giorno della tabella
  --obliquita N        aggiunge la colonna obliquita_minuti, calcolata con
                       l&apos;obliquità dell&apos;eclittica N in gradi (decimali con il
                       punto o con la virgola, ad esempio 23.44 o 23,44)
  --longitudine L      aggiunge la colonna correzione_minuti: quanto aggiungere all&apos;ora
                       di una meridiana alla longitudine L (gradi, est positivo) per
                       avere l&apos;ora dell&apos;orologio: equazione del tempo al mezzogiorno
                       medio locale + 4 x (M - L) minuti (+ 60 con --ora-legale)
  --meridiano M        il meridiano del fuso orario, in gradi (predefinito 15)
  --ora-legale         aggiunge l&apos;ora legale, con la regola europea (dall&apos;ultima
                       domenica di marzo al giorno prima dell&apos;ultima di ottobre)
  --eventi             al posto della tabella dei giorni, i massimi, i minimi e
                       gli zeri della curva (e di quella con --obliquita), al minuto,
                       in ora di Greenwich
  --help               mostra questo aiuto
  --version            mostra la versione

Colonne: data,equazione_minuti[,obliquita_minuti][,correzione_minuti]
Con --eventi: data_ora,curva,evento,equazione_minuti
  (data_ora AAAA-MM-GGThh:mm; curva equazione o obliquita; evento massimo, minimo o zero)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--meridiano richiede --longitudine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ora-legale richiede --longitudine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>valore fuori dall&apos;intervallo da -180 a 180 per %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calcolo interrotto (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>impossibile scrivere la tabella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 non si usa con --eventi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca l&apos;opzione --inizio AAAA-MM-GG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>manca l&apos;opzione --fine AAAA-MM-GG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (--help per l&apos;uso)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SalvataggioFile</name>
    <message>
        <source>%1 esiste già.
Vuoi sostituirlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sì</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile scrivere il file
%1

%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScritturaAtomica</name>
    <message>
        <source>collegamento a un file inesistente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non è un file regolare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cartella non esiste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spazio esaurito sul disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quota del disco superata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permesso negato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file system di sola lettura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una parte del percorso non è una cartella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nome troppo lungo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>errore di lettura o scrittura del disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file scritto solo in parte</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDataDlg</name>
    <message>
        <source>Seleziona una Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vai a ... </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vai al giorno selezionato</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TEventiDlg</name>
    <message>
        <source>Massimi, minimi e zeri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 eventi; le ore sono di Greenwich. Scegliere una riga per vederla nel grafico.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia la tabella come testo separato da tabulazioni</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInfoDlg</name>
    <message>
        <source>Programma Orvana per il calcolo dell&apos;Equazione del Tempo

Questo programma è stato realizzato per calcolare l&apos;Equazione del Tempo utilizzando
la seguente formula :

ET=-(y*sen(2*L)-2*e*sen(M)+4*e*y*sen(M)*cos(2*L)-.5*y*y*sen(4*L)-(5/4)*e*e*sen(2*M)

dove

y=tan(obliquitaEclittica/2)*tan(obliquitaEclittica/2)
e=eccentricità Terra
L=longitudine media del Sole
M=anomalia media del Sole

Il programma ha come obbiettivo il disegno del grafico dell&apos;equazione del tempo
calcolata per l&apos;intervallo di tempo scelto dall&apos;utente.
Nel pulsante intitolato &quot;Data Inizio&quot;, l&apos;utilizzatore del programma accede ad
un dialogo dove è possibile scegliere la data di inizio da dove partire nel calcolo
dell&apos;equazione del tempo.
Nel pulsante intitolato &quot;Data Fine&quot; si accede al medesimo dialogo per la scelta
della data di fine calcolo dell&apos;equazione del tempo. Dopo aver scelto le date di
inizio e di fine, premendo il pulsante intitolato &quot;Calcola&quot;, il programma effettua
il calcolo e il disegno del grafico . Nel grafico è possibile effettuare delle
operazioni di zoom, tenedo premuto il pulsante sinistro del mouse e selezionando
l&apos;area del grafico interessata. Al rilascio del pulsante sinistro del mouse,
l&apos;area del grafico viene ingrandita .Con il pulsante intitolato &quot;Zoom Restore&quot;
le dimensioni del grafico vengono ripristinate alle sue dimensioni originali.

Autore del Programma : Quintaro   1/2/2003

Se avete consigli o suggerimenti potete scrivermi al seguente indirizzo :

autore@example.org

oppure potete visitare la mia pagina web se desiderate conoscere alcuni interessanti
aspetti sulla radioastronomia .

https://www.example.org/radioastronomia/



</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Informazioni sul Programma Orvana</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeridianaDlg</name>
    <message>
        <source>Ora dell&apos;orologio = ora della meridiana + correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correzione per meridiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora legale (regola europea)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dall&apos;ultima domenica di marzo al giorno prima dell&apos;ultima domenica di ottobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitudine (gradi, est positivo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridiano del fuso (gradi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un numero da %1 a %2, con la virgola per i decimali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La longitudine deve essere %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il meridiano del fuso deve essere %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitudine %1 %2, meridiano del fuso %3, anno %4, %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ovest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>est</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ora legale compresa (regola europea)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>senza ora legale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correzione per la meridiana</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correzione in minuti.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa correzione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeridianaMediaDlg</name>
    <message>
        <source>un numero da %1%2 a %3, con la virgola per i decimali</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridiana a tempo medio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pavimento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verso dove guarda la parete: 0 sud, 90 ovest, -90 est, 180 nord</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anno medio (ciclo bisestile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Una o più ore dell&apos;orologio, separate da virgole: 11:00,12:00,13:00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ora legale (regola europea)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa in scala 1:1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva SVG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva DXF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia tabella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chiudi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitudine (gradi, nord positiva)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitudine (gradi, est positiva)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridiano del fuso (gradi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Altezza dello gnomone (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>declinazione (gradi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Superficie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ore dell&apos;orologio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafica vettoriale SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disegno DXF (*.dxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La latitudine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La longitudine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Il meridiano del fuso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&apos;altezza dello gnomone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La declinazione della parete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 deve essere %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Le ore devono essere nella forma 12:00, da 00:00 a 23:59, separate da virgole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A queste ore il Sole non illumina mai la superficie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa in scala 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impossibile stampare

%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOrvanaForm</name>
    <message>
        <source>Attenzione ! Inserire un valore 
dell&apos;obliquità dell&apos;eclittica compreso tra +- 90 gradi
Utilizzare la virgola per inserire valori decimali
 Ad esempio 34,45 !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai selezionato un giorno di inizio calcolo
superiore al giorno di fine calcolo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hai selezionato un giorno di fine calcolo
inferiore al giorno di inizio calcolo !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore nel modulo Orvana1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errore in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcolo Equazione Tempo by Quintaro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date di Inizio e Fine calcolo equazione</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Inizio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafico Obliquità Selezionata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradi Obliquità : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripristina l&apos;ingrandimento originale del grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calcola</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effettua i calcoli e disegna il grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uscita dal programma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom precedente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Massimi, minimi e zeri...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correzione per meridiana...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridiana a tempo medio...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva grafico...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta tabella...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copia grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di stampa...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Salva grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grafica vettoriale SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esporta tabella</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabella CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testo separato da punto e virgola (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stampa grafico</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteprima di stampa</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetDataDlg</name>
    <message>
        <source>Gennaio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Febbraio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marzo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aprile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maggio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giugno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Luglio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agosto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ottobre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Novembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dicembre</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vai al Giorno Selezionato</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Giorno :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mese :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anno :</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TabellaCsv</name>
    <message>
        <source>scrittura della tabella non riuscita</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

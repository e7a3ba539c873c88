/*
 * Turns command-line options into a chart of the equation of time saved as PNG, SVG or PDF. All
 * options are read and checked before any calculation starts, and a problem there travels as
 * ErroreArgomenti to a single handler that reports it with status 2. Then an off-screen widget is
 * sized, given to the calculation as its destination, and exported at that same size. A
 * calculation that fails or a file that can't be written is reported with status 1.
 */
#include "tools/ProgrammaGrafico.h"

#include "calcolo/CorsaGrafico.h"
#include "grafico/EsportaGrafico.h"
#include "grafico/GraficoEquazione.h"
#include "tools/OpzioniRiga.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <optional>

namespace {

const char* const kProgramma = "equazione-tempo-grafico";

// QT_TRANSLATE_NOOP only marks the literal for extraction; the lookup happens later in tr(kUso).
// The context string must stay equal to the class name, or that lookup finds no translation.
const char* const kUso = QT_TRANSLATE_NOOP(
    "ProgrammaGrafico",
    "Uso: equazione-tempo-grafico --inizio AAAA-MM-GG --fine AAAA-MM-GG [--obliquita N]\n"
    "                             --uscita FILE.png|FILE.svg|FILE.pdf [--dimensioni LARGHEZZAxALTEZZA]\n"
    "\n"
    "Disegna il grafico dell'equazione del tempo (tempo medio meno tempo vero, in minuti)\n"
    "dall'inizio alla fine compresi, come la finestra del programma, e lo salva in un file.\n"
    "Non apre finestre: funziona anche senza schermo.\n"
    "\n"
    "  --inizio AAAA-MM-GG    primo giorno del grafico\n"
    "  --fine AAAA-MM-GG      ultimo giorno del grafico\n"
    "  --obliquita N          aggiunge la curva blu, calcolata con l'obliquità\n"
    "                         dell'eclittica N in gradi (23.44 o 23,44)\n"
    "  --uscita FILE          il file da scrivere; il formato segue l'estensione:\n"
    "                         .png immagine, .svg grafica vettoriale, .pdf documento\n"
    "  --dimensioni LxA       larghezza e altezza in pixel (in punti per il PDF),\n"
    "                         da 200 a 4000; predefinite 1600x900, per il PDF\n"
    "                         un foglio A4 orizzontale (842x595)\n"
    "  --help                 mostra questo aiuto\n"
    "  --version              mostra la versione\n");

constexpr int kLatoMinimo = 200;
// At 4000x4000 a PNG of the whole calendar peaks at about 460 MB and takes about
// 4 s; every pixel more costs memory and time no screen or page needs.
constexpr int kLatoMassimo = 4000;
// Starting value for PNG and SVG; Esegui swaps it for the A4 sheet when the format is PDF and no
// size was given.
const QSize kDimensioniPredefinite(1600, 900);
// A PDF is a page to print: A4 landscape, in points.
const QSize kFoglioA4Orizzontale(842, 595);

QSize LeggiDimensioni(const QString& testo)
{
    // The pattern is anchored, so the whole text must match: "1600x900" gives 1600 and 900, while
    // "1600x" or "1600x900px" fails. Five digits at most keep toInt within range, so "99999x900"
    // parses and is then refused by the range check.
    static const QRegularExpression schema(
        QRegularExpression::anchoredPattern(QStringLiteral("([0-9]{1,5})[xX]([0-9]{1,5})")));
    const QRegularExpressionMatch esito = schema.match(testo);
    const QSize dimensioni = esito.hasMatch() ? QSize(esito.captured(1).toInt(), esito.captured(2).toInt()) : QSize();
    if (!esito.hasMatch() || dimensioni.width() < kLatoMinimo || dimensioni.height() < kLatoMinimo ||
        dimensioni.width() > kLatoMassimo || dimensioni.height() > kLatoMassimo)
        throw ErroreArgomenti{
            ProgrammaGrafico::tr("dimensioni non valide per --dimensioni: %1 (LARGHEZZAxALTEZZA, da %2 a %3)")
                .arg(OpzioniRiga::Citato(testo))
                .arg(kLatoMinimo)
                .arg(kLatoMassimo)};
    return dimensioni;
}

} // namespace

// A QApplication must exist before the call gets as far as the widget. Values needed after parsing
// are declared outside the try block, because the options object lives only inside it.
int ProgrammaGrafico::Esegui(const QStringList& argomenti, std::FILE* uscita, std::FILE* errore)
{
    TDateTime inizio = 0.0;
    TDateTime fine = 0.0;
    std::optional<double> obliquita;
    QString percorso;
    EsportaGrafico::Formato formato = EsportaGrafico::Formato::Png;
    QSize dimensioni = kDimensioniPredefinite;
    try {
        const OpzioniRiga opzioni(argomenti,
                                  {QStringLiteral("--inizio"), QStringLiteral("--fine"), QStringLiteral("--obliquita"),
                                   QStringLiteral("--uscita"), QStringLiteral("--dimensioni")},
                                  {});
        // This comes before the checks for required options, so --help and --version work without
        // a date or an output file.
        if (const auto stato = opzioni.Rispondi(uscita, kProgramma, tr(kUso)))
            return *stato;
        const auto testoInizio = opzioni.Valore(QStringLiteral("--inizio"));
        const auto testoFine = opzioni.Valore(QStringLiteral("--fine"));
        const auto testoUscita = opzioni.Valore(QStringLiteral("--uscita"));
        if (!testoInizio)
            throw ErroreArgomenti{ProgrammaGrafico::tr("manca l'opzione --inizio AAAA-MM-GG")};
        if (!testoFine)
            throw ErroreArgomenti{ProgrammaGrafico::tr("manca l'opzione --fine AAAA-MM-GG")};
        if (!testoUscita)
            throw ErroreArgomenti{ProgrammaGrafico::tr("manca l'opzione --uscita FILE.png|svg|pdf")};
        inizio = OpzioniRiga::Data(QStringLiteral("--inizio"), *testoInizio);
        fine = OpzioniRiga::Data(QStringLiteral("--fine"), *testoFine);
        // Equal dates pass, giving a chart of a single day.
        if (inizio > fine)
            throw ErroreArgomenti{tr("l'inizio %1 viene dopo la fine %2").arg(*testoInizio, *testoFine)};
        if (const auto testo = opzioni.Valore(QStringLiteral("--obliquita")))
            obliquita = OpzioniRiga::Decimale(QStringLiteral("--obliquita"), *testo);
        if (const auto testo = opzioni.Valore(QStringLiteral("--dimensioni")))
            dimensioni = LeggiDimensioni(*testo);
        percorso = *testoUscita;
        // The format comes from the path alone and must be known before the size is settled, since
        // the default size depends on it.
        const auto scelto = EsportaGrafico::FormatoDa(percorso);
        if (!scelto)
            throw ErroreArgomenti{
                ProgrammaGrafico::tr("formato non riconosciuto per --uscita: %1 (estensione .png, .svg o .pdf)")
                    .arg(OpzioniRiga::Citato(percorso))};
        formato = *scelto;
        // An explicit --dimensioni wins for PDF too: "a.pdf" alone gives 842x595, but with
        // 1000x500 it stays 1000x500, in points.
        if (formato == EsportaGrafico::Formato::Pdf && !opzioni.Presente(QStringLiteral("--dimensioni")))
            dimensioni = kFoglioA4Orizzontale;
        // A bare name such as "a.png" resolves against the current directory. Testing the folder
        // here reports a mistyped path before time is spent on the calculation.
        const QFileInfo file(percorso);
        if (!file.absoluteDir().exists())
            throw ErroreArgomenti{ProgrammaGrafico::tr("cartella inesistente per --uscita: %1")
                                      .arg(OpzioniRiga::Citato(QDir::toNativeSeparators(file.absolutePath())))};
        // An existing folder may be called "x.png" and so pass the extension check; this test
        // catches it.
        if (file.isDir())
            throw ErroreArgomenti{
                ProgrammaGrafico::tr("--uscita nomina una cartella: %1").arg(OpzioniRiga::Citato(percorso))};
    } catch (const ErroreArgomenti& e) {
        return OpzioniRiga::Segnala(errore, kProgramma, tr("%1 (--help per l'uso)").arg(e.testo), 2);
    }

    // Shown nowhere, but laid out and painted as a window would be.
    GraficoEquazione grafico;
    grafico.setAttribute(Qt::WA_DontShowOnScreen);
    // The size is set before show() so that the layout is made for the same dimensions later
    // passed to Salva.
    grafico.resize(dimensioni);
    grafico.show();
    // The result is tested before the export, so a failed calculation ends here and no chart is
    // written to the output path.
    const EsitoCorsa esito = CorsaGrafico::Esegui({inizio, fine, obliquita}, grafico.Destinazione());
    if (!esito)
        return OpzioniRiga::Segnala(errore, kProgramma,
                                    ProgrammaGrafico::tr("calcolo interrotto (%1)").arg(esito.motivo), 1);
    // Without --obliquita the optional stays empty and the widget is left untouched; Sottotitolo
    // receives the same optional.
    if (obliquita)
        grafico.ImpostaObliquita(*obliquita);
    try {
        EsportaGrafico::Salva(grafico, EsportaGrafico::Sottotitolo(inizio, fine, obliquita), percorso, formato,
                              dimensioni);
    } catch (const ErroreScrittura& e) {
        return OpzioniRiga::Segnala(errore, kProgramma,
                                    ProgrammaGrafico::tr("impossibile scrivere %1: %2")
                                        .arg(OpzioniRiga::Citato(percorso), QString::fromStdString(e.what())),
                                    1);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TOrvanaForm.h"

#include "base/Calendario.h"
#include "base/Numeri.h"
#include "dialoghi/TDataDlg.h"
#include "dialoghi/TEventiDlg.h"
#include "dialoghi/TInfoDlg.h"
#include "dialoghi/TMeridianaDlg.h"
#include "dialoghi/TMeridianaMediaDlg.h"
#include "equazione/ConfrontoAnni.h"
#include "equazione/CorsaGrafico.h"
#include "equazione/EventiEquazione.h"
#include "equazione/TabellaCsv.h"
#include "grafico/EsportaGrafico.h"
#include "grafico/GraficoDidattico.h"
#include "grafico/GraficoEquazione.h"
#include "interfaccia/ArchivioUtente.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Gestori.h"
#include "interfaccia/Immagini.h"
#include "interfaccia/MessaggiUtente.h"
#include "interfaccia/SalvataggioFile.h"

#include <QAction>
#include <QActionGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QInputDialog>
#include <QKeyEvent>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

TOrvanaForm* OrvanaForm = nullptr;

QString TOrvanaForm::AvvisoObliquita()
{
    return tr("Attenzione ! Inserire un valore \ndell'obliquità dell'eclittica compreso tra +- 90 gradi\n"
              "Utilizzare la virgola per inserire valori decimali\n Ad esempio 34,45 !");
}

QString TOrvanaForm::InizioDopoFine()
{
    return tr("Hai selezionato un giorno di inizio calcolo\nsuperiore al giorno di fine calcolo!");
}

QString TOrvanaForm::FinePrimaInizio()
{
    return tr("Hai selezionato un giorno di fine calcolo\ninferiore al giorno di inizio calcolo !");
}

namespace {

const QString kTitoloModuloInglese = QStringLiteral("Error in module Orvana1");
const QString kSezione = QStringLiteral("Orvana");
const QString kSezioneIntervallo = QStringLiteral("Intervallo");
const QString kInizio = QStringLiteral("Inizio");
const QString kFine = QStringLiteral("Fine");
const QString kSezioneVista = QStringLiteral("Vista");
const QString kAnni = QStringLiteral("Anni");

// The guard's texts: read when a handler runs, so in the language installed.
QString TitoloModulo()
{
    return TOrvanaForm::tr("Errore nel modulo Orvana1");
}

QString ErroreIn(const char* operazione)
{
    return TOrvanaForm::tr("Errore in %1").arg(QLatin1String(operazione));
}

// Width of the right-hand panel, which keeps it on every resize, and the
// overlap of the two panels as designed.
constexpr int kLarghezzaPannello = 246;
constexpr int kBordoPannelli = 4;

QLabel* NuovaEtichetta(QWidget* genitore, const char* nome, const QString& testo, QPoint posizione)
{
    auto* etichetta = new QLabel(testo, genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setFont(Caratteri::Interfaccia(true));
    etichetta->move(posizione);
    etichetta->adjustSize();
    return etichetta;
}

QPushButton* NuovoPulsante(QWidget* genitore, const char* nome, const QString& testo, const QRect& posizione,
                           const QIcon& icona, QSize dimensioneIcona = QSize(16, 16))
{
    auto* pulsante = new QPushButton(icona, testo, genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setFont(Caratteri::Interfaccia());
    pulsante->setIconSize(dimensioneIcona);
    pulsante->setGeometry(posizione);
    pulsante->setAutoDefault(false);
    return pulsante;
}

QFrame* NuovoPannello(QWidget* genitore, const char* nome)
{
    auto* pannello = new QFrame(genitore);
    pannello->setObjectName(QString::fromLatin1(nome));
    pannello->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pannello->setLineWidth(2);
    pannello->setContextMenuPolicy(Qt::CustomContextMenu);
    return pannello;
}

} // namespace

TOrvanaForm::TOrvanaForm(QWidget* Owner)
    : QWidget(Owner), geometria(this, QSize(kLarghezzaMinimaEsterna, kAltezzaMinimaEsterna))
{
    CostruisciControlli();
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::TOrvanaForm(...)"), TitoloModulo(), [&] {
        Chart1->hide();
        AggiornaVoci();
        BitBtn5->hide();
        Series1->Svuota();
        Series2->Svuota();
        Series3->Svuota();
        // Zero with the regional decimal separator ("0,0" in Italy): a start
        // value that is no number where the separator is the full stop would
        // greet the user with the obliquity warning.
        Edit1->setText(QLocale().toString(0.0, 'f', 1));
        CheckBox1->setChecked(false);
        Edit1->hide();
        Label4->hide();
        DataInizio = Calendario::Oggi();
        DataFine = Calendario::Oggi();
        LeggiIntervallo();
        LeggiAnni();
        MostraData(Label1, DataInizio);
        MostraData(Label2, DataFine);
        SettaDimensioneDlg();
    });
}

TOrvanaForm::~TOrvanaForm()
{
    Gestori::Protetto(nullptr, ErroreIn("TOrvanaForm::~TOrvanaForm(...)"), TitoloModulo(),
                      [&] { SalvaDimensioneDlg(); });
}

void TOrvanaForm::CostruisciControlli()
{
    setObjectName(QStringLiteral("OrvanaForm"));
    setWindowTitle(tr("Calcolo Equazione Tempo by Quintaro"));
    setFont(Caratteri::Interfaccia());
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, tavolozza.color(QPalette::Button));
    setPalette(tavolozza);
    setAutoFillBackground(true);

    Panel1 = NuovoPannello(this, "Panel1");
    Chart1 = new GraficoEquazione(Panel1);
    Chart1->setContextMenuPolicy(Qt::CustomContextMenu);
    Series1 = &Chart1->Serie1();
    Series2 = &Chart1->Serie2();
    Series3 = &Chart1->Serie3();
    Chart2 = new GraficoDidattico(Panel1);
    Chart2->setContextMenuPolicy(Qt::CustomContextMenu);
    Chart2->hide();

    Panel2 = NuovoPannello(this, "Panel2");
    Label3 = NuovaEtichetta(Panel2, "Label3", tr("Date di Inizio e Fine calcolo equazione"), {16, 24});
    QFont sottolineato = Caratteri::Interfaccia(true);
    sottolineato.setUnderline(true);
    Label3->setFont(sottolineato);
    Label3->adjustSize();
    Label1 = NuovaEtichetta(Panel2, "Label1", QStringLiteral("Label1"), {16, 64});
    BitBtn2 = NuovoPulsante(Panel2, "BitBtn2", tr("Data Inizio"), {136, 56, 96, 25}, Immagini::Calendario());
    Label2 = NuovaEtichetta(Panel2, "Label2", QStringLiteral("Label2"), {16, 96});
    BitBtn3 = NuovoPulsante(Panel2, "BitBtn3", tr("Data Fine"), {136, 88, 96, 25}, Immagini::Calendario());
    CheckBox1 = new QCheckBox(tr("Grafico Obliquità Selezionata"), Panel2);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setFont(Caratteri::Interfaccia(true));
    CheckBox1->setGeometry(16, 128, 209, 17);
    Label4 = NuovaEtichetta(Panel2, "Label4", tr("Gradi Obliquità : "), {16, 160});
    Edit1 = new QLineEdit(QStringLiteral("0.0"), Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(128, 158, 73, 21);
    BitBtn5 = NuovoPulsante(Panel2, "BitBtn5", QStringLiteral("End Zoom"), {16, 249, 89, 41}, Immagini::ZoomMeno());
    BitBtn5->setToolTip(tr("Ripristina l'ingrandimento originale del grafico"));
    Bevel1 = new QFrame(Panel2);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel1->setGeometry(8, 305, 233, 2);
    BitBtn4 = NuovoPulsante(Panel2, "BitBtn4", tr("Calcola"), {16, 329, 89, 41}, Immagini::Ingranaggi());
    BitBtn4->setToolTip(tr("Effettua i calcoli e disegna il grafico"));
    BitBtn1 = NuovoPulsante(Panel2, "BitBtn1", tr("Fine"), {144, 329, 89, 41}, Immagini::Uscita(), QSize(33, 31));
    BitBtn1->setToolTip(tr("Uscita dal programma"));

    ImageList1 = {Immagini::Informazioni()};
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Info1 = PopupMenu1->addAction(ImageList1.at(0), tr("Info"));
    Info1->setObjectName(QStringLiteral("Info1"));
    PopupMenu1->addSeparator();
    ZoomPrecedente1 = PopupMenu1->addAction(Immagini::ZoomMeno(), tr("Zoom precedente"));
    ZoomPrecedente1->setObjectName(QStringLiteral("ZoomPrecedente1"));
    ZoomPrecedente1->setShortcut(QKeySequence(Qt::Key_Backspace));
    ZoomPrecedente1->setShortcutVisibleInContextMenu(true);
    // Backspace zooms back over the chart only (GraficoEquazione), never while
    // the user edits the obliquity.
    ZoomPrecedente1->setShortcutContext(Qt::WidgetShortcut);
    ZoomPrecedente1->setEnabled(false);
    AdattaAsse1 = PopupMenu1->addAction(Immagini::ZoomMeno(), tr("Adatta asse verticale"));
    AdattaAsse1->setObjectName(QStringLiteral("AdattaAsse1"));
    PopupMenu1->addSeparator();
    Anno1 = PopupMenu1->addAction(Immagini::Calendario(), tr("Anno..."));
    Anno1->setObjectName(QStringLiteral("Anno1"));
    // A checkable entry of a submenu, one of its group's.
    const auto scelta = [](QMenu* menu, QActionGroup* gruppo, const char* nome, const QString& testo) {
        QAction* azione = menu->addAction(testo);
        azione->setObjectName(QString::fromLatin1(nome));
        azione->setCheckable(true);
        gruppo->addAction(azione);
        return azione;
    };
    Vista1 = PopupMenu1->addMenu(tr("Vista"));
    Vista1->setObjectName(QStringLiteral("Vista1"));
    auto* viste = new QActionGroup(this);
    VistaEquazione1 = scelta(Vista1, viste, "VistaEquazione1", tr("Equazione del tempo"));
    VistaComponenti1 = scelta(Vista1, viste, "VistaComponenti1", tr("Componenti"));
    VistaAnalemma1 = scelta(Vista1, viste, "VistaAnalemma1", tr("Analemma"));
    VistaAnni1 = scelta(Vista1, viste, "VistaAnni1", tr("Confronto fra anni"));
    VistaEquazione1->setChecked(true);
    Vista1->addSeparator();
    SommaComponenti1 = Vista1->addAction(tr("Somma delle componenti"));
    SommaComponenti1->setObjectName(QStringLiteral("SommaComponenti1"));
    SommaComponenti1->setCheckable(true);
    SommaComponenti1->setChecked(true);
    AnniConfronto1 = Vista1->addAction(Immagini::Calendario(), tr("Anni da confrontare..."));
    AnniConfronto1->setObjectName(QStringLiteral("AnniConfronto1"));
    Precisa1 = PopupMenu1->addMenu(tr("Curva precisa"));
    Precisa1->setObjectName(QStringLiteral("Precisa1"));
    auto* scale = new QActionGroup(this);
    PrecisaNessuna1 = scelta(Precisa1, scale, "PrecisaNessuna1", tr("Nessuna"));
    PrecisaUT1 = scelta(Precisa1, scale, "PrecisaUT1", tr("Tempo universale (UT)"));
    PrecisaTT1 = scelta(Precisa1, scale, "PrecisaTT1", tr("Tempo terrestre (TT)"));
    PrecisaNessuna1->setChecked(true);
    PopupMenu1->addSeparator();
    const auto voce = [this](const char* nome, const QIcon& icona, const QString& testo, const QKeySequence& tasti) {
        QAction* azione = PopupMenu1->addAction(icona, testo);
        azione->setObjectName(QString::fromLatin1(nome));
        azione->setShortcut(tasti);
        azione->setShortcutVisibleInContextMenu(true);
        // The shortcut works wherever the focus is in the window.
        addAction(azione);
        return azione;
    };
    Eventi1 = voce("Eventi1", Immagini::Tabella(), tr("Massimi, minimi e zeri..."), QKeySequence());
    Meridiana1 = voce("Meridiana1", Immagini::Calendario(), tr("Correzione per meridiana..."), QKeySequence());
    MeridianaMedia1 = voce("MeridianaMedia1", Immagini::Torcia(), tr("Meridiana a tempo medio..."), QKeySequence());
    PopupMenu1->addSeparator();
    SalvaGrafico1 = voce("SalvaGrafico1", Immagini::Salva(), tr("Salva grafico..."), QKeySequence::Save);
    EsportaTabella1 =
        voce("EsportaTabella1", Immagini::Tabella(), tr("Esporta tabella..."), QKeySequence(Qt::CTRL | Qt::Key_E));
    CopiaGrafico1 = voce("CopiaGrafico1", Immagini::Copia(), tr("Copia grafico"), QKeySequence::Copy);
    Stampa1 = voce("Stampa1", Immagini::Stampa(), tr("Stampa..."), QKeySequence::Print);
    AnteprimaStampa1 = voce("AnteprimaStampa1", Immagini::Anteprima(), tr("Anteprima di stampa..."), QKeySequence());

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, CheckBox1);
    setTabOrder(CheckBox1, Edit1);
    setTabOrder(Edit1, BitBtn5);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn2); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn2Click(BitBtn3); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Chart1, &GraficoEquazione::Zoom, this, [this] { Chart1Zoom(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    connect(Info1, &QAction::triggered, this, [this] { Info1Click(); });
    connect(ZoomPrecedente1, &QAction::triggered, this, [this] { ZoomPrecedente1Click(); });
    connect(Eventi1, &QAction::triggered, this, [this] { Eventi1Click(); });
    connect(Meridiana1, &QAction::triggered, this, [this] { Meridiana1Click(); });
    connect(MeridianaMedia1, &QAction::triggered, this, [this] { MeridianaMedia1Click(); });
    connect(SalvaGrafico1, &QAction::triggered, this, [this] { SalvaGrafico1Click(); });
    connect(EsportaTabella1, &QAction::triggered, this, [this] { EsportaTabella1Click(); });
    connect(CopiaGrafico1, &QAction::triggered, this, [this] { CopiaGrafico1Click(); });
    connect(Stampa1, &QAction::triggered, this, [this] { Stampa1Click(); });
    connect(AnteprimaStampa1, &QAction::triggered, this, [this] { AnteprimaStampa1Click(); });
    connect(Chart1, &GraficoEquazione::RichiestaZoomPrecedente, this, [this] { ZoomPrecedente1Click(); });
    connect(AdattaAsse1, &QAction::triggered, this, [this] { AdattaAsse1Click(); });
    connect(Anno1, &QAction::triggered, this, [this] { Anno1Click(); });
    connect(viste, &QActionGroup::triggered, this, [this](QAction* azione) { VistaClick(azione); });
    connect(SommaComponenti1, &QAction::triggered, this, [this] { SommaComponenti1Click(); });
    connect(AnniConfronto1, &QAction::triggered, this, [this] { AnniConfronto1Click(); });
    connect(scale, &QActionGroup::triggered, this, [this] { PrecisaClick(); });
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] {
        ZoomPrecedente1->setEnabled(!VistaDidattica() && Chart1->isVisible() && Chart1->HaZoomPrecedente());
    });
    // Return and Enter press a focused button, as Space does.
    for (QPushButton* pulsante : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        pulsante->installEventFilter(this);
    for (QWidget* sorgente : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                              static_cast<QWidget*>(Chart1), static_cast<QWidget*>(Chart2)})
        connect(sorgente, &QWidget::customContextMenuRequested, this,
                [this, sorgente](const QPoint& punto) { ApriMenu(sorgente, punto); });

    move(161, 203);
    resize(kLarghezzaProgetto, kAltezzaProgetto);
    // Smaller, the controls would overlap: the designed client area is the
    // floor, the outer 767 x 413 of the stored geometry with the designed frame.
    setMinimumSize(kLarghezzaProgetto, kAltezzaProgetto);
    DisponiControlli();
}

// Anchors: the chart side stretches both ways; the right-hand panel keeps its
// width against the right edge; in it the upper controls keep their distance
// from the top and the lower ones from the bottom.
void TOrvanaForm::DisponiControlli()
{
    const int larghezza = width();
    const int altezza = height();
    Panel1->setGeometry(0, 0, std::max(0, larghezza - kLarghezzaPannello + 1), altezza);
    Chart1->setGeometry(kBordoPannelli, kBordoPannelli, std::max(0, Panel1->width() - 2 * kBordoPannelli),
                        std::max(0, altezza - 2 * kBordoPannelli));
    Chart2->setGeometry(Chart1->geometry());
    Panel2->setGeometry(larghezza - kLarghezzaPannello, 0, kLarghezzaPannello, altezza);
    const int dalBasso = altezza - kAltezzaProgetto;
    BitBtn5->move(16, 249 + dalBasso);
    Bevel1->move(8, 305 + dalBasso);
    BitBtn4->move(16, 329 + dalBasso);
    BitBtn1->move(144, 329 + dalBasso);
}

void TOrvanaForm::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    DisponiControlli();
}

bool TOrvanaForm::event(QEvent* evento)
{
    const bool risposta = QWidget::event(evento);
    geometria.Evento(evento->type());
    return risposta;
}

void TOrvanaForm::ApriMenu(QWidget* sorgente, const QPoint& punto)
{
    PopupMenu1->popup(sorgente->mapToGlobal(punto));
}

void TOrvanaForm::BitBtn1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::BitBtn1Click(...)"), TitoloModulo(), [&] { close(); });
}

void TOrvanaForm::BitBtn2Click(QObject* Sender)
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::BitBtn2Click(...)"), TitoloModulo(), [&] {
        const bool inizio = Sender == BitBtn2;
        if (!inizio && Sender != BitBtn3)
            return;
        TDateTime& giorno = inizio ? DataInizio : DataFine;
        const TDateTime precedente = giorno;
        bool confermato = false;
        TDateTime scelto = giorno;
        {
            // The calendar is gone before any refusal is shown, also when it fails.
            TDataDlg dialogo(this);
            dialogo.MonthCalendar1->setSelectedDate(Calendario::AQDate(giorno));
            confermato = dialogo.exec() == QDialog::Accepted;
            scelto = Calendario::DaQDate(dialogo.MonthCalendar1->selectedDate());
        }
        if (confermato) {
            if (inizio && scelto > DataFine) {
                MessaggiUtente::Errore(this, InizioDopoFine());
            } else if (!inizio && scelto < DataInizio) {
                MessaggiUtente::Errore(this, FinePrimaInizio());
            } else {
                giorno = scelto;
                MostraData(inizio ? Label1 : Label2, giorno);
                RicordaIntervallo();
            }
        }
        if (giorno != precedente)
            SvuotaGrafico();
    });
}

void TOrvanaForm::BitBtn4Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::BitBtn4Click(...)"), TitoloModulo(), [&] {
        if (CalcolaGrafico()) {
            Chart1->show();
            AggiornaVoci();
            // A zoom keeps its ranges for the new points, but one that none of
            // them falls into would show an empty chart: it ends as "End Zoom" ends it.
            if (Chart1->Zoomato() && !Chart1->DatiNelloZoom())
                BitBtn5Click();
            if (VistaDidattica())
                MostraVista();
        }
    });
}

// The inputs are read here, once; a failure, the typed obliquity that is no
// number included, is told in the handler's words.
bool TOrvanaForm::CalcolaGrafico()
{
    RichiestaCorsa richiesta{DataInizio, DataFine, std::nullopt};
    if (PrecisaUT1->isChecked())
        richiesta.precisa = Equazione_Precisa_::Scala::UT;
    if (PrecisaTT1->isChecked())
        richiesta.precisa = Equazione_Precisa_::Scala::TT;
    if (CheckBox1->isChecked()) {
        richiesta.obliquita = ObliquitaDigitata();
        if (!richiesta.obliquita) {
            MessaggiUtente::Informa(this, ErroreIn("TOrvanaForm::BitBtn4Click(...)"), TitoloModulo());
            return false;
        }
    }
    const EsitoCorsa esito = CorsaGrafico::Esegui(richiesta, Chart1->Destinazione());
    if (!esito) {
        MessaggiUtente::Informa(this, ErroreIn("TOrvanaForm::BitBtn4Click(...)"), TitoloModulo());
        return false;
    }
    obliquitaCorsa = richiesta.obliquita;
    Chart1->ImpostaObliquita(richiesta.obliquita.value_or(0.0));
    if (richiesta.precisa)
        Chart1->ImpostaPrecisa(*richiesta.precisa);
    return true;
}

std::optional<double> TOrvanaForm::ObliquitaDigitata() const
{
    const QString testo = Edit1->text();
    if (Numeri::NumeroAppenaIniziato(testo))
        return 0.0;
    return Numeri::Decimale(testo);
}

void TOrvanaForm::CheckBox1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::CheckBox1Click(...)"), TitoloModulo(), [&] {
        if (CheckBox1->isChecked()) {
            Label4->show();
            Edit1->show();
        } else {
            Label4->hide();
            Edit1->hide();
            Series3->Svuota();
        }
    });
}

// A number between -90 and 90 degrees (or one not typed yet) is taken; anything
// else, and any failure, is answered with the obliquity warning.
void TOrvanaForm::Edit1Change()
{
    const auto avvisa = [this] { MessaggiUtente::Errore(this, AvvisoObliquita()); };
    Gestori::ProtettoCon(
        [&] {
            if (Numeri::NumeroAppenaIniziato(Edit1->text()))
                return;
            const auto obliquita = ObliquitaDigitata();
            if (!obliquita || *obliquita < -90.0 || *obliquita > 90.0) {
                avvisa();
                return;
            }
            SvuotaGrafico();
        },
        avvisa);
}

void TOrvanaForm::MostraData(QLabel* etichetta, TDateTime data)
{
    etichetta->setText(Calendario::Formatta(data));
    etichetta->adjustSize();
}

void TOrvanaForm::LeggiIntervallo()
{
    try {
        ArchivioUtente archivio(ArchivioUtente::kNome);
        const QDate inizio =
            QDate::fromString(archivio.LeggiTesto(kSezioneIntervallo, kInizio, QString()), Qt::ISODate);
        const QDate fine = QDate::fromString(archivio.LeggiTesto(kSezioneIntervallo, kFine, QString()), Qt::ISODate);
        // A stored interval that is not one (hand-edited, half written) is no interval.
        if (!inizio.isValid() || !fine.isValid() || inizio > fine || inizio.year() < 1 || fine.year() > 9999)
            return;
        DataInizio = Calendario::DaQDate(inizio);
        DataFine = Calendario::DaQDate(fine);
    } catch (const ErroreArchivio&) {
        // A store that cannot be read leaves today.
    }
}

void TOrvanaForm::RicordaIntervallo() const
{
    try {
        ArchivioUtente archivio(ArchivioUtente::kNome);
        archivio.ScriviTesto(kSezioneIntervallo, kInizio, Calendario::AQDate(DataInizio).toString(Qt::ISODate));
        archivio.ScriviTesto(kSezioneIntervallo, kFine, Calendario::AQDate(DataFine).toString(Qt::ISODate));
    } catch (const ErroreArchivio&) {
        // The interval holds for this session only.
    }
}

// The years compared belong to no interval: they stay drawn.
void TOrvanaForm::SvuotaGrafico()
{
    Chart1->hide();
    Series1->Svuota();
    Series2->Svuota();
    Series3->Svuota();
    if (!VistaAnni1->isChecked()) {
        Chart2->hide();
        Chart2->Svuota();
    }
    AggiornaVoci();
}

// Saving, copying and printing need a chart on show; fitting the axis and the
// events the equation's own chart; the table the days of an interval.
void TOrvanaForm::AggiornaVoci()
{
    const bool disegnato = !Chart1->isHidden();
    const bool didattica = VistaDidattica();
    const bool mostrato = didattica ? !Chart2->isHidden() : disegnato;
    for (QAction* azione : {SalvaGrafico1, CopiaGrafico1, Stampa1, AnteprimaStampa1})
        azione->setEnabled(mostrato);
    AdattaAsse1->setEnabled(disegnato && !didattica);
    Eventi1->setEnabled(disegnato && !didattica);
    EsportaTabella1->setEnabled(disegnato && mostrato && !VistaAnni1->isChecked());
    SommaComponenti1->setEnabled(VistaComponenti1->isChecked());
}

bool TOrvanaForm::VistaDidattica() const
{
    return !VistaEquazione1->isChecked();
}

GraficoPagina& TOrvanaForm::GraficoMostrato() const
{
    if (VistaDidattica())
        return *Chart2;
    return *Chart1;
}

// The teaching views of an interval wait for "Calcola", as the chart does;
// the years compared are drawn at once.
bool TOrvanaForm::MostraVista()
{
    if (!VistaDidattica()) {
        Chart2->hide();
        Chart2->Svuota();
        if (fineZoomSotto)
            BitBtn5->setVisible(*fineZoomSotto);
        fineZoomSotto.reset();
        AggiornaVoci();
        return true;
    }
    // "End Zoom" belongs to Chart1, which the view covers.
    if (!fineZoomSotto)
        fineZoomSotto = BitBtn5->isVisible();
    BitBtn5->hide();
    Chart2->hide();
    EsitoCorsa esito;
    if (VistaAnni1->isChecked())
        esito = Chart2->MostraAnni(anniConfronto);
    else if (Chart1->isHidden())
        Chart2->Svuota();
    else if (VistaComponenti1->isChecked())
        esito = Chart2->MostraComponenti(DataInizio, DataFine, SommaComponenti1->isChecked());
    else
        esito = Chart2->MostraAnalemma(DataInizio, DataFine);
    if (!esito) {
        AggiornaVoci();
        MessaggiUtente::Informa(this, ErroreIn("TOrvanaForm::MostraVista(...)"), TitoloModulo());
        return false;
    }
    if (Chart2->VistaMostrata() != GraficoDidattico::Vista::Nessuna) {
        Chart2->show();
        Chart2->raise();
    }
    AggiornaVoci();
    return true;
}

// A drawn chart is drawn again with the precise curve chosen, or without it.
void TOrvanaForm::PrecisaClick()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::PrecisaClick(...)"), TitoloModulo(), [&] {
        if (!Chart1->isHidden())
            BitBtn4Click();
    });
}

void TOrvanaForm::VistaClick(QAction*)
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::VistaClick(...)"), TitoloModulo(), [&] { MostraVista(); });
}

void TOrvanaForm::SommaComponenti1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::SommaComponenti1Click(...)"), TitoloModulo(), [&] {
        if (VistaComponenti1->isChecked())
            MostraVista();
    });
}

void TOrvanaForm::AnniConfronto1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::AnniConfronto1Click(...)"), TitoloModulo(), [&] {
        bool confermato = false;
        const QString testo = QInputDialog::getText(
            this, tr("Confronto fra anni"), tr("Da uno a otto anni, dal 1 al 9999, separati da virgole:"),
            QLineEdit::Normal, ConfrontoAnni::Testo(anniConfronto), &confermato);
        if (!confermato)
            return;
        QString motivo;
        const auto anni = ConfrontoAnni::LeggiAnni(testo, &motivo);
        if (!anni) {
            MessaggiUtente::Errore(this, tr("Anni non validi: %1").arg(motivo));
            return;
        }
        anniConfronto = *anni;
        try {
            ArchivioUtente archivio(ArchivioUtente::kNome);
            archivio.ScriviTesto(kSezioneVista, kAnni, ConfrontoAnni::Testo(anniConfronto));
        } catch (const ErroreArchivio&) {
            // The years hold for this session only.
        }
        VistaAnni1->setChecked(true);
        MostraVista();
    });
}

void TOrvanaForm::LeggiAnni()
{
    anniConfronto = ConfrontoAnni::Predefiniti();
    try {
        ArchivioUtente archivio(ArchivioUtente::kNome);
        const QString testo = archivio.LeggiTesto(kSezioneVista, kAnni, QString());
        // A stored list that is none (hand-edited) leaves the years offered first.
        if (const auto anni = ConfrontoAnni::LeggiAnni(testo))
            anniConfronto = *anni;
    } catch (const ErroreArchivio&) {
    }
}

// The file a chart or a table is first offered under: the view's name, then
// the interval or the years.
QString TOrvanaForm::NomeProposto(int formato) const
{
    const auto f = static_cast<EsportaGrafico::Formato>(formato);
    if (VistaAnni1->isChecked())
        return EsportaGrafico::NomePropostoAnni(anniConfronto, f);
    if (VistaComponenti1->isChecked())
        return EsportaGrafico::NomeProposto(QStringLiteral("componenti"), DataInizio, DataFine, f);
    if (VistaAnalemma1->isChecked())
        return EsportaGrafico::NomeProposto(QStringLiteral("analemma"), DataInizio, DataFine, f);
    return EsportaGrafico::NomeProposto(DataInizio, DataFine, f);
}

std::optional<double> TOrvanaForm::ObliquitaDisegnata() const
{
    if (!CheckBox1->isChecked() || Series3->Grafico()->dataCount() == 0)
        return std::nullopt;
    return obliquitaCorsa.value_or(0.0);
}

// The dates on show: the interval, or the part of it a zoom shows.
QString TOrvanaForm::Sottotitolo() const
{
    if (VistaAnni1->isChecked())
        return EsportaGrafico::SottotitoloAnni(anniConfronto);
    if (VistaDidattica())
        return EsportaGrafico::Sottotitolo(DataInizio, DataFine, std::nullopt);
    double primo = DataInizio;
    double ultimo = DataFine;
    if (Chart1->Zoomato())
        Chart1->GiorniMostrati(primo, ultimo);
    return EsportaGrafico::Sottotitolo(primo, ultimo, ObliquitaDisegnata());
}

// The events of the drawn curves, found from the points already computed.
void TOrvanaForm::Eventi1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::Eventi1Click(...)"), TitoloModulo(), [&] {
        if (Chart1->isHidden() || Series1->Grafico()->dataCount() == 0)
            return;
        const TDateTime primo = Series1->Grafico()->data()->constBegin()->key;
        const auto obliquita = ObliquitaDisegnata();
        auto eventi = EventiEquazione::DueCurve(primo, Chart1->Valori(0),
                                                obliquita ? Chart1->Valori(2) : std::vector<double>(), obliquita);
        TEventiDlg dialogo(this, std::move(eventi), obliquita ? Chart1->NomeObliquita() : QString());
        connect(&dialogo, &TEventiDlg::EventoScelto, this,
                [this](const EventiEquazione::Evento& evento) { Chart1->MostraEvento(evento); });
        dialogo.exec();
    });
}

void TOrvanaForm::Meridiana1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::Meridiana1Click(...)"), TitoloModulo(), [&] {
        TMeridianaDlg dialogo(this, Calendario::Decodifica(DataInizio).anno);
        dialogo.exec();
    });
}

void TOrvanaForm::MeridianaMedia1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::MeridianaMedia1Click(...)"), TitoloModulo(), [&] {
        TMeridianaMediaDlg dialogo(this, Calendario::Decodifica(DataInizio).anno);
        dialogo.exec();
    });
}

void TOrvanaForm::SalvaGrafico1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::SalvaGrafico1Click(...)"), TitoloModulo(), [&] {
        if (GraficoMostrato().isHidden())
            return;
        const EsportaGrafico::Formato formati[] = {EsportaGrafico::Formato::Png, EsportaGrafico::Formato::Svg,
                                                   EsportaGrafico::Formato::Pdf};
        SalvataggioFile::Salva(this, tr("Salva grafico"),
                               {{tr("Immagine PNG (*.png)"), QStringLiteral("png")},
                                {tr("Grafica vettoriale SVG (*.svg)"), QStringLiteral("svg")},
                                {tr("Documento PDF (*.pdf)"), QStringLiteral("pdf")}},
                               NomeProposto(static_cast<int>(formati[0])), [&](QIODevice& file, int scelto) {
                                   // PNG at twice the size on screen, sharp on paper; SVG and PDF as vectors.
                                   const EsportaGrafico::Formato formato = formati[scelto];
                                   GraficoPagina& grafico = GraficoMostrato();
                                   EsportaGrafico::Scrivi(grafico, Sottotitolo(), file, formato, grafico.size(),
                                                          formato == EsportaGrafico::Formato::Png ? 2.0 : 1.0);
                               });
    });
}

// The days drawn, as the table tool writes them: the chart holds them already.
void TOrvanaForm::EsportaTabella1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::EsportaTabella1Click(...)"), TitoloModulo(), [&] {
        if (Chart1->isHidden() || VistaAnni1->isChecked())
            return;
        const QString nome =
            QFileInfo(NomeProposto(static_cast<int>(EsportaGrafico::Formato::Png))).completeBaseName() +
            QStringLiteral(".csv");
        SalvataggioFile::Salva(
            this, tr("Esporta tabella"),
            {{tr("Tabella CSV (*.csv)"), QStringLiteral("csv")},
             {tr("Testo separato da punto e virgola (*.csv)"), QStringLiteral("csv")}},
            nome, [&](QIODevice& file, int formato) {
                TabellaCsv tabella(
                    [&file](const char* dati, std::size_t quanti) {
                        return file.write(dati, static_cast<qint64>(quanti)) == static_cast<qint64>(quanti);
                    },
                    formato == 0 ? TabellaCsv::Formato::Virgole : TabellaCsv::Formato::PuntiEVirgola);
                // A view's table carries the columns it draws.
                if (VistaComponenti1->isChecked())
                    tabella.AggiungiComponenti();
                if (VistaAnalemma1->isChecked())
                    tabella.AggiungiDeclinazione();
                const bool conPrecisa = Chart1->SeriePrecisa().Grafico()->dataCount() > 0;
                if (conPrecisa)
                    tabella.AggiungiPrecisa();
                Chart1->Riversa(tabella, ObliquitaDisegnata().has_value(), conPrecisa);
            });
    });
}

void TOrvanaForm::CopiaGrafico1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::CopiaGrafico1Click(...)"), TitoloModulo(), [&] {
        GraficoPagina& grafico = GraficoMostrato();
        if (grafico.isHidden())
            return;
        QGuiApplication::clipboard()->setImage(EsportaGrafico::Immagine(grafico, Sottotitolo(), grafico.size(), 1.0));
    });
}

void TOrvanaForm::StampaSu(QPrinter& stampante)
{
    EsportaGrafico::Stampa(GraficoMostrato(), Sottotitolo(), stampante);
}

void TOrvanaForm::Stampa1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::Stampa1Click(...)"), TitoloModulo(), [&] {
        if (GraficoMostrato().isHidden())
            return;
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialogo(&stampante, this);
        dialogo.setWindowTitle(tr("Stampa grafico"));
        if (dialogo.exec() != QDialog::Accepted)
            return;
        StampaSu(stampante);
    });
}

void TOrvanaForm::AnteprimaStampa1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::AnteprimaStampa1Click(...)"), TitoloModulo(), [&] {
        if (GraficoMostrato().isHidden())
            return;
        QPrinter stampante(QPrinter::HighResolution);
        stampante.setPageOrientation(QPageLayout::Landscape);
        QPrintPreviewDialog anteprima(&stampante, this);
        anteprima.setWindowTitle(tr("Anteprima di stampa"));
        connect(&anteprima, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* pagina) {
            Gestori::Protetto(this, ErroreIn("TOrvanaForm::AnteprimaStampa1Click(...)"), TitoloModulo(),
                              [&] { StampaSu(*pagina); });
        });
        anteprima.exec();
    });
}

void TOrvanaForm::SettaDimensioneDlg()
{
    Gestori::Protetto(this, QStringLiteral("Error in TorvanaForm::SettaDimensioneDlg()"), kTitoloModuloInglese, [&] {
        ArchivioUtente archivio(ArchivioUtente::kNome);
        geometria.Ripristina(archivio, kSezione);
    });
}

void TOrvanaForm::SalvaDimensioneDlg()
{
    Gestori::Protetto(this, QStringLiteral("Error in TOrvanaForm::SalvaDimensioneDlg()"), kTitoloModuloInglese, [&] {
        ArchivioUtente archivio(ArchivioUtente::kNome);
        geometria.Salva(archivio, kSezione);
    });
}

void TOrvanaForm::Chart1Zoom()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::Chart1Zoom(...)"), TitoloModulo(), [&] { BitBtn5->show(); });
}

void TOrvanaForm::BitBtn5Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::BitBtn5->Click(...)"), TitoloModulo(), [&] {
        // The focus goes to the chart, not on along the tab order to "Fine".
        if (BitBtn5->hasFocus())
            Chart1->setFocus(Qt::OtherFocusReason);
        BitBtn5->hide();
        if (fineZoomSotto)
            fineZoomSotto = false;
        Chart1->AnnullaZoom();
    });
}

// One zoom level back. Back at the whole chart, "End Zoom" stays visible until
// it is pressed, as after any undoing of a zoom that is not its own.
void TOrvanaForm::ZoomPrecedente1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::ZoomPrecedente1Click(...)"), TitoloModulo(), [&] {
        if (!Chart1->isVisible() || !Chart1->HaZoomPrecedente())
            return;
        Chart1->ZoomPrecedente();
    });
}

void TOrvanaForm::AdattaAsse1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::AdattaAsse1Click(...)"), TitoloModulo(), [&] {
        if (Chart1->isVisible())
            Chart1->AdattaMinuti();
    });
}

// The whole of a typed year in one step, as the two calendars would set it.
void TOrvanaForm::Anno1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::Anno1Click(...)"), TitoloModulo(), [&] {
        bool confermato = false;
        const int anno =
            QInputDialog::getInt(this, tr("Anno"), tr("L'intervallo dal 1° gennaio al 31 dicembre dell'anno:"),
                                 Calendario::AQDate(DataInizio).year(), 1, 9999, 1, &confermato);
        if (!confermato)
            return;
        const TDateTime inizio = Calendario::DaQDate(QDate(anno, 1, 1));
        const TDateTime fine = Calendario::DaQDate(QDate(anno, 12, 31));
        if (inizio == DataInizio && fine == DataFine)
            return;
        DataInizio = inizio;
        DataFine = fine;
        MostraData(Label1, DataInizio);
        MostraData(Label2, DataFine);
        RicordaIntervallo();
        SvuotaGrafico();
    });
}

bool TOrvanaForm::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tasto = static_cast<QKeyEvent*>(evento);
        auto* pulsante = qobject_cast<QPushButton*>(oggetto);
        if (pulsante && (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) && !tasto->isAutoRepeat() &&
            (tasto->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            pulsante->click();
            return true;
        }
    }
    return QWidget::eventFilter(oggetto, evento);
}

void TOrvanaForm::Info1Click()
{
    Gestori::Protetto(this, ErroreIn("TOrvanaForm::Info1Click->Click(...)"), TitoloModulo(), [&] {
        TInfoDlg dialogo(this);
        dialogo.exec();
    });
}

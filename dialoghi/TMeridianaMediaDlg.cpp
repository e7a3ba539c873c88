// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/TMeridianaMediaDlg.h"

#include "base/Numeri.h"
#include "base/ScritturaAtomica.h"
#include "equazione/MinutiSecondi.h"
#include "interfaccia/CampoSegnato.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Immagini.h"
#include "interfaccia/MessaggiUtente.h"
#include "interfaccia/Preferenze.h"
#include "interfaccia/PulsantiDialogo.h"
#include "interfaccia/SalvataggioFile.h"
#include "meridiana/DisegnoMeridiana.h"
#include "meridiana/FileMeridiana.h"
#include "meridiana/PagineMeridiana.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The figure on white, scaled to the widget, with its scale bar.
class VistaMeridiana : public QWidget
{
public:
    VistaMeridiana(QWidget* genitore, const std::optional<FiguraMeridiana>& figura) : QWidget(genitore), figura(figura)
    {
        setObjectName(QStringLiteral("Vista1"));
        setMinimumSize(320, 360);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        if (figura)
            PagineMeridiana::Disegna(p, *figura, QRectF(rect()).adjusted(8, 8, -8, -8));
    }

private:
    const std::optional<FiguraMeridiana>& figura;
};

QLineEdit* Campo(QWidget* genitore, const char* nome)
{
    auto* campo = new QLineEdit(genitore);
    campo->setObjectName(QString::fromLatin1(nome));
    return campo;
}

QPushButton* Pulsante(QWidget* genitore, const char* nome, const QIcon& icona, const QString& testo)
{
    auto* pulsante = new QPushButton(icona, testo, genitore);
    pulsante->setObjectName(QString::fromLatin1(nome));
    pulsante->setAutoDefault(false);
    return pulsante;
}

QString Regola(double minimo, double massimo)
{
    return TMeridianaMediaDlg::tr("un numero da %1%2 a %3 (decimali con la virgola o con il punto)")
        .arg(MinutiSecondi::Segno(minimo, false))
        .arg(QLocale().toString(std::fabs(minimo)))
        .arg(QLocale().toString(massimo));
}

} // namespace

TMeridianaMediaDlg::TMeridianaMediaDlg(QWidget* AOwner, int anno) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("MeridianaMediaDlg"));
    setWindowTitle(tr("Meridiana a tempo medio"));
    setFont(Caratteri::Interfaccia());

    Edit1 = Campo(this, "Edit1");
    Edit2 = Campo(this, "Edit2");
    Edit3 = Campo(this, "Edit3");
    Edit4 = Campo(this, "Edit4");
    RadioButton1 = new QRadioButton(tr("Pavimento"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(tr("Parete"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit5 = Campo(this, "Edit5");
    Edit5->setToolTip(tr("Verso dove guarda la parete: 0 sud, 90 ovest, -90 est, 180 nord"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 9999);
    SpinEdit1->setValue(anno);
    CheckBox1 = new QCheckBox(tr("Anno medio (ciclo bisestile)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(QStringLiteral("Ogni giorno la media dei quattro anni del ciclo bisestile: un solo segno "
                                         "per tutti gli anni"));
    Edit6 = Campo(this, "Edit6");
    Edit6->setToolTip(tr("Una o più ore dell'orologio, separate da virgole: 11:00,12:00,13:00"));
    CheckBox2 = new QCheckBox(tr("Ora legale (regola europea)"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    Vista1 = new VistaMeridiana(this, figura);
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setStyleSheet(QStringLiteral("color: #b00000;"));
    Label7->setWordWrap(true);

    BitBtn1 = Pulsante(this, "BitBtn1", Immagini::Stampa(), tr("Stampa in scala 1:1..."));
    BitBtn2 = Pulsante(this, "BitBtn2", Immagini::Salva(), tr("Salva PDF..."));
    BitBtn3 = Pulsante(this, "BitBtn3", Immagini::Salva(), tr("Salva SVG..."));
    BitBtn4 = Pulsante(this, "BitBtn4", Immagini::Salva(), tr("Salva DXF..."));
    BitBtn5 = Pulsante(this, "BitBtn5", Immagini::Copia(), tr("Copia tabella"));
    BitBtn6 = PulsantiDialogo::Ok(this, QRect(), false);
    BitBtn6->setObjectName(QStringLiteral("BitBtn6"));
    BitBtn6->setText(tr("Chiudi"));

    auto* campi = new QFormLayout;
    campi->addRow(tr("Latitudine (gradi, nord positiva)"), Edit1);
    campi->addRow(tr("Longitudine (gradi, est positiva)"), Edit2);
    campi->addRow(tr("Meridiano del fuso (gradi)"), Edit3);
    campi->addRow(tr("Altezza dello gnomone (mm)"), Edit4);
    auto* superficie = new QHBoxLayout;
    superficie->addWidget(RadioButton1);
    superficie->addWidget(RadioButton2);
    superficie->addWidget(new QLabel(tr("declinazione (gradi)"), this));
    superficie->addWidget(Edit5);
    campi->addRow(tr("Superficie"), superficie);
    auto* annata = new QHBoxLayout;
    annata->addWidget(SpinEdit1);
    annata->addWidget(CheckBox1);
    campi->addRow(tr("Anno"), annata);
    campi->addRow(tr("Ore dell'orologio"), Edit6);
    campi->addRow(QString(), CheckBox2);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* pulsante : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        pulsanti->addWidget(pulsante);
    pulsanti->addStretch();
    pulsanti->addWidget(BitBtn6);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(campi);
    colonna->addWidget(Vista1, 1);
    colonna->addWidget(Label7);
    colonna->addLayout(pulsanti);
    resize(760, 820);

    // The last choices; the sundial's correction gives the place otherwise. A
    // store that cannot be read leaves the start values.
    Edit3->setText(QStringLiteral("15"));
    Edit4->setText(QStringLiteral("1000"));
    Edit5->setText(QStringLiteral("0"));
    Edit6->setText(QStringLiteral("12:00"));
    RadioButton1->setChecked(true);
    try {
        using Voce = Preferenze::Voce;
        Preferenze preferenze;
        // The correction's place until this dialog has one of its own.
        const QString longitudine = preferenze.Testo(Voce::CorrezioneLongitudine);
        const QString meridiano = preferenze.Testo(Voce::CorrezioneMeridiano, QStringLiteral("15"));
        Edit1->setText(preferenze.Testo(Voce::MeridianaLatitudine));
        Edit2->setText(preferenze.Testo(Voce::MeridianaLongitudine, longitudine));
        Edit3->setText(preferenze.Testo(Voce::MeridianaMeridiano, meridiano));
        Edit4->setText(preferenze.Testo(Voce::MeridianaAltezza, Edit4->text()));
        Edit5->setText(preferenze.Testo(Voce::MeridianaDeclinazione, Edit5->text()));
        Edit6->setText(preferenze.Testo(Voce::MeridianaOre, Edit6->text()));
        (preferenze.Scelta(Voce::MeridianaParete) ? RadioButton2 : RadioButton1)->setChecked(true);
        CheckBox1->setChecked(preferenze.Scelta(Voce::MeridianaAnnoMedio));
        CheckBox2->setChecked(preferenze.Scelta(Voce::MeridianaOraLegale));
    } catch (const ErroreArchivio&) {
    }

    for (QLineEdit* campo : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6})
        connect(campo, &QLineEdit::textChanged, this, [this] { Aggiorna(); });
    for (QAbstractButton* scelta : std::initializer_list<QAbstractButton*>{RadioButton2, CheckBox1, CheckBox2})
        connect(scelta, &QAbstractButton::toggled, this, [this] { Aggiorna(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { Aggiorna(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { Salva(tr("Salva PDF"), tr("Documento PDF (*.pdf)"), QStringLiteral("pdf")); });
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { Salva(tr("Salva SVG"), tr("Grafica vettoriale SVG (*.svg)"), QStringLiteral("svg")); });
    connect(BitBtn4, &QPushButton::clicked, this,
            [this] { Salva(tr("Salva DXF"), tr("Disegno DXF (*.dxf)"), QStringLiteral("dxf")); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        if (figura)
            QApplication::clipboard()->setText(QString::fromStdString(DisegnoMeridiana::Csv(*figura)));
    });
    connect(BitBtn6, &QPushButton::clicked, this, &QDialog::accept);
    Aggiorna();
}

std::optional<MeridianaMedia::Luogo> TMeridianaMediaDlg::Luogo()
{
    constexpr double gradi = MeridianaMedia::kGradiMassimi;
    struct Campo
    {
        QLineEdit* campo;
        double minimo, massimo;
        const char* nome;
        std::optional<double> valore;
    } campi[] = {
        {Edit1,
         -MeridianaMedia::kLatitudineMassima,
         MeridianaMedia::kLatitudineMassima,
         QT_TR_NOOP("La latitudine"),
         {}},
        {Edit2, -gradi, gradi, QT_TR_NOOP("La longitudine"), {}},
        {Edit3, -gradi, gradi, QT_TR_NOOP("Il meridiano del fuso"), {}},
        {Edit4, 0.0, MeridianaMedia::kAltezzaMassima, QT_TR_NOOP("L'altezza dello gnomone"), {}},
        {Edit5, -gradi, gradi, QT_TR_NOOP("La declinazione della parete"), {}},
    };
    QString motivo;
    Edit5->setEnabled(RadioButton2->isChecked());
    for (Campo& c : campi) {
        const bool usato = c.campo != Edit5 || RadioButton2->isChecked();
        c.valore = Numeri::DecimalePuntoOVirgolaEntro(c.campo->text(), c.minimo, c.massimo);
        // The height must be above zero, not merely at least zero.
        if (c.campo == Edit4 && c.valore && *c.valore <= 0.0)
            c.valore.reset();
        const bool buono = !usato || c.valore.has_value();
        CampoSegnato::Segna(c.campo, buono);
        if (!buono && motivo.isEmpty())
            motivo = tr("%1 deve essere %2.").arg(tr(c.nome), Regola(c.minimo, c.massimo));
    }
    const bool oreBuone = MeridianaMedia::LeggiOre(Edit6->text()).has_value();
    CampoSegnato::Segna(Edit6, oreBuone);
    if (!oreBuone && motivo.isEmpty())
        motivo = tr("Le ore devono essere nella forma 12:00, da 00:00 a 23:59, separate da virgole.");
    Label7->setText(motivo);
    if (!motivo.isEmpty())
        return std::nullopt;
    MeridianaMedia::Luogo luogo;
    luogo.latitudine = *campi[0].valore;
    luogo.longitudine = *campi[1].valore;
    luogo.meridiano = *campi[2].valore;
    luogo.altezza = *campi[3].valore;
    if (RadioButton2->isChecked())
        luogo.parete = *campi[4].valore;
    luogo.oraLegale = CheckBox2->isChecked();
    return luogo;
}

// The figure follows every keystroke; a value that is no place empties it.
void TMeridianaMediaDlg::Aggiorna()
{
    const auto luogo = Luogo();
    figura.reset();
    if (luogo) {
        figura = FiguraMeridiana::Calcola(*luogo, SpinEdit1->value(), CheckBox1->isChecked(),
                                          *MeridianaMedia::LeggiOre(Edit6->text()));
        if (figura->Vuota())
            Label7->setText(tr("A queste ore il Sole non illumina mai la superficie."));
    }
    for (QPushButton* pulsante : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5})
        pulsante->setEnabled(figura.has_value());
    Vista1->update();
}

// The choices that make a figure are kept when the dialog closes: writing
// the store at every keystroke would cost eight times the figure itself.
void TMeridianaMediaDlg::done(int risultato)
{
    if (figura)
        Ricorda();
    QDialog::done(risultato);
}

void TMeridianaMediaDlg::Ricorda()
{
    try {
        using Voce = Preferenze::Voce;
        Preferenze preferenze;
        preferenze.Scrivi(Voce::MeridianaLatitudine, Edit1->text().trimmed());
        preferenze.Scrivi(Voce::MeridianaLongitudine, Edit2->text().trimmed());
        preferenze.Scrivi(Voce::MeridianaMeridiano, Edit3->text().trimmed());
        preferenze.Scrivi(Voce::MeridianaAltezza, Edit4->text().trimmed());
        preferenze.Scrivi(Voce::MeridianaDeclinazione, Edit5->text().trimmed());
        preferenze.Scrivi(Voce::MeridianaOre, Edit6->text().trimmed());
        preferenze.ScriviScelta(Voce::MeridianaParete, RadioButton2->isChecked());
        preferenze.ScriviScelta(Voce::MeridianaAnnoMedio, CheckBox1->isChecked());
        preferenze.ScriviScelta(Voce::MeridianaOraLegale, CheckBox2->isChecked());
    } catch (const ErroreArchivio&) {
        // The figure is right all the same; only the choices are not kept.
    }
}

void TMeridianaMediaDlg::Stampa()
{
    if (!figura)
        return;
    QPrinter stampante(QPrinter::HighResolution);
    QPrintDialog dialogo(&stampante, this);
    dialogo.setWindowTitle(tr("Stampa in scala 1:1"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    try {
        PagineMeridiana::Stampa(*figura, DisegnoMeridiana::Intestazione(*figura), stampante);
    } catch (const ErroreScrittura& e) {
        MessaggiUtente::Errore(this, tr("Impossibile stampare\n\n%1").arg(e.Motivo()));
    }
}

void TMeridianaMediaDlg::Salva(const QString& titolo, const QString& filtro, const QString& estensione)
{
    if (!figura)
        return;
    const FiguraMeridiana daSalvare = *figura;
    SalvataggioFile::Salva(this, titolo, {{filtro, estensione}},
                           QStringLiteral("meridiana-media_%1.%2").arg(daSalvare.anno).arg(estensione),
                           [&](QIODevice& file, int) {
                               FileMeridiana::Scrivi(daSalvare, *FileMeridiana::DaEstensione(estensione), file);
                           });
}

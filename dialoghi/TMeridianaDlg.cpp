// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/TMeridianaDlg.h"

#include "base/Mesi.h"
#include "base/Numeri.h"
#include "equazione/MinutiSecondi.h"
#include "interfaccia/CampoSegnato.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Immagini.h"
#include "interfaccia/Preferenze.h"
#include "interfaccia/PulsantiDialogo.h"
#include "interfaccia/SalvataggioFile.h"
#include "interfaccia/TestoTabella.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

const char* const kIstruzione =
    QT_TRANSLATE_NOOP("TMeridianaDlg", "Ora dell'orologio = ora della meridiana + correzione");
// A box whose text is refused.

QString Gradi(double gradi)
{
    return QLocale().toString(gradi, 'g', 10) + QStringLiteral("°");
}

} // namespace

TMeridianaDlg::TMeridianaDlg(QWidget* AOwner, int anno) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("MeridianaDlg"));
    setWindowTitle(tr("Correzione per meridiana"));
    setFont(Caratteri::Interfaccia());

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(QStringLiteral("15"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    CheckBox1 = new QCheckBox(tr("Ora legale (regola europea)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setToolTip(tr("Dall'ultima domenica di marzo al giorno prima dell'ultima domenica di ottobre"));
    SpinEdit1 = new QSpinBox(this);
    SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
    SpinEdit1->setRange(1, 9999);
    SpinEdit1->setValue(anno);
    CheckBox2 = new QCheckBox(tr("Anno medio (ciclo bisestile)"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setToolTip(tr("Ogni giorno la media dei quattro anni del ciclo bisestile: una sola targa per tutti gli "
                             "anni"));
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setToolTip(tr("Il nome stampato in testa alla targa"));

    Tabella1 = new QTableWidget(12, static_cast<int>(CorrezioneMeridiana::kGiorniTarga.size()), this);
    Tabella1->setObjectName(QStringLiteral("Tabella1"));
    QStringList giorni;
    for (int giorno : CorrezioneMeridiana::kGiorniTarga)
        giorni << QString::number(giorno);
    Tabella1->setHorizontalHeaderLabels(giorni);
    Tabella1->setVerticalHeaderLabels(Mesi::Nomi());
    Tabella1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Tabella1->setMinimumHeight(330);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setStyleSheet(QStringLiteral("color: #b00000;"));

    BitBtn1 = new QPushButton(Immagini::Copia(), tr("Copia"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(Immagini::Stampa(), tr("Stampa..."), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(Immagini::Salva(), tr("Salva PDF..."), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn4 = PulsantiDialogo::Ok(this, QRect(), false);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setText(tr("Chiudi"));
    for (QPushButton* pulsante : {BitBtn1, BitBtn2, BitBtn3})
        pulsante->setAutoDefault(false);

    auto* campi = new QFormLayout;
    campi->addRow(tr("Località"), Edit3);
    campi->addRow(tr("Longitudine (gradi, est positivo)"), Edit1);
    campi->addRow(tr("Meridiano del fuso (gradi)"), Edit2);
    campi->addRow(QString(), CheckBox1);
    auto* annata = new QHBoxLayout;
    annata->addWidget(SpinEdit1, 1);
    annata->addWidget(CheckBox2);
    campi->addRow(tr("Anno"), annata);
    auto* pulsanti = new QHBoxLayout;
    for (QPushButton* pulsante : {BitBtn1, BitBtn2, BitBtn3})
        pulsanti->addWidget(pulsante);
    pulsanti->addStretch();
    pulsanti->addWidget(BitBtn4);
    auto* colonna = new QVBoxLayout(this);
    colonna->addLayout(campi);
    colonna->addWidget(Tabella1);
    colonna->addWidget(Label5);
    colonna->addWidget(new QLabel(tr(kIstruzione), this));
    colonna->addLayout(pulsanti);
    resize(560, 620);

    // The last place used; a store that cannot be read leaves the start values.
    try {
        using Voce = Preferenze::Voce;
        Preferenze preferenze;
        Edit1->setText(preferenze.Testo(Voce::CorrezioneLongitudine));
        Edit2->setText(preferenze.Testo(Voce::CorrezioneMeridiano, QStringLiteral("15")));
        CheckBox1->setChecked(preferenze.Scelta(Voce::CorrezioneOraLegale));
        Edit3->setText(preferenze.Testo(Voce::CorrezioneLocalita));
        CheckBox2->setChecked(preferenze.Scelta(Voce::CorrezioneAnnoMedio));
    } catch (const ErroreArchivio&) {
    }

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Aggiorna(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Aggiorna(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { Aggiorna(); });
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this] { Aggiorna(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { Aggiorna(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Ricorda(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TestoTabella()); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { Stampa(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { SalvaPdf(); });
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::accept);
    Aggiorna();
}

std::optional<CorrezioneMeridiana::Luogo> TMeridianaDlg::Luogo()
{
    constexpr double limite = CorrezioneMeridiana::kLimiteGradi;
    const auto longitudine = Numeri::DecimalePuntoOVirgolaEntro(Edit1->text(), -limite, limite);
    const auto meridiano = Numeri::DecimalePuntoOVirgolaEntro(Edit2->text(), -limite, limite);
    CampoSegnato::Segna(Edit1, longitudine.has_value());
    CampoSegnato::Segna(Edit2, meridiano.has_value());
    const QString regola = tr("un numero da %1 a %2 (decimali con la virgola o con il punto)")
                               .arg(MinutiSecondi::Segno(-CorrezioneMeridiana::kLimiteGradi) + QStringLiteral("180"),
                                    QStringLiteral("180"));
    if (!longitudine) {
        Label5->setText(tr("La longitudine deve essere %1.").arg(regola));
        return std::nullopt;
    }
    if (!meridiano) {
        Label5->setText(tr("Il meridiano del fuso deve essere %1.").arg(regola));
        return std::nullopt;
    }
    Label5->clear();
    return CorrezioneMeridiana::Luogo{*longitudine, *meridiano, CheckBox1->isChecked()};
}

// The table follows every keystroke; a value that is no place empties it.
void TMeridianaDlg::Aggiorna()
{
    luogo = Luogo();
    Tabella1->clearContents();
    for (QPushButton* pulsante : {BitBtn1, BitBtn2, BitBtn3})
        pulsante->setEnabled(luogo.has_value());
    if (!luogo)
        return;
    const auto targa = CheckBox2->isChecked() ? CorrezioneMeridiana::TargaMedia(SpinEdit1->value(), *luogo)
                                              : CorrezioneMeridiana::TargaAnno(SpinEdit1->value(), *luogo);
    for (int mese = 0; mese < 12; ++mese)
        for (int colonna = 0; colonna < Tabella1->columnCount(); ++colonna) {
            auto* cella = new QTableWidgetItem(CorrezioneMeridiana::Cella(targa[mese][colonna]));
            cella->setTextAlignment(Qt::AlignCenter);
            Tabella1->setItem(mese, colonna, cella);
        }
    Ricorda();
}

void TMeridianaDlg::Ricorda()
{
    try {
        using Voce = Preferenze::Voce;
        Preferenze preferenze;
        preferenze.Scrivi(Voce::CorrezioneLongitudine, Edit1->text().trimmed());
        preferenze.Scrivi(Voce::CorrezioneMeridiano, Edit2->text().trimmed());
        preferenze.ScriviScelta(Voce::CorrezioneOraLegale, CheckBox1->isChecked());
        preferenze.Scrivi(Voce::CorrezioneLocalita, Edit3->text().trimmed());
        preferenze.ScriviScelta(Voce::CorrezioneAnnoMedio, CheckBox2->isChecked());
    } catch (const ErroreArchivio&) {
        // The plaque is right all the same; only the choices are not kept.
    }
}

QString TMeridianaDlg::TestoTabella() const
{
    return ::TestoTabella::Da(*Tabella1->model(), tr("Mese"));
}

QString TMeridianaDlg::Intestazione() const
{
    if (!luogo)
        return {};
    const double lon = luogo->longitudine;
    const QString anno = CheckBox2->isChecked() ? tr("anno medio del ciclo bisestile di %1").arg(SpinEdit1->value())
                                                : tr("anno %1").arg(SpinEdit1->value());
    const QString dati =
        tr("Longitudine %1 %2, meridiano del fuso %3, %4, %5")
            .arg(Gradi(std::fabs(lon)), lon < 0 ? tr("ovest") : tr("est"), Gradi(luogo->meridiano), anno,
                 luogo->oraLegale ? tr("ora legale compresa (regola europea)") : tr("senza ora legale"));
    const QString localita = Edit3->text().trimmed();
    return localita.isEmpty() ? dati : tr("%1: %2").arg(localita, dati);
}

void TMeridianaDlg::DisegnaTarga(QPagedPaintDevice& pagina)
{
    QString html = QStringLiteral("<h2 style='color:#0000c0'>%1</h2><p>%2</p>"
                                  "<table border='1' cellspacing='0' cellpadding='6' width='100%'><tr><th></th>")
                       .arg(tr("Correzione per la meridiana").toHtmlEscaped(), Intestazione().toHtmlEscaped());
    for (int giorno : CorrezioneMeridiana::kGiorniTarga)
        html += QStringLiteral("<th>%1</th>").arg(giorno);
    html += QStringLiteral("</tr>");
    const QStringList mesi = Mesi::Nomi();
    for (int mese = 0; mese < 12; ++mese) {
        html += QStringLiteral("<tr><th align='left'>%1</th>").arg(mesi.at(mese));
        for (int colonna = 0; colonna < Tabella1->columnCount(); ++colonna)
            html += QStringLiteral("<td align='center'>%1</td>")
                        .arg(Tabella1->item(mese, colonna) ? Tabella1->item(mese, colonna)->text() : QString());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table><p>%1</p><p><b>%2</b></p>")
                .arg(tr("Correzione in minuti.").toHtmlEscaped(), tr(kIstruzione).toHtmlEscaped());
    QTextDocument documento;
    documento.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    documento.setHtml(html);
    QPainter pittore(&pagina);
    const QRectF area = pagina.pageLayout().paintRectPixels(pagina.logicalDpiX());
    // The page is laid out at a screen's scale, then enlarged to the paper.
    const double scala = area.width() / 700.0;
    documento.setTextWidth(700.0);
    pittore.scale(scala, scala);
    documento.drawContents(&pittore);
}

void TMeridianaDlg::Stampa()
{
    if (!luogo)
        return;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialogo(&stampante, this);
    dialogo.setWindowTitle(tr("Stampa correzione"));
    if (dialogo.exec() == QDialog::Accepted)
        DisegnaTarga(stampante);
}

void TMeridianaDlg::SalvaPdf()
{
    if (!luogo)
        return;
    SalvataggioFile::Salva(this, tr("Salva PDF"), {{tr("Documento PDF (*.pdf)"), QStringLiteral("pdf")}},
                           QStringLiteral("correzione-meridiana_%1.pdf").arg(SpinEdit1->value()),
                           [this](QIODevice& file, int) {
                               QPdfWriter pdf(&file);
                               pdf.setPageSize(QPageSize(QPageSize::A4));
                               pdf.setPageOrientation(QPageLayout::Portrait);
                               pdf.setTitle(tr("Correzione per la meridiana"));
                               DisegnaTarga(pdf);
                           });
}

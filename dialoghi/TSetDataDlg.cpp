// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/TSetDataDlg.h"

#include "base/Mesi.h"

#include "base/Calendario.h"
#include "base/Numeri.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Gestori.h"
#include "interfaccia/MessaggiUtente.h"
#include "interfaccia/PulsantiDialogo.h"
#include "interfaccia/Schermo.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

const QString TSetDataDlg::kTitoloErrore = QStringLiteral("Error in module CalvornSetData");

namespace {

// "01" to "31": the day list's entries.
QString TestoGiorno(int giorno)
{
    return QStringLiteral("%1").arg(giorno, 2, 10, QLatin1Char('0'));
}

QLabel* NuovaEtichetta(QWidget* genitore, const char* nome, QPoint posizione)
{
    auto* etichetta = new QLabel(QString::fromLatin1(nome), genitore);
    etichetta->setObjectName(QString::fromLatin1(nome));
    etichetta->setFont(Caratteri::Interfaccia());
    etichetta->move(posizione);
    etichetta->adjustSize();
    return etichetta;
}

QString TestoErrore(const char* operazione)
{
    return QStringLiteral("Error in TSetDataDlg::%1").arg(QLatin1String(operazione));
}

} // namespace

TSetDataDlg::TSetDataDlg(QWidget* AOwner, TDateTime data)
    : QDialog(AOwner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      Data_Selezionata(0.0)
{
    setObjectName(QStringLiteral("SetDataDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFixedSize(334, 212);
    setFont(Caratteri::Interfaccia());

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 209, 193);
    Label3 = NuovaEtichetta(this, "Label3", {24, 24});
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(24, 48, 145, 21);
    for (int giorno = 1; giorno <= 31; ++giorno)
        ComboBox1->addItem(TestoGiorno(giorno));
    ComboBox1->setCurrentIndex(-1);
    Label2 = NuovaEtichetta(this, "Label2", {24, 80});
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(24, 104, 145, 21);
    Label1 = NuovaEtichetta(this, "Label1", {24, 136});
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(24, 160, 121, 21);

    BitBtn1 = PulsantiDialogo::Ok(this, {240, 16, 75, 25});
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = PulsantiDialogo::Annulla(this, {240, 48, 75, 25});
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));

    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, ComboBox1);
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Edit1);

    // Only the user's choice of a month is a change: selecting from the program is not.
    connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox2Change(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        BitBtn1Click();
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    Gestori::Protetto(this, TestoErrore("TSetDataDlg(TComponent* AOwner)"), kTitoloErrore,
                      [&] { Data_Selezionata = data; });
}

void TSetDataDlg::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    Schermo::Centra(this);
    FormShow();
}

void TSetDataDlg::FormShow()
{
    Gestori::Protetto(this, TestoErrore("FormShow(TObject *Sender)"), kTitoloErrore, [&] {
        VisualizzaVoci();
        Visualizza_Giorno();
    });
}

void TSetDataDlg::VisualizzaVoci()
{
    Gestori::Protetto(this, TestoErrore("VisualizzaVoci()"), kTitoloErrore, [&] {
        setWindowTitle(tr("Vai al Giorno Selezionato"));
        Label3->setText(tr("Giorno :"));
        Label3->adjustSize();
        Label2->setText(tr("Mese :"));
        Label2->adjustSize();
        Label1->setText(tr("Anno :"));
        Label1->adjustSize();
        ComboBox2->clear();
        ComboBox2->addItems(Mesi::Nomi());
        ComboBox2->setCurrentIndex(-1);
    });
}

// The day list of a month. February gets a 29th in every year divisible by 4,
// century years and year 0 included: the list offers, the date check at OK decides.
void TSetDataDlg::Imposta_Giorni_Mese(int mese, int anno)
{
    Gestori::Protetto(this, TestoErrore("Imposta_Giorni_Mese()"), kTitoloErrore, [&] {
        ComboBox1->clear();
        for (int giorno = 1; giorno <= 28; ++giorno)
            ComboBox1->addItem(TestoGiorno(giorno));
        int ultimo = 28;
        switch (mese) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            ultimo = 31;
            break;
        case 4:
        case 6:
        case 9:
        case 11:
            ultimo = 30;
            break;
        case 2:
            ultimo = anno % 4 == 0 ? 29 : 28;
            break;
        default:
            break;
        }
        for (int giorno = 29; giorno <= ultimo; ++giorno)
            ComboBox1->addItem(TestoGiorno(giorno));
        ComboBox1->setCurrentIndex(-1);
    });
}

void TSetDataDlg::Visualizza_Giorno()
{
    Gestori::Protetto(this, TestoErrore("Visualizza_Giorno()"), kTitoloErrore, [&] {
        const DataCivile data = Calendario::Decodifica(Data_Selezionata);
        // This change of the year runs Edit1Change with no month chosen yet;
        // the next steps put the lists right.
        Edit1->setText(QStringLiteral("%1").arg(data.anno, 4, 10, QLatin1Char('0')));
        Imposta_Giorni_Mese(data.mese, data.anno);
        ComboBox1->setCurrentIndex(data.giorno - 1);
        ComboBox2->setCurrentIndex(data.mese - 1);
    });
}

// The chosen day survives a refill where the month has it, else becomes the
// month's last day; no chosen day stays none.
void TSetDataDlg::RipristinaGiorno(int giorno)
{
    if (giorno < ComboBox1->count())
        ComboBox1->setCurrentIndex(giorno);
    else
        ComboBox1->setCurrentIndex(ComboBox1->count() - 1);
}

void TSetDataDlg::ComboBox2Change()
{
    const QString testo = TestoErrore("ComboBox2Change(TObject *Sender)");
    Gestori::Protetto(this, testo, kTitoloErrore, [&] {
        const int giorno = ComboBox1->currentIndex();
        const int mese = ComboBox2->currentIndex();
        const auto anno = Numeri::Intero(Edit1->text());
        if (!anno) {
            MessaggiUtente::Informa(this, testo, kTitoloErrore);
            return;
        }
        Imposta_Giorni_Mese(mese + 1, *anno);
        RipristinaGiorno(giorno);
    });
}

void TSetDataDlg::Edit1Change()
{
    const auto anno = Numeri::Intero(Edit1->text());
    if (!anno) {
        // A year that is no whole number is wiped as it is typed; wiping runs
        // this handler once more, which finds the box already empty.
        Edit1->setText(QString());
        return;
    }
    Gestori::Protetto(this, TestoErrore("Edit1Change(TObject *Sender)"), kTitoloErrore, [&] {
        if (*anno < 0)
            return;
        const int giorno = ComboBox1->currentIndex();
        Imposta_Giorni_Mese(ComboBox2->currentIndex() + 1, *anno);
        RipristinaGiorno(giorno);
    });
}

// Builds the date only from a Gregorian day of the years 1 to 9999. Anything
// else, years beyond 65535 included, keeps the date the dialog had; the dialog
// closes with OK either way.
void TSetDataDlg::BitBtn1Click()
{
    const QString testo = TestoErrore("BitBtn1Click(TObject *Sender)");
    Gestori::Protetto(this, testo, kTitoloErrore, [&] {
        const int giorno = ComboBox1->currentIndex() + 1;
        const int mese = ComboBox2->currentIndex() + 1;
        const auto anno = Numeri::Intero(Edit1->text());
        TDateTime data = 0.0;
        if (!anno || !Calendario::Codifica(*anno, mese, giorno, data)) {
            MessaggiUtente::Informa(this, testo, kTitoloErrore);
            return;
        }
        Data_Selezionata = data;
    });
}

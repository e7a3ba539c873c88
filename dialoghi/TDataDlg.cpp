// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialoghi/TDataDlg.h"

#include "base/Calendario.h"
#include "dialoghi/TSetDataDlg.h"
#include "interfaccia/Caratteri.h"
#include "interfaccia/Gestori.h"
#include "interfaccia/Immagini.h"
#include "interfaccia/MessaggiUtente.h"
#include "interfaccia/PulsantiDialogo.h"
#include "interfaccia/Schermo.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QPushButton>

#include <optional>

// Lets the user pick a day on a calendar, either directly or by typing it in a nested dialog. The
// constructor lays everything out at fixed positions with provisional texts; each show then
// centres the dialog and puts the final texts in through FormShow and VisualizzaVoci. The dialog
// hands out no date of its own: the day picked is the selected date of the public MonthCalendar1.
// This title goes with the errors of the handlers run under Gestori::Protetto.
const QString TDataDlg::kTitoloErrore = QStringLiteral("Error in module CalvornData");

namespace {

// The width the fixed positions are laid out for; resizeEvent measures its shift from it, so the
// two must change together.
constexpr int kLarghezzaProgetto = 424;
constexpr int kAltezzaProgetto = 234;

QString TestoErrore(const char* operazione)
{
    return QStringLiteral("Error in TDataDlg::%1").arg(QLatin1String(operazione));
}

QFrame* NuovaCornice(QWidget* genitore, const char* nome, const QRect& posizione)
{
    auto* cornice = new QFrame(genitore);
    cornice->setObjectName(QString::fromLatin1(nome));
    cornice->setFrameStyle(QFrame::Box | QFrame::Sunken);
    cornice->setGeometry(posizione);
    return cornice;
}

} // namespace

TDataDlg::TDataDlg(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("DataDlg"));
    setWindowTitle(QStringLiteral("Dialog"));
    setFont(Caratteri::Interfaccia());
    // A widget not yet shown gets its resize event only when it is shown, so resizeEvent first
    // runs when the children it moves exist.
    resize(kLarghezzaProgetto, kAltezzaProgetto);

    Bevel2 = NuovaCornice(this, "Bevel2", {16, 8, 265, 209});
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(24, 16, 249, 193);
    // BitBtn3Click checks a typed day against these same limits, read back from the calendar.
    MonthCalendar1->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthCalendar1->setGridVisible(false);
    Bevel1 = NuovaCornice(this, "Bevel1", {300, 8, 109, 209});

    BitBtn1 = PulsantiDialogo::Ok(this, {315, 21, 75, 25});
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = PulsantiDialogo::Annulla(this, {315, 60, 75, 25});
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(Immagini::Torcia(), QStringLiteral("BitBtn3"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn3->setGeometry(316, 103, 75, 25);
    // Push buttons in a dialog answer Return when they have the focus; with this off, Return here
    // goes to the dialog's default button and does not open the nested dialog.
    BitBtn3->setAutoDefault(false);

    // Each call places its second widget right after its first, so the pairs have to form a chain
    // in this order. The calendar, though created first, comes last.
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    setTabOrder(BitBtn3, MonthCalendar1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    // The calendar keeps Return and Enter for itself: as a double-click on a
    // day, they confirm the day as OK does.
    connect(MonthCalendar1, &QCalendarWidget::activated, BitBtn1, &QPushButton::click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
}

TDataDlg::~TDataDlg() = default;

void TDataDlg::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    Schermo::Centra(this);
    FormShow();
}

// The frame around the buttons and the buttons keep their distance from the
// right edge; the calendar stays at the top left.
void TDataDlg::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // At a width of 500 the shift is 76 and the frame moves from 300 to 376: its right side stays
    // 15 pixels from the edge, as at 424. A narrower dialog gives a negative shift.
    const int spostamento = width() - kLarghezzaProgetto;
    Bevel1->move(300 + spostamento, 8);
    BitBtn1->move(315 + spostamento, 21);
    BitBtn2->move(315 + spostamento, 60);
    BitBtn3->move(316 + spostamento, 103);
}

void TDataDlg::FormShow()
{
    Gestori::Protetto(this, TestoErrore("FormShow(TObject *Sender)"), kTitoloErrore, [&] { VisualizzaVoci(); });
}

void TDataDlg::VisualizzaVoci()
{
    Gestori::Protetto(this, TestoErrore("VisualizzaVoci()"), kTitoloErrore, [&] {
        setWindowTitle(tr("Seleziona una Data"));
        BitBtn3->setText(tr("Vai a ... "));
        BitBtn3->setToolTip(tr("Vai al giorno selezionato"));
    });
}

// Opens the day, month and year dialog on the day selected now and moves the
// calendar to the day entered there; this dialog stays open.
void TDataDlg::BitBtn3Click()
{
    const QString testo = TestoErrore("BitBtn3Click(TObject *Sender)");
    Gestori::Protetto(this, testo, kTitoloErrore, [&] {
        // Keeps two cases apart: no value means the nested dialog was cancelled, which passes in
        // silence, while an invalid date means that a day was entered that does not exist.
        std::optional<QDate> scelto;
        {
            // The nested dialog is gone before anything is reported, also when it fails.
            TSetDataDlg dialogo(this, Calendario::DaQDate(MonthCalendar1->selectedDate()));
            if (dialogo.exec() == QDialog::Accepted)
                scelto = Calendario::AQDate(dialogo.Data_Selezionata);
        }
        if (!scelto)
            return;
        // A day that does not exist or lies outside the calendar's range is reported, and the
        // calendar stays on the day it had.
        if (!scelto->isValid() || *scelto < MonthCalendar1->minimumDate() || *scelto > MonthCalendar1->maximumDate()) {
            MessaggiUtente::Informa(this, testo, kTitoloErrore);
            return;
        }
        MonthCalendar1->setSelectedDate(*scelto);
        // Brings the month of the day into view, whatever page the user had turned to.
        MonthCalendar1->setCurrentPage(scelto->year(), scelto->month());
    });
}

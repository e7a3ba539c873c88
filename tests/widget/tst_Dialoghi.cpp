// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/widget/ProvaWidget.h"

#include "app/TOrvanaForm.h"
#include "base/Calendario.h"
#include "dialoghi/TDataDlg.h"
#include "dialoghi/TSetDataDlg.h"
#include "grafico/GraficoEquazione.h"
#include "interfaccia/Caratteri.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Drives the day, month and year dialog, the calendar dialog and the main window's date and
// obliquity controls as a user would, and checks what they show and return. Modal windows block
// their caller, so a test first queues steps in modali, then calls exec() or clicks a button; the
// steps run while that call is blocked and copy what they see into the test's locals. The checks
// follow once the call has returned, and Viste() tells which modals appeared and in what order. A
// step must therefore be queued before the action that opens its window, in the order in which the
// windows open.
TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// What a step saw of the day, month and year dialog.
struct StatoSetData
{
    // The starting values are ones that a combo box can't report: a count is at least 0 and an
    // index at least -1. A step that never ran therefore fails the comparison instead of passing
    // by chance.
    int giorni = -1;
    int giorno = -2;
    int mese = -2;
    QString anno;
};

// The values fill StatoSetData by position, so the order here must follow the order of its fields.
// Day and month are list indexes counted from 0: the 31st of January reads as day 30, month 0.
StatoSetData Leggi(const TSetDataDlg* d)
{
    return {d->ComboBox1->count(), d->ComboBox1->currentIndex(), d->ComboBox2->currentIndex(), d->Edit1->text()};
}

// The user picks a month from the list.
void ScegliMese(TSetDataDlg* d, int indice)
{
    // Setting the index from code doesn't emit activated(), which Qt keeps for choices made by the
    // user. Without the explicit emit the dialog would not react as it does to a real choice.
    d->ComboBox2->setCurrentIndex(indice);
    emit d->ComboBox2->activated(indice);
}

// The user replaces the year box's text by typing.
void ScriviAnno(TSetDataDlg* d, const QString& anno)
{
    // The box passes through the empty text and then through each partial year, and the dialog
    // reacts to each of them. With an empty year only the deletion takes place.
    d->Edit1->selectAll();
    QTest::keyClick(d->Edit1, Qt::Key_Delete);
    QTest::keyClicks(d->Edit1, anno);
}

// Gives the plot's graph behind a series, so that a test can count its points and read their keys
// and values through data().
QCPGraph* Grafico(SerieQcp* serie)
{
    return serie->Grafico();
}

// The texts expected in the message boxes: the first when OK is pressed on a date that is refused,
// the second when a month is chosen while the year box is empty.
const QString kErroreOk = QStringLiteral("Error in TSetDataDlg::BitBtn1Click(TObject *Sender)");
const QString kErroreMese = QStringLiteral("Error in TSetDataDlg::ComboBox2Change(TObject *Sender)");

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each one and around
// each row of a table. A slot ending in _data fills the table for the slot of the same name
// without the suffix, which reads the columns back with QFETCH by name and type.
class TestDialoghi : public ProvaWidget
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The day, month and year dialog.
    void setDataMostraLaData();
    void setDataGiornoSeguitoDalMese();
    void setDataOk_data();
    void setDataOk();
    void setDataAnnoNonNumericoSvuotato();
    void setDataMeseSenzaAnno();
    void setDataAnnoZeroENegativo();
    void setDataAnnoDigitato();
    void setDataEscAnnulla();

    // The calendar dialog.
    void dataDlgDidascalieEOk();
    void dataDlgAnnulla();
    void dataDlgVaiA_data();
    void dataDlgVaiA();
    void dataDlgInvioEDoppioClic_data();
    void dataDlgInvioEDoppioClic();

    // The main window's date buttons and obliquity controls.
    void pulsantiData_data();
    void pulsantiData();
    void spuntaObliquita();
    void testoObliquita_data();
    void testoObliquita();
    void testoObliquitaConPunto();
    void digitare9Poi5();
    void annoInteroColMouse();

private:
    // A member and not a local, so that cleanup() can destroy it between its two sweeps of
    // leftover modals, even when a failed check has made the test return early. It stays null in
    // the tests that use a dialog alone.
    std::unique_ptr<TOrvanaForm> finestra;
};

// Runs before each table row too, so a row starts with an empty queue, a new configuration folder
// and the Italian locale, whatever the previous one did.
void TestDialoghi::init()
{
    PreparaAmbiente();
}

// The window goes while the queue and the configuration folder still exist, because SmontaAmbiente
// releases those two only after calling this function.
void TestDialoghi::cleanup()
{
    SmontaAmbiente([this] { finestra.reset(); });
}

// Opens on 1 March of year 5, which shows that the year is padded to four digits ("0005") and that
// the month index counts from 0 (March is 2). Cancel must leave Data_Selezionata at the opening
// date.
void TestDialoghi::setDataMostraLaData()
{
    TSetDataDlg dialogo(nullptr, Giorno(5, 3, 1));
    // Before the dialog is shown it still has its plain title; the Italian one is read inside the
    // step, when the dialog is on screen.
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Dialog"));
    StatoSetData stato;
    QString titolo;
    QStringList etichette;
    QStringList mesi;
    // The locals are captured by reference, which holds because the step runs inside the exec()
    // below, while they are still alive.
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        stato = Leggi(d);
        titolo = d->windowTitle();
        etichette = {d->Label3->text(), d->Label2->text(), d->Label1->text()};
        for (int i = 0; i < d->ComboBox2->count(); ++i)
            mesi << d->ComboBox2->itemText(i);
        CodaModali::PremiIn(m, QStringLiteral("Cancel"));
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    QCOMPARE(titolo, QStringLiteral("Vai al Giorno Selezionato"));
    QCOMPARE(etichette, (QStringList{"Giorno :", "Mese :", "Anno :"}));
    QCOMPARE(mesi, (QStringList{"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto",
                                "Settembre", "Ottobre", "Novembre", "Dicembre"}));
    QCOMPARE(stato.anno, QStringLiteral("0005"));
    QCOMPARE(stato.mese, 2);
    QCOMPARE(stato.giorno, 0);
    QCOMPARE(stato.giorni, 31);
    QCOMPARE(dialogo.Data_Selezionata, Giorno(5, 3, 1));
}

// The chosen day is cut to the length of the new month and isn't restored later. From 31 January
// 2004 (index 30), February has 29 days and moves the index to 28; April has 30 days, yet the
// index stays at 28, so OK gives 29 April.
void TestDialoghi::setDataGiornoSeguitoDalMese()
{
    TSetDataDlg dialogo(nullptr, Giorno(2004, 1, 31));
    StatoSetData all_apertura, febbraio, aprile;
    QString testoGiorno;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        all_apertura = Leggi(d);
        ScegliMese(d, 1);
        febbraio = Leggi(d);
        testoGiorno = d->ComboBox1->currentText();
        ScegliMese(d, 3);
        aprile = Leggi(d);
        CodaModali::PremiIn(m, QStringLiteral("OK"));
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    QCOMPARE(all_apertura.giorni, 31);
    QCOMPARE(all_apertura.giorno, 30);
    QCOMPARE(all_apertura.mese, 0);
    QCOMPARE(all_apertura.anno, QStringLiteral("2004"));
    QCOMPARE(febbraio.giorni, 29);
    QCOMPARE(febbraio.giorno, 28);
    QCOMPARE(testoGiorno, QStringLiteral("29"));
    QCOMPARE(aprile.giorni, 30);
    QCOMPARE(aprile.giorno, 28);
    QCOMPARE(dialogo.Data_Selezionata, Giorno(2004, 4, 29));
    // The one window seen is the dialog itself: shortening the day raises no message.
    QVERIFY(modali->Viste().size() == 1);
}

void TestDialoghi::setDataOk_data()
{
    QTest::addColumn<QString>("anno");
    QTest::addColumn<int>("mese");       // list index
    QTest::addColumn<int>("giorno");     // list index
    QTest::addColumn<QDate>("attesa");   // invalid: refused, the opening date stays
    QTest::addColumn<bool>("incollato"); // the year put in at once instead of typed
    QTest::newRow("29 February 2000") << "2000" << 1 << 28 << QDate(2000, 2, 29) << false;
    // The day list does offer a 29th for February 1900, as setDataAnnoDigitato shows, so the
    // refusal has to come from OK and not from the list.
    QTest::newRow("29 February 1900") << "1900" << 1 << 28 << QDate() << false;
    QTest::newRow("29 February 2100") << "2100" << 1 << 28 << QDate() << false;
    // Years 1 and 9999 are the two ends of the accepted range; 0 and 10000 lie just outside it.
    QTest::newRow("year 1") << "1" << 0 << 0 << QDate(1, 1, 1) << false;
    QTest::newRow("year 9999") << "9999" << 11 << 30 << QDate(9999, 12, 31) << false;
    QTest::newRow("year 0") << "0" << 0 << 0 << QDate() << false;
    QTest::newRow("year 10000") << "10000" << 0 << 0 << QDate() << false;
    QTest::newRow("year 65535") << "65535" << 0 << 0 << QDate() << false;
    // 67540 cut to 16 bits would be 2004, a valid year. The row makes sure that the number is
    // refused and not wrapped round.
    QTest::newRow("2004 + 65536") << "67540" << 0 << 0 << QDate() << false;
    // Set in one go, the text reaches OK whole. The same digits typed one at a time end up as
    // another year, as a later row shows.
    QTest::newRow("year 99999999999 pasted") << "99999999999" << 0 << 0 << QDate() << true;
    QTest::newRow("negative year pasted") << "-5" << 0 << 0 << QDate() << true;
    QTest::newRow("year 2004 pasted") << "2004" << 1 << 28 << QDate(2004, 2, 29) << true;
    // Typed key by key: the tenth 9 makes no int and wipes the box, the last 9 is year 9.
    QTest::newRow("year 99999999999 typed") << "99999999999" << 0 << 0 << QDate(9, 1, 1) << false;
    // A lone minus sign is wiped as soon as it is typed.
    QTest::newRow("negative year typed") << "-5" << 0 << 0 << QDate(5, 1, 1) << false;
    QTest::newRow("empty year") << "" << 0 << 0 << QDate() << false;
    // Index -1 leaves a list with nothing selected, so OK has no day to read here and no month in
    // the next row.
    QTest::newRow("no day") << "2003" << 0 << -1 << QDate() << false;
    QTest::newRow("no month") << "2003" << -1 << 0 << QDate() << false;
    // The letter wipes the box, as in setDataAnnoNonNumericoSvuotato, so OK finds an empty year
    // and not 2003.
    QTest::newRow("year with a letter") << "2003x" << 0 << 0 << QDate() << false;
}

// Accepted and refused entries share this body. The opening date, 15 June 2003, differs from the
// date expected in each accepted row, so an entry that was silently ignored can't pass for an
// accepted one.
void TestDialoghi::setDataOk()
{
    QFETCH(QString, anno);
    QFETCH(int, mese);
    QFETCH(int, giorno);
    QFETCH(QDate, attesa);
    QFETCH(bool, incollato);
    const TDateTime apertura = Giorno(2003, 6, 15);
    TSetDataDlg dialogo(nullptr, apertura);
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        // Month first, then year, and the day last: a change of year can refill the day list, and
        // a day chosen earlier could be moved. For 29 February 2000 the list must already hold 29
        // entries when index 28 is set.
        d->ComboBox2->setCurrentIndex(mese);
        if (incollato)
            d->Edit1->setText(anno);
        else
            ScriviAnno(d, anno);
        d->ComboBox1->setCurrentIndex(giorno);
        CodaModali::PremiIn(m, QStringLiteral("OK"));
    });
    // Queued for every row, though only a refused entry opens the message. In the accepted rows
    // the step stays unused, so this test doesn't check Esauriti().
    modali->Premi(QStringLiteral("OK"));
    // OK closes the dialog with Accepted even when the date is refused. Only Data_Selezionata,
    // still at the opening date, and the message tell the two cases apart.
    QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    if (attesa.isValid()) {
        QCOMPARE(Calendario::AQDate(dialogo.Data_Selezionata), attesa);
        QCOMPARE(modali->Viste().size(), 1u);
    } else {
        QCOMPARE(dialogo.Data_Selezionata, apertura);
        // Entry 0 is the dialog and entry 1 the message opened over it.
        QCOMPARE(modali->Viste().size(), 2u);
        QCOMPARE(modali->Viste()[1].testo, kErroreOk);
        QCOMPARE(modali->Viste()[1].titolo, QStringLiteral("Error in module CalvornSetData"));
        QCOMPARE(modali->Viste()[1].icona, QMessageBox::NoIcon);
    }
}

// Typing a letter after "2004" makes "2004a", which is no number: the box is emptied without a
// message, while the day list keeps the 31 days of January and the 31st stays selected.
void TestDialoghi::setDataAnnoNonNumericoSvuotato()
{
    TSetDataDlg dialogo(nullptr, Giorno(2004, 1, 31));
    StatoSetData dopo;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        // Puts the cursor at the end and drops any selection, so that the letter is added to the
        // year instead of replacing it.
        d->Edit1->end(false);
        QTest::keyClicks(d->Edit1, QStringLiteral("a"));
        dopo = Leggi(d);
        CodaModali::PremiIn(m, QStringLiteral("Cancel"));
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    QCOMPARE(dopo.anno, QString());
    QCOMPARE(dopo.giorni, 31);
    QCOMPARE(dopo.giorno, 30);
    QCOMPARE(modali->Viste().size(), 1u);
}

// With no year the length of the month can't be worked out: choosing February shows a message and
// leaves the day list as it was for January, with 31 entries and the 31st selected.
void TestDialoghi::setDataMeseSenzaAnno()
{
    TSetDataDlg dialogo(nullptr, Giorno(2004, 1, 31));
    StatoSetData dopo;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        d->Edit1->clear();
        ScegliMese(d, 1); // shows its message, answered by the next step
        dopo = Leggi(d);
        CodaModali::PremiIn(m, QStringLiteral("Cancel"));
    });
    // Answers the message that ScegliMese opens inside the first step. ScegliMese returns only
    // after that, so the reading that follows it sees the lists after the error.
    modali->Premi(QStringLiteral("OK"));
    QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    QCOMPARE(modali->Viste().size(), 2u);
    QCOMPARE(modali->Viste()[1].testo, kErroreMese);
    QCOMPARE(dopo.giorni, 31);
    QCOMPARE(dopo.giorno, 30);
}

// Year 0 counts as a leap year in the day list, so February goes from 28 to 29 days and the 10th
// (index 9) stays selected. Year -1003 gives 28. Neither shows a message while it is being typed;
// only OK refuses such years.
void TestDialoghi::setDataAnnoZeroENegativo()
{
    TSetDataDlg dialogo(nullptr, Giorno(2003, 2, 10));
    StatoSetData zero, negativo, meseDopoNegativo;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        ScriviAnno(d, QStringLiteral("0"));
        zero = Leggi(d);
        ScriviAnno(d, QStringLiteral("2003"));
        // A minus sign put in front of the digits: the day list is left alone...
        d->Edit1->home(false);
        // A minus typed into an empty box would be wiped at once, so it goes in front of existing
        // digits. "2003" becomes "-2003", Delete takes the 2 away to leave "-003", and the 1 makes
        // "-1003".
        QTest::keyClicks(d->Edit1, QStringLiteral("-"));
        QTest::keyClick(d->Edit1, Qt::Key_Delete);
        QTest::keyClicks(d->Edit1, QStringLiteral("1"));
        negativo = Leggi(d);
        // ...until a month is chosen, which refills it for year -1003.
        ScegliMese(d, 1);
        meseDopoNegativo = Leggi(d);
        CodaModali::PremiIn(m, QStringLiteral("Cancel"));
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    QCOMPARE(zero.giorni, 29);
    QCOMPARE(zero.giorno, 9);
    QCOMPARE(negativo.anno, QStringLiteral("-1003"));
    QCOMPARE(negativo.giorni, 28);
    QCOMPARE(meseDopoNegativo.giorni, 28);
    QCOMPARE(meseDopoNegativo.giorno, 9);
    QCOMPARE(modali->Viste().size(), 1u);
}

// Opens in February, where the length of the day list shows at once whether the year typed so far
// counts as a leap year.
void TestDialoghi::setDataAnnoDigitato()
{
    TSetDataDlg dialogo(nullptr, Giorno(2004, 2, 29));
    QList<int> giorniDopoOgniTasto;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        d->Edit1->selectAll();
        QTest::keyClick(d->Edit1, Qt::Key_Delete);
        // One key at a time, with the count read after each, because the list is refilled while
        // the year is still incomplete.
        for (const QChar cifra : QStringLiteral("1900")) {
            QTest::keyClicks(d->Edit1, QString(cifra));
            giorniDopoOgniTasto << d->ComboBox1->count();
        }
        CodaModali::PremiIn(m, QStringLiteral("Cancel"));
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    // 1, 19, 190, 1900: the list's own rule gives 1900 a 29th of February.
    QCOMPARE(giorniDopoOgniTasto, (QList<int>{28, 28, 28, 29}));
}

// The year is changed to 1999 before Escape, so the test shows that an edit already made is
// dropped and the opening date kept.
void TestDialoghi::setDataEscAnnulla()
{
    TSetDataDlg dialogo(nullptr, Giorno(2004, 1, 31));
    modali->Aggiungi([](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        ScriviAnno(d, QStringLiteral("1999"));
        QTest::keyClick(m, Qt::Key_Escape);
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    QCOMPARE(dialogo.Data_Selezionata, Giorno(2004, 1, 31));
}

// The final captions are read inside the step because they appear only once the dialog is shown;
// before that the title and the button still have their placeholder texts. Return, sent to the
// dialog itself, must act as OK.
void TestDialoghi::dataDlgDidascalieEOk()
{
    TDataDlg dialogo;
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(dialogo.BitBtn3->text(), QStringLiteral("BitBtn3"));
    // The calendar's limits match the years that the day, month and year dialog accepts, 1 to
    // 9999.
    QCOMPARE(dialogo.MonthCalendar1->minimumDate(), QDate(1, 1, 1));
    QCOMPARE(dialogo.MonthCalendar1->maximumDate(), QDate(9999, 12, 31));
    // The last day before the gap of the Gregorian reform; it must come back from the dialog
    // unchanged.
    dialogo.MonthCalendar1->setSelectedDate(QDate(1582, 10, 4));
    QString titolo, vaiA, suggerimento;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TDataDlg*>(m);
        titolo = d->windowTitle();
        vaiA = d->BitBtn3->text();
        suggerimento = d->BitBtn3->toolTip();
        QTest::keyClick(m, Qt::Key_Return);
    });
    QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    QCOMPARE(titolo, QStringLiteral("Seleziona una Data"));
    QCOMPARE(vaiA, QStringLiteral("Vai a ... "));
    QCOMPARE(suggerimento, QStringLiteral("Vai al giorno selezionato"));
    QCOMPARE(dialogo.MonthCalendar1->selectedDate(), QDate(1582, 10, 4));
}

// The Cancel button, Escape and closing the window must all give Rejected, even after another day
// has been selected. A new dialog is built for each of them.
void TestDialoghi::dataDlgAnnulla()
{
    for (const auto& chiusura : {QStringLiteral("Cancel"), QStringLiteral("Esc"), QStringLiteral("close")}) {
        TDataDlg dialogo;
        modali->Aggiungi([chiusura](QWidget* m) {
            static_cast<TDataDlg*>(m)->MonthCalendar1->setSelectedDate(QDate(2010, 5, 5));
            if (chiusura == QLatin1String("Esc"))
                QTest::keyClick(m, Qt::Key_Escape);
            else if (chiusura == QLatin1String("close"))
                m->close();
            else
                CodaModali::PremiIn(m, chiusura);
        });
        QCOMPARE(dialogo.exec(), int(QDialog::Rejected));
    }
}

void TestDialoghi::dataDlgVaiA_data()
{
    QTest::addColumn<QString>("anno");
    QTest::addColumn<int>("mese");
    QTest::addColumn<int>("giorno");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QDate>("attesa");
    QTest::addColumn<bool>("messaggio");
    // Month and day are list indexes: 7 and 14 stand for August and the 15th. In the cancelled and
    // refused rows the expected date is 11 February 2003, the day selected before "Vai a ... " was
    // pressed.
    QTest::newRow("another year, OK") << "1750" << 7 << 14 << "OK" << QDate(1750, 8, 15) << false;
    QTest::newRow("Cancel") << "1750" << 7 << 14 << "Cancel" << QDate(2003, 2, 11) << false;
    QTest::newRow("refused entry") << "1900" << 1 << 28 << "OK" << QDate(2003, 2, 11) << true;
    QTest::newRow("first day") << "1" << 0 << 0 << "OK" << QDate(1, 1, 1) << false;
    QTest::newRow("last day") << "9999" << 11 << 30 << "OK" << QDate(9999, 12, 31) << false;
}

// Three levels of windows: the calendar opens the day dialog, which opens a message if the entry
// is refused. The calendar must then show the page of the resulting date and keep that date when
// OK closes it.
void TestDialoghi::dataDlgVaiA()
{
    QFETCH(QString, anno);
    QFETCH(int, mese);
    QFETCH(int, giorno);
    QFETCH(QString, pulsante);
    QFETCH(QDate, attesa);
    QFETCH(bool, messaggio);
    TDataDlg dialogo;
    dialogo.MonthCalendar1->setSelectedDate(QDate(2003, 1, 1));
    StatoSetData apertura;
    QDate pagina;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TDataDlg*>(m);
        // The user clicks another day first: "Vai a ... " starts from it.
        d->MonthCalendar1->setSelectedDate(QDate(2003, 2, 11));
        // Queued, so the click happens after this step has returned to the event loop and the day
        // dialog doesn't open inside it.
        QMetaObject::invokeMethod(d->BitBtn3, "click", Qt::QueuedConnection);
    });
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TSetDataDlg*>(m);
        apertura = Leggi(d);
        d->ComboBox2->setCurrentIndex(mese);
        ScriviAnno(d, anno);
        d->ComboBox1->setCurrentIndex(giorno);
        CodaModali::PremiIn(m, pulsante);
        // Back in the calendar dialog once the day dialog has closed.
        CodaModali::QuandoTorna("TDataDlg", [&pagina](QWidget* modale) {
            auto* calendario = static_cast<TDataDlg*>(modale);
            // The page shown is checked apart from the selected date, because a calendar widget
            // can have one month on view and a day of another selected.
            pagina = QDate(calendario->MonthCalendar1->yearShown(), calendario->MonthCalendar1->monthShown(), 1);
            CodaModali::PremiIn(calendario, QStringLiteral("OK"));
        });
    });
    if (messaggio)
        modali->Premi(QStringLiteral("OK"));
    // Accepted in every row, since the calendar's own OK is pressed at the end whatever happened
    // in the day dialog.
    QCOMPARE(dialogo.exec(), int(QDialog::Accepted));
    QCOMPARE(apertura.anno, QStringLiteral("2003"));
    QCOMPARE(apertura.mese, 1);
    QCOMPARE(apertura.giorno, 10);
    QCOMPARE(dialogo.MonthCalendar1->selectedDate(), attesa);
    QCOMPARE(pagina, QDate(attesa.year(), attesa.month(), 1));
    // The calendar, the day dialog and, for a refused entry, the message, which is therefore entry
    // 2.
    QCOMPARE(modali->Viste().size(), messaggio ? 3u : 2u);
    if (messaggio)
        QCOMPARE(modali->Viste()[2].testo, kErroreOk);
}

void TestDialoghi::dataDlgInvioEDoppioClic_data()
{
    QTest::addColumn<QString>("gesto");
    QTest::addColumn<bool>("confermato");
    QTest::newRow("Return") << QStringLiteral("return") << true;
    QTest::newRow("keypad Enter") << QStringLiteral("enter") << true;
    QTest::newRow("double-click") << QStringLiteral("doppio") << true;
    QTest::newRow("Escape") << QStringLiteral("esc") << false;
}

// After a click on a day, Return, keypad Enter and a double-click confirm it as
// OK does; Escape still cancels. The day reaches the main window's label.
void TestDialoghi::dataDlgInvioEDoppioClic()
{
    QFETCH(QString, gesto);
    QFETCH(bool, confermato);
    finestra = std::make_unique<TOrvanaForm>();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    // Kept for the Escape row, where the label must still show the date it had at opening.
    const QString primaEra = finestra->Label1->text();
    bool cliccato = false;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TDataDlg*>(m);
        // Moves the page only, so a selection of 20 May 2000 later on can come only from the
        // click.
        d->MonthCalendar1->setCurrentPage(2000, 5);
        // The calendar's grid is an internal child that QCalendarWidget doesn't expose, so it is
        // found by its base class.
        auto* vista = d->MonthCalendar1->findChild<QAbstractItemView*>();
        // The 20th appears once on any month's page.
        QModelIndex cella;
        for (int riga = 0; riga < vista->model()->rowCount() && !cella.isValid(); ++riga)
            for (int colonna = 0; colonna < vista->model()->columnCount(); ++colonna) {
                const QModelIndex i = vista->model()->index(riga, colonna);
                if (vista->model()->data(i).toString() == QLatin1String("20"))
                    cella = i;
            }
        // Without the cell there is nothing to click. The dialog is closed so that the test
        // doesn't hang, and cliccato stays false, which makes the check after the click fail.
        if (!cella.isValid()) {
            d->reject();
            return;
        }
        // visualRect() is in the viewport's coordinates, which is why the mouse events go to the
        // viewport; the keys go to the view, which holds the focus.
        const QPoint centro = vista->visualRect(cella).center();
        QTest::mouseClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
        // Recorded before the gesture: the click must have selected the day and given the grid the
        // focus, or the keys below wouldn't reach it as they do for a user.
        cliccato = d->MonthCalendar1->selectedDate() == QDate(2000, 5, 20) && vista->hasFocus();
        if (gesto == QLatin1String("return"))
            QTest::keyClick(vista, Qt::Key_Return);
        else if (gesto == QLatin1String("enter"))
            QTest::keyClick(vista, Qt::Key_Enter, Qt::KeypadModifier);
        else if (gesto == QLatin1String("doppio"))
            QTest::mouseDClick(vista->viewport(), Qt::LeftButton, Qt::NoModifier, centro);
        else
            QTest::keyClick(vista, Qt::Key_Escape);
        // Anything the gesture left open is cancelled, so that the test goes on.
        QMetaObject::invokeMethod(d, "reject", Qt::QueuedConnection);
    });
    // Returns only when the calendar has closed, so the label can be read straight after.
    QTest::mouseClick(finestra->BitBtn2, Qt::LeftButton);
    QVERIFY(cliccato);
    QVERIFY(modali->Esauriti());
    QCOMPARE(finestra->Label1->text(), confermato ? QStringLiteral("20/05/2000") : primaEra);
}

void TestDialoghi::pulsantiData_data()
{
    QTest::addColumn<bool>("inizio");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QDate>("scelto");
    QTest::addColumn<QString>("rifiuto");
    QTest::addColumn<bool>("cambiato");
    // The rows start from the interval 1 January to 31 December 2003. Equal ends are allowed and
    // make a one-day interval; one day further is refused with a message. The cambiato column
    // tells whether the interval really changes, and so whether the graph must go.
    QTest::newRow("start equal to end") << true << "OK" << QDate(2003, 12, 31) << QString() << true;
    QTest::newRow("start after end") << true << "OK" << QDate(2004, 1, 1) << TOrvanaForm::InizioDopoFine() << false;
    QTest::newRow("start earlier") << true << "OK" << QDate(1999, 3, 1) << QString() << true;
    QTest::newRow("start unchanged") << true << "OK" << QDate(2003, 1, 1) << QString() << false;
    QTest::newRow("start cancelled") << true << "Cancel" << QDate(2003, 5, 1) << QString() << false;
    QTest::newRow("end equal to start") << false << "OK" << QDate(2003, 1, 1) << QString() << true;
    QTest::newRow("end before start") << false << "OK" << QDate(2002, 12, 31) << TOrvanaForm::FinePrimaInizio()
                                      << false;
    QTest::newRow("end later") << false << "OK" << QDate(2010, 1, 1) << QString() << true;
    QTest::newRow("end unchanged") << false << "OK" << QDate(2003, 12, 31) << QString() << false;
    QTest::newRow("end cancelled") << false << "Cancel" << QDate(2003, 5, 1) << QString() << false;
}

// A new date empties the series and hides the chart, while a refused, cancelled or identical one
// leaves the 365 points drawn.
void TestDialoghi::pulsantiData()
{
    QFETCH(bool, inizio);
    QFETCH(QString, pulsante);
    QFETCH(QDate, scelto);
    QFETCH(QString, rifiuto);
    QFETCH(bool, cambiato);
    finestra = std::make_unique<TOrvanaForm>();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    // A drawn 2003 graph to start from, set through the dialogs themselves.
    for (const auto& [bottone, giorno] :
         {std::pair{finestra->BitBtn2, QDate(2003, 1, 1)}, std::pair{finestra->BitBtn3, QDate(2003, 12, 31)},
          std::pair{finestra->BitBtn2, QDate(2003, 1, 1)}}) {
        // A structured binding can't be captured by a lambda in C++17, hence the copy. The start
        // is set first because the window opens on a one-day interval at today: an end in 2003
        // would come before that start and be refused.
        const QDate g = giorno;
        modali->Aggiungi([g](QWidget* m) {
            static_cast<TDataDlg*>(m)->MonthCalendar1->setSelectedDate(g);
            CodaModali::PremiIn(m, QStringLiteral("OK"));
        });
        QTest::mouseClick(bottone, Qt::LeftButton);
    }
    QCOMPARE(finestra->Label1->text(), QStringLiteral("01/01/2003"));
    QCOMPARE(finestra->Label2->text(), QStringLiteral("31/12/2003"));
    QTest::mouseClick(finestra->BitBtn4, Qt::LeftButton);
    QVERIFY(finestra->Chart1->isVisible());
    // One point a day with both ends included: 365 for 2003.
    QCOMPARE(Grafico(finestra->Series1)->data()->size(), 365);
    // The dialogs used for the setup are already on record, so the later count is taken from here.
    const std::size_t vistePrima = modali->Viste().size();

    QDate apertoSu;
    modali->Aggiungi([&](QWidget* m) {
        auto* d = static_cast<TDataDlg*>(m);
        apertoSu = d->MonthCalendar1->selectedDate();
        d->MonthCalendar1->setSelectedDate(scelto);
        CodaModali::PremiIn(m, pulsante);
    });
    // Queued only when a refusal is expected; otherwise the step would be left over and the
    // Esauriti() check below would fail.
    if (!rifiuto.isEmpty())
        modali->Premi(QStringLiteral("OK"));
    QTest::mouseClick(inizio ? finestra->BitBtn2 : finestra->BitBtn3, Qt::LeftButton);

    QCOMPARE(apertoSu, inizio ? QDate(2003, 1, 1) : QDate(2003, 12, 31));
    QVERIFY(modali->Esauriti());
    QCOMPARE(modali->Viste().size(), vistePrima + (rifiuto.isEmpty() ? 1 : 2));
    if (!rifiuto.isEmpty()) {
        const ModaleVista& vista = modali->Viste().back();
        QCOMPARE(vista.titolo, QStringLiteral("Error"));
        QCOMPARE(vista.icona, QMessageBox::Critical);
        QCOMPARE(vista.testo, rifiuto);
        QCOMPARE(vista.pulsanti, QStringList{QStringLiteral("OK")});
    }
    // Not the same as cambiato: OK on the date already set is accepted, yet it changes nothing and
    // keeps the graph.
    const bool accettato = pulsante == QLatin1String("OK") && rifiuto.isEmpty();
    QLabel* etichetta = inizio ? finestra->Label1 : finestra->Label2;
    const QDate attesa = accettato ? scelto : (inizio ? QDate(2003, 1, 1) : QDate(2003, 12, 31));
    QCOMPARE(etichetta->text(), attesa.toString(QStringLiteral("dd/MM/yyyy")));
    QCOMPARE(finestra->Chart1->isVisible(), !cambiato);
    QCOMPARE(Grafico(finestra->Series1)->data()->size(), cambiato ? 0 : 365);
    QCOMPARE(Grafico(finestra->Series2)->data()->size(), cambiato ? 0 : 365);
    // The window must not go on owning calendar dialogs that have closed, or each click on a date
    // button would add another.
    QVERIFY(finestra->findChildren<TDataDlg*>().isEmpty());
}

// The window opens on an interval of one day, so a calculation gives one point per series.
// Removing the tick hides the obliquity controls and empties Series3 alone: Series1 keeps its
// point and the chart stays visible.
void TestDialoghi::spuntaObliquita()
{
    finestra = std::make_unique<TOrvanaForm>();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    QTest::mouseClick(finestra->CheckBox1, Qt::LeftButton);
    QVERIFY(finestra->CheckBox1->isChecked());
    QVERIFY(finestra->Label4->isVisible());
    QVERIFY(finestra->Edit1->isVisible());
    QCOMPARE(finestra->Label4->text(), QStringLiteral("Gradi Obliquità : "));
    QTest::mouseClick(finestra->BitBtn4, Qt::LeftButton);
    QCOMPARE(Grafico(finestra->Series3)->data()->size(), 1);
    QTest::mouseClick(finestra->CheckBox1, Qt::LeftButton);
    QVERIFY(!finestra->Label4->isVisible());
    QVERIFY(!finestra->Edit1->isVisible());
    QCOMPARE(Grafico(finestra->Series3)->data()->size(), 0);
    QCOMPARE(Grafico(finestra->Series1)->data()->size(), 1);
    QVERIFY(finestra->Chart1->isVisible());
    QVERIFY(modali->Viste().empty());
}

void TestDialoghi::testoObliquita_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("avviso");
    QTest::addColumn<bool>("svuota");
    // An empty box or a lone sign may be the start of a number, so it neither warns nor clears the
    // graph. A valid number, from -90 to 90 inclusive with a decimal comma, clears it; other text
    // warns and leaves it.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("minus") << "-" << false << false;
    QTest::newRow("plus") << "+" << false << false;
    QTest::newRow("90") << "90" << false << true;
    QTest::newRow("-90") << "-90" << false << true;
    QTest::newRow("0") << "0" << false << true;
    QTest::newRow("23,44") << "23,44" << false << true;
    QTest::newRow("90,5") << "90,5" << true << false;
    QTest::newRow("-90,5") << "-90,5" << true << false;
    QTest::newRow("word") << "gradi" << true << false;
    QTest::newRow("point") << "23.5" << true << false;
    // In the Italian locale the full stop separates thousands, so "1.234" could be read as 1234;
    // it must be refused as text, like "23.5".
    QTest::newRow("group separator") << "1.234" << true << false;
    QTest::newRow("inf") << "inf" << true << false;
    QTest::newRow("nan") << "nan" << true << false;
    // Too large for a double, whose maximum is about 1.8e308.
    QTest::newRow("1e309") << "1e309" << true << false;
}

void TestDialoghi::testoObliquita()
{
    QFETCH(QString, testo);
    QFETCH(bool, avviso);
    QFETCH(bool, svuota);
    finestra = std::make_unique<TOrvanaForm>();
    finestra->show();
    QTest::mouseClick(finestra->CheckBox1, Qt::LeftButton);
    finestra->Edit1->setText(QStringLiteral("10"));
    QTest::mouseClick(finestra->BitBtn4, Qt::LeftButton);
    QVERIFY(finestra->Chart1->isVisible());
    // The box goes from "10" to empty before the row's text, which by the rule of the "empty" row
    // neither warns nor clears. Whatever happens next is therefore due to the text under test.
    finestra->Edit1->clear();
    if (avviso)
        modali->Premi(QStringLiteral("OK"));
    finestra->Edit1->setText(testo);
    // A refused text stays in the box for the user to correct.
    QCOMPARE(finestra->Edit1->text(), testo);
    QCOMPARE(modali->Viste().size(), avviso ? 1u : 0u);
    if (avviso) {
        QCOMPARE(modali->Viste()[0].titolo, QStringLiteral("Error"));
        QCOMPARE(modali->Viste()[0].icona, QMessageBox::Critical);
        QCOMPARE(modali->Viste()[0].testo, TOrvanaForm::AvvisoObliquita());
    }
    QCOMPARE(finestra->Chart1->isVisible(), !svuota);
    QCOMPARE(Grafico(finestra->Series1)->data()->size(), svuota ? 0 : 1);
    QCOMPARE(Grafico(finestra->Series3)->data()->size(), svuota ? 0 : 1);
}

// Where the decimal separator is the full stop the window starts at "0.0"
// without a warning; "23.5" is taken and "23,5" warned about.
void TestDialoghi::testoObliquitaConPunto()
{
    // Set after init() has chosen Italian and before the window is built, since its starting text
    // already depends on the locale. The next init() puts Italian back.
    QLocale::setDefault(QLocale::c());
    finestra = std::make_unique<TOrvanaForm>();
    QVERIFY(modali->Viste().empty());
    QCOMPARE(finestra->Edit1->text(), QStringLiteral("0.0"));
    finestra->Edit1->setText(QStringLiteral("23.5"));
    QVERIFY(modali->Viste().empty());
    // Queued only now, so that a warning about "23.5" could not be answered unnoticed.
    modali->Premi(QStringLiteral("OK"));
    finestra->Edit1->setText(QStringLiteral("23,5"));
    QCOMPARE(modali->Viste().size(), 1u);
    QCOMPARE(modali->Viste()[0].testo, TOrvanaForm::AvvisoObliquita());
}

// The text is judged at each key. "9" is a valid angle, so it clears the drawn graph without a
// message; "95" is over 90, so it warns, and the text stays as typed.
void TestDialoghi::digitare9Poi5()
{
    finestra = std::make_unique<TOrvanaForm>();
    finestra->show();
    QTest::mouseClick(finestra->CheckBox1, Qt::LeftButton);
    finestra->Edit1->clear();
    QTest::mouseClick(finestra->BitBtn4, Qt::LeftButton);
    QVERIFY(finestra->Chart1->isVisible());
    QTest::keyClicks(finestra->Edit1, QStringLiteral("9"));
    QVERIFY(!finestra->Chart1->isVisible());
    QCOMPARE(Grafico(finestra->Series1)->data()->size(), 0);
    QVERIFY(modali->Viste().empty());
    modali->Premi(QStringLiteral("OK"));
    QTest::keyClicks(finestra->Edit1, QStringLiteral("5"));
    QCOMPARE(modali->Viste().size(), 1u);
    QCOMPARE(modali->Viste()[0].testo, TOrvanaForm::AvvisoObliquita());
    QCOMPARE(finestra->Edit1->text(), QStringLiteral("95"));
}

// "Data Inizio", "Vai a ... ", a year, OK, OK; "Data Fine", the same; "Calcola".
void TestDialoghi::annoInteroColMouse()
{
    finestra = std::make_unique<TOrvanaForm>();
    finestra->show();
    QVERIFY(QTest::qWaitForWindowExposed(finestra.get()));
    // Queues the answers for one date button: the first step opens the day dialog from the
    // calendar, the second fills it in and arranges the calendar's OK. The numbers are captured by
    // value because the steps run after this lambda has returned.
    auto vaiA = [this](int anno, int mese, int giorno) {
        modali->Aggiungi([](QWidget* m) { QTest::mouseClick(static_cast<TDataDlg*>(m)->BitBtn3, Qt::LeftButton); });
        modali->Aggiungi([=](QWidget* m) {
            auto* d = static_cast<TSetDataDlg*>(m);
            ScriviAnno(d, QString::number(anno));
            // The year must already be in the box, since choosing a month without one shows an
            // error. The day comes last, once the list has the right length: for 31 December,
            // index 11 and then index 30.
            ScegliMese(d, mese - 1);
            d->ComboBox1->setCurrentIndex(giorno - 1);
            QTest::mouseClick(d->BitBtn1, Qt::LeftButton);
            CodaModali::QuandoTorna("TDataDlg", [](QWidget* modale) {
                QTest::mouseClick(static_cast<TDataDlg*>(modale)->BitBtn1, Qt::LeftButton);
            });
        });
    };
    vaiA(1850, 1, 1);
    QTest::mouseClick(finestra->BitBtn2, Qt::LeftButton);
    QCOMPARE(finestra->Label1->text(), QStringLiteral("01/01/1850"));
    // The start is now long before the end (today); set the end next.
    vaiA(1850, 12, 31);
    QTest::mouseClick(finestra->BitBtn3, Qt::LeftButton);
    QCOMPARE(finestra->Label2->text(), QStringLiteral("31/12/1850"));
    QTest::mouseClick(finestra->BitBtn4, Qt::LeftButton);
    QVERIFY(finestra->Chart1->isVisible());
    const auto rossa = Grafico(finestra->Series1)->data();
    QCOMPARE(rossa->size(), 365);
    QCOMPARE(rossa->at(0)->key, Giorno(1850, 1, 1));
    // 1850 is not a leap year, so its last day is at index 364. Index 165 below is 15 June: 151
    // days up to the end of May, plus 14.
    QCOMPARE(rossa->at(364)->key, Giorno(1850, 12, 31));
    QVERIFY(qAbs(rossa->at(165)->value - (-0.064001)) < 0.5e-6); // 1850-06-15
    // Two dialogs for the start and two for the end, with no error message among them.
    QCOMPARE(modali->Viste().size(), 4u);
}

// Written out in place of Qt Test's own main macro, so that Caratteri::Installa() runs after the
// application object exists and before any window is built. The result of qExec becomes the exit
// status, which is not zero when a test fails.
int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    Caratteri::Installa();
    TestDialoghi test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Dialoghi.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// The window and every dialog as an Italian, an English and a C user meet them:
// the language installed as at start-up, the regional settings alike.
#include "app/Avvio.h"
#include "app/TOrvanaForm.h"
#include "base/Calendario.h"
#include "dialoghi/TDataDlg.h"
#include "dialoghi/TEventiDlg.h"
#include "dialoghi/TInfoDlg.h"
#include "dialoghi/TMeridianaDlg.h"
#include "dialoghi/TMeridianaMediaDlg.h"
#include "dialoghi/TSetDataDlg.h"
#include "equazione/EventiEquazione.h"
#include "grafico/EsportaGrafico.h"
#include "tests/widget/ProvaWidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QXmlStreamReader>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The source texts that English changes, read from the committed .ts; those
// with arguments as patterns.
struct TestiItaliani
{
    // Source texts without arguments, at least two characters long, whose translation differs from
    // them. A text that reads the same in both languages is left out, since finding it on screen
    // would prove nothing.
    QSet<QString> esatti;
    QList<QRegularExpression> schemi;

    // Looks in the set first, which is one hash lookup, and tries the patterns one after another
    // when that fails.
    bool Contiene(const QString& testo) const
    {
        if (esatti.contains(testo))
            return true;
        for (const QRegularExpression& schema : schemi)
            if (schema.match(testo).hasMatch())
                return true;
        return false;
    }
};

// Collects the sources from the file named by the EQT_TS macro. If it can't be opened the result
// is empty, which the caller catches by asking for more than 100 exact texts.
TestiItaliani LeggiTs()
{
    TestiItaliani testi;
    QFile file(QStringLiteral(EQT_TS));
    if (!file.open(QIODevice::ReadOnly))
        return testi;
    QXmlStreamReader xml(&file);
    QString sorgente;
    // readNextStartElement also returns false at a closing tag, so the end of the document has to
    // be asked for separately; on its own it would stop the loop at the first element that closes.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        // A source comes before its translation in the file, so it is kept until the translation
        // is read. The element's name is tested before readElementText, which consumes the
        // element.
        if (xml.name() == QLatin1String("source"))
            sorgente = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && xml.readElementText() != sorgente &&
                 sorgente.size() > 1) {
            static const QRegularExpression argomento(QStringLiteral("%\\d"));
            if (sorgente.contains(argomento))
                testi.schemi.append(
                    QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(sorgente).replace(
                        QRegularExpression(QStringLiteral("%\\d")), QStringLiteral(".*")))));
            else
                testi.esatti.insert(sorgente);
        }
    }
    return testi;
}

// Every text a widget shows: titles, captions, tooltips, entries, headers.
QStringList Testi(QWidget* radice)
{
    QStringList testi{radice->windowTitle()};
    // findChildren goes down through all levels but leaves out the root, which is therefore put in
    // front: its own tooltip and actions count too.
    QList<QWidget*> widget = radice->findChildren<QWidget*>();
    widget.prepend(radice);
    for (QWidget* w : widget) {
        testi << w->toolTip();
        // The tests are independent, with no else, since a widget may carry several kinds of text.
        // The ampersand that marks a shortcut letter is dropped so that captions compare as they
        // read.
        if (auto* pulsante = qobject_cast<QAbstractButton*>(w))
            testi << pulsante->text().remove(QLatin1Char('&'));
        if (auto* etichetta = qobject_cast<QLabel*>(w))
            testi << etichetta->text();
        // Just the placeholder is taken: the content of a field is a value, not a caption.
        if (auto* campo = qobject_cast<QLineEdit*>(w))
            testi << campo->placeholderText();
        if (auto* elenco = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < elenco->count(); ++i)
                testi << elenco->itemText(i);
        if (auto* tabella = qobject_cast<QTableView*>(w); tabella && tabella->model()) {
            for (int i = 0; i < tabella->model()->columnCount(); ++i)
                testi << tabella->model()->headerData(i, Qt::Horizontal).toString();
            // Twelve rows and two columns are enough as a sample. In a model with one column the
            // second index is invalid and yields an empty text, removed at the end.
            for (int i = 0; i < tabella->model()->rowCount() && i < 12; ++i)
                testi << tabella->model()->headerData(i, Qt::Vertical).toString()
                      << tabella->model()->index(i, 0).data().toString()
                      << tabella->model()->index(i, 1).data().toString();
        }
        if (auto* testo = qobject_cast<QTextEdit*>(w))
            testi << testo->toPlainText();
        // An action without a tooltip of its own returns its text, so duplicates occur; they do no
        // harm, because the callers only look for texts in the list.
        for (QAction* azione : w->actions())
            testi << azione->text().remove(QLatin1Char('&')) << azione->toolTip();
    }
    testi.removeAll(QString());
    return testi;
}

} // namespace

// Runs one test under four pairs of regional settings and language. Both are global to the
// process, so the test sets them before it builds a window and cleanup puts the Italian ones back.
class TestLingue : public ProvaWidget
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void finestraEDialoghi_data();
    void finestraEDialoghi();

private:
};

void TestLingue::init()
{
    PreparaAmbiente(false);
}

void TestLingue::cleanup()
{
    SmontaAmbiente([] {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        Avvio::Prepara({QStringLiteral("it-IT")});
    });
}

void TestLingue::finestraEDialoghi_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("lingue");
    QTest::addColumn<bool>("italiano");
    // The start value of the obliquity box, whose decimal separator follows the regional settings
    // and not the language: the last row reads English but expects a comma.
    QTest::addColumn<QString>("obliquitaIniziale");
    const QLocale italia(QLocale::Italian, QLocale::Italy);
    const QLocale stati(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("it_IT") << italia << italia.uiLanguages() << true << "0,0";
    QTest::newRow("en_US") << stati << stati.uiLanguages() << false << "0.0";
    QTest::newRow("C") << QLocale::c() << QLocale::c().uiLanguages() << false << "0.0";
    // An English reader with Italian regional settings (LANG=it_IT.UTF-8
    // LANGUAGE=en) types "23,44".
    QTest::newRow("en, Italian numbers") << italia << QStringList{"en", "it-IT"} << false << "0,0";
}

void TestLingue::finestraEDialoghi()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, lingue);
    QFETCH(bool, italiano);
    QFETCH(QString, obliquitaIniziale);
    // As main does: the regional settings, then the language of the user's languages.
    QLocale::setDefault(locale);
    // This has to come before the window is built, so that its captions are looked up in the
    // language under test.
    Avvio::Prepara(lingue);

    bool avvisata = false;
    QTimer guardia;
    // A message box runs an event loop of its own and would hold the test up. The timer still
    // fires inside that loop, notes the box and rejects it, so the test goes on and fails with a
    // clear message.
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            avvisata = true;
            box->reject();
        }
    });
    // Started before the window is constructed, because a warning could already come from its
    // constructor.
    guardia.start(5);
    TOrvanaForm finestra;
    finestra.show();
    QVERIFY(QTest::qWaitForWindowExposed(&finestra));
    // Fifty milliseconds are ten periods of the timer, which leaves time for a box opened after
    // the window is exposed.
    QTest::qWait(50);
    QVERIFY2(!avvisata, "a message box at start");
    QCOMPARE(finestra.Edit1->text(), obliquitaIniziale);

    // Each dialog is built and shown as its handler shows it.
    std::vector<std::unique_ptr<QDialog>> dialoghi;
    // The order matters: the information dialog has to stay at index 2, where the end of the test
    // casts it without a check.
    dialoghi.push_back(std::make_unique<TDataDlg>(&finestra));
    dialoghi.push_back(std::make_unique<TSetDataDlg>(&finestra, Calendario::Oggi()));
    dialoghi.push_back(std::make_unique<TInfoDlg>(&finestra));
    const TDateTime inizio = Calendario::DaQDate(QDate(2026, 1, 1));
    const TDateTime fine = Calendario::DaQDate(QDate(2026, 12, 31));
    dialoghi.push_back(
        std::make_unique<TEventiDlg>(&finestra, EventiEquazione::Trova(inizio, fine, std::nullopt), QString()));
    dialoghi.push_back(std::make_unique<TMeridianaDlg>(&finestra, 2026));
    dialoghi.push_back(std::make_unique<TMeridianaMediaDlg>(&finestra, 2026));
    QStringList testi = Testi(&finestra);
    // show, unlike exec, returns at once, so the texts can be read while the dialog is open. It is
    // closed before the next one appears.
    for (auto& dialogo : dialoghi) {
        dialogo->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialogo.get()));
        testi << Testi(dialogo.get());
        dialogo->close();
    }
    QVERIFY2(!avvisata, "a message box while the dialogs open");
    const QString sottotitolo = EsportaGrafico::Sottotitolo(inizio, fine, std::nullopt);

    if (italiano) {
        // The captions as they have always read.
        for (const char* atteso : {"Calcolo Equazione Tempo by Quintaro",
                                   "Date di Inizio e Fine calcolo equazione",
                                   "Data Inizio",
                                   "Data Fine",
                                   "Grafico Obliquità Selezionata",
                                   "Gradi Obliquità : ",
                                   "Calcola",
                                   "Fine",
                                   "End Zoom",
                                   "Info",
                                   "Zoom precedente",
                                   "Seleziona una Data",
                                   "Vai a ... ",
                                   "Vai al Giorno Selezionato",
                                   "Giorno :",
                                   "Mese :",
                                   "Anno :",
                                   "Gennaio",
                                   "Dicembre",
                                   "Informazioni sul Programma Orvana",
                                   "OK",
                                   "Cancel",
                                   "Massimi, minimi e zeri",
                                   "Correzione per meridiana",
                                   "Meridiana a tempo medio"})
            QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
        QVERIFY(sottotitolo.startsWith(QStringLiteral("dal ")));
        // Qt's own dialogs speak Italian too.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Annulla"));
        // The Italian row ends here: its texts are the sources themselves, so the search for
        // sources left over would flag them all.
        return;
    }
    const TestiItaliani sorgenti = LeggiTs();
    // With an empty list the search below would find nothing and pass without having checked a
    // text.
    QVERIFY(sorgenti.esatti.size() > 100);
    // The calendar's day and month names follow the regional settings, as
    // dates do: Italian "mar" (Tuesday) or "dicembre" there is no text of
    // ours left in Italian.
    QStringList giorniRegionali;
    // Qt numbers the days from 1 for Monday to 7 for Sunday. The short and narrow forms are
    // gathered along with the months because a calendar may show them; in the last row they are
    // Italian and still right.
    for (int giorno = 1; giorno <= 7; ++giorno)
        giorniRegionali << QLocale().dayName(giorno, QLocale::ShortFormat)
                        << QLocale().standaloneDayName(giorno, QLocale::ShortFormat)
                        << QLocale().standaloneDayName(giorno, QLocale::NarrowFormat);
    for (int mese = 1; mese <= 12; ++mese)
        giorniRegionali << QLocale().monthName(mese) << QLocale().standaloneMonthName(mese);
    for (const QString& testo : testi)
        QVERIFY2(giorniRegionali.contains(testo) || !sorgenti.Contiene(testo),
                 qPrintable(QStringLiteral("untranslated: ") + testo));
    // The search above can't notice a caption that is missing altogether, so the main English ones
    // are also asked for by name.
    for (const char* atteso :
         {"Equation of Time Calculation by Quintaro", "Start Date", "End Date", "Calculate", "Exit", "End Zoom",
          "Previous zoom", "Select a Date", "Go to the Selected Day", "January", "December", "About the Orvana Program",
          "Maxima, minima and zeros", "Sundial correction", "Mean-time noon mark", "Curve", "Maximum"})
        QVERIFY2(testi.contains(QString::fromUtf8(atteso)), atteso);
    // The information text names the menus and views as the English window shows them.
    const QString informazioni = static_cast<TInfoDlg*>(dialoghi[2].get())->RichEdit1->toPlainText();
    for (const char* caption : {"\"View\" menu", "\"Components\" view", "\"Years compared\" view", "\"More\" button",
                                "\"Precise curve\" menu", "\"Precise − series\" view"})
        QVERIFY2(informazioni.contains(QString::fromUtf8(caption)), caption);
    // The Italian names in their quotation marks must be gone, which catches a translated text
    // that still quotes the menus in Italian.
    for (const char* italiana :
         {"\"Vista\"", "\"Componenti\"", "\"Confronto fra anni\"", "\"Altro\"", "\"Curva precisa\""})
        QVERIFY2(!informazioni.contains(QString::fromUtf8(italiana)), italiana);
    QVERIFY(sottotitolo.startsWith(QStringLiteral("from ")));
    // Qt's text is its source again, so the Italian translation that cleanup installs after the
    // row before is no longer in force.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The application object has to exist before a widget does. No language is installed here, since
// each row installs its own.
int main(int argc, char* argv[])
{
    QApplication applicazione(argc, argv);
    TestLingue test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Lingue.moc"

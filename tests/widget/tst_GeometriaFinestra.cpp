// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/GeometriaFinestra.h"
#include "interfaccia/Preferenze.h"
#include "tests/widget/ProvaWidget.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

// Checks how a window's stored place and size are restored, kept within reach of the screens and
// saved again. Crea builds a plain widget and the geometry object that works on it; a test then
// restores or saves through a Preferenze object and compares the outer frame or the INI values.
// The INI text of a data row is written before Preferenze is constructed. The screen limits are
// also tested alone, through a static function that takes rectangles and needs no window.
const QString kArchivio = QStringLiteral("EquazioneTempo.ini");
// The place and client size a window has as designed, and the outer floors.
const QRect kProgetto(161, 203, 759, 386);
// Both floors exceed the designed size, 767 against 759 and 413 against 386, so the rows can tell
// a restore that fell back to the floors from one that left the window as designed.
const QSize kMinimaEsterna(767, 413);

} // namespace

class TestGeometriaFinestra : public ProvaWidget
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ripristino_data();
    void ripristino();
    void raggiungibile_data();
    void raggiungibile();
    void salvataggio();

private:
    QString PercorsoIni() const { return cartella->path() + QLatin1Char('/') + kArchivio; }
    // A window at its designed place and size, with its geometry.
    void Crea();

    // The geometry object is given a bare pointer to this widget, so the window has to outlive it:
    // hence the order of the two members and of the resets in cleanup.
    std::unique_ptr<QWidget> finestra;
    std::unique_ptr<GeometriaFinestra> geometria;
};

void TestGeometriaFinestra::init()
{
    PreparaAmbiente(false);
}

void TestGeometriaFinestra::cleanup()
{
    SmontaAmbiente([this] {
        geometria.reset();
        finestra.reset();
    });
}

void TestGeometriaFinestra::Crea()
{
    finestra = std::make_unique<QWidget>();
    // The window is not shown, so it has no frame yet and its frameGeometry equals kProgetto until
    // something is restored.
    finestra->move(kProgetto.topLeft());
    finestra->resize(kProgetto.size());
    geometria = std::make_unique<GeometriaFinestra>(finestra.get(), kMinimaEsterna);
}

void TestGeometriaFinestra::ripristino_data()
{
    QTest::addColumn<QString>("contenuto");
    QTest::addColumn<QRect>("attesa");
    const QString base = QStringLiteral("[Orvana]\nLeft=100\nTop=50\n");
    // A null string, unlike an empty one, tells ripristino to write no file at all.
    QTest::newRow("nothing stored") << QString() << kProgetto;
    // This row and the next two straddle the height floor: 300 is raised to 413, 413 stays and 414
    // is kept.
    QTest::newRow("height 300") << base + "Height=300\nWidth=800\n" << QRect(100, 50, 800, 413);
    QTest::newRow("height 413") << base + "Height=413\nWidth=800\n" << QRect(100, 50, 800, 413);
    QTest::newRow("height 414") << base + "Height=414\nWidth=800\n" << QRect(100, 50, 800, 414);
    QTest::newRow("width 700") << base + "Height=500\nWidth=700\n" << QRect(100, 50, 767, 500);
    QTest::newRow("width 767") << base + "Height=500\nWidth=767\n" << QRect(100, 50, 767, 500);
    QTest::newRow("width 768") << base + "Height=500\nWidth=768\n" << QRect(100, 50, 768, 500);
    // Missing values fall back one by one: Top keeps the designed 203, while the absent sizes
    // become the floors, 767 x 413, not the designed 759 x 386.
    QTest::newRow("Left alone") << QStringLiteral("[Orvana]\nLeft=100\n") << QRect(100, 203, 767, 413);
    // A Left of -1 counts as nothing stored, so the valid Top, Height and Width are ignored too; a
    // Top of -1 costs Top alone.
    QTest::newRow("Left -1") << QStringLiteral("[Orvana]\nLeft=-1\nTop=50\nHeight=600\nWidth=900\n") << kProgetto;
    QTest::newRow("Top -1") << QStringLiteral("[Orvana]\nLeft=100\nTop=-1\nHeight=600\nWidth=900\n")
                            << QRect(100, 203, 900, 600);
    QTest::newRow("letters") << QStringLiteral("[Orvana]\nLeft=100\nTop=abc\nHeight=6x0\nWidth=9OO\n")
                             << QRect(100, 203, 767, 413);
    QTest::newRow("Left letters") << QStringLiteral("[Orvana]\nLeft=cento\nTop=50\n") << kProgetto;
    QTest::newRow("negative place") << QStringLiteral("[Orvana]\nLeft=-40\nTop=-8\nHeight=500\nWidth=800\n")
                                    << QRect(-40, -8, 800, 500);
    // Beyond the rules: the screens are 1920 x 1080 at 0,0 and 1280 x 1024 at 1920,0.
    QTest::newRow("larger than the screens")
        << QStringLiteral("[Orvana]\nLeft=100\nTop=50\nHeight=40000\nWidth=40000\n") << QRect(100, 50, 1920, 1080);
    QTest::newRow("far up and left") << QStringLiteral("[Orvana]\nLeft=-5000\nTop=-5000\nHeight=500\nWidth=800\n")
                                     << QRect(0, 0, 800, 500);
    QTest::newRow("all at the int maximum")
        << QStringLiteral("[Orvana]\nLeft=2147483647\nTop=2147483647\nHeight=2147483647\nWidth=2147483647\n")
        << QRect(1920, 0, 1920, 1080);
    QTest::newRow("all at the int minimum")
        << QStringLiteral("[Orvana]\nLeft=-2147483648\nTop=-2147483648\nHeight=-2147483648\nWidth=-2147483648\n")
        << QRect(0, 0, 767, 413);
    // The right edge, 3900, lies past the screens' end at 3200, yet 200 columns still show, so the
    // window stays.
    QTest::newRow("on the second screen")
        << QStringLiteral("[Orvana]\nLeft=3000\nTop=100\nHeight=600\nWidth=900\n") << QRect(3000, 100, 900, 600);
    // The second screen ends at 3200 and 1024, which gives 3200 - 800 = 2400 and 1024 - 600 = 424.
    QTest::newRow("past the second screen")
        << QStringLiteral("[Orvana]\nLeft=3400\nTop=900\nHeight=600\nWidth=800\n") << QRect(2400, 424, 800, 600);
    QTest::newRow("title bar above the screen")
        << QStringLiteral("[Orvana]\nLeft=100\nTop=-100\nHeight=500\nWidth=800\n") << QRect(100, 0, 800, 500);
    QTest::newRow("below every screen") << QStringLiteral("[Orvana]\nLeft=100\nTop=1070\nHeight=500\nWidth=800\n")
                                        << QRect(100, 580, 800, 500);
}

// The screens' limits on their own, with screens smaller than the floors.
void TestGeometriaFinestra::raggiungibile_data()
{
    QTest::addColumn<QRect>("esterna");
    QTest::addColumn<QList<QRect>>("aree");
    QTest::addColumn<QRect>("attesa");
    const QList<QRect> piccolo{QRect(0, 0, 640, 400)};
    const QList<QRect> medio{QRect(0, 0, 1024, 768)};
    QTest::newRow("no screen") << QRect(-9000, 5, 900, 600) << QList<QRect>{} << QRect(-9000, 5, 900, 600);
    // The area, 640 x 400, is smaller than the floors, and the floors win.
    QTest::newRow("floors beat a small screen") << QRect(0, 0, 2000, 1000) << piccolo << QRect(0, 0, 767, 413);
    QTest::newRow("lost on a small screen") << QRect(5000, 5000, 767, 413) << piccolo << QRect(0, 0, 767, 413);
    // At -736 a window 800 wide shows 64 columns and stays; at -737 it shows 63 and is brought
    // back to 0.
    QTest::newRow("a hand's width on screen") << QRect(-736, 10, 800, 500) << medio << QRect(-736, 10, 800, 500);
    QTest::newRow("less than that") << QRect(-737, 10, 800, 500) << medio << QRect(0, 10, 800, 500);
    QTest::newRow("half the bar above") << QRect(10, -15, 800, 500) << medio << QRect(10, -15, 800, 500);
    QTest::newRow("more than half above") << QRect(10, -16, 800, 500) << medio << QRect(10, 0, 800, 500);
}

void TestGeometriaFinestra::raggiungibile()
{
    QFETCH(QRect, esterna);
    QFETCH(QList<QRect>, aree);
    QFETCH(QRect, attesa);
    QCOMPARE(GeometriaFinestra::Raggiungibile(esterna, aree, kMinimaEsterna), attesa);
}

void TestGeometriaFinestra::ripristino()
{
    QFETCH(QString, contenuto);
    QFETCH(QRect, attesa);
    if (!contenuto.isNull()) {
        QFile file(PercorsoIni());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contenuto.toUtf8());
    }
    Crea();
    Preferenze preferenze;
    geometria->Ripristina(preferenze);
    QCOMPARE(finestra->frameGeometry(), attesa);
    // The first start leaves the empty store behind.
    QVERIFY(QFile::exists(PercorsoIni()));
}

void TestGeometriaFinestra::salvataggio()
{
    Crea();
    finestra->move(-40, 60);
    finestra->resize(500, 300);
    {
        // The inner scope destroys Preferenze before QSettings opens the same file, so anything
        // written as late as its destructor is on disk by then.
        Preferenze preferenze;
        geometria->Salva(preferenze);
    }
    QSettings ini(PercorsoIni(), QSettings::IniFormat);
    // A window smaller than the floors is saved as it is.
    QCOMPARE(ini.value(QStringLiteral("Orvana/Left")).toString(), QStringLiteral("-40"));
    QCOMPARE(ini.value(QStringLiteral("Orvana/Top")).toString(), QStringLiteral("60"));
    QCOMPARE(ini.value(QStringLiteral("Orvana/Height")).toString(), QStringLiteral("300"));
    QCOMPARE(ini.value(QStringLiteral("Orvana/Width")).toString(), QStringLiteral("500"));
}

QTEST_MAIN(TestGeometriaFinestra)
#include "tst_GeometriaFinestra.moc"

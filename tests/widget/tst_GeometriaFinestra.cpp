#include "platform/ArchivioUtente.h"
#include "platform/GeometriaFinestra.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {

const QString kArchivio = QStringLiteral("EquazioneTempo.ini");
const QString kSezione = QStringLiteral("Orvana");
// The place and client size a window has as designed, and the outer floors.
const QRect kProgetto(161, 203, 759, 386);
const QSize kMinimaEsterna(767, 413);

} // namespace

class TestGeometriaFinestra : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void ripristino_data();
    void ripristino();
    void salvataggio();

private:
    QString PercorsoIni() const { return cartella->path() + QLatin1Char('/') + kArchivio; }
    // A window at its designed place and size, with its geometry.
    void Crea();

    std::unique_ptr<QTemporaryDir> cartella;
    std::unique_ptr<QWidget> finestra;
    std::unique_ptr<GeometriaFinestra> geometria;
};

void TestGeometriaFinestra::init()
{
    cartella = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", cartella->path().toLocal8Bit());
}

void TestGeometriaFinestra::cleanup()
{
    geometria.reset();
    finestra.reset();
    cartella.reset();
}

void TestGeometriaFinestra::Crea()
{
    finestra = std::make_unique<QWidget>();
    finestra->move(kProgetto.topLeft());
    finestra->resize(kProgetto.size());
    geometria = std::make_unique<GeometriaFinestra>(finestra.get(), kMinimaEsterna);
}

void TestGeometriaFinestra::ripristino_data()
{
    QTest::addColumn<QString>("contenuto");
    QTest::addColumn<QRect>("attesa");
    const QString base = QStringLiteral("[Orvana]\nLeft=100\nTop=50\n");
    QTest::newRow("nothing stored") << QString() << kProgetto;
    QTest::newRow("height 300") << base + "Height=300\nWidth=800\n" << QRect(100, 50, 800, 413);
    QTest::newRow("height 413") << base + "Height=413\nWidth=800\n" << QRect(100, 50, 800, 413);
    QTest::newRow("height 414") << base + "Height=414\nWidth=800\n" << QRect(100, 50, 800, 414);
    QTest::newRow("width 700") << base + "Height=500\nWidth=700\n" << QRect(100, 50, 767, 500);
    QTest::newRow("width 767") << base + "Height=500\nWidth=767\n" << QRect(100, 50, 767, 500);
    QTest::newRow("width 768") << base + "Height=500\nWidth=768\n" << QRect(100, 50, 768, 500);
    QTest::newRow("Left alone") << QStringLiteral("[Orvana]\nLeft=100\n") << QRect(100, 203, 767, 413);
    QTest::newRow("Left -1") << QStringLiteral("[Orvana]\nLeft=-1\nTop=50\nHeight=600\nWidth=900\n") << kProgetto;
    QTest::newRow("Top -1") << QStringLiteral("[Orvana]\nLeft=100\nTop=-1\nHeight=600\nWidth=900\n")
                            << QRect(100, 203, 900, 600);
    QTest::newRow("letters") << QStringLiteral("[Orvana]\nLeft=100\nTop=abc\nHeight=6x0\nWidth=9OO\n")
                             << QRect(100, 203, 767, 413);
    QTest::newRow("Left letters") << QStringLiteral("[Orvana]\nLeft=cento\nTop=50\n") << kProgetto;
    QTest::newRow("negative place") << QStringLiteral("[Orvana]\nLeft=-40\nTop=-8\nHeight=500\nWidth=800\n")
                                    << QRect(-40, -8, 800, 500);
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
    ArchivioUtente archivio(kArchivio);
    geometria->Ripristina(archivio, kSezione);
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
        ArchivioUtente archivio(kArchivio);
        geometria->Salva(archivio, kSezione);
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

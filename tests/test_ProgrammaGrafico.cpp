#include "tools/ProgrammaGrafico.h"

#include "tests/EsecuzioneStrumento.h"

#include "grafico/Caratteri.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

Esito Esegui(const QStringList& argomenti)
{
    return EseguiStrumento<ProgrammaGrafico>(argomenti);
}

QByteArray Contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProgrammaGrafico, EachFormatIsWrittenAtTheAskedSize)
{
    QTemporaryDir cartella;
    const struct
    {
        const char* nome;
        const char* inizio;
    } casi[] = {
        {"grafico.png", "\x89PNG"}, {"grafico.svg", "<?xml"}, {"grafico.pdf", "%PDF"}, {"GRAFICO.PNG", "\x89PNG"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const QString percorso = cartella.filePath(QString::fromLatin1(c.nome));
        const Esito e = Esegui({"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", "23,44", "--uscita",
                                percorso, "--dimensioni", "800x450"});
        ASSERT_EQ(e.stato, 0) << e.errore;
        EXPECT_TRUE(e.errore.empty());
        const QByteArray dati = Contenuto(percorso);
        EXPECT_TRUE(dati.startsWith(c.inizio));
        if (dati.startsWith("\x89PNG")) {
            EXPECT_EQ(QImage::fromData(dati).size(), QSize(800, 450));
        }
        if (dati.startsWith("<?xml")) {
            EXPECT_TRUE(dati.contains("dal 01/01/2003 al 31/12/2003"));
        }
    }
    // The default size.
    const QString predefinito = cartella.filePath(QStringLiteral("predefinito.png"));
    ASSERT_EQ(Esegui({"--inizio", "2003-01-01", "--fine", "2003-01-31", "--uscita", predefinito}).stato, 0);
    EXPECT_EQ(QImage(predefinito).size(), QSize(1600, 900));
}

TEST(ProgrammaGrafico, BadInputIsOneLineExitTwoAndNoFile)
{
    QTemporaryDir cartella;
    const QString png = cartella.filePath(QStringLiteral("grafico.png"));
    const struct
    {
        QStringList argomenti;
        const char* nominato;
    } casi[] = {
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31"}, "--uscita"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", cartella.filePath("grafico.jpg")},
         "grafico.jpg"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", cartella.filePath("grafico")}, "grafico"},
        {{"--inizio", "2003-02-30", "--fine", "2003-12-31", "--uscita", png}, "2003-02-30"},
        {{"--inizio", "2003-01-01", "--fine", "03-12-31", "--uscita", png}, "03-12-31"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", cartella.filePath("manca/grafico.png")},
         "manca"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", png, "--dimensioni", "100x100"}, "100x100"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", png, "--dimensioni", "grande"}, "grande"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", png, "--obliquita", "abc"}, "abc"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--uscita", png, "--colore", "rosso"}, "--colore"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.argomenti.join(' ').toStdString());
        const Esito e = Esegui(c.argomenti);
        EXPECT_EQ(e.stato, 2);
        EXPECT_TRUE(e.uscita.empty());
        ASSERT_EQ(std::count(e.errore.begin(), e.errore.end(), '\n'), 1) << e.errore;
        EXPECT_EQ(e.errore.rfind("equazione-tempo-grafico: ", 0), 0u) << e.errore;
        EXPECT_NE(e.errore.find(c.nominato), std::string::npos) << e.errore;
        EXPECT_TRUE(QDir(cartella.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST(ProgrammaGrafico, HelpAndVersion)
{
    const Esito aiuto = Esegui({"--help"});
    EXPECT_EQ(aiuto.stato, 0);
    EXPECT_EQ(aiuto.uscita.rfind("Uso: equazione-tempo-grafico --inizio AAAA-MM-GG", 0), 0u);
    const Esito versione = Esegui({"--version"});
    EXPECT_EQ(versione.stato, 0);
    EXPECT_EQ(versione.uscita, "equazione-tempo-grafico " EQT_VERSIONE "\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    Caratteri::Installa();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ScritturaAtomica.h"

#include "tests/LimiteFile.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>

namespace {

QByteArray Contenuto(const QString& percorso)
{
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Metti(const QString& percorso, const QByteArray& dati)
{
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(dati);
}

// What a failed save says: the reason in Italian, empty when it succeeded.
QString Salva(const QString& percorso, const QByteArray& dati)
{
    try {
        ScritturaAtomica::Scrivi(percorso, [&](QIODevice& file) { file.write(dati); });
    } catch (const ErroreScrittura& e) {
        return e.Motivo();
    }
    return {};
}

QStringList Files(const QTemporaryDir& cartella)
{
    return QDir(cartella.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST(ScritturaAtomica, TheCommonCausesInItalian)
{
    const struct
    {
        int errore;
        const char* motivo;
    } casi[] = {
        {ENOSPC, "spazio esaurito sul disco"},
        {EDQUOT, "quota del disco superata"},
        {EFBIG, "file troppo grande"},
        {EACCES, "permesso negato"},
        {EPERM, "permesso negato"},
        {EROFS, "file system di sola lettura"},
        {ENOTDIR, "una parte del percorso non è una cartella"},
        {EISDIR, "è una cartella"},
        {ENOENT, "la cartella non esiste"},
        {EIO, "errore di lettura o scrittura del disco"},
        {0, "altro"},
        {EINVAL, "altro"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.errore);
        EXPECT_EQ(ScritturaAtomica::Motivo(c.errore, QStringLiteral("altro")), QString::fromUtf8(c.motivo));
    }
}

TEST(ScritturaAtomica, AWholeFileReplacesTheOldOne)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("a.txt"));
    Metti(percorso, "vecchio");
    EXPECT_EQ(Salva(percorso, QByteArray(100000, 'x')), QString());
    EXPECT_EQ(Contenuto(percorso), QByteArray(100000, 'x'));
    EXPECT_EQ(Files(cartella), QStringList{QStringLiteral("a.txt")});
}

// A write that fails half-way, a writer that gives up, a writer that ignores
// a short write: the old file stays, and no temporary file is left.
TEST(ScritturaAtomica, NothingButAWholeFileEverTakesTheName)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("a.txt"));
    Metti(percorso, "vecchio");
    {
        const LimiteFile limite(4096);
        EXPECT_EQ(Salva(percorso, QByteArray(10000, 'x')), QStringLiteral("file troppo grande"));
        // The writer goes on as if nothing happened, as Qt's SVG and PDF writers do.
        QString motivo;
        try {
            ScritturaAtomica::Scrivi(percorso, [](QIODevice& file) {
                for (int i = 0; i < 100; ++i)
                    file.write(QByteArray(1000, 'y'));
            });
        } catch (const ErroreScrittura& e) {
            motivo = e.Motivo();
        }
        EXPECT_EQ(motivo, QStringLiteral("file troppo grande"));
    }
    EXPECT_THROW(ScritturaAtomica::Scrivi(percorso,
                                          [](QIODevice& file) {
                                              file.write("mezzo");
                                              throw std::runtime_error("il disegno non riesce");
                                          }),
                 std::runtime_error);
    EXPECT_EQ(Contenuto(percorso), QByteArray("vecchio"));
    EXPECT_EQ(Files(cartella), QStringList{QStringLiteral("a.txt")});
}

TEST(ScritturaAtomica, OnlyRegularFilesAreReplacedAndLinksAreWrittenThrough)
{
    QTemporaryDir cartella;
    const std::string locale = cartella.path().toStdString();
    ASSERT_EQ(mkfifo((locale + "/tubo").c_str(), 0600), 0);
    ASSERT_EQ(symlink("tubo", (locale + "/al-tubo").c_str()), 0);
    ASSERT_EQ(symlink("manca", (locale + "/spezzato").c_str()), 0);
    ASSERT_TRUE(QDir(cartella.path()).mkdir(QStringLiteral("sotto")));
    Metti(cartella.filePath(QStringLiteral("vero")), "vecchio");
    ASSERT_EQ(symlink("vero", (locale + "/al-vero").c_str()), 0);

    const struct
    {
        const char* nome;
        const char* motivo;
    } casi[] = {
        {"tubo", "non è un file regolare"},
        {"al-tubo", "non è un file regolare"},
        {"spezzato", "collegamento a un file inesistente"},
        {"sotto", "è una cartella"},
        {"manca/a.txt", "la cartella non esiste"},
        {"al-vero", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Salva(cartella.filePath(QString::fromUtf8(c.nome)), "nuovo"), QString::fromUtf8(c.motivo));
    }
    struct stat info
    {
    };
    ASSERT_EQ(lstat((locale + "/tubo").c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ASSERT_EQ(lstat((locale + "/al-vero").c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(Contenuto(cartella.filePath(QStringLiteral("vero"))), QByteArray("nuovo"));
}

// Where the test runs without root's rights, a folder it may not write to.
TEST(ScritturaAtomica, AFolderWithoutPermission)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder";
    QTemporaryDir cartella;
    ASSERT_EQ(chmod(cartella.path().toLocal8Bit().constData(), 0500), 0);
    EXPECT_EQ(Salva(cartella.filePath(QStringLiteral("a.txt")), "x"), QStringLiteral("permesso negato"));
    chmod(cartella.path().toLocal8Bit().constData(), 0700);
}

} // namespace

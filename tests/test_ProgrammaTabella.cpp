#include "tools/ProgrammaTabella.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct Esito
{
    int stato;
    std::string uscita;
    std::string errore;
};

std::string Leggi(std::FILE* file)
{
    std::string testo;
    std::rewind(file);
    char blocco[65536];
    std::size_t letti = 0;
    while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0)
        testo.append(blocco, letti);
    std::fclose(file);
    return testo;
}

Esito Esegui(const QStringList& argomenti)
{
    std::FILE* uscita = std::tmpfile();
    std::FILE* errore = std::tmpfile();
    const int stato = ProgrammaTabella::Esegui(argomenti, uscita, errore);
    return {stato, Leggi(uscita), Leggi(errore)};
}

std::vector<std::string> Righe(const std::string& testo)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = testo.find('\n', inizio);
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return righe;
}

std::string Riga(const std::vector<std::string>& righe, const std::string& data)
{
    for (const std::string& r : righe)
        if (r.rfind(data, 0) == 0)
            return r;
    return {};
}

double Colonna(const std::string& riga, int indice)
{
    std::size_t inizio = 0;
    for (int i = 0; i < indice; ++i)
        inizio = riga.find(',', inizio) + 1;
    return std::strtod(riga.c_str() + inizio, nullptr);
}

TEST(ProgrammaTabella, Year2003)
{
    const Esito e = Esegui({"--inizio", "2003-01-01", "--fine", "2003-12-31"});
    ASSERT_EQ(e.stato, 0) << e.errore;
    EXPECT_TRUE(e.errore.empty());
    const auto righe = Righe(e.uscita);
    ASSERT_EQ(righe.size(), 366u);
    EXPECT_EQ(righe[0], "data,equazione_minuti");
    EXPECT_EQ(righe[1].substr(0, 11), "2003-01-01,");
    EXPECT_EQ(righe[365].substr(0, 11), "2003-12-31,");
    EXPECT_NEAR(Colonna(Riga(righe, "2003-02-11"), 1), 14.266788, 0.5e-6);
    EXPECT_NEAR(Colonna(Riga(righe, "2003-11-03"), 1), -16.468821, 0.5e-6);
    EXPECT_NEAR(Colonna(Riga(righe, "2003-07-26"), 1), 6.510388, 0.5e-6);
}

TEST(ProgrammaTabella, NumbersAreShortestAndReadBackExactly)
{
    const Esito e = Esegui({"--inizio=2003-02-01", "--fine=2003-02-01", "--obliquita=54"});
    ASSERT_EQ(e.stato, 0) << e.errore;
    const auto righe = Righe(e.uscita);
    ASSERT_EQ(righe.size(), 2u);
    EXPECT_EQ(righe[0], "data,equazione_minuti,obliquita_minuti");
    const std::string& riga = righe[1];
    EXPECT_EQ(riga.substr(0, 11), "2003-02-01,");
    // Shortest round-trip text: at most 17 significant digits, and it reads
    // back to a value that prints the same again.
    for (int colonna = 1; colonna <= 2; ++colonna) {
        const double valore = Colonna(riga, colonna);
        char testo[64];
        std::snprintf(testo, sizeof testo, "%.17g", valore);
        EXPECT_EQ(std::strtod(testo, nullptr), valore);
    }
    EXPECT_NEAR(Colonna(riga, 1), 13.501023, 0.5e-6);
    EXPECT_NEAR(Colonna(riga, 2), 5.003516, 0.5e-6);
}

TEST(ProgrammaTabella, ObliquityWithAPointOrACommaGivesTheSameTable)
{
    const Esito punto = Esegui({"--inizio", "2003-01-01", "--fine", "2003-01-31", "--obliquita", "23.44"});
    const Esito virgola = Esegui({"--inizio", "2003-01-01", "--fine", "2003-01-31", "--obliquita", "23,44"});
    ASSERT_EQ(punto.stato, 0) << punto.errore;
    ASSERT_EQ(virgola.stato, 0) << virgola.errore;
    EXPECT_EQ(punto.uscita, virgola.uscita);
    EXPECT_EQ(Righe(punto.uscita).size(), 32u);
}

TEST(ProgrammaTabella, TheUsersLocaleChangesNothing)
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    const Esito italiano = Esegui({"--inizio", "2003-01-01", "--fine", "2003-01-05", "--obliquita", "23.44"});
    QLocale::setDefault(QLocale::c());
    const Esito c = Esegui({"--inizio", "2003-01-01", "--fine", "2003-01-05", "--obliquita", "23.44"});
    EXPECT_EQ(italiano.stato, 0);
    EXPECT_EQ(italiano.uscita, c.uscita);
    EXPECT_EQ(QLocale().language(), QLocale::C);
}

TEST(ProgrammaTabella, StartAfterEndPrintsTheHeaderAlone)
{
    const Esito e = Esegui({"--inizio", "2003-01-02", "--fine", "2003-01-01"});
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita, "data,equazione_minuti\n");
    EXPECT_TRUE(e.errore.empty());
}

TEST(ProgrammaTabella, HelpIsItalianUsage)
{
    const Esito e = Esegui({"--help"});
    EXPECT_EQ(e.stato, 0);
    EXPECT_EQ(e.uscita.rfind("Uso: equazione-tempo-tabella --inizio AAAA-MM-GG --fine AAAA-MM-GG", 0), 0u);
    EXPECT_NE(e.uscita.find("--obliquita"), std::string::npos);
}

TEST(ProgrammaTabella, BadInputIsOneItalianLineExitTwoAndNoOutput)
{
    const struct
    {
        QStringList argomenti;
        const char* nominato; // what the message must name
    } casi[] = {
        {{"--inizio", "2003-01-01", "--fine", "2003-01-31", "--passo", "2"}, "--passo"},
        {{"--inizio", "2003-01-01", "--fine"}, "--fine"},
        {{"--inizio"}, "--inizio"},
        {{"--fine", "2003-01-31"}, "--inizio"},
        {{"--inizio", "2003-01-01"}, "--fine"},
        {{"--inizio", "2003-02-30", "--fine", "2003-12-31"}, "2003-02-30"},
        {{"--inizio", "1900-02-29", "--fine", "2003-12-31"}, "1900-02-29"},
        {{"--inizio", "2003-1-01", "--fine", "2003-12-31"}, "2003-1-01"},
        {{"--inizio", "01/02/2003", "--fine", "2003-12-31"}, "01/02/2003"},
        {{"--inizio", "2003-01-01", "--fine", "abc"}, "abc"},
        {{"--inizio", "0000-12-31", "--fine", "2003-12-31"}, "0000-12-31"},
        {{"--inizio", "2003-01-01", "--fine", "10000-01-01"}, "10000-01-01"},
        {{"--inizio", "-0001-01-01", "--fine", "2003-12-31"}, "-0001-01-01"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", "abc"}, "abc"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", "inf"}, "inf"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", "nan"}, "nan"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", "1e999"}, "1e999"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", "1,234.5"}, "1,234.5"},
        {{"--inizio", "2003-01-01", "--fine", "2003-12-31", "--obliquita", ""}, "\"\""},
        {{"2003-01-01"}, "2003-01-01"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.argomenti.join(QLatin1Char(' ')).toStdString());
        const Esito e = Esegui(c.argomenti);
        EXPECT_EQ(e.stato, 2);
        EXPECT_TRUE(e.uscita.empty());
        const auto righe = Righe(e.errore);
        ASSERT_EQ(righe.size(), 1u) << e.errore;
        EXPECT_EQ(righe[0].rfind("equazione-tempo-tabella: ", 0), 0u) << righe[0];
        EXPECT_NE(righe[0].find(c.nominato), std::string::npos) << righe[0];
    }
}

// Counts what is written instead of keeping it.
ssize_t ContaScritti(void* cookie, const char* dati, size_t quanti)
{
    auto* righe = static_cast<long long*>(cookie);
    for (size_t i = 0; i < quanti; ++i)
        if (dati[i] == '\n')
            ++*righe;
    return static_cast<ssize_t>(quanti);
}

TEST(ProgrammaTabella, TheWholeCalendarStreamsInLittleMemory)
{
    long long righe = 0;
    cookie_io_functions_t funzioni{nullptr, ContaScritti, nullptr, nullptr};
    std::FILE* uscita = fopencookie(&righe, "w", funzioni);
    std::FILE* errore = std::tmpfile();
    const int stato = ProgrammaTabella::Esegui(
        {"--inizio", "0001-01-01", "--fine", "9999-12-31", "--obliquita", "23,44"}, uscita, errore);
    std::fclose(uscita);
    EXPECT_EQ(stato, 0) << Leggi(errore);
    EXPECT_EQ(righe, 3652060); // header and 3,652,059 days
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    EXPECT_LT(uso.ru_maxrss, 300L * 1024) << "peak resident set in KiB";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/OraCivile.h"
#include "meridiana/SoleMeridiana.h"

#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// The European rule, every year alike: from the last Sunday of March to the
// Saturday before the last Sunday of October (the Sundays from a calendar).
TEST(OraCivile, SummerTimeByTheEuropeanRule)
{
    const struct
    {
        int anno, mese, giorno;
        bool legale;
    } casi[] = {
        {2026, 3, 28, false}, {2026, 3, 29, true},  {2026, 7, 1, true},    {2026, 10, 24, true}, {2026, 10, 25, false},
        {2026, 1, 15, false}, {2025, 3, 29, false}, {2025, 3, 30, true},   {2025, 10, 25, true}, {2025, 10, 26, false},
        {2000, 3, 26, true},  {2000, 10, 28, true}, {2000, 10, 29, false}, {1975, 3, 30, true},  {1, 3, 24, false},
        {1, 3, 25, true},     {1, 10, 28, false},   {9999, 12, 31, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(QDate(c.anno, c.mese, c.giorno).toString(Qt::ISODate).toStdString());
        EXPECT_EQ(OraCivile::OraLegale(Giorno(c.anno, c.mese, c.giorno)), c.legale);
        // A meridian with the rule keeps it all day; without, never.
        const OraCivile::Scarto conRegola = OraCivile(15.0, true).AllOrologio(QDate(c.anno, c.mese, c.giorno), 30);
        EXPECT_EQ(conRegola.meridiano, 15.0);
        EXPECT_EQ(conRegola.minutiEstivi, c.legale ? 60.0 : 0.0);
        EXPECT_EQ(OraCivile(-7.5).AllOrologio(QDate(c.anno, c.mese, c.giorno), 720).minutiEstivi, 0.0);
    }
}

// A reading near a zone's change: the clock put forward skips 02:00-02:59
// (read in summer time), put back reads 01:00-01:59 twice (the first time,
// in summer time); readings either side are what the database gives
// (zdump: New York changed on 8 March and 1 November 2026 at 2:00).
TEST(OraCivile, ReadingsAroundAZonesChange)
{
    const auto fuso = OraCivile::Fuso(QStringLiteral("America/New_York"));
    ASSERT_TRUE(fuso);
    EXPECT_TRUE(fuso->EFuso());
    EXPECT_TRUE(fuso->ConOraLegale());
    EXPECT_EQ(fuso->NomeFuso(), QStringLiteral("America/New_York"));
    const struct
    {
        QDate data;
        int minuti;
        double estate;
    } casi[] = {
        {{2026, 3, 8}, 1 * 60 + 59, 0.0},  {{2026, 3, 8}, 2 * 60 + 30, 60.0}, {{2026, 3, 8}, 3 * 60, 60.0},
        {{2026, 3, 7}, 23 * 60 + 59, 0.0}, {{2026, 11, 1}, 0, 60.0},          {{2026, 11, 1}, 1 * 60 + 30, 60.0},
        {{2026, 11, 1}, 2 * 60, 0.0},      {{2026, 11, 1}, 12 * 60, 0.0},     {{2026, 12, 31}, 23 * 60 + 59, 0.0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString() + " " + std::to_string(c.minuti));
        const auto scarto = fuso->AllOrologio(c.data, c.minuti);
        EXPECT_EQ(scarto.meridiano, -75.0);
        EXPECT_EQ(scarto.minutiEstivi, c.estate);
    }
}

// Names that are zones of the database, and names that are not: a region, a
// misspelling, Qt's own offset names, a blank.
TEST(OraCivile, OnlyTheDatabasesZonesAreZones)
{
    for (const char* nome : {"Europe/Rome", "America/New_York", "Australia/Sydney", "Asia/Kolkata", "UTC"})
        EXPECT_TRUE(OraCivile::Fuso(QString::fromLatin1(nome))) << nome;
    // A renamed zone keeps the name asked for, also where the system's table
    // knows it under its former one (Windows: Asia/Calcutta).
    EXPECT_EQ(OraCivile::Fuso(QStringLiteral("Asia/Kolkata"))->NomeFuso(), QStringLiteral("Asia/Kolkata"));
    for (const char* nome : {"Europe", "Europe/Roma", "UTC+01:00", "", " Europe/Rome", "../../etc/passwd"})
        EXPECT_FALSE(OraCivile::Fuso(QString::fromLatin1(nome))) << nome;
    const OraCivile meridiano(15.0, false);
    EXPECT_FALSE(meridiano.EFuso());
    EXPECT_FALSE(meridiano.ConOraLegale());
    EXPECT_TRUE(meridiano.NomeFuso().isEmpty());
}

// Copies share the zone's table, built as dates ask, from several threads at once.
TEST(OraCivile, AZoneReadFromSeveralThreads)
{
    const OraCivile fuso = *OraCivile::Fuso(QStringLiteral("Europe/Rome"));
    std::vector<int> estivi(4, 0);
    std::vector<std::thread> fili;
    for (int f = 0; f < 4; ++f)
        fili.emplace_back([f, fuso, &estivi] {
            for (QDate data(1990 + f, 1, 1); data.year() < 2030; data = data.addDays(1))
                estivi[static_cast<std::size_t>(f)] += fuso.AllOrologio(data, 720).minutiEstivi != 0.0;
        });
    for (auto& filo : fili)
        filo.join();
    // 2026: 29 March to 24 October, 210 days; each thread sees what one alone sees.
    int atteso = 0;
    for (QDate data(2026, 1, 1); data.year() == 2026; data = data.addDays(1))
        atteso += fuso.AllOrologio(data, 720).minutiEstivi != 0.0;
    EXPECT_EQ(atteso, 210);
    for (int f = 0; f < 4; ++f) {
        const OraCivile nuovo = *OraCivile::Fuso(QStringLiteral("Europe/Rome"));
        int soli = 0;
        for (QDate data(1990 + f, 1, 1); data.year() < 2030; data = data.addDays(1))
            soli += nuovo.AllOrologio(data, 720).minutiEstivi != 0.0;
        EXPECT_EQ(estivi[static_cast<std::size_t>(f)], soli) << f;
    }
}

// The leap cycle of a year: the four years from the multiple of four at or
// before it, which contain it (2100-2103 for 2101, not 2096-2099); the first
// years of the calendar take 1 to 4.
TEST(SoleMeridiana, TheLeapCycleOfAYear)
{
    const struct
    {
        int anno, inizio;
    } cicli[] = {{2026, 2024}, {2024, 2024}, {2027, 2024}, {1901, 1900}, {1900, 1900}, {2100, 2100}, {2101, 2100},
                 {2103, 2100}, {2104, 2104}, {2000, 2000}, {1, 1},       {3, 1},       {4, 4},       {9999, 9996}};
    for (const auto& c : cicli)
        EXPECT_EQ(SoleMeridiana::InizioCiclo(c.anno), c.inizio) << c.anno;
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/TabellaCsv.h"

#include "base/Calendario.h"
#include "base/ScritturaAtomica.h"

#include <QDate>

#include <gtest/gtest.h>

#include <string>

namespace {

// A small table written by hand: numbers whose shortest texts are known, and
// dates across the end of a month, of February in a leap year and of a year.
struct Caso
{
    QDate primo;
    double rossi[3];
    double blu[3];
};

const Caso kCasi[] = {
    {QDate(2003, 1, 30), {0.1, -0.0, 1e-05}, {14.270353284038967, 1e21, 5e-324}},
    {QDate(2004, 2, 28), {-16.5, 2.5, 100}, {-1e-300, 0.30000000000000004, 1.0 / 3.0}},
    {QDate(2003, 12, 31), {1, 2, 3}, {4, 5, 6}},
};

std::string Scrivi(TabellaCsv::Formato formato, bool conBlu)
{
    std::string testo;
    {
        TabellaCsv tabella(
            [&testo](const char* dati, std::size_t quanti) {
                testo.append(dati, quanti);
                return true;
            },
            formato);
        tabella.Inizia(9, conBlu);
        for (const Caso& c : kCasi)
            tabella.Ricevi({Calendario::DaQDate(c.primo), 3, c.rossi, conBlu ? c.blu : nullptr});
        tabella.Concludi();
    }
    return testo;
}

TEST(TabellaCsv, CommasAndPoints)
{
    EXPECT_EQ(Scrivi(TabellaCsv::Formato::Virgole, true), "data,equazione_minuti,obliquita_minuti\n"
                                                          "2003-01-30,0.1,14.270353284038967\n"
                                                          "2003-01-31,-0,1e+21\n"
                                                          "2003-02-01,1e-05,5e-324\n"
                                                          "2004-02-28,-16.5,-1e-300\n"
                                                          "2004-02-29,2.5,0.30000000000000004\n"
                                                          "2004-03-01,100,0.3333333333333333\n"
                                                          "2003-12-31,1,4\n"
                                                          "2004-01-01,2,5\n"
                                                          "2004-01-02,3,6\n");
}

TEST(TabellaCsv, SemicolonsAndDecimalCommasWithoutTheBlueColumn)
{
    EXPECT_EQ(Scrivi(TabellaCsv::Formato::PuntiEVirgola, false), "data;equazione_minuti\n"
                                                                 "2003-01-30;0,1\n"
                                                                 "2003-01-31;-0\n"
                                                                 "2003-02-01;1e-05\n"
                                                                 "2004-02-28;-16,5\n"
                                                                 "2004-02-29;2,5\n"
                                                                 "2004-03-01;100\n"
                                                                 "2003-12-31;1\n"
                                                                 "2004-01-01;2\n"
                                                                 "2004-01-02;3\n");
}

TEST(TabellaCsv, AWriteThatFailsStopsTheTable)
{
    TabellaCsv tabella([](const char*, std::size_t) { return false; });
    tabella.Inizia(0, false);
    EXPECT_THROW(tabella.Concludi(), ErroreScrittura);
    EXPECT_FALSE(tabella.Scarica());
}

} // namespace

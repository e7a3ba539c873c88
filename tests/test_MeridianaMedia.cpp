// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/FiguraMeridiana.h"
#include "meridiana/MeridianaMedia.h"

#include "base/Calendario.h"

#include <QDate>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using Luogo = MeridianaMedia::Luogo;

TDateTime Giorno(int anno, int mese, int giorno)
{
    return Calendario::DaQDate(QDate(anno, mese, giorno));
}

// Worked apart from the program, in 30-digit arithmetic, from the formulas
// written out anew: Julian day, Newcomb's elements, the five-term series, the
// low-precision declination, the hour angle and the shadow on each surface.
struct Caso
{
    const char* nome;
    double latitudine, longitudine, meridiano, altezza;
    std::optional<double> parete;
    int anno, mese, giorno, ore;
    bool oraLegale;
    double declinazione, equazione;
    std::optional<double> x, y;
};

// clang-format off
const Caso kCasi[] = {
    {"Florence floor, summer solstice", 43.7696, 11.2558, 15, 1000, std::nullopt, 2026, 6, 21, 12, false, 23.438076381, 1.81557910617, -71.7635110436469, 369.421120580333},
    {"Florence floor, winter solstice", 43.7696, 11.2558, 15, 1000, std::nullopt, 2026, 12, 21, 12, false, -23.4371660687, -1.94443631949, -134.97274686756, 2383.63362633297},
    {"Florence floor, 11 February", 43.7696, 11.2558, 15, 1000, std::nullopt, 2026, 2, 11, 12, false, -13.9391777668, 14.2240613178, -233.333419116296, 1589.09218632544},
    {"Florence floor, summer time", 43.7696, 11.2558, 15, 1000, std::nullopt, 2026, 6, 21, 12, true, 23.4381020871, 1.80652029203, -334.867398097922, 346.516365846581},
    {"Florence floor, 15:00", 43.7696, 11.2558, 15, 1000, std::nullopt, 2026, 2, 11, 15, false, -13.8979054591, 14.2238115294, 1528.05266683513, 1814.14426462851},
    {"Florence south wall", 43.7696, 11.2558, 15, 1000, 0, 2026, 2, 11, 12, false, -13.9391777668, 14.2240613178, -146.834413462096, -629.29011205597},
    {"Florence wall 30 west", 43.7696, 11.2558, 15, 1000, 30, 2026, 2, 11, 12, false, -13.9391777668, 14.2240613178, -791.26399971576, -793.948528914318},
    {"Florence wall 30 west, 15:00", 43.7696, 11.2558, 15, 1000, 30, 2026, 2, 11, 15, false, -13.8979054591, 14.2238115294, 178.260669408648, -428.243268315379},
    {"Sydney floor, June", -33.87, 151.21, 150, 1000, std::nullopt, 2026, 6, 21, 12, false, 23.4378770695, 1.73401734903, 23.0233021714111, -1558.24612401713},
    {"North wall in December", 43.7696, 11.2558, 15, 1000, 180, 2026, 12, 21, 12, false, -23.4371660687, -1.94443631949, std::nullopt, std::nullopt},
    {"South wall at 6:00 in June", 43.7696, 11.2558, 15, 1000, 0, 2026, 6, 21, 6, false, 23.4380511759, 1.76121228189, std::nullopt, std::nullopt},
    {"Florence floor at midnight", 43.7696, 11.2558, 15, 1000, std::nullopt, 2026, 6, 21, 0, false, 23.437595288, 1.70681576056, std::nullopt, std::nullopt},
};
// clang-format on

TEST(MeridianaMedia, WorkedCasesOnFloorsAndWalls)
{
    for (const Caso& c : kCasi) {
        SCOPED_TRACE(c.nome);
        Luogo luogo;
        luogo.latitudine = c.latitudine;
        luogo.longitudine = c.longitudine;
        luogo.ora = OraCivile(c.meridiano, c.oraLegale);
        luogo.altezza = c.altezza;
        luogo.parete = c.parete;
        const TDateTime giorno = Giorno(c.anno, c.mese, c.giorno);
        const double ora = c.ore - (c.oraLegale ? 1 : 0);
        const auto sole = MeridianaMedia::SoleAllOra(giorno, ora, c.meridiano);
        EXPECT_NEAR(sole.declinazione, c.declinazione, 1e-9);
        EXPECT_NEAR(sole.equazione, c.equazione, 1e-8);
        const auto punto = MeridianaMedia::Ombra(
            luogo, MeridianaMedia::AngoloOrario(luogo, ora, c.meridiano, sole.equazione), sole.declinazione);
        ASSERT_EQ(punto.has_value(), c.x.has_value());
        if (punto) {
            EXPECT_NEAR(punto->x, *c.x, 1e-6);
            EXPECT_NEAR(punto->y, *c.y, 1e-6);
        }
    }
}

// One mark for every year: each day's Sun is the mean of the four years of the
// leap cycle (2024 to 2027 for 2026), worked apart as above.
TEST(MeridianaMedia, TheLeapCycleMeanOfADay)
{
    Luogo firenze;
    firenze.latitudine = 43.7696;
    firenze.longitudine = 11.2558;
    const auto curva = MeridianaMedia::Curva(firenze, 2026, true, 12 * 60);
    ASSERT_EQ(curva.size(), 365u);
    const auto& febbraio11 = curva[41];
    EXPECT_EQ(febbraio11.mese, 2);
    EXPECT_EQ(febbraio11.giorno, 11);
    EXPECT_NEAR(febbraio11.sole.declinazione, -13.9817185064, 1e-9);
    EXPECT_NEAR(febbraio11.sole.equazione, 14.2246067023, 1e-9);
    ASSERT_TRUE(febbraio11.punto);
    EXPECT_NEAR(febbraio11.punto->x, -233.571752591718, 1e-6);
    EXPECT_NEAR(febbraio11.punto->y, 1591.7318363644, 1e-6);
}

// With summer time the curve of a clock reading is in two pieces: on the
// days in force it is the curve of an hour earlier.
TEST(MeridianaMedia, SummerTimeSplitsTheCurve)
{
    Luogo firenze;
    firenze.latitudine = 43.7696;
    firenze.longitudine = 11.2558;
    Luogo estate = firenze;
    estate.ora = OraCivile(15.0, true);
    const auto senza = MeridianaMedia::Curva(firenze, 2026, false, 12 * 60);
    const auto con = MeridianaMedia::Curva(estate, 2026, false, 12 * 60);
    const auto unOraPrima = MeridianaMedia::Curva(firenze, 2026, false, 11 * 60);
    ASSERT_EQ(con.size(), 365u);
    int inVigore = 0;
    for (std::size_t i = 0; i < con.size(); ++i) {
        // 2026: from 29 March to 24 October.
        const QDate data(2026, con[i].mese, con[i].giorno);
        const bool legale = data >= QDate(2026, 3, 29) && data <= QDate(2026, 10, 24);
        inVigore += legale;
        const auto& atteso = legale ? unOraPrima[i] : senza[i];
        ASSERT_TRUE(con[i].punto && atteso.punto) << i;
        EXPECT_EQ(con[i].punto->x, atteso.punto->x) << i;
        EXPECT_EQ(con[i].punto->y, atteso.punto->y) << i;
    }
    EXPECT_EQ(inVigore, 210);
}

// The leap-cycle mean with summer time serves every year of the cycle: in
// 2024-2027 summer time starts on 31, 30, 29 and 28 March and ends on 27, 26,
// 25 and 31 October, so 28-30 March and 25-30 October are in standard time in
// some years and in summer time in others. Those days are there twice,
// standard time first; each entry is the mean year's point of its time (the
// standard one that of a clock without summer time, the summer one that of
// the same clock an hour earlier), and the curve is in three pieces.
TEST(MeridianaMedia, TheLeapCycleMeanOverlapsAtTheChanges)
{
    Luogo firenze;
    firenze.latitudine = 43.7696;
    firenze.longitudine = 11.2558;
    const auto solare = MeridianaMedia::Curva(firenze, 2026, true, 12 * 60);
    const auto unOraPrima = MeridianaMedia::Curva(firenze, 2026, true, 11 * 60);
    for (const char* nome : {"", "Europe/Rome"}) {
        SCOPED_TRACE(nome);
        Luogo estate = firenze;
        estate.ora = *nome ? *OraCivile::Fuso(QString::fromLatin1(nome)) : OraCivile(15.0, true);
        const auto curva = MeridianaMedia::Curva(estate, 2026, true, 12 * 60);
        ASSERT_EQ(curva.size(), 365u + 3u + 6u);
        std::size_t s = 0;
        int doppi = 0;
        for (std::size_t i = 0; i < curva.size(); ++i, ++s) {
            const QDate data(2026, curva[i].mese, curva[i].giorno);
            const bool doppio = (data >= QDate(2026, 3, 28) && data <= QDate(2026, 3, 30)) ||
                                (data >= QDate(2026, 10, 25) && data <= QDate(2026, 10, 30));
            const bool legale = data > QDate(2026, 3, 30) && data < QDate(2026, 10, 25);
            SCOPED_TRACE(data.toString(Qt::ISODate).toStdString());
            ASSERT_EQ(solare[s].giorno, curva[i].giorno);
            const auto confronta = [](const MeridianaMedia::Giorno& a, const MeridianaMedia::Giorno& b) {
                ASSERT_TRUE(a.punto && b.punto);
                EXPECT_EQ(a.punto->x, b.punto->x);
                EXPECT_EQ(a.punto->y, b.punto->y);
            };
            if (doppio) {
                ++doppi;
                ASSERT_LT(i + 1, curva.size());
                EXPECT_FALSE(curva[i].Legale());
                EXPECT_TRUE(curva[i + 1].Legale());
                confronta(curva[i], solare[s]);
                confronta(curva[i + 1], unOraPrima[s]);
                ++i;
            } else {
                EXPECT_EQ(curva[i].Legale(), legale);
                confronta(curva[i], legale ? unOraPrima[s] : solare[s]);
            }
        }
        EXPECT_EQ(doppi, 9);
        const auto figura = FiguraMeridiana::Calcola(estate, 2026, true, {12 * 60});
        ASSERT_EQ(figura.curve.front().tratti.size(), 3u);
        EXPECT_EQ(figura.curve.front().tratti[0].size(), 89u);  // 1 January - 30 March
        EXPECT_EQ(figura.curve.front().tratti[1].size(), 217u); // 28 March - 30 October
        EXPECT_EQ(figura.curve.front().tratti[2].size(), 68u);  // 25 October - 31 December
        EXPECT_TRUE(figura.note.contains(QStringLiteral("cambio ora: 28-30 marzo")));
        EXPECT_TRUE(figura.note.contains(QStringLiteral("cambio ora: 25-30 ottobre")));
    }
}

// Europe/Rome keeps the European rule since 1996: the same curve, bit for bit.
TEST(MeridianaMedia, TheRomeZoneIsTheEuropeanRuleToday)
{
    Luogo regola;
    regola.latitudine = 41.9;
    regola.longitudine = 12.4964;
    regola.parete = 10.0;
    regola.ora = OraCivile(15.0, true);
    Luogo fuso = regola;
    fuso.ora = *OraCivile::Fuso(QStringLiteral("Europe/Rome"));
    for (const int minuti : {9 * 60 + 30, 12 * 60, 15 * 60}) {
        const auto a = MeridianaMedia::Curva(regola, 2026, false, minuti);
        const auto b = MeridianaMedia::Curva(fuso, 2026, false, minuti);
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].punto.has_value(), b[i].punto.has_value()) << i;
            EXPECT_EQ(a[i].scarto, b[i].scarto) << i;
            if (a[i].punto) {
                EXPECT_EQ(a[i].punto->x, b[i].punto->x) << i;
                EXPECT_EQ(a[i].punto->y, b[i].punto->y) << i;
            }
        }
    }
}

// Clock readings: "H:MM" or "HH:MM", minutes always two digits, from 00:00 to
// 23:59, each once, at most 24, separated by commas; the first that is none
// (or repeats one before it) is named.
TEST(MeridianaMedia, ClockReadings)
{
    const struct
    {
        const char* testo;
        std::vector<int> minuti; // empty: refused
        const char* sbagliata;
    } casi[] = {
        {"12:00", {720}, ""},         {"9:05", {545}, ""},
        {"09:05", {545}, ""},         {"00:00", {0}, ""},
        {"23:59", {1439}, ""},        {" 11:00 , 13:30 ", {660, 810}, ""},
        {"12:00,12:00", {}, "12:00"}, {"9:05,10:00,09:05", {}, "09:05"},
        {"24:00", {}, "24:00"},       {"12:60", {}, "12:60"},
        {"12:0", {}, "12:0"},         {"123:00", {}, "123:00"},
        {"12.00", {}, "12.00"},       {"", {}, ""},
        {"12:00,", {}, ""},           {"12:00,abc", {}, "abc"},
        {"-1:00", {}, "-1:00"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        QString sbagliata = QStringLiteral("?");
        const auto ore = MeridianaMedia::LeggiOre(QString::fromUtf8(c.testo), &sbagliata);
        if (c.minuti.empty()) {
            EXPECT_FALSE(ore.has_value());
            EXPECT_EQ(sbagliata, QString::fromUtf8(c.sbagliata));
        } else {
            ASSERT_TRUE(ore.has_value());
            EXPECT_EQ(*ore, c.minuti);
        }
    }
    // Twenty-four readings at most: beyond, the whole text is named.
    QStringList ventiquattro;
    for (int h = 0; h < 24; ++h)
        ventiquattro << QStringLiteral("%1:00").arg(h);
    EXPECT_TRUE(MeridianaMedia::LeggiOre(ventiquattro.join(QLatin1Char(','))));
    const QString troppe = ventiquattro.join(QLatin1Char(',')) + QStringLiteral(",23:30");
    QString sbagliata;
    EXPECT_FALSE(MeridianaMedia::LeggiOre(troppe, &sbagliata));
    EXPECT_EQ(sbagliata, troppe);
}

// True noon falls on the meridian line: on the floor x = 0, on a wall the
// vertical x = -h tan D.
TEST(MeridianaMedia, TrueNoonLiesOnTheMeridianLine)
{
    for (const std::optional<double> parete : {std::optional<double>(), std::optional<double>(0.0),
                                               std::optional<double>(30.0), std::optional<double>(-50.0)}) {
        SCOPED_TRACE(parete.value_or(999));
        Luogo luogo;
        luogo.latitudine = 43.7696;
        luogo.altezza = 1500;
        luogo.parete = parete;
        for (const double declinazione : {-23.4, -10.0, 0.0, 12.0, 23.4}) {
            const auto punto = MeridianaMedia::Ombra(luogo, 0.0, declinazione);
            ASSERT_TRUE(punto);
            EXPECT_NEAR(punto->x, MeridianaMedia::XMeridiana(luogo), 1e-9);
        }
    }
}

} // namespace

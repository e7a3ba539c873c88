// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Calendario.h"

#include <QCalendar>

#include <gtest/gtest.h>

namespace {

// Three conversions are held against Qt over the whole range: the Gregorian decoding, the Julian
// one and the round trip through QDate. FAIL leaves the test at the first wrong day, so a wrong
// rule does not print a message for each of some 3.65 million days.
TEST(Calendario, EveryDayOfTheRangeDecodesAsQDateDoes)
{
    const QCalendar giuliano(QCalendar::System::Julian);
    QDate atteso(1, 1, 1);
    // Day numbers are whole values in a double, so adding 1.0 is exact and the loop reaches
    // kUltimoGiorno itself.
    for (TDateTime giorno = Calendario::kPrimoGiorno; giorno <= Calendario::kUltimoGiorno; giorno += 1.0) {
        const DataCivile data = Calendario::Decodifica(giorno);
        if (data.anno != atteso.year() || data.mese != atteso.month() || data.giorno != atteso.day())
            FAIL() << "day " << giorno << " gives " << data.anno << "-" << data.mese << "-" << data.giorno << ", QDate "
                   << atteso.toString(Qt::ISODate).toStdString();
        // The same day number read in the other calendar: the Gregorian 1 January of year 1 is the
        // Julian 3 January.
        const DataCivile dataGiuliana = Calendario::DecodificaGiuliana(giorno);
        if (dataGiuliana.anno != atteso.year(giuliano) || dataGiuliana.mese != atteso.month(giuliano) ||
            dataGiuliana.giorno != atteso.day(giuliano))
            FAIL() << "day " << giorno << " in the Julian calendar gives " << dataGiuliana.anno << "-"
                   << dataGiuliana.mese << "-" << dataGiuliana.giorno;
        if (Calendario::DaQDate(atteso) != giorno || Calendario::AQDate(giorno) != atteso)
            FAIL() << "day " << giorno << " does not round-trip through QDate";
        atteso = atteso.addDays(1);
    }
    // atteso moves one day per day number, so ending here proves that the range runs from 1
    // January 1 to 31 December 9999 with no day too many or too few.
    EXPECT_EQ(atteso, QDate(10000, 1, 1));
}

TEST(Calendario, LandmarkDays)
{
    // Day 0 is 30 December 1899. The two days of 2003 lie 364 apart, 37622 and 37986, as the first
    // and last of a common year must.
    const struct
    {
        QDate data;
        TDateTime giorno;
    } casi[] = {
        {QDate(1899, 12, 30), 0.0},
        {QDate(2003, 1, 1), 37622.0},
        {QDate(2003, 12, 31), 37986.0},
        {QDate(1, 1, 1), Calendario::kPrimoGiorno},
        {QDate(9999, 12, 31), Calendario::kUltimoGiorno},
        {QDate(1582, 10, 15), Calendario::kRiformaGregoriana},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.data.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(Calendario::DaQDate(c.data), c.giorno);
    }
    // One day number before the reform is 14 October 1582 in the Gregorian calendar but 4 October
    // in the Julian: ten days apart.
    const DataCivile riforma = Calendario::DecodificaGiuliana(Calendario::kRiformaGregoriana - 1);
    EXPECT_EQ(riforma.anno, 1582);
    EXPECT_EQ(riforma.mese, 10);
    EXPECT_EQ(riforma.giorno, 4);
}

TEST(Calendario, CodificaAcceptsOnlyGregorianDaysOfYears1To9999)
{
    const struct
    {
        int anno, mese, giorno;
        bool valida;
    } casi[] = {
        {2003, 2, 28, true}, {2003, 2, 29, false}, {2003, 2, 30, false}, {2000, 2, 29, true},  {1900, 2, 29, false},
        {1, 1, 1, true},     {9999, 12, 31, true}, {0, 1, 1, false},     {10000, 1, 1, false}, {-5, 1, 1, false},
        {2003, 0, 1, false}, {2003, 13, 1, false}, {2003, 4, 31, false}, {2003, 1, 0, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(testing::Message() << c.anno << "-" << c.mese << "-" << c.giorno);
        // A value that no valid row encodes to: a refused date must return false and also leave
        // the caller's variable as it was.
        TDateTime data = -1.0;
        EXPECT_EQ(Calendario::Codifica(c.anno, c.mese, c.giorno, data), c.valida);
        if (c.valida)
            EXPECT_EQ(Calendario::AQDate(data), QDate(c.anno, c.mese, c.giorno));
        else
            EXPECT_EQ(data, -1.0);
    }
}

TEST(Calendario, FormattaWritesDayMonthYearWithTheRegionalSeparator)
{
    const QLocale italiano(QLocale::Italian, QLocale::Italy);
    const QLocale tedesco(QLocale::German, QLocale::Germany);
    // 37653 is 37622 + 31, 1 February 2003. Day and month differ, so a swapped order would show.
    EXPECT_EQ(Calendario::Formatta(37653.0, italiano), QStringLiteral("01/02/2003"));
    EXPECT_EQ(Calendario::Formatta(Calendario::kPrimoGiorno, italiano), QStringLiteral("01/01/0001"));
    EXPECT_EQ(Calendario::Formatta(Calendario::kUltimoGiorno, italiano), QStringLiteral("31/12/9999"));
    EXPECT_EQ(Calendario::Formatta(37653.0, tedesco), QStringLiteral("01.02.2003"));
}

// Under the C locale the short date format parts its fields with blanks: the
// dates take "/" there instead.
TEST(Calendario, EveryLocaleGivesADateSeparatorThatIsNoBlank)
{
    // Only the separator follows the locale. The United States row still has the day first, where
    // the local order would give 02/01/2003.
    const struct
    {
        QLocale locale;
        const char* data;
        const char* annoBreve;
    } casi[] = {
        {QLocale(QLocale::Italian, QLocale::Italy), "01/02/2003", "01/02/03"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "01/02/2003", "01/02/03"},
        {QLocale(QLocale::German, QLocale::Germany), "01.02.2003", "01.02.03"},
        {QLocale::c(), "01/02/2003", "01/02/03"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.locale.name().toStdString());
        EXPECT_EQ(Calendario::Formatta(37653.0, c.locale), QString::fromLatin1(c.data));
        EXPECT_EQ(Calendario::FormattaAnnoBreve(37653.0, c.locale), QString::fromLatin1(c.annoBreve));
    }
}

} // namespace

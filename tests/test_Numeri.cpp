// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Numeri.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Checks the text-to-number functions of Numeri against tables of input and expected result, where
// std::nullopt means the text must be refused. The tests of Decimale pass a locale and a table to
// the shared Verifica, while the others loop over their own tables and compare whole optionals, so
// one EXPECT_EQ covers both refusal and value. One test changes the default QLocale, state shared
// by the whole process, and leaves it at C.
struct CasoDecimale
{
    const char* testo;
    std::optional<double> valore;
};

// Presence is compared before the value, so neither optional is dereferenced empty. A mismatch
// there makes ASSERT_EQ return from this function, skipping the table's remaining rows but not the
// rest of the calling test. Values are compared exactly, with no tolerance: the parsed double must
// equal the one the compiler makes of the literal.
void Verifica(const QLocale& locale, const std::vector<CasoDecimale>& casi)
{
    for (const CasoDecimale& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto valore = Numeri::Decimale(QString::fromUtf8(c.testo), locale);
        ASSERT_EQ(valore.has_value(), c.valore.has_value());
        if (valore) {
            EXPECT_EQ(*valore, *c.valore);
            // -0 and 0 compare equal: the sign is checked on its own.
            EXPECT_EQ(std::signbit(*valore), std::signbit(*c.valore));
        }
    }
}

TEST(Numeri, DecimaleUnderItalianSettings)
{
    // A decimal mark with no digits after it still counts, so "23," gives 23, but a sign alone
    // does not. "1e309" is well formed yet above the largest double, about 1.8e308.
    Verifica(QLocale(QLocale::Italian, QLocale::Italy),
             {
                 {"23,5", 23.5},
                 {"0,0", 0.0},
                 {"-90", -90.0},
                 {"90,5", 90.5},
                 {"23,", 23.0},
                 {"23.5", std::nullopt},
                 {"1.234", std::nullopt}, // the point is a group separator there: no number
                 {"inf", std::nullopt},
                 {"nan", std::nullopt},
                 {"-inf", std::nullopt},
                 {"1e309", std::nullopt},
                 {"", std::nullopt},
                 {"-", std::nullopt},
                 {"+", std::nullopt},
                 {"abc", std::nullopt},
             });
}

TEST(Numeri, DecimaleUnderSettingsWithAFullStop)
{
    // Here the comma is the group separator, and "1,234" is refused rather than read as 1234.
    Verifica(QLocale::c(), {
                               {"23.5", 23.5},
                               {"0,0", std::nullopt},
                               {"1,234", std::nullopt},
                               {"-1e2", -100.0},
                           });
}

// Below the smallest subnormal a number is still a number: the nearest double.
// Above the largest double it is none.
TEST(Numeri, DecimaleUnderflowsToTheNearestDoubleAndOverflowIsNoNumber)
{
    // With 400 zeros after the mark the value is 1e-401, an underflow reached without an exponent.
    // The table keeps only the c_str() pointers, so these strings must outlive the Verifica calls.
    const std::string quattrocentoZeri(400, '0');
    const std::string zeroVirgola = "0," + quattrocentoZeri + "1";
    const std::string zeroPunto = "0." + quattrocentoZeri + "1";
    // The smallest subnormal is about 4.94e-324 and half of it about 2.47e-324, so 2,5e-324 rounds
    // up to it and 2e-324 down to zero. Tiny values excuse no bad syntax: "1e-400x" is still
    // refused.
    Verifica(QLocale(QLocale::Italian, QLocale::Italy), {
                                                            {"1e-400", 0.0},
                                                            {"-1e-400", -0.0},
                                                            {" 1E-400 ", 0.0},
                                                            {zeroVirgola.c_str(), 0.0},
                                                            {"4,9e-324", 4.9406564584124654e-324},
                                                            {"2,5e-324", 4.9406564584124654e-324},
                                                            {"2e-324", 0.0},
                                                            {"1e-99999999999999999999", 0.0},
                                                            {"1e309", std::nullopt},
                                                            {"-1e309", std::nullopt},
                                                            {"1e-400x", std::nullopt},
                                                            {"1e-", std::nullopt},
                                                            {"1.0e-400", std::nullopt},
                                                        });
    Verifica(QLocale::c(), {
                               {zeroPunto.c_str(), 0.0},
                               {"1e-400", 0.0},
                               {"1,0e-400", std::nullopt},
                           });
    EXPECT_TRUE(std::signbit(*Numeri::Decimale(QStringLiteral("-1e-400"), QLocale::c())));
}

// Our own dialogs and the tools take a point or a comma, whatever the settings.
TEST(Numeri, DecimalePuntoOVirgolaTakesEitherMark)
{
    const struct
    {
        const char* testo;
        std::optional<double> valore;
    } casi[] = {
        {"11.2558", 11.2558},      {"11,2558", 11.2558},    {" -0,5 ", -0.5},   {"180", 180.0},
        {"1.234,5", std::nullopt}, {"1,2,3", std::nullopt}, {"", std::nullopt}, {"est", std::nullopt},
        {"inf", std::nullopt},     {"1e3", 1000.0},
    };
    for (const QLocale& locale : {QLocale(QLocale::Italian, QLocale::Italy), QLocale::c()}) {
        // Each row runs under both defaults, so a result that depended on the regional settings
        // would fail in one of the rounds.
        QLocale::setDefault(locale);
        for (const auto& c : casi) {
            SCOPED_TRACE(c.testo);
            EXPECT_EQ(Numeri::DecimalePuntoOVirgola(QString::fromUtf8(c.testo)), c.valore);
        }
    }
    QLocale::setDefault(QLocale::c());
    // "180,5" reads well as a number and is refused only for its range.
    EXPECT_EQ(Numeri::DecimalePuntoOVirgolaEntro(QStringLiteral("180,5"), -180.0, 180.0), std::nullopt);
    EXPECT_EQ(Numeri::DecimalePuntoOVirgolaEntro(QStringLiteral("-180"), -180.0, 180.0), -180.0);
}

TEST(Numeri, InteroTakesAnOptionalMinusAndDigits)
{
    // clang-format off
    const struct
    {
        // The lowest int is written -2147483647 - 1 because 2147483648 does not fit a 32-bit int
        // before the minus is applied. Leading zeros do not mean octal, and surrounding blanks are
        // refused, unlike in the decimal readers.
        const char* testo;
        std::optional<int> valore;
    } casi[] = {
        {"2004", 2004},          {"0", 0},
        {"-5", -5},              {"0009", 9},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},      {"-", std::nullopt},
        {"12a", std::nullopt},   {"a12", std::nullopt},
        {"99999999999", std::nullopt}, {"2147483648", std::nullopt},
        {"+5", std::nullopt},    {" 5", std::nullopt},
        {"5 ", std::nullopt},    {"1,5", std::nullopt},
        {"--5", std::nullopt},
    };
    // clang-format on
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(Numeri::Intero(QString::fromUtf8(c.testo)), c.valore);
    }
}

// What the sundial dialogs take for a longitude or a meridian: a point or a
// comma, whatever the regional settings, from -180 to 180.
TEST(Numeri, DecimalePuntoOVirgolaEntroTakesTheRangeBothEndsIncluded)
{
    // A nan compares false with both bounds, so a check for values outside them would not by
    // itself stop it; hence its own row.
    const struct
    {
        const char* testo;
        std::optional<double> gradi;
    } casi[] = {
        {"12,4964", 12.4964}, {"12.4964", 12.4964},       {" -3,7038 ", -3.7038}, {"-180", -180.0},
        {"180", 180.0},       {"180,0001", std::nullopt}, {"-181", std::nullopt}, {"1.234,5", std::nullopt},
        {"", std::nullopt},   {"est", std::nullopt},      {"inf", std::nullopt},  {"nan", std::nullopt},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(Numeri::DecimalePuntoOVirgolaEntro(QString::fromUtf8(c.testo), -180.0, 180.0), c.gradi);
    }
}

} // namespace

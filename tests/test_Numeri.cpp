#include "platform/Numeri.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct CasoDecimale
{
    const char* testo;
    std::optional<double> valore;
};

void Verifica(const QLocale& locale, const std::vector<CasoDecimale>& casi)
{
    for (const CasoDecimale& c : casi) {
        SCOPED_TRACE(c.testo);
        const auto valore = Numeri::Decimale(QString::fromUtf8(c.testo), locale);
        ASSERT_EQ(valore.has_value(), c.valore.has_value());
        if (valore) {
            EXPECT_EQ(*valore, *c.valore);
        }
    }
}

TEST(Numeri, DecimaleUnderItalianSettings)
{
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
    Verifica(QLocale::c(), {
                               {"23.5", 23.5},
                               {"0,0", std::nullopt},
                               {"1,234", std::nullopt},
                               {"-1e2", -100.0},
                           });
}

TEST(Numeri, InteroTakesAnOptionalMinusAndDigits)
{
    // clang-format off
    const struct
    {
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

} // namespace

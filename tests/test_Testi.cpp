// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Testi.h"

#include <gtest/gtest.h>

namespace {

// What a heading keeps of a name: letters of any script, accents, emoji (a
// surrogate pair); not C0 or C1 controls, tabs, line breaks, line and
// paragraph separators, U+FFFE, U+FFFF or a surrogate alone.
TEST(Testi, OnlyPrintableCharactersStay)
{
    const struct
    {
        const char16_t* dato;
        const char16_t* atteso;
    } casi[] = {
        {u"San Donà di Piave", u"San Donà di Piave"},
        {u"a\u0001b\u001bc\u007f", u"abc"},
        {u"riga\nnuova\tcon\rfine", u"riganuovaconfine"},
        {u"x\u0085y\u009fz", u"xyz"},
        {u"x\u2028y\u2029z", u"xyz"},
        {u"x\uFFFEy\uFFFFz", u"xyz"},
        {u"Αθήνα, 東京, Москва", u"Αθήνα, 東京, Москва"},
        {u"sole \U0001F31E", u"sole \U0001F31E"},
        {u"", u""},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Testi::SoloStampabili(QString::fromUtf16(c.dato)), QString::fromUtf16(c.atteso))
            << QString::fromUtf16(c.dato).toStdString();
    // Surrogates alone, high or low, at either end.
    const QString soli = QString(QChar(0xD800)) + QStringLiteral("ab") + QChar(0xDC00);
    EXPECT_EQ(Testi::SoloStampabili(soli), QStringLiteral("ab"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/MinutiSecondi.h"

#include <gtest/gtest.h>

namespace {

TEST(MinutiSecondi, RoundsToTheSecondHalfAwayFromZero)
{
    const struct
    {
        double minuti;
        const char16_t* testo;
    } casi[] = {
        {14.266788, u"+14 min 16 s"},
        {-16.468821, u"\u221216 min 28 s"},
        {0.0, u"0 min 0 s"},
        {-0.0, u"0 min 0 s"},
        {0.4 / 60.0, u"0 min 0 s"},        // 0.4 s
        {-0.4 / 60.0, u"0 min 0 s"},       // no sign on a value that rounds to zero
        {0.5 / 60.0, u"+0 min 1 s"},       // half a second goes up...
        {-0.5 / 60.0, u"\u22120 min 1 s"}, // ... and down
        {59.5 / 60.0, u"+1 min 0 s"},
        {-(60.0 + 29.5) / 60.0, u"\u22121 min 30 s"},
        {90.0, u"+90 min 0 s"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.minuti);
        EXPECT_EQ(MinutiSecondi::Testo(c.minuti), QString::fromUtf16(c.testo));
    }
    EXPECT_EQ(MinutiSecondi::Assoluto(-16.468821), QStringLiteral("16 min 28 s"));
}

} // namespace

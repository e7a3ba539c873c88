// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Schermo.h"

#include <gtest/gtest.h>

namespace {

// A 700 x 400 dialog on a 1920 x 1040 area, the point 24 pixels clear of it
// wherever it goes: the side with room, the first of right, left, below,
// above, keeping the other coordinate inside the area.
TEST(Schermo, ADialogStandsAsideFromThePoint)
{
    const QRect area(0, 0, 1920, 1040);
    const struct
    {
        const char* caso;
        QRect finestra;
        QPoint punto;
        QRect attesa;
    } casi[] = {
        {"clear of it already", {100, 100, 700, 400}, {900, 300}, {100, 100, 700, 400}},
        {"just clear of its margin", {100, 100, 700, 400}, {824, 300}, {100, 100, 700, 400}},
        {"within its margin: to the right", {100, 100, 700, 400}, {810, 300}, {835, 100, 700, 400}},
        {"over it, room on the right", {600, 300, 700, 400}, {960, 520}, {985, 300, 700, 400}},
        {"no room on the right: to the left", {1100, 300, 700, 400}, {1400, 520}, {676, 300, 700, 400}},
        {"kept inside the area's bottom", {600, 800, 700, 400}, {960, 900}, {985, 640, 700, 400}},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Schermo::Accanto(c.finestra, c.punto, area, 24), c.attesa) << c.caso;
}

TEST(Schermo, ANarrowAreaPutsItBelowOrAboveOrLeavesIt)
{
    // 800 wide: no room beside a point in the middle for a 700-wide dialog.
    const QRect area(0, 0, 800, 1040);
    EXPECT_EQ(Schermo::Accanto({50, 100, 700, 400}, {400, 300}, area, 24), QRect(50, 325, 700, 400));
    EXPECT_EQ(Schermo::Accanto({50, 600, 700, 400}, {400, 800}, area, 24), QRect(50, 376, 700, 400));
    // 600 high: no room above or below a point in the middle either.
    EXPECT_EQ(Schermo::Accanto({50, 100, 700, 400}, {400, 300}, QRect(0, 0, 800, 600), 24), QRect(50, 100, 700, 400));
}

} // namespace

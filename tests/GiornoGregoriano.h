// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// Julian day at 0h of a Gregorian date (Meeus, chapter 7), worked out apart
// from the program's own calendar.
inline double GiornoGregoriano(int anno, int mese, int giorno)
{
    if (mese <= 2) {
        anno -= 1;
        mese += 12;
    }
    const int a = anno / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (anno + 4716)) + std::floor(30.6001 * (mese + 1)) + giorno + b - 1524.5;
}

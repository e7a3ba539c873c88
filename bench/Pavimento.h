// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The floor of the run: the trigonometric calls its series need for so many
// days and nothing else. One equation of time needs tan(eps/2) and five sines
// and cosines (sin M is computed once for both terms that use it); the
// obliquity curve needs the same again. The arguments run over the same ranges
// as the run's, a different one for each call so that none can be shared.
namespace Pavimento {

inline double Trigonometria(long giorni, int equazioni)
{
    constexpr double kGiro = 6.283185307179586;
    double somma = 0.0;
    double longitudine = -3.0;
    double anomalia = -3.0;
    for (long d = 0; d < giorni; ++d) {
        // The mean longitude and anomaly advance about a degree a day.
        longitudine += 0.01720279;
        if (longitudine > 3.2)
            longitudine -= kGiro;
        anomalia += 0.01720197;
        if (anomalia > 3.2)
            anomalia -= kGiro;
        for (int k = 0; k < equazioni; ++k) {
            const double l = longitudine + k * 1e-7;
            const double m = anomalia + k * 1e-7;
            somma += std::tan(0.2045 + k * 1e-3 + d * 1e-12);
            somma += std::sin(2 * l) + std::sin(m) + std::cos(2 * l) + std::sin(4 * l) + std::sin(2 * m);
        }
    }
    return somma;
}

} // namespace Pavimento

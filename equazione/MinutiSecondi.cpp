// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/MinutiSecondi.h"

#include <cmath>
#include <cstdlib>

// Turns minutes into signed text; the sign and the digits both rest on Secondi, so they agree on
// the rounding.
QString MinutiSecondi::Segno(double valore, bool conPiu)
{
    if (valore < 0.0)
        return QString::fromUtf16(kMeno);
    return conPiu && valore > 0.0 ? QStringLiteral("+") : QString();
}

long long MinutiSecondi::Secondi(double minuti)
{
    return std::llround(minuti * 60.0);
}

QString MinutiSecondi::Assoluto(double minuti)
{
    const long long secondi = std::llabs(Secondi(minuti));
    return MinutiSecondi::tr("%1 min %2 s").arg(secondi / 60).arg(secondi % 60);
}

QString MinutiSecondi::Testo(double minuti)
{
    // The sign follows the rounded seconds: -0.005 minutes is -0.3 s, which rounds to 0 and gets
    // no minus.
    const long long secondi = Secondi(minuti);
    if (secondi == 0)
        return Assoluto(minuti);
    return Segno(static_cast<double>(secondi)) + Assoluto(minuti);
}

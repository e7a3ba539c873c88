// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/StiliCurve.h"

#include <iterator>

namespace {

// Okabe and Ito (2008): vermillion, blue, bluish green, orange, reddish
// purple, sky blue, black, grey (their yellow reads poorly on white).
const QColor kColori[] = {QColor(0xD5, 0x5E, 0x00), QColor(0x00, 0x72, 0xB2), QColor(0x00, 0x9E, 0x73),
                          QColor(0xE6, 0x9F, 0x00), QColor(0xCC, 0x79, 0xA7), QColor(0x56, 0xB4, 0xE9),
                          QColor(0x00, 0x00, 0x00), QColor(0x88, 0x88, 0x88)};
const Qt::PenStyle kTratti[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};

} // namespace

QColor StiliCurve::Colore(std::size_t i)
{
    return kColori[i % std::size(kColori)];
}

Qt::PenStyle StiliCurve::Tratto(std::size_t i)
{
    return kTratti[i % std::size(kTratti)];
}

QPen StiliCurve::Penna(std::size_t i, double larghezza)
{
    return QPen(Colore(i), larghezza, Tratto(i));
}

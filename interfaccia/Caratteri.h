// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

// The program's fonts by the names it was designed with; where those families
// are missing the nearest metric-compatible ones stand in.
class Caratteri
{
public:
    // Registers the stand-ins; call once after the application object exists.
    static void Installa();

    // "MS Sans Serif", 11 pixels (8 points at 96 dpi).
    static QFont Interfaccia(bool grassetto = false);
    // "Courier New" of the given pixel height.
    static QFont Titolo(int pixel, bool grassetto);
};

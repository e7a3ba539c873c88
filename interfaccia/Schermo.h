// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's dialogs open.
class Schermo
{
public:
    // Centres the window on the screen it is on, whatever its owner's place.
    static void Centra(QWidget* finestra);
    // Gives a dialog its starting size: the size asked, no larger than the
    // screen's free area less the window's frame (a laptop's 1366 x 768 less
    // its panel), no smaller than the dialog's layout needs.
    static void Adatta(QWidget* finestra, QSize desiderata);

    // Where a window of outer bounds finestra goes so as not to hide punto
    // (a point on another window, global coordinates) by margine pixels: where
    // it is when it hides nothing; else beside the point, to its right, left,
    // below or above, whichever side's room in area takes the window whole,
    // keeping its other coordinate as far as area allows; where it is when no
    // side can.
    static QRect Accanto(const QRect& finestra, QPoint punto, const QRect& area, int margine);
    // Moves a top-level window so, on its screen's available area.
    static void Scansa(QWidget* finestra, QPoint punto);
};

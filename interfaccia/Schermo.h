// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Where the program's dialogs open.
class Schermo
{
public:
    // Centres the window on the screen it is on, whatever its owner's place.
    static void Centra(QWidget* finestra);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Schermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void Schermo::Centra(QWidget* finestra)
{
    const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (schermo)
        finestra->move(schermo->availableGeometry().center() - finestra->rect().center());
}

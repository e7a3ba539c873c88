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

void Schermo::Adatta(QWidget* finestra, QSize desiderata)
{
    // Room for the title bar and the frame the window manager adds.
    constexpr int kCornice = 40;
    const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    QSize dimensione = desiderata;
    if (schermo)
        dimensione = dimensione.boundedTo(schermo->availableGeometry().size() - QSize(kCornice / 2, kCornice));
    finestra->resize(dimensione.expandedTo(finestra->minimumSizeHint()));
}

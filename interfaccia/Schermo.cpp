// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/Schermo.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

// Places and sizes windows against the available area of the screen they are on, or of the primary
// screen when they report none; with no screen at all nothing is moved and only the size is still
// set. Accanto is plain geometry on rectangles, and Scansa feeds it the window's outer frame and
// applies the answer as a shift.
void Schermo::Centra(QWidget* finestra)
{
    const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (schermo)
        finestra->move(schermo->availableGeometry().center() - finestra->rect().center());
}

QRect Schermo::Accanto(const QRect& finestra, QPoint punto, const QRect& area, int margine)
{
    const QRect attorno(punto - QPoint(margine, margine), punto + QPoint(margine, margine));
    if (!finestra.intersects(attorno))
        return finestra;
    // Within area along one axis: the start kept if it fits, else pushed in.
    const auto dentro = [](int inizio, int lunghezza, int minimo, int massimo) {
        // QRect's far edge is inclusive, hence the + 1: a length of 300 within 0 to 999 starts at
        // 700 at the latest. The outer max lets the near edge win when the length exceeds the
        // area.
        return std::max(minimo, std::min(inizio, massimo - lunghezza + 1));
    };
    const int y = dentro(finestra.top(), finestra.height(), area.top(), area.bottom());
    const int x = dentro(finestra.left(), finestra.width(), area.left(), area.right());
    const QRect lati[] = {
        QRect(QPoint(attorno.right() + 1, y), finestra.size()),
        QRect(QPoint(attorno.left() - finestra.width(), y), finestra.size()),
        QRect(QPoint(x, attorno.bottom() + 1), finestra.size()),
        QRect(QPoint(x, attorno.top() - finestra.height()), finestra.size()),
    };
    for (const QRect& lato : lati)
        if (area.contains(lato))
            return lato;
    return finestra;
}

void Schermo::Scansa(QWidget* finestra, QPoint punto)
{
    // Room for the window manager's frame when it has not framed it yet.
    constexpr int kMargine = 24;
    const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    if (!schermo)
        return;
    const QRect esterna = finestra->frameGeometry();
    const QRect nuova = Accanto(esterna, punto, schermo->availableGeometry(), kMargine);
    // The move is the difference between two outer rectangles, so it does not depend on how wide
    // the frame is.
    if (nuova != esterna)
        finestra->move(finestra->pos() + (nuova.topLeft() - esterna.topLeft()));
}

void Schermo::Adatta(QWidget* finestra, QSize desiderata)
{
    // Room for the title bar and the frame the window manager adds.
    constexpr int kCornice = 40;
    const QScreen* schermo = finestra->screen() ? finestra->screen() : QGuiApplication::primaryScreen();
    QSize dimensione = desiderata;
    if (schermo)
        dimensione = dimensione.boundedTo(schermo->availableGeometry().size() - QSize(kCornice / 2, kCornice));
    // The minimum is applied last, so it wins over the screen's bound.
    finestra->resize(dimensione.expandedTo(finestra->minimumSizeHint()));
}

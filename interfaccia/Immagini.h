// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures, drawn here: each with a greyed twin for the disabled state.
class Immagini
{
public:
    static QIcon Calendario();   // a calendar page, 16 x 16
    static QIcon Ingranaggi();   // two gear wheels, 16 x 16
    static QIcon ZoomMeno();     // a magnifying glass with a minus sign, 16 x 16
    static QIcon Uscita();       // an open door with an arrow going in, 33 x 31
    static QIcon Informazioni(); // a red question mark on a yellow disc, 16 x 16
    static QIcon Torcia();       // a torch casting yellow light, 16 x 16
    static QIcon Ok();           // a check mark, 16 x 16
    static QIcon Annulla();      // a cross, 16 x 16
    static QIcon Salva();        // a diskette with a red curve on its label, 16 x 16
    static QIcon Tabella();      // a sheet ruled in rows and columns, 16 x 16
    static QIcon Copia();        // two sheets, one over the other, 16 x 16
    static QIcon Stampa();       // a printer with a sheet coming out, 16 x 16
    static QIcon Anteprima();    // a sheet under a magnifying glass, 16 x 16

private:
    static QIcon ConGrigio(const QPixmap& immagine);
};

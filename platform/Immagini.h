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

private:
    static QIcon ConGrigio(const QPixmap& immagine);
};

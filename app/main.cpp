#include "app/Avvio.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (!Avvio::DisplayDisponibile()) {
        std::fputs("equazione-tempo: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY sono vuote).\n"
                   "Il programma ha una finestra: avviarlo da una sessione grafica, oppure con xvfb-run.\n"
                   "Per la tabella dei valori senza finestra: equazione-tempo-tabella --help\n",
                   stderr);
        return 1;
    }
    QApplication applicazione(argc, argv);
    Avvio::Prepara();
    return Avvio::Esegui();
}

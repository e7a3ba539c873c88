#include "app/Avvio.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

const char* const kUso = "Uso: equazione-tempo [--help | --version]\n"
                         "\n"
                         "Apre la finestra che calcola e disegna l'equazione del tempo (tempo medio meno tempo\n"
                         "vero, in minuti) per ogni giorno di un intervallo. Ogni altro argomento è ignorato.\n"
                         "\n"
                         "  --help     mostra questo aiuto\n"
                         "  --version  mostra la versione\n"
                         "\n"
                         "Senza finestra: equazione-tempo-tabella --help, equazione-tempo-grafico --help\n";

// Prints the text; 0 when all of it went out, 1 otherwise.
int Scrivi(const char* testo)
{
    const std::size_t lunghezza = std::strlen(testo);
    const bool scritto = std::fwrite(testo, 1, lunghezza, stdout) == lunghezza;
    return std::fflush(stdout) == 0 && scritto ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything else, so that they work without a display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0)
            return Scrivi(kUso);
        if (std::strcmp(argv[i], "--version") == 0)
            return Scrivi("equazione-tempo " EQT_VERSIONE "\n");
    }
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

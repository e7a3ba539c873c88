// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Avvio.h"
#include "base/Console.h"
#include "base/Lingua.h"
#include "base/Versione.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction and leaves it untranslated; main
// translates it under the same "Avvio" context, once Lingua::Installa has run.
const char* const kUso =
    QT_TRANSLATE_NOOP("Avvio", "Uso: equazione-tempo [--help | --version]\n"
                               "\n"
                               "Apre la finestra che calcola e disegna l'equazione del tempo (tempo medio meno tempo\n"
                               "vero, in minuti) per ogni giorno di un intervallo. Ogni altro argomento è ignorato.\n"
                               "\n"
                               "  --help     mostra questo aiuto\n"
                               "  --version  mostra la versione\n"
                               "\n"
                               "Senza finestra: equazione-tempo-tabella --help, equazione-tempo-grafico --help\n");

// Prints the text; 0 when all of it went out, 1 otherwise.
int Scrivi(std::FILE* file, const QString& testo)
{
    // The length is taken after the conversion because fwrite counts bytes: an "è" is one QChar
    // but two bytes in UTF-8.
    const QByteArray byte = testo.toUtf8();
    const bool scritto = std::fwrite(byte.constData(), 1, byte.size(), file) == std::size_t(byte.size());
    // fwrite may only fill the buffer, so a full disk can show up as late as the flush. fflush
    // stands first in the condition so that it runs even after a short write.
    return std::fflush(file) == 0 && scritto ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    Console::Prepara();
    // Help, version and the missing display are answered without a window, so
    // that they work without a display; the first of --help and --version wins.
    const char* risposta = nullptr;
    // The loop stops at the first match, so "--version --help" prints the version. The comparison
    // is exact: "--helpx" is ignored like any other argument.
    for (int i = 1; i < argc && !risposta; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "--version") == 0)
            risposta = argv[i];
    }
    // QCoreApplication needs no display, whereas QApplication would end the program without one.
    // The display is not even looked for when an option has already been given.
    if (risposta || !Avvio::DisplayDisponibile()) {
        QCoreApplication applicazione(argc, argv);
        Lingua::Installa(QLocale::system().uiLanguages());
        if (risposta && std::strcmp(risposta, "--help") == 0)
            return Scrivi(stdout, QCoreApplication::translate("Avvio", kUso));
        if (risposta)
            return Scrivi(stdout, Versione::Testo(QStringLiteral("equazione-tempo")));
        // The result of this write is dropped, since the exit code is 1 whether or not the message
        // got out.
        Scrivi(stderr,
               Avvio::tr("equazione-tempo: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY sono vuote).\n"
                         "Il programma ha una finestra: avviarlo da una sessione grafica, oppure con xvfb-run.\n"
                         "Per la tabella dei valori senza finestra: equazione-tempo-tabella --help\n"));
        return 1;
    }
    Avvio::PagineGrandiPerLaFinestra(argv);
    // Qt allows one application object at a time; the branch above returns, so its own never
    // coexists with this one.
    QApplication applicazione(argc, argv);
    Avvio::Prepara(QLocale::system().uiLanguages());
    return Avvio::Esegui();
}

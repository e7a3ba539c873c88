// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Console.h"
#include "base/Lingua.h"
#include "interfaccia/Caratteri.h"
#include "strumenti/OpzioniRiga.h"
#include "strumenti/ProgrammaMeridiana.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <memory>
#include <strings.h>

namespace {

// Only the PDF's pages need fonts and a painter: the table, the SVG and the
// DXF start without them, in a fraction of the time.
bool ChiedePdf(int argc, char* argv[])
{
    // Reads the raw argv because the answer decides which application object to build, before Qt
    // can supply its own list.
    for (int i = 1; i < argc; ++i) {
        const char* valore = nullptr;
        if (std::strncmp(argv[i], "--uscita=", 9) == 0)
            valore = argv[i] + 9;
        else if (std::strcmp(argv[i], "--uscita") == 0 && i + 1 < argc)
            valore = argv[i + 1];
        // The length check keeps the suffix pointer inside the text. For a.PDF, n is 5 and the
        // comparison starts at offset 1, where .PDF matches whatever its case.
        const std::size_t n = valore ? std::strlen(valore) : 0;
        if (n >= 4 && strcasecmp(valore + n - 4, ".pdf") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    Console::Prepara();
    OpzioniRiga::TaciMessaggiQt();
    // Held through the base class, whose virtual destructor lets either kind be destroyed properly
    // when main ends, after Esegui has returned.
    std::unique_ptr<QCoreApplication> applicazione;
    if (ChiedePdf(argc, argv)) {
        OpzioniRiga::DisegnaFuoriSchermo();
        applicazione = std::make_unique<QApplication>(argc, argv);
        Caratteri::Installa();
    } else {
        applicazione = std::make_unique<QCoreApplication>(argc, argv);
    }
    Lingua::Installa(QLocale::system().uiLanguages());
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();
    return ProgrammaMeridiana::Esegui(argomenti, stdout, stderr);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Console.h"
#include "base/Lingua.h"
#include "strumenti/OpzioniRiga.h"
#include "strumenti/ProgrammaTabella.h"

#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    Console::Prepara();
    OpzioniRiga::TaciMessaggiQt();
    // No window or font is needed for CSV, so the core application is enough.
    QCoreApplication applicazione(argc, argv);
    // Precedes Esegui, whose messages are translated at the moment they are built.
    Lingua::Installa(QLocale::system().uiLanguages());
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();
    return ProgrammaTabella::Esegui(argomenti, stdout, stderr);
}

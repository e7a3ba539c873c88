// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Console.h"
#include "base/Lingua.h"
#include "interfaccia/Caratteri.h"
#include "strumenti/OpzioniRiga.h"
#include "strumenti/ProgrammaGrafico.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>

int main(int argc, char* argv[])
{
    Console::Prepara();
    OpzioniRiga::TaciMessaggiQt();
    // Must precede the QApplication, because Qt chooses its platform plugin while constructing it.
    OpzioniRiga::DisegnaFuoriSchermo();
    QApplication applicazione(argc, argv);
    Caratteri::Installa();
    Lingua::Installa(QLocale::system().uiLanguages());
    // Read from Qt, which has already taken out the options it recognises; the program's name goes
    // because Esegui expects none.
    QStringList argomenti = QApplication::arguments();
    argomenti.removeFirst();
    return ProgrammaGrafico::Esegui(argomenti, stdout, stderr);
}

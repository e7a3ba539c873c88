/*
 * Runs the table program without a GUI, dropping the program name from the arguments and returning
 * its exit code.
 */
#include "tools/OpzioniRiga.h"
#include "tools/ProgrammaTabella.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    OpzioniRiga::TaciMessaggiQt();
    QCoreApplication applicazione(argc, argv);
    QStringList argomenti = QCoreApplication::arguments();
    argomenti.removeFirst();
    return ProgrammaTabella::Esegui(argomenti, stdout, stderr);
}

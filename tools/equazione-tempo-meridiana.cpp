#include "grafico/Caratteri.h"
#include "tools/OpzioniRiga.h"
#include "tools/ProgrammaMeridiana.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    OpzioniRiga::TaciMessaggiQt();
    // The pages are drawn off any screen, alike with or without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    Caratteri::Installa();
    QStringList argomenti = QApplication::arguments();
    argomenti.removeFirst();
    return ProgrammaMeridiana::Esegui(argomenti, stdout, stderr);
}

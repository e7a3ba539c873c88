#include "Caratteri.h"
#include "TOrvanaForm.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>
#include <exception>

namespace {

// Qt aborts when it finds no display to connect to; say so plainly instead.
bool DisplayDisponibile()
{
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = !qgetenv("DISPLAY").isEmpty();
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    if (piattaforma.isEmpty())
        return x11 || wayland;
    if (piattaforma.startsWith("xcb"))
        return x11;
    if (piattaforma.startsWith("wayland"))
        return wayland;
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (!DisplayDisponibile()) {
        std::fputs("equazione-tempo: nessuno schermo disponibile (DISPLAY e WAYLAND_DISPLAY sono vuote).\n"
                   "Il programma ha una finestra: avviarlo da una sessione grafica, oppure con xvfb-run.\n"
                   "Per la tabella dei valori senza finestra: equazione-tempo-tabella --help\n",
                   stderr);
        return 1;
    }
    QApplication applicazione(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Programma calcolo Equazione Tempo"));
    Caratteri::Installa();
    try {
        OrvanaForm = new TOrvanaForm(nullptr);
        OrvanaForm->show();
        QApplication::exec();
        delete OrvanaForm;
        OrvanaForm = nullptr;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Avvio.h"

#include "app/TOrvanaForm.h"
#include "base/Lingua.h"
#include "interfaccia/Caratteri.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#ifdef __GLIBC__
#include <unistd.h>
#endif

// Takes the program from the environment check to the closing of its main window. The display
// check and the re-execution read only the environment and need no Qt application object, while
// Prepara and Esegui need one. TitoloApplicazione translates at each call, so its result depends
// on whether Prepara has already installed the language.
QString Avvio::TitoloApplicazione()
{
    return tr("Programma calcolo Equazione Tempo");
}
const QString Avvio::kIdentificativo = QStringLiteral("org.example.EquazioneTempo");

bool Avvio::DisplayDisponibile()
{
    const QByteArray piattaforma = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = !qgetenv("DISPLAY").isEmpty();
    const bool wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    if (piattaforma.isEmpty()) {
#ifdef _WIN32
        // Windows always has its screen.
        return true;
#else
        return x11 || wayland;
#endif
    }
    // Prefixes match, so wayland-egl counts as wayland. A platform that is neither, such as
    // offscreen, needs no display variable and passes.
    if (piattaforma.startsWith("xcb"))
        return x11;
    if (piattaforma.startsWith("wayland"))
        return wayland;
    return true;
}

void Avvio::PagineGrandiPerLaFinestra([[maybe_unused]] char* argv[])
{
#ifdef __GLIBC__
    constexpr char kVariabile[] = "GLIBC_TUNABLES";
    constexpr char kVoce[] = "glibc.malloc.hugetlb";
    const char* impostate = std::getenv(kVariabile);
    // This test also ends the recursion: the re-executed process finds the entry in its
    // environment and returns here.
    if (impostate && std::strstr(impostate, kVoce))
        return;
    // Tunables are separated by colons: "a=b" becomes "a=b:glibc.malloc.hugetlb=1", and an unset
    // or empty variable gives the entry alone.
    std::string nuove = impostate && *impostate ? std::string(impostate) + ":" : std::string();
    nuove += std::string(kVoce) + "=1";
    if (setenv(kVariabile, nuove.c_str(), 1) != 0)
        return;
    // glibc reads its tunables at process start, hence the new process image. execv returns only
    // on failure, and then the caller simply continues.
    execv("/proc/self/exe", argv);
#endif
}

void Avvio::Prepara(const QStringList& lingueUtente)
{
    // The language comes first because the title set next is translated when it is read.
    Lingua::Installa(lingueUtente);
    // The name, not the display name: Qt would append a display name to every
    // window title.
    QApplication::setApplicationName(TitoloApplicazione());
    // The desktop entry and the icon the desktop shows for the window.
    QGuiApplication::setDesktopFileName(kIdentificativo);
    Caratteri::Installa();
}

int Avvio::Esegui()
{
    try {
        OrvanaForm = new TOrvanaForm(nullptr);
        OrvanaForm->show();
        QApplication::exec();
        delete OrvanaForm;
        OrvanaForm = nullptr;
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, TitoloApplicazione(), QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

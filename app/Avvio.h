// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Start-up: the application object's title and fonts, the main window, the
// message loop.
class Avvio
{
    Q_DECLARE_TR_FUNCTIONS(Avvio)

public:
    // In the language installed.
    static QString TitoloApplicazione();
    // The reverse-DNS id of the desktop entry, the icon and the metainfo.
    static const QString kIdentificativo;

    // Whether a display can be reached; Qt aborts when it finds none.
    static bool DisplayDisponibile();
    // Runs the program again (argv, before any Qt object) with glibc's malloc
    // told to back its large blocks with huge pages (GLIBC_TUNABLES
    // glibc.malloc.hugetlb=1), unless the user's tunables already say either
    // way. A window of 4000 x 4000 allocates two 64 MB buffers at every
    // resize: a repaint took 200 ms in page faults alone, 36 ms with huge
    // pages. Where the program cannot run again it goes on as it is.
    static void PagineGrandiPerLaFinestra(char* argv[]);
    // Installs the language of the user's languages (QLocale::uiLanguages),
    // names the application and registers the fonts; the application object
    // must exist.
    static void Prepara(const QStringList& lingueUtente);
    // Shows the main window until it closes, then destroys it (which saves its
    // geometry). A failure is shown in an error box titled with the application
    // title. Always 0.
    static int Esegui();
};

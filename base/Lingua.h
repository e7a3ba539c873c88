// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The language the program speaks: Italian, its source language, or English,
// for every other language. Numbers and dates keep the regional settings
// (QLocale's default) whatever the language.
class Lingua
{
public:
    // "it" or "en" for the user's languages in order of preference (as
    // QLocale::uiLanguages gives them: LANGUAGE, then LC_ALL, LC_MESSAGES,
    // LANG): the first Italian or English one decides; any other, C and POSIX
    // included, means English.
    static QString Scelta(const QStringList& lingueUtente);

    // Installs the program's translator and Qt's own (standard buttons, file
    // and print dialogs) for Scelta(lingueUtente), replacing those of an earlier
    // call. Italian installs only Qt's Italian texts. The application object
    // must exist; call it before the first window or message is built.
    // Gives the language chosen.
    static QString Installa(const QStringList& lingueUtente);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "astro/Equazione_Precisa_.h"
#include "base/TDateTime.h"
#include "meridiana/OraCivile.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// Bad input on a command line: the Italian text of the one-line message.
struct ErroreArgomenti
{
    QString testo;
};

// The command line of one of the project's tools: options "--nome valore" or
// "--nome=valore", switches "--nome", and "--help" and "--version", which end
// the reading where they stand. An option given twice is refused. Every failure is an ErroreArgomenti whose text
// shows the user's values with their control characters escaped.
class OpzioniRiga
{
    Q_DECLARE_TR_FUNCTIONS(OpzioniRiga)

public:
    OpzioniRiga(const QStringList& argomenti, const QStringList& conValore, const QStringList& interruttori);

    bool Aiuto() const { return aiuto; }
    // For --help and --version: writes the usage, or the program's name and
    // version, and gives the exit status (1 when the output failed); nothing
    // when the command line asks for neither.
    std::optional<int> Rispondi(std::FILE* uscita, const char* programma, const QString& uso) const;
    bool Versione() const { return versione; }
    bool Presente(const QString& opzione) const { return valori.contains(opzione); }
    // --precisa and --tempo UT|TT: the precise curve's time scale, or nothing
    // without --precisa. Throws ErroreArgomenti for --tempo alone or another scale.
    std::optional<Equazione_Precisa_::Scala> Precisa() const;
    // "UT" or "TT", the value of --tempo; or an ErroreArgomenti.
    static Equazione_Precisa_::Scala Scala(const QString& testo);
    // --fuso ZONA, or --meridiano G (15 by default) and --ora-legale: the
    // clock's time at a place. Throws ErroreArgomenti for --fuso with either
    // of the others, a name that is no zone of the system's database, a
    // meridian outside -180 to 180.
    ::OraCivile Orologio() const;
    // The value given to the option.
    std::optional<QString> Valore(const QString& opzione) const;

    // A file to write named by an option: a path within the system's limits,
    // in a folder that exists, not itself a folder; or an ErroreArgomenti
    // naming which.
    static void VerificaUscita(const QString& opzione, const QString& percorso);
    // A value quoted for a message, control characters escaped; past 80
    // characters, its start and its length.
    static QString Citato(const QString& testo);
    // The day of a date written exactly AAAA-MM-GG, years 0001 to 9999.
    static std::optional<TDateTime> Data(const QString& testo);
    // The same, or an ErroreArgomenti naming the option and the value.
    static TDateTime Data(const QString& opzione, const QString& testo);
    // A decimal with a point or a comma, whatever the user's locale; or an
    // ErroreArgomenti.
    static double Decimale(const QString& opzione, const QString& testo);

    // The one line of a failure, "programma: testo", on the error stream, its
    // control characters escaped wherever they come from; gives back the exit
    // status.
    static int Segnala(std::FILE* errore, const char* programma, const QString& testo, int stato);

    // Writes the text as UTF-8 and flushes; false unless all of it went out.
    static bool Scrivi(std::FILE* file, const QString& testo);

    // Qt's own warnings ("QStandardPaths: XDG_RUNTIME_DIR not set", "libpng
    // error") are not the tool's to print: a tool prints nothing on success
    // and one line of its own on failure. Only a fatal message, escaped onto
    // one line, still reaches the error stream. Before the application object.
    static void TaciMessaggiQt();
    // A tool that draws does so off any screen, alike with or without a
    // display, unless QT_QPA_PLATFORM says otherwise. Not on Windows, whose
    // own platform draws without a window and with the system's fonts (off
    // screen, Qt there finds no font and draws every letter as a box).
    // Before the application object.
    static void DisegnaFuoriSchermo();

private:
    QMap<QString, QString> valori;
    bool aiuto = false;
    bool versione = false;
};

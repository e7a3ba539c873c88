// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

// A file or a page that could not be written: the reason, in Italian.
class ErroreScrittura : public std::runtime_error
{
public:
    explicit ErroreScrittura(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
    QString Motivo() const { return QString::fromStdString(what()); }
};

// Files written whole or not at all: into a temporary file in the target's
// folder, renamed over the target once complete. Every place that saves
// goes through here.
//
// Only a regular file is ever replaced: a name that is a device, a named pipe,
// a socket or a folder (or a link to one, or a link to nothing) is refused and
// left as it was; a link to a regular file is written through, the link kept.
// Every write is checked: a writer that ignores a short write (Qt's SVG and
// PDF writers do) cannot leave a short file in place of a good one.
class ScritturaAtomica
{
    Q_DECLARE_TR_FUNCTIONS(ScritturaAtomica)

public:
    // Calls scrivi with a device over the temporary file, then puts the file
    // in place. Throws ErroreScrittura (or lets through what scrivi throws),
    // the target untouched, when anything failed.
    static void Scrivi(const QString& percorso, const std::function<void(QIODevice& file)>& scrivi);

    // The reason of a failed system call in Italian, for the common causes
    // (no space, no permission, read-only file system, ...); else altrimenti.
    static QString Motivo(int errore, const QString& altrimenti);
};

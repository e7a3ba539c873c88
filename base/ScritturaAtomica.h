#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

// A file or a page that could not be written: the reason, in Italian.
class ErroreScrittura : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit ErroreScrittura(const QString& motivo) : std::runtime_error(motivo.toStdString()) {}
    QString Motivo() const { return QString::fromStdString(what()); }
};

// Files written whole or not at all: into a temporary file in the target's
// folder, renamed over the target once complete. Every place that saves
// goes through here.
class ScritturaAtomica
{
public:
    // Calls scrivi with the open temporary file, then puts it in place.
    // Throws ErroreScrittura (or lets through what scrivi throws) and leaves
    // the target as it was when anything failed.
    static void Scrivi(const QString& percorso, const std::function<void(QIODevice& file)>& scrivi);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <stdexcept>

class ErroreArchivio : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The per-user store: an ini file of the given name in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), with sections of decimal integers.
// Every failure is an ErroreArchivio.
class ArchivioUtente
{
public:
    // The program's store.
    static const QString kNome;

    // Opens the store, creating the empty file when it does not exist yet.
    explicit ArchivioUtente(const QString& nome);
    ~ArchivioUtente();

    // Stores the integer as decimal text, replacing any earlier value; written
    // to the file at once.
    void ScriviIntero(const QString& sezione, const QString& voce, int valore);
    // The stored integer, or the default when the value is missing, empty or no
    // whole number.
    int LeggiIntero(const QString& sezione, const QString& voce, int predefinito);
    void ScriviTesto(const QString& sezione, const QString& voce, const QString& testo);
    // The stored text, or the default when the value is missing.
    QString LeggiTesto(const QString& sezione, const QString& voce, const QString& predefinito);

    static QString Cartella();
    QString Percorso() const { return percorso; }

private:
    void Verifica(const char* operazione);

    QString percorso;
    std::unique_ptr<QSettings> impostazioni;
};

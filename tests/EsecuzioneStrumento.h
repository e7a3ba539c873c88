// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>
#include <string>
#include <vector>

// What a command-line tool did: its exit status and what it wrote.
struct Esito
{
    int stato;
    std::string uscita;
    std::string errore;
};

// Reads back and closes a temporary file.
inline std::string Leggi(std::FILE* file)
{
    std::string testo;
    std::rewind(file);
    char blocco[65536];
    std::size_t letti = 0;
    while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0)
        testo.append(blocco, letti);
    std::fclose(file);
    return testo;
}

// Runs a tool's Esegui(argomenti, uscita, errore) with both outputs kept.
template <typename Programma>
Esito EseguiStrumento(const QStringList& argomenti)
{
    std::FILE* uscita = std::tmpfile();
    std::FILE* errore = std::tmpfile();
    const int stato = Programma::Esegui(argomenti, uscita, errore);
    return {stato, Leggi(uscita), Leggi(errore)};
}

// The lines of a tool's output, without their newlines.
inline std::vector<std::string> Righe(const std::string& testo)
{
    std::vector<std::string> righe;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = testo.find('\n', inizio);
        righe.push_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return righe;
}

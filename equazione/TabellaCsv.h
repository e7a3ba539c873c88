// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"
#include "equazione/CorsaGrafico.h"

#include <QCoreApplication>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The days of a run as a CSV table: each block's rows are formatted (the two
// halves of a long block on two threads) and written as soon as they arrive,
// so a run over the whole calendar needs no more memory than a block of rows.
// The header comes first, also when no day follows. Rows are
// "AAAA-MM-GG,minutes[,minutes]" with the shortest numbers that read back to
// the same doubles, or, for Italian spreadsheets, the same with ";" and
// decimal commas. The table tool and the window's export write through it.
class TabellaCsv : public DestinazioneGiorni
{
    Q_DECLARE_TR_FUNCTIONS(TabellaCsv)

public:
    enum class Formato { Virgole, PuntiEVirgola };
    // Writes a block of the table; false when it could not be written whole.
    using Scrittura = std::function<bool(const char* dati, std::size_t quanti)>;

    explicit TabellaCsv(Scrittura scrittura, Formato formato = Formato::Virgole);
    ~TabellaCsv() override;
    TabellaCsv(const TabellaCsv&) = delete;
    TabellaCsv& operator=(const TabellaCsv&) = delete;

    // The header, with the column obliquita_minuti when conBlu.
    void Inizia(std::size_t giorni, bool conBlu) override;
    // Ricevi and Concludi throw ErroreScrittura when the table could not be
    // written: a full disk or a closed pipe is no reason to compute the rest.
    void Ricevi(const BloccoGiorni& blocco) override;
    void Concludi() override;

    // Adds the column correzione_minuti: the value of the function for each
    // day. Before the run.
    void AggiungiCorrezione(std::function<double(TDateTime)> correzione);
    // Adds the columns componente_eccentricita_minuti and
    // componente_obliquita_minuti (ComponentiEquazione). Before the run.
    void AggiungiComponenti();
    // Adds the column declinazione_gradi, the Sun's declination at 0h. Before the run.
    void AggiungiDeclinazione();
    // Adds the column equazione_precisa_minuti, from the run's precise curve
    // (asked for in its request). Before the run.
    void AggiungiPrecisa();
    // Writes out what is buffered; false when any part of the table could not
    // be written.
    bool Scarica();

private:
    // One row's values; the columns not written hold 0.
    struct Riga
    {
        double giorno;
        double minuti;
        double minutiObliquita;
        double correzione;
        double eccentricita;
        double obliquita;
        double declinazione;
        double precisa;
    };

    void FormattaRighe(const Riga* da, const Riga* a, std::string& testo) const;

    Scrittura scrittura;
    std::function<double(TDateTime)> correzione;
    bool conObliquita = false;
    bool conComponenti = false;
    bool conDeclinazione = false;
    bool conPrecisa = false;
    // The block's parts and declinations, worked out together.
    std::vector<double> parti[3];
    char separatore;
    char virgolaDecimale;
    std::vector<Riga> righe;
    // The header, then the text of the first half of a block; the second half.
    std::string buffer;
    std::string secondaMeta;
    bool errore = false;
};

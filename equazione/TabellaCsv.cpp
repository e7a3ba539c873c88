// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/TabellaCsv.h"

#include "base/Calendario.h"
#include "base/ScritturaAtomica.h"
#include "equazione/ComponentiEquazione.h"
#include "equazione/DueThread.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

// Rows formatted and written together: about 2.7 MB of text.
constexpr std::size_t kRigheBlocco = 1 << 16;
// Below this many rows a block is formatted on one core.
constexpr std::size_t kRigheParallele = 4096;
// The longest row: a date, seven numbers of at most 24 characters, separators.
constexpr std::size_t kRigaMassima = 10 + 8 * 25 + 1;

char* Cifre(char* testo, int valore, int cifre)
{
    for (int i = cifre - 1; i >= 0; --i) {
        testo[i] = static_cast<char>('0' + valore % 10);
        valore /= 10;
    }
    return testo + cifre;
}

// Shortest text that reads back to the same double.
char* Numero(char* testo, double valore, char virgolaDecimale)
{
    char* const fine = std::to_chars(testo, testo + 25, valore).ptr;
    if (virgolaDecimale != '.')
        std::replace(testo, fine, '.', virgolaDecimale);
    return fine;
}

} // namespace

TabellaCsv::TabellaCsv(Scrittura scrittura, Formato formato)
    : scrittura(std::move(scrittura)), separatore(formato == Formato::Virgole ? ',' : ';'),
      virgolaDecimale(formato == Formato::Virgole ? '.' : ',')
{
    righe.reserve(kRigheBlocco);
}

TabellaCsv::~TabellaCsv()
{
    Scarica();
}

void TabellaCsv::AggiungiCorrezione(std::function<double(TDateTime)> funzione)
{
    correzione = std::move(funzione);
}

void TabellaCsv::AggiungiComponenti()
{
    conComponenti = true;
}

void TabellaCsv::AggiungiDeclinazione()
{
    conDeclinazione = true;
}

void TabellaCsv::AggiungiPrecisa()
{
    conPrecisa = true;
}

void TabellaCsv::Inizia(std::size_t, bool conBlu)
{
    conObliquita = conBlu;
    buffer += "data";
    buffer += separatore;
    buffer += "equazione_minuti";
    if (conObliquita) {
        buffer += separatore;
        buffer += "obliquita_minuti";
    }
    if (correzione) {
        buffer += separatore;
        buffer += "correzione_minuti";
    }
    if (conPrecisa) {
        buffer += separatore;
        buffer += "equazione_precisa_minuti";
    }
    if (conComponenti) {
        buffer += separatore;
        buffer += "componente_eccentricita_minuti";
        buffer += separatore;
        buffer += "componente_obliquita_minuti";
    }
    if (conDeclinazione) {
        buffer += separatore;
        buffer += "declinazione_gradi";
    }
    buffer += '\n';
}

// The correction is worked out here, on the run's thread, in day order; the
// parts and the declination for the whole block at once.
void TabellaCsv::Ricevi(const BloccoGiorni& blocco)
{
    if (conComponenti || conDeclinazione) {
        for (auto& colonna : parti)
            colonna.assign(blocco.quanti, 0.0);
        ComponentiEquazione::Giorni(blocco.primoGiorno, blocco.quanti, conComponenti ? parti[0].data() : nullptr,
                                    conComponenti ? parti[1].data() : nullptr,
                                    conDeclinazione ? parti[2].data() : nullptr);
    }
    const bool conParti = conComponenti || conDeclinazione;
    if (conPrecisa && !blocco.precisa)
        throw ErroreScrittura(TabellaCsv::tr("curva precisa mancante"));
    for (std::size_t i = 0; i < blocco.quanti; ++i) {
        const TDateTime giorno = blocco.primoGiorno + static_cast<double>(i);
        righe.push_back({giorno, blocco.rossi[i], conObliquita ? blocco.blu[i] : 0.0,
                         correzione ? correzione(giorno) : 0.0, conParti ? parti[0][i] : 0.0,
                         conParti ? parti[1][i] : 0.0, conParti ? parti[2][i] : 0.0,
                         conPrecisa ? blocco.precisa[i] : 0.0});
        if (righe.size() >= kRigheBlocco && !Scarica())
            throw ErroreScrittura(TabellaCsv::tr("scrittura della tabella non riuscita"));
    }
}

void TabellaCsv::Concludi()
{
    if (!Scarica())
        throw ErroreScrittura(TabellaCsv::tr("scrittura della tabella non riuscita"));
}

// Formats the rows gathered, the block's second half on the other core, and
// writes the text in the order of the days.
bool TabellaCsv::Scarica()
{
    DueThread::Dividi(righe.size(), kRigheParallele, [this](std::size_t da, std::size_t a) {
        FormattaRighe(righe.data() + da, righe.data() + a, da == 0 ? buffer : secondaMeta);
    });
    righe.clear();
    for (std::string* testo : {&buffer, &secondaMeta}) {
        if (!errore && !testo->empty() && !scrittura(testo->data(), testo->size()))
            errore = true;
        testo->clear();
    }
    return !errore;
}

void TabellaCsv::FormattaRighe(const Riga* da, const Riga* a, std::string& testo) const
{
    const std::size_t inizio = testo.size();
    testo.resize(inizio + static_cast<std::size_t>(a - da) * kRigaMassima);
    char* c = testo.data() + inizio;
    DataCivile data{};
    double giornoPrecedente = 0.0;
    for (const Riga* riga = da; riga != a; ++riga) {
        // Every month has a 28th: the day after one up to the 27th is the
        // next day of the same month, without the whole decoding.
        if (riga != da && riga->giorno == giornoPrecedente + 1.0 && data.giorno < 28)
            ++data.giorno;
        else
            data = Calendario::Decodifica(riga->giorno);
        giornoPrecedente = riga->giorno;
        c = Cifre(c, data.anno, 4);
        *c++ = '-';
        c = Cifre(c, data.mese, 2);
        *c++ = '-';
        c = Cifre(c, data.giorno, 2);
        *c++ = separatore;
        c = Numero(c, riga->minuti, virgolaDecimale);
        if (conObliquita) {
            *c++ = separatore;
            c = Numero(c, riga->minutiObliquita, virgolaDecimale);
        }
        if (correzione) {
            *c++ = separatore;
            c = Numero(c, riga->correzione, virgolaDecimale);
        }
        if (conPrecisa) {
            *c++ = separatore;
            c = Numero(c, riga->precisa, virgolaDecimale);
        }
        if (conComponenti) {
            *c++ = separatore;
            c = Numero(c, riga->eccentricita, virgolaDecimale);
            *c++ = separatore;
            c = Numero(c, riga->obliquita, virgolaDecimale);
        }
        if (conDeclinazione) {
            *c++ = separatore;
            c = Numero(c, riga->declinazione, virgolaDecimale);
        }
        *c++ = '\n';
    }
    testo.resize(static_cast<std::size_t>(c - testo.data()));
}

#include "calcolo/CorsaGrafico.h"

#include "astro/Coordinate_Solari_.h"
#include "astro/Julian_Day_.h"
#include "platform/Calendario.h"
#include "platform/Numeri.h"
#include "platform/TColor.h"

#include <cmath>
#include <cstdint>
#include <exception>
#include <new>

namespace {

// Every series hears the end of the run, on success and on failure alike, so
// that what was appended is shown either way.
void ConcludiSerie(FinestraCorsa& finestra)
{
    finestra.Serie1().Concludi();
    finestra.Serie2().Concludi();
    finestra.Serie3().Concludi();
}

// A failure of the run, with the words the tools print.
struct FallimentoCorsa
{
    const char* motivo;
};

double ObliquitaDigitata(const QString& testo, const QLocale& numeri)
{
    if (Numeri::NumeroAppenaIniziato(testo))
        return 0.0;
    const auto valore = Numeri::Decimale(testo, numeri);
    if (!valore)
        throw FallimentoCorsa{"obliquità non numerica"};
    return *valore;
}

// The date the astronomy must be handed for a day: Julian_Day_ reads dates
// before 1582-10-15 as Julian-calendar dates, so those days go in as such and
// every point carries the equation of time of the day it is drawn at.
DataCivile DataPerGiornoGiuliano(TDateTime giorno)
{
    if (giorno < Calendario::kRiformaGregoriana)
        return Calendario::DecodificaGiuliana(giorno);
    return Calendario::Decodifica(giorno);
}

double SecoliAlleZero(Julian_Day_& giornoGiuliano, TDateTime giorno)
{
    const DataCivile data = DataPerGiornoGiuliano(giorno);
    giornoGiuliano.Imposta_Data(static_cast<int16_t>(data.anno), static_cast<uint16_t>(data.mese),
                                static_cast<uint16_t>(data.giorno), 0, 0);
    return giornoGiuliano.Secoli_Giuliani();
}

// Invalid operations, divisions by zero and overflows end the run instead of
// drawing a point that is no number.
double Finito(double minuti)
{
    if (!std::isfinite(minuti))
        throw FallimentoCorsa{"equazione del tempo non finita"};
    return minuti;
}

// Shows what was appended, then reports; the run returns normally whatever
// the window does with either.
bool Fallita(FinestraCorsa& finestra, const QString& motivo)
{
    try {
        ConcludiSerie(finestra);
    } catch (...) {
    }
    try {
        finestra.CorsaFallita(motivo);
    } catch (...) {
    }
    return false;
}

} // namespace

bool CorsaGrafico::Esegui(TDateTime inizio, TDateTime fine, FinestraCorsa& finestra, const QLocale& numeri)
{
    try {
        Julian_Day_ giornoGiuliano;
        Coordinate_Solari_ coordinate(0.0);

        const bool obliquitaRichiesta = finestra.ObliquitaRichiesta();
        double obliquita = 0.0;
        if (obliquitaRichiesta)
            obliquita = ObliquitaDigitata(finestra.TestoObliquita(), numeri);

        // Each run replaces the points of the one before: a second "Calcola"
        // draws the same curves without holding every point twice. A failure
        // before this line leaves the earlier points as they were.
        SerieGrafico& serie1 = finestra.Serie1();
        SerieGrafico& serie2 = finestra.Serie2();
        SerieGrafico& serie3 = finestra.Serie3();
        serie1.Svuota();
        serie2.Svuota();
        serie3.Svuota();
        const QString senzaEtichetta;

        const std::size_t giorni = fine >= inizio ? static_cast<std::size_t>(fine - inizio) + 1 : 0;
        serie1.Prepara(giorni);
        serie2.Prepara(giorni);
        if (obliquitaRichiesta)
            serie3.Prepara(giorni);

        for (TDateTime giorno = inizio; giorno <= fine; giorno += 1.0) {
            coordinate.Calcola(SecoliAlleZero(giornoGiuliano, giorno));
            serie1.Aggiungi(giorno, Finito(coordinate.Equazione_Minuti()), senzaEtichetta, clRed);
            serie2.Aggiungi(giorno, 0.0, senzaEtichetta, clBlack);
            if (obliquitaRichiesta) {
                coordinate.Equazione_Con_Obliquita(obliquita);
                serie3.Aggiungi(giorno, Finito(coordinate.Equazione_Minuti()), senzaEtichetta, clBlue);
            }
        }
        ConcludiSerie(finestra);
        return true;
    } catch (const FallimentoCorsa& fallimento) {
        return Fallita(finestra, QString::fromUtf8(fallimento.motivo));
    } catch (const std::bad_alloc&) {
        return Fallita(finestra, QStringLiteral("memoria esaurita"));
    } catch (const std::exception& e) {
        return Fallita(finestra, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        return Fallita(finestra, QStringLiteral("errore imprevisto"));
    }
}

double CorsaGrafico::SecoliDelGiorno(TDateTime giorno)
{
    Julian_Day_ giornoGiuliano;
    return SecoliAlleZero(giornoGiuliano, giorno);
}

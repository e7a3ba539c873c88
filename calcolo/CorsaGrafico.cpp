#include "calcolo/CorsaGrafico.h"

#include "astro/Equazione_Giorni_.h"
#include "astro/Julian_Day_.h"
#include "calcolo/DueCore.h"
#include "platform/Calendario.h"
#include "platform/Numeri.h"
#include "platform/TColor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <new>
#include <vector>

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

// The Julian day at 0h the astronomy takes for a day.
double GiornoGiulianoZero(Julian_Day_& giornoGiuliano, TDateTime giorno)
{
    const DataCivile data = DataPerGiornoGiuliano(giorno);
    giornoGiuliano.Imposta_Data(static_cast<int16_t>(data.anno), static_cast<uint16_t>(data.mese),
                                static_cast<uint16_t>(data.giorno), 0, 0);
    return giornoGiuliano.Giorno_Giuliano_Zero();
}

// Days computed together: above one block the walk goes block by block; a
// block of at least kGiorniParalleli days is shared between two cores.
constexpr std::size_t kGiorniBlocco = 1 << 16;
constexpr std::size_t kGiorniParalleli = 4096;

struct Tratto
{
    // Julian day at 0h of the first day: the days of a stretch follow one
    // another without a gap, across the 1582 seam too, so day i is i more.
    double giornoGiulianoZero;
    bool obliquitaRichiesta;
    double obliquita;
};

// The equation of time of days da to a of the stretch, with the obliquity of
// date (rossi) and, when asked, the typed one (blu).
void CalcolaTratto(const Tratto& tratto, std::size_t da, std::size_t a, double* rossi, double* blu)
{
    Equazione_Giorni_::Calcola(tratto.giornoGiulianoZero + static_cast<double>(da), a - da, rossi + da,
                               tratto.obliquitaRichiesta ? blu + da : nullptr, tratto.obliquita);
}

// Each core writes its own half of the arrays and reads nothing shared but
// the stretch.
void CalcolaBlocco(const Tratto& tratto, std::size_t quanti, double* rossi, double* blu)
{
    DueCore::Dividi(quanti, kGiorniParalleli,
                    [&](std::size_t da, std::size_t a) { CalcolaTratto(tratto, da, a, rossi, blu); });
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

        // The days are computed a block at a time, the block's halves on two
        // cores; the points then reach the series in day order, as one walk
        // would append them, a failing value stopping the walk at its day.
        Julian_Day_ giornoGiuliano;
        const double giornoGiulianoZero = giorni ? GiornoGiulianoZero(giornoGiuliano, inizio) : 0.0;
        std::vector<double> rossi(std::min(giorni, kGiorniBlocco));
        std::vector<double> blu(obliquitaRichiesta ? rossi.size() : 0);
        for (std::size_t primo = 0; primo < giorni; primo += kGiorniBlocco) {
            const std::size_t quanti = std::min(kGiorniBlocco, giorni - primo);
            const Tratto tratto{giornoGiulianoZero + static_cast<double>(primo), obliquitaRichiesta, obliquita};
            CalcolaBlocco(tratto, quanti, rossi.data(), obliquitaRichiesta ? blu.data() : nullptr);
            const TDateTime primoGiorno = inizio + static_cast<double>(primo);
            for (std::size_t i = 0; i < quanti; ++i) {
                const TDateTime giorno = primoGiorno + static_cast<double>(i);
                serie1.Aggiungi(giorno, Finito(rossi[i]), senzaEtichetta, clRed);
                serie2.Aggiungi(giorno, 0.0, senzaEtichetta, clBlack);
                if (obliquitaRichiesta)
                    serie3.Aggiungi(giorno, Finito(blu[i]), senzaEtichetta, clBlue);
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
    return Julian_Day_::Secoli_Da(GiornoGiulianoZero(giornoGiuliano, giorno));
}

void CorsaGrafico::Valori(TDateTime inizio, std::size_t quanti, double obliquita, double* rossi, double* blu)
{
    Julian_Day_ giornoGiuliano;
    const double giornoGiulianoZero = quanti ? GiornoGiulianoZero(giornoGiuliano, inizio) : 0.0;
    for (std::size_t primo = 0; primo < quanti; primo += kGiorniBlocco) {
        const Tratto tratto{giornoGiulianoZero + static_cast<double>(primo), blu != nullptr, obliquita};
        CalcolaBlocco(tratto, std::min(kGiorniBlocco, quanti - primo), rossi + primo, blu ? blu + primo : nullptr);
    }
}

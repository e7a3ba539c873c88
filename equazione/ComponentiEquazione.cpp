// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/ComponentiEquazione.h"

#include "astro/Coordinate_Solari_.h"
#include "astro/Declinazione_Sole_.h"
#include "astro/Julian_Day_.h"
#include "base/Calendario.h"
#include "equazione/DueThread.h"
#include "equazione/Istante.h"

namespace {

// Below this many days a stretch is worked out on one core.
constexpr std::size_t kGiorniParalleli = 4096;

} // namespace

ComponentiEquazione::Parti ComponentiEquazione::AlSecolo(double secoli)
{
    Coordinate_Solari_ sole(secoli);
    sole.Equazione_Con_Obliquita(0.0);
    const double eccentricita = sole.Equazione_Minuti();
    sole.Equazione_Con_Eccentricita(0.0);
    return {eccentricita, sole.Equazione_Minuti()};
}

ComponentiEquazione::Parti ComponentiEquazione::DelGiorno(TDateTime giorno)
{
    return AlSecolo(Istante::Secoli(giorno));
}

double ComponentiEquazione::DeclinazioneDelGiorno(TDateTime giorno)
{
    return Declinazione_Sole_::Gradi(Istante::Secoli(giorno));
}

// The days follow one another a Julian day apart, as in the run, so each gets
// the time argument SecoliDelGiorno gives it without decoding its date.
void ComponentiEquazione::Giorni(TDateTime primo, std::size_t quanti, double* eccentricita, double* obliquita,
                                 double* declinazione)
{
    if (quanti == 0)
        return;
    const double giornoGiuliano = Istante::GiornoGiuliano(primo);
    DueThread::Dividi(quanti, kGiorniParalleli, [&](std::size_t da, std::size_t a) {
        for (std::size_t i = da; i < a; ++i) {
            const double secoli = Julian_Day_::Secoli_Da(giornoGiuliano + static_cast<double>(i));
            if (eccentricita || obliquita) {
                const Parti parti = AlSecolo(secoli);
                if (eccentricita)
                    eccentricita[i] = parti.eccentricita;
                if (obliquita)
                    obliquita[i] = parti.obliquita;
            }
            if (declinazione)
                declinazione[i] = Declinazione_Sole_::Gradi(secoli);
        }
    });
}

std::vector<ComponentiEquazione::PrimoDelMese> ComponentiEquazione::PrimiDelMese(TDateTime primo, std::size_t quanti)
{
    std::vector<PrimoDelMese> primi;
    if (quanti == 0)
        return primi;
    // From the first day's month (its 1st, if that is the first day) on, a
    // month at a time, up to the last day or the calendar's end.
    const DataCivile data = Calendario::Decodifica(primo);
    int anno = data.anno;
    int mese = data.giorno == 1 ? data.mese : data.mese + 1;
    for (TDateTime giorno = 0.0;; ++mese) {
        if (mese > 12) {
            mese = 1;
            ++anno;
        }
        if (!Calendario::Codifica(anno, mese, 1, giorno) || giorno - primo >= static_cast<double>(quanti))
            break;
        primi.push_back({static_cast<std::size_t>(giorno - primo), mese});
    }
    return primi;
}

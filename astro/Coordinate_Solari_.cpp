// SPDX-License-Identifier: GPL-3.0-or-later
#include "astro/Coordinate_Solari_.h"

#include "astro/Elementi_Solari.h"
#include "astro/Trigonometria.h"

#include <cmath>

Coordinate_Solari_::Coordinate_Solari_(double secoli)
{
    Calcola(secoli);
}

// Elements for T in Julian centuries from JD 2415020.0; any T is accepted, the
// polynomials are meant for a few centuries around 1900.
void Coordinate_Solari_::Calcola(double secoli)
{
    Secoli = secoli;
    LongitudineMedia = 0.0;
    AnomaliaMedia = 0.0;
    Eccentricita = 0.0;
    Obliquita = 0.0;
    Equazione = 0.0;
    Calcola_Longitudine_Media();
    Calcola_Anomalia_Media();
    Calcola_Eccentricita();
    Calcola_Obliquita();
    Calcola_Angoli();
    Calcola_Equazione();
}

// The sines and cosines of 2L, M, 4L and 2M depend on the instant alone: once
// per Calcola, whatever obliquity the equation is then taken with. The
// arguments are those the series always made; the functions give the same
// digits on every system.
void Coordinate_Solari_::Calcola_Angoli()
{
    const double l = Gradi_Radianti(LongitudineMedia);
    const double m = Gradi_Radianti(AnomaliaMedia);
    Seno2L = Trigonometria::Seno(2 * l);
    Coseno2L = Trigonometria::Coseno(2 * l);
    SenoM = Trigonometria::Seno(m);
    Seno4L = Trigonometria::Seno(4 * l);
    Seno2M = Trigonometria::Seno(2 * m);
}

void Coordinate_Solari_::Equazione_Con_Obliquita(double obliquita)
{
    Equazione = EquazioneDi(obliquita);
}

void Coordinate_Solari_::Equazione_Con_Eccentricita(double eccentricita)
{
    Equazione = EquazioneDi(Obliquita, eccentricita);
}

double Coordinate_Solari_::Equazione_Minuti() const
{
    return Elementi_Solari::Gradi_Minuti(Radianti_Gradi(Equazione));
}

double Coordinate_Solari_::Gradi_Radianti(double gradi)
{
    return Elementi_Solari::Gradi_Radianti(gradi);
}

double Coordinate_Solari_::Radianti_Gradi(double radianti)
{
    return Elementi_Solari::Radianti_Gradi(radianti);
}

double Coordinate_Solari_::Riduci_Angolo(double gradi)
{
    return Elementi_Solari::Riduci_Angolo(gradi);
}

void Coordinate_Solari_::Calcola_Longitudine_Media()
{
    LongitudineMedia = Elementi_Solari::Longitudine_Media(Secoli);
}

void Coordinate_Solari_::Calcola_Anomalia_Media()
{
    AnomaliaMedia = Elementi_Solari::Anomalia_Media(Secoli);
}

void Coordinate_Solari_::Calcola_Eccentricita()
{
    Eccentricita = Elementi_Solari::Eccentricita(Secoli);
}

void Coordinate_Solari_::Calcola_Obliquita()
{
    Obliquita = Elementi_Solari::Obliquita(Secoli);
}

void Coordinate_Solari_::Calcola_Equazione()
{
    Equazione = EquazioneDi(Obliquita);
}

// Equation of time in radians for the current L, M, e and the given obliquity
// (degrees).
double Coordinate_Solari_::EquazioneDi(double obliquita) const
{
    return EquazioneDi(obliquita, Eccentricita);
}

double Coordinate_Solari_::EquazioneDi(double obliquita, double eccentricita) const
{
    const double tangente = Trigonometria::Tangente(Elementi_Solari::Argomento_Tangente(obliquita));
    return Elementi_Solari::Equazione(Seno2L, Coseno2L, SenoM, Seno4L, Seno2M, eccentricita, tangente);
}

#include "astro/Coordinate_Solari_.h"

#include <cmath>

namespace {

// Eleven decimals, as the program has always used, both ways between degrees
// and radians; the tables the program reproduces depend on these digits.
constexpr double kPi = 3.14159265359;
constexpr double kGradiGiro = 360.0;
constexpr double kGradiOra = 15.0;
constexpr double kMinutiOra = 60.0;

} // namespace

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
// per Calcola, whatever obliquity the equation is then taken with. The calls
// and their arguments are those the series always made, so every digit stays.
void Coordinate_Solari_::Calcola_Angoli()
{
    const double l = Gradi_Radianti(LongitudineMedia);
    const double m = Gradi_Radianti(AnomaliaMedia);
    Seno2L = std::sin(2 * l);
    Coseno2L = std::cos(2 * l);
    SenoM = std::sin(m);
    Seno4L = std::sin(4 * l);
    Seno2M = std::sin(2 * m);
}

void Coordinate_Solari_::Equazione_Con_Obliquita(double obliquita)
{
    Equazione = EquazioneDi(obliquita);
}

// Radians to minutes of time: 1 degree is 4 minutes; whole hours are dropped,
// so a typed obliquity above about 51 degrees wraps on some days.
double Coordinate_Solari_::Equazione_Minuti() const
{
    const double gradi = Radianti_Gradi(Equazione);
    const double ore = gradi / kGradiOra;
    return (ore - std::trunc(ore)) * kMinutiOra;
}

// Degrees in, radians out; the angle is reduced first and pi x angle rounded
// before the division.
double Coordinate_Solari_::Gradi_Radianti(double gradi)
{
    const double ridotto = Riduci_Angolo(gradi);
    return kPi * ridotto / 180.0;
}

// Radians in, degrees out, reduced.
double Coordinate_Solari_::Radianti_Gradi(double radianti)
{
    return Riduci_Angolo(radianti / kPi * 180.0);
}

// Degrees in and out. Angles beyond +-360 lose their whole turns and keep their
// sign: above 360 they land in [0, 360), below -360 in (-360, 0]; from -360 to
// 360, both included, they pass unchanged.
double Coordinate_Solari_::Riduci_Angolo(double gradi)
{
    if (gradi > kGradiGiro || gradi < -kGradiGiro)
        return gradi - kGradiGiro * std::trunc(gradi / kGradiGiro);
    return gradi;
}

// Mean longitude of the Sun, degrees: L = 279.69668 + 36000.76892 T + 0.0003025 T^2.
void Coordinate_Solari_::Calcola_Longitudine_Media()
{
    const double t = Secoli;
    LongitudineMedia = (36000.76892 * t + 279.69668) + 0.0003025 * t * t;
    LongitudineMedia = Riduci_Angolo(LongitudineMedia);
}

// Mean anomaly of the Sun, degrees: M = 358.47583 + 35999.04975 T - 0.00015 T^2 - 0.0000033 T^3,
// each term subtracted from the stored partial sum.
void Coordinate_Solari_::Calcola_Anomalia_Media()
{
    const double t = Secoli;
    AnomaliaMedia = 35999.04975 * t + 358.47583;
    AnomaliaMedia = AnomaliaMedia - 0.00015 * t * t;
    AnomaliaMedia = AnomaliaMedia - 0.0000033 * t * t * t;
    AnomaliaMedia = Riduci_Angolo(AnomaliaMedia);
}

// Eccentricity of the Earth's orbit: e = 0.01675104 - 0.0000418 T - 0.000000126 T^2.
void Coordinate_Solari_::Calcola_Eccentricita()
{
    const double t = Secoli;
    Eccentricita = 0.01675104 - 0.0000418 * t;
    Eccentricita = Eccentricita - 0.000000126 * t * t;
}

// Mean obliquity of the ecliptic, degrees, not reduced:
// eps = 23.452294 - 0.0130125 T - 0.00000164 T^2 + 0.000000503 T^3.
void Coordinate_Solari_::Calcola_Obliquita()
{
    const double t = Secoli;
    Obliquita = 23.452294 - 0.0130125 * t;
    Obliquita = Obliquita - 0.00000164 * t * t;
    Obliquita = Obliquita + 0.000000503 * t * t * t;
}

void Coordinate_Solari_::Calcola_Equazione()
{
    Equazione = EquazioneDi(Obliquita);
}

// Equation of time in radians for the current L, M, e and the given obliquity
// (degrees):
//   ET = -(y sin 2L - 2e sin M + 4ey sin M cos 2L - y^2/2 sin 4L - 5/4 e^2 sin 2M)
// Each term is rounded on its own and the terms are added in this order.
double Coordinate_Solari_::EquazioneDi(double obliquita) const
{
    double y = std::tan(Gradi_Radianti(obliquita * 0.5));
    y = y * y;
    const double e = Eccentricita;

    const double t1 = Seno2L * y;
    const double t2 = SenoM * (-2 * e);
    const double t3 = Coseno2L * (SenoM * (4 * y * e));
    const double t4 = Seno4L * (-0.5 * y * y);
    const double t5 = Seno2M * (-1.25 * e * e);
    return ((((t1 + t2) + t3) + t4) + t5) * -1;
}

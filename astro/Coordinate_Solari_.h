// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Mean elements of the Sun for one instant (Newcomb's polynomials, 1900 epoch)
// and the equation of time, mean solar time minus apparent solar time, by the
// five-term series in y = tan^2(obliquity / 2), e, L and M.
class Coordinate_Solari_
{
public:
    // T: Julian centuries of 36525 days from Julian day 2415020.0.
    explicit Coordinate_Solari_(double secoli);

    // Recomputes every element and the equation of time for T.
    void Calcola(double secoli);

    // Equation of time for the current L, M and e with the given obliquity of
    // the ecliptic (degrees) in place of the computed one.
    void Equazione_Con_Obliquita(double obliquita);

    // Equation of time for the current L, M and obliquity of date with the
    // given eccentricity in place of the computed one. With 0 it is the part
    // of the equation the obliquity alone makes, as Equazione_Con_Obliquita(0)
    // gives the part of the eccentricity alone; the two add up to the whole
    // but for the cross term 4ye sin M cos 2L.
    void Equazione_Con_Eccentricita(double eccentricita);

    // The last equation of time in minutes of time, whole hours dropped: the
    // result lies strictly between -60 and 60 and keeps its sign.
    double Equazione_Minuti() const;

private:
    friend class Coordinate_Solari_Ispettore;

    static double Gradi_Radianti(double gradi);
    static double Radianti_Gradi(double radianti);
    static double Riduci_Angolo(double gradi);

    void Calcola_Longitudine_Media();
    void Calcola_Anomalia_Media();
    void Calcola_Eccentricita();
    void Calcola_Obliquita();
    void Calcola_Angoli();
    void Calcola_Equazione();
    double EquazioneDi(double obliquita) const;
    double EquazioneDi(double obliquita, double eccentricita) const;

    double Secoli = 0.0;
    double LongitudineMedia = 0.0;
    double AnomaliaMedia = 0.0;
    double Eccentricita = 0.0;
    double Obliquita = 0.0;
    double Equazione = 0.0;
    // sin 2L, cos 2L, sin M, sin 4L, sin 2M of the current instant.
    double Seno2L = 0.0;
    double Coseno2L = 0.0;
    double SenoM = 0.0;
    double Seno4L = 0.0;
    double Seno2M = 0.0;
};

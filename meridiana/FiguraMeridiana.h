// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meridiana/MeridianaMedia.h"

#include <QCoreApplication>

#include <string>
#include <vector>

// The noon mark as a figure to draw, in millimetres on the surface (x to the
// right, y up on a wall; x east, y north on the floor): for each clock reading
// its curve in pieces (a piece ends where the Sun leaves the surface or the
// clock changes between standard and summer time), the date marks, the
// meridian line and the box that holds them all.
struct FiguraMeridiana
{
    Q_DECLARE_TR_FUNCTIONS(FiguraMeridiana)

public:
    struct Punto
    {
        double x;
        double y;
    };
    // A short tick across the curve at a day, and its label when it has one
    // (the month's initial on the first day of the month).
    struct Segno
    {
        Punto da;
        Punto a;
        std::string etichetta;
        Punto posizioneEtichetta;
    };
    // A solstice or an equinox: the day of the year when the declination is
    // extreme or changes sign, marked by a small circle.
    struct Stagione
    {
        Punto centro;
        std::string nome; // "solstizio", "equinozio"
    };
    struct Curva
    {
        int minutiOrologio;
        std::vector<MeridianaMedia::Giorno> giorni; // every day, lit or not
        std::vector<std::vector<Punto>> tratti;
        std::vector<Segno> segni;
        std::vector<Stagione> stagioni;
    };

    MeridianaMedia::Luogo luogo;
    int anno = 0;
    bool annoMedio = false;
    std::vector<Curva> curve;
    Punto meridianaDa{0, 0};
    Punto meridianaA{0, 0};
    // The box of the curves and the meridian line, with a margin.
    Punto minimo{0, 0};
    Punto massimo{0, 0};

    // Every clock reading's curve for the year or its leap-cycle mean.
    static FiguraMeridiana Calcola(const MeridianaMedia::Luogo& luogo, int anno, bool annoMedio,
                                   const std::vector<int>& minutiOrologio);

    double Larghezza() const { return massimo.x - minimo.x; }
    double Altezza() const { return massimo.y - minimo.y; }
    // True when no clock reading lights the surface on any day.
    bool Vuota() const;

    // The colour of the curve of the c-th clock reading, 0xRRGGBB, the same
    // in every drawing (preview, SVG, PDF), round again after six.
    static unsigned ColoreCurva(std::size_t c);
};

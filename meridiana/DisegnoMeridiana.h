// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meridiana/FiguraMeridiana.h"

#include <QCoreApplication>
#include <QString>

#include <string>

// The noon mark written out: the table of its points, and the drawing to
// scale as SVG (sized in millimetres, its view box in millimetres) and as DXF
// (units millimetres; curves, meridian line, date marks, labels and seasons
// on layers of their own). The same figure gives the same files wherever
// they are written from, the tool or the window.
class DisegnoMeridiana
{
    Q_DECLARE_TR_FUNCTIONS(DisegnoMeridiana)

public:
    // "data,ora,x_mm,y_mm,declinazione_gradi,equazione_minuti", a row per lit
    // day and clock reading, curve after curve, each in date order; dates ISO
    // ("MM-GG" for the leap-cycle mean), numbers in the shortest form that
    // reads back to the same double.
    static std::string Csv(const FiguraMeridiana& figura);
    static std::string Svg(const FiguraMeridiana& figura);
    static std::string Dxf(const FiguraMeridiana& figura);

    // "12:00"
    static std::string Ora(int minutiOrologio);
    // The place, the surface, the year and the clock readings in a line, for
    // the first page and the dialog.
    static QString Intestazione(const FiguraMeridiana& figura);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QSharedPointer>

#include <functional>
#include <vector>

class GraficoPagina;
class QCPAxisTicker;

// A chart made fit for a projector or a handout, for as long as the object
// lives: a white page without the gradient, every text and line about 1.6
// times as large, and on a date axis that spans a year or less the months'
// names at their first days ("gen", "feb"). Everything is put back after.
class StilePresentazione
{
public:
    static constexpr double kScala = 1.6;

    explicit StilePresentazione(GraficoPagina& grafico);
    ~StilePresentazione();
    StilePresentazione(const StilePresentazione&) = delete;
    StilePresentazione& operator=(const StilePresentazione&) = delete;

private:
    GraficoPagina& grafico;
    // What puts each changed thing back, in reverse order.
    std::vector<std::function<void()>> ripristini;
};

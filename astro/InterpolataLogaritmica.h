// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

// A quantity known at a few decimal years (ascending), positive, interpolated
// in its logarithm between them and held level beyond the first and the last:
// the error bands and uncertainties, which grow by factors, not by steps.
template <std::size_t N>
double InterpolataLogaritmica(const std::array<std::pair<double, double>, N>& punti, double anno)
{
    if (anno <= punti.front().first)
        return punti.front().second;
    for (std::size_t k = 1; k < N; ++k)
        if (anno <= punti[k].first) {
            const auto [a0, b0] = punti[k - 1];
            const auto [a1, b1] = punti[k];
            const double t = (anno - a0) / (a1 - a0);
            return std::exp(std::log(b0) + t * (std::log(b1) - std::log(b0)));
        }
    return punti.back().second;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sine, cosine, tangent and arc sine of one angle, radians in and out, within
// 1 ulp: SLEEF's scalar functions, which compute with plain IEEE doubles the
// same digits on every system, where each system's own library (glibc's,
// mingw's) may differ from another's in the last bit. Any finite argument.
namespace Trigonometria {
double Seno(double radianti);
double Coseno(double radianti);
double Tangente(double radianti);
double ArcoSeno(double x);
} // namespace Trigonometria

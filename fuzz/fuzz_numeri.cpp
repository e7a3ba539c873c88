// SPDX-License-Identifier: GPL-3.0-or-later
// The decimal and whole-number conversions of what the user types, under
// Italian settings and the C locale.
#include "base/Numeri.h"
#include "fuzz/Verifica.h"

#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// A number read back from the shortest text that names it is the same number.
void VerificaDecimale(const QString& testo, const QLocale& locale)
{
    const auto valore = Numeri::Decimale(testo, locale);
    if (!valore)
        return;
    VERIFICA(std::isfinite(*valore));
    char cifre[64];
    const auto fine = std::to_chars(cifre, cifre + sizeof cifre, *valore);
    VERIFICA(fine.ec == std::errc());
    QString scritto = QString::fromLatin1(cifre, static_cast<int>(fine.ptr - cifre));
    scritto.replace(QLatin1Char('.'), locale.decimalPoint());
    const auto riletto = Numeri::Decimale(scritto, locale);
    VERIFICA(riletto.has_value());
    VERIFICA(*riletto == *valore);
    VERIFICA(std::signbit(*riletto) == std::signbit(*valore));
}

void VerificaIntero(const QString& testo)
{
    const auto valore = Numeri::Intero(testo);
    if (!valore)
        return;
    // Only an optional minus and digits are a whole number.
    for (int i = 0; i < testo.size(); ++i)
        VERIFICA((i == 0 && testo.at(i) == QLatin1Char('-')) ||
                 (testo.at(i) >= QLatin1Char('0') && testo.at(i) <= QLatin1Char('9')));
    const auto riletto = Numeri::Intero(QString::number(*valore));
    VERIFICA(riletto.has_value() && *riletto == *valore);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    VerificaDecimale(testo, QLocale(QLocale::Italian, QLocale::Italy));
    VerificaDecimale(testo, QLocale::c());
    VerificaIntero(testo);
    return 0;
}

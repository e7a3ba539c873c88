/*
 * Reads numbers out of typed text strictly: text that is not wholly a finite, representable number
 * gives nullopt, never a partial value.
 */
#include "platform/Numeri.h"

#include <cmath>

std::optional<double> Numeri::Decimale(const QString& testo, const QLocale& locale)
{
    QLocale conversione(locale);
    // In an Italian locale "1.234" is refused instead of being read as 1234.
    conversione.setNumberOptions(conversione.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valore = conversione.toDouble(testo, &ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

bool Numeri::NumeroAppenaIniziato(const QString& testo)
{
    return testo.isEmpty() || testo == QLatin1String("-") || testo == QLatin1String("+");
}

std::optional<int> Numeri::Intero(const QString& testo)
{
    const int inizio = testo.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (testo.size() == inizio)
        return std::nullopt;
    for (int i = inizio; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int valore = testo.toInt(&ok, 10);
    // With the digits checked, only overflow fails: "2147483648" is refused, "-2147483648" is
    // read.
    if (!ok)
        return std::nullopt;
    return valore;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Numeri.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// A decimal number in the locale's format that Qt refused as out of range:
// its parts, for telling an underflow from an overflow.
struct ParteDecimale
{
    bool negativo = false;
    std::string intera;      // digits before the decimal separator
    std::string frazione;    // digits after it
    long long esponente = 0; // power of ten written after the exponent mark
};

// The exponent grows no further: beyond it every value is zero or no number.
constexpr long long kEsponenteMassimo = 1000000;

std::optional<ParteDecimale> Scomponi(const QString& testo, const QLocale& locale)
{
    const QString t = testo.trimmed();
    ParteDecimale parti;
    qsizetype i = 0;
    const auto segue = [&](const QString& simbolo) {
        if (simbolo.isEmpty() || !t.mid(i).startsWith(simbolo))
            return false;
        i += simbolo.size();
        return true;
    };
    const auto cifre = [&](std::string& dove) {
        while (i < t.size() && t.at(i) >= QLatin1Char('0') && t.at(i) <= QLatin1Char('9'))
            dove += static_cast<char>(t.at(i++).unicode());
    };
    if (segue(locale.negativeSign()))
        parti.negativo = true;
    else
        segue(locale.positiveSign());
    cifre(parti.intera);
    if (segue(locale.decimalPoint()))
        cifre(parti.frazione);
    if (parti.intera.empty() && parti.frazione.empty())
        return std::nullopt;
    if (i < t.size() && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        ++i;
        bool esponenteNegativo = false;
        if (segue(locale.negativeSign()))
            esponenteNegativo = true;
        else
            segue(locale.positiveSign());
        std::string esponente;
        cifre(esponente);
        if (esponente.empty())
            return std::nullopt;
        for (const char c : esponente)
            parti.esponente = std::min(kEsponenteMassimo, parti.esponente * 10 + (c - '0'));
        if (esponenteNegativo)
            parti.esponente = -parti.esponente;
    }
    if (i != t.size())
        return std::nullopt;
    return parti;
}

// The nearest double to a number too small for Qt's conversion: a subnormal or
// a signed zero. Nothing when the number is too large instead.
std::optional<double> Sottoflusso(const ParteDecimale& parti)
{
    const std::string cifre = parti.intera + parti.frazione;
    const std::size_t primaSignificativa = cifre.find_first_not_of('0');
    const double zero = parti.negativo ? -0.0 : 0.0;
    if (primaSignificativa == std::string::npos)
        return zero;
    // The power of ten of the first significant digit.
    const long long grandezza =
        static_cast<long long>(parti.intera.size()) - static_cast<long long>(primaSignificativa) - 1 + parti.esponente;
    if (grandezza >= 0)
        return std::nullopt;
    const std::string c = (parti.negativo ? "-0." : "0.") + cifre.substr(primaSignificativa) + "e" +
                          std::to_string(std::max(-kEsponenteMassimo, grandezza + 1));
    double valore = 0.0;
    const auto esito = std::from_chars(c.data(), c.data() + c.size(), valore);
    if (esito.ec == std::errc::result_out_of_range)
        return zero;
    if (esito.ec != std::errc() || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

} // namespace

std::optional<double> Numeri::Decimale(const QString& testo, const QLocale& locale)
{
    QLocale conversione(locale);
    conversione.setNumberOptions(conversione.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double valore = conversione.toDouble(testo, &ok);
    if (ok)
        return std::isfinite(valore) ? std::optional<double>(valore) : std::nullopt;
    // Qt refuses a number below the smallest subnormal as it refuses an
    // overflow; the first is a number all the same.
    const auto parti = Scomponi(testo, locale);
    if (!parti)
        return std::nullopt;
    return Sottoflusso(*parti);
}

std::optional<double> Numeri::DecimalePuntoOVirgola(const QString& testo)
{
    QString normalizzato = testo.trimmed();
    normalizzato.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimale(normalizzato, QLocale::c());
}

std::optional<double> Numeri::DecimalePuntoOVirgolaEntro(const QString& testo, double minimo, double massimo)
{
    const auto valore = DecimalePuntoOVirgola(testo);
    if (!valore || *valore < minimo || *valore > massimo)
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
    if (!ok)
        return std::nullopt;
    return valore;
}

std::string Numeri::Breve(double valore)
{
    char testo[32];
    return std::string(testo, std::to_chars(testo, testo + sizeof testo, valore).ptr);
}

QString Numeri::Regionale(double valore)
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale.toString(valore, 'f', QLocale::FloatingPointShortest);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/Calendario.h"

#include <cmath>

namespace {

// Day value of 1970-01-01, the origin of the civil-day arithmetic below.
constexpr long long kGiorno1970 = 25569;
// Day value of QDate's Julian day number 0 (-4713-11-24 Gregorian).
constexpr long long kGiornoGiulianoZero = 2415019;

long long GiornoIntero(TDateTime data)
{
    return static_cast<long long>(std::floor(data));
}

} // namespace

// Proleptic Gregorian date from a day count; H. Hinnant's civil_from_days, in
// whole 400-year eras so that it holds on both sides of year 0.
DataCivile Calendario::Decodifica(TDateTime data)
{
    const long long z = GiornoIntero(data) - kGiorno1970 + 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long giornoEra = z - era * 146097;
    const long long annoEra = (giornoEra - giornoEra / 1460 + giornoEra / 36524 - giornoEra / 146096) / 365;
    const long long giornoAnno = giornoEra - (365 * annoEra + annoEra / 4 - annoEra / 100);
    const long long mp = (5 * giornoAnno + 2) / 153;
    const int giorno = static_cast<int>(giornoAnno - (153 * mp + 2) / 5 + 1);
    const int mese = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long anno = annoEra + era * 400 + (mese <= 2 ? 1 : 0);
    return {static_cast<int>(anno), mese, giorno};
}

// Julian-calendar date from the Julian day number (Richards' algorithm); holds
// for every day from Julian day number 0 on, which covers years 1 to 9999.
DataCivile Calendario::DecodificaGiuliana(TDateTime data)
{
    const long long c = GiornoIntero(data) + kGiornoGiulianoZero + 32082;
    const long long d = (4 * c + 3) / 1461;
    const long long e = c - 1461 * d / 4;
    const long long m = (5 * e + 2) / 153;
    const int giorno = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    const int mese = static_cast<int>(m + 3 - 12 * (m / 10));
    const int anno = static_cast<int>(d - 4800 + m / 10);
    return {anno, mese, giorno};
}

bool Calendario::Codifica(int anno, int mese, int giorno, TDateTime& data)
{
    if (anno < 1 || anno > 9999)
        return false;
    const QDate qdata(anno, mese, giorno);
    if (!qdata.isValid())
        return false;
    data = DaQDate(qdata);
    return true;
}

TDateTime Calendario::Oggi()
{
    return DaQDate(QDate::currentDate());
}

QDate Calendario::AQDate(TDateTime data)
{
    return QDate::fromJulianDay(GiornoIntero(data) + kGiornoGiulianoZero);
}

TDateTime Calendario::DaQDate(const QDate& data)
{
    return static_cast<TDateTime>(data.toJulianDay() - kGiornoGiulianoZero);
}

QString Calendario::Formatta(TDateTime data, const QLocale& locale)
{
    return FormattaCon(data, locale, "yyyy");
}

QString Calendario::FormattaAnnoBreve(TDateTime data, const QLocale& locale)
{
    return FormattaCon(data, locale, "yy");
}

QString Calendario::FormattaCon(TDateTime data, const QLocale& locale, const char* anno)
{
    // In the locale's own digits, as its numbers are (Persian digits under fa_IR).
    const QString schema = QStringLiteral("dd%1MM%1%2").arg(SeparatoreData(locale), QLatin1String(anno));
    return locale.toString(AQDate(data), schema);
}

// The first character of the locale's short date format that is no letter of a
// field nor a direction mark, as "/" in "dd/MM/yy" or "." in "dd.MM.yy". A format whose fields are
// parted by blanks alone (the C locale's "d MMM yyyy") gives "/": a date read
// "17 12 2026" looks like three numbers, not a date.
QChar Calendario::SeparatoreData(const QLocale& locale)
{
    const QString formato = locale.dateFormat(QLocale::ShortFormat);
    // The direction marks of right-to-left formats (ar_EG's "d\u200F/M\u200F/yyyy")
    // are no separator: the "/" after them is.
    for (const QChar c : formato) {
        if (!c.isLetter() && c != QLatin1Char('\'') && !c.isSpace() && c.category() != QChar::Other_Format)
            return c;
    }
    return QLatin1Char('/');
}

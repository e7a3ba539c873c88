// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

struct DataCivile
{
    int anno;
    int mese;
    int giorno;
};

// Conversions between the program's date values and calendar dates.
// Day values run from 0001-01-01 (kPrimoGiorno) to 9999-12-31 (kUltimoGiorno);
// the calendar is the proleptic Gregorian one unless a name says otherwise.
class Calendario
{
public:
    static constexpr TDateTime kPrimoGiorno = -693593.0;
    static constexpr TDateTime kUltimoGiorno = 2958465.0;
    // 1582-10-15, the first day of the Gregorian calendar.
    static constexpr TDateTime kRiformaGregoriana = -115858.0;

    // Year, month and day of the whole day holding the value.
    static DataCivile Decodifica(TDateTime data);
    // The same day in the Julian calendar.
    static DataCivile DecodificaGiuliana(TDateTime data);
    // The date of a Gregorian year, month and day; false (and nothing written)
    // unless the year is 1 to 9999 and the day exists in that month.
    static bool Codifica(int anno, int mese, int giorno, TDateTime& data);

    static TDateTime Oggi();
    static QDate AQDate(TDateTime data);
    static TDateTime DaQDate(const QDate& data);

    // "dd/mm/yyyy", the slash being the locale's date separator.
    static QString Formatta(TDateTime data, const QLocale& locale = QLocale());
    // "dd/mm/yy", as the chart's date labels.
    static QString FormattaAnnoBreve(TDateTime data, const QLocale& locale = QLocale());
    static QChar SeparatoreData(const QLocale& locale);

private:
    static QString FormattaCon(TDateTime data, const QLocale& locale, const char* anno);
};

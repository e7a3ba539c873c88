// SPDX-License-Identifier: GPL-3.0-or-later
#include "grafico/TickerDate.h"

#include "base/Calendario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The labels of the date axis for a row of ticks, under Italian settings.
TEST(TickerDate, TwoDigitYearsOnlyWhereNobodyMistakesTheCentury)
{
    const struct
    {
        std::vector<QDate> tacche;
        std::vector<const char*> etichette;
    } casi[] = {
        {{QDate(2026, 1, 1), QDate(2026, 3, 1)}, {"01/01/26", "01/03/26"}},
        {{QDate(1999, 11, 1), QDate(2000, 1, 1)}, {"01/11/99", "01/01/00"}},
        {{QDate(1950, 1, 1), QDate(2049, 12, 1)}, {"01/01/50", "01/12/49"}},
        // Zoomed on the 1580s: "01/01/90" would read 1990.
        {{QDate(1590, 1, 1), QDate(1590, 3, 1)}, {"01/01/1590", "01/03/1590"}},
        {{QDate(1949, 11, 1), QDate(1950, 1, 1)}, {"01/11/1949", "01/01/1950"}},
        {{QDate(2049, 12, 1), QDate(2050, 1, 1)}, {"01/12/2049", "01/01/2050"}},
        {{QDate(9974, 1, 1), QDate(9974, 7, 1)}, {"01/01/9974", "01/07/9974"}},
        // Every tick a 1 January: the years alone.
        {{QDate(1585, 1, 1), QDate(1590, 1, 1)}, {"1585", "1590"}},
        {{QDate(1901, 1, 1), QDate(1950, 1, 1), QDate(2000, 1, 1)}, {"1901", "1950", "2000"}},
        {{QDate(1, 1, 1), QDate(5000, 1, 1), QDate(9999, 1, 1)}, {"0001", "5000", "9999"}},
    };
    const QLocale italia(QLocale::Italian, QLocale::Italy);
    for (const auto& c : casi) {
        QVector<double> tacche;
        for (const QDate& data : c.tacche)
            tacche.append(Calendario::DaQDate(data));
        SCOPED_TRACE(c.tacche.front().toString(Qt::ISODate).toStdString());
        const QVector<QString> etichette = TickerDate::Etichette(tacche, italia);
        ASSERT_EQ(etichette.size(), static_cast<int>(c.etichette.size()));
        for (int i = 0; i < etichette.size(); ++i)
            EXPECT_EQ(etichette[i].toStdString(), c.etichette[i]);
    }
}

} // namespace

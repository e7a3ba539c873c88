// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

class QAbstractItemModel;

// A table as text separated by tabs, one line a row, each line ended by a
// newline, the headers first: what a spreadsheet takes from the clipboard.
class TestoTabella
{
public:
    // The columns' headers and the cells as shown. With the rows' headers,
    // each row opens with its header, under the corner's text.
    static QString Da(const QAbstractItemModel& modello, const std::optional<QString>& angolo = std::nullopt);
};

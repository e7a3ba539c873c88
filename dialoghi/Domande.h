// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

#include <optional>
#include <vector>

class QWidget;

// The window's short questions, each one line typed in a box.
class Domande
{
    Q_DECLARE_TR_FUNCTIONS(Domande)

public:
    // A year from 1 to 9999, starting from attuale; nothing when cancelled.
    static std::optional<int> Anno(QWidget* genitore, int attuale);
    // One to eight years to compare, starting from the list attuali; a list
    // that is none is refused in an error box and gives nothing, as a cancel does.
    static std::optional<std::vector<int>> Anni(QWidget* genitore, const std::vector<int>& attuali);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TOrvanaForm.h"

// Reads and sets the main window's interval, which the user sets through the
// calendar dialogs, for tests and benchmarks that need a given one.
class TOrvanaFormIspettore
{
public:
    static void Intervallo(TOrvanaForm& f, TDateTime inizio, TDateTime fine)
    {
        f.DataInizio = inizio;
        f.DataFine = fine;
    }
    static TDateTime Inizio(const TOrvanaForm& f) { return f.DataInizio; }
    static TDateTime Fine(const TOrvanaForm& f) { return f.DataFine; }
};

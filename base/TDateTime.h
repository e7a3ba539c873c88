// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A date value: days since 1899-12-30, the fraction being the time of day.
// The program's dates are whole days.
using TDateTime = double;

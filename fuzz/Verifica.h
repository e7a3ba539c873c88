// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>

// An invariant of a harness: when it does not hold, the input is a finding.
#define VERIFICA(condizione)                                                                                           \
    do {                                                                                                               \
        if (!(condizione)) {                                                                                           \
            std::fprintf(stderr, "%s:%d: invariante violata: %s\n", __FILE__, __LINE__, #condizione);                  \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

// Series of millions of points fill hundreds of megabytes at once; backed by
// huge pages they take a few hundred page faults instead of tens of thousands.
class PagineGrandi
{
public:
    // Advises the kernel to back [inizio, inizio + byte) with huge pages. A hint
    // only: where it is refused nothing changes.
    static void Chiedi(void* inizio, std::size_t byte);
};

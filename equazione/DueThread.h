// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>

// Work over a range of items split in two halves, the second on a thread of
// its own, where the machine has more than one core.
class DueThread
{
public:
    // Calls lavoro(0, meta) on this thread and lavoro(meta, quanti) on a
    // second one when there are at least minimo items and more than one core;
    // otherwise, or when no thread is to be had, lavoro(0, quanti) here alone.
    // The two calls may share nothing but what they only read. Returns once
    // both have ended; an exception of either (the first half's when both
    // throw) is then thrown again here.
    static void Dividi(std::size_t quanti, std::size_t minimo,
                       const std::function<void(std::size_t da, std::size_t a)>& lavoro);
};

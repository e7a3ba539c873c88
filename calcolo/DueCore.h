#pragma once

#include <cstddef>
#include <functional>

// Work over a range of items shared between the machine's two cores.
class DueCore
{
public:
    // Calls lavoro(0, meta) on this thread and lavoro(meta, quanti) on another
    // when the machine has two cores and there are at least minimo items;
    // otherwise, or when no thread is to be had, lavoro(0, quanti) here alone.
    // The two calls may share nothing but what they only read.
    static void Dividi(std::size_t quanti, std::size_t minimo,
                       const std::function<void(std::size_t da, std::size_t a)>& lavoro);
};

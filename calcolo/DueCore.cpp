/*
 * Splits a range in half, runs the upper half on a second thread and joins it before returning, so
 * what lavoro captured by reference outlives the work.
 */
#include "calcolo/DueCore.h"

#include <system_error>
#include <thread>

void DueCore::Dividi(std::size_t quanti, std::size_t minimo,
                     const std::function<void(std::size_t da, std::size_t a)>& lavoro)
{
    static const bool dueCore = std::thread::hardware_concurrency() >= 2;
    if (!dueCore || quanti < minimo) {
        lavoro(0, quanti);
        return;
    }
    const std::size_t meta = quanti / 2;
    std::thread secondo;
    try {
        secondo = std::thread(lavoro, meta, quanti);
    } catch (const std::system_error&) {
        // No thread has started here, so nothing is computed twice.
        lavoro(0, quanti);
        return;
    }
    lavoro(0, meta);
    secondo.join();
}

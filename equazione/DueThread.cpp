// SPDX-License-Identifier: GPL-3.0-or-later
#include "equazione/DueThread.h"

#include <exception>
#include <system_error>
#include <thread>

// Halves a range and runs both parts at once, holding each part's exception until the join so that
// neither leaves while the other still works.
void DueThread::Dividi(std::size_t quanti, std::size_t minimo,
                       const std::function<void(std::size_t da, std::size_t a)>& lavoro)
{
    static const bool piuCore = std::thread::hardware_concurrency() >= 2;
    if (!piuCore || quanti < minimo) {
        lavoro(0, quanti);
        return;
    }
    const std::size_t meta = quanti / 2;
    std::exception_ptr erroreSecondo;
    std::thread secondo;
    try {
        secondo = std::thread([&] {
            try {
                lavoro(meta, quanti);
            } catch (...) {
                // An exception leaving a thread's function would end the program, so it is carried
                // across to the caller.
                erroreSecondo = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        // The thread never started, so no item has been worked on and the whole range runs here.
        lavoro(0, quanti);
        return;
    }
    // The second thread reads what this frame holds: it is joined before any
    // exception leaves.
    std::exception_ptr errorePrimo;
    try {
        lavoro(0, meta);
    } catch (...) {
        errorePrimo = std::current_exception();
    }
    secondo.join();
    if (errorePrimo)
        std::rethrow_exception(errorePrimo);
    if (erroreSecondo)
        std::rethrow_exception(erroreSecondo);
}

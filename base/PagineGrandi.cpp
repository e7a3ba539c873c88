// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/PagineGrandi.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace {

constexpr std::size_t kPaginaGrande = 2u << 20;

} // namespace

// Transparent huge pages are Linux's: elsewhere the hint is none.
void PagineGrandi::Chiedi([[maybe_unused]] void* inizio, [[maybe_unused]] std::size_t byte)
{
#ifdef __linux__
    if (byte < kPaginaGrande)
        return;
    // Only whole pages inside the block may be advised.
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto primo = (reinterpret_cast<std::uintptr_t>(inizio) + pagina - 1) & ~(pagina - 1);
    const auto fine = (reinterpret_cast<std::uintptr_t>(inizio) + byte) & ~(pagina - 1);
    if (fine > primo)
        madvise(reinterpret_cast<void*>(primo), fine - primo, MADV_HUGEPAGE);
#endif
}

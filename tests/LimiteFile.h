// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, no file of this process may grow beyond the given size: a
// write past it fails (EFBIG) as on a disk that fills up half-way. The signal
// such a write raises is ignored meanwhile, so the write merely fails.
class LimiteFile
{
public:
    explicit LimiteFile(rlim_t byte)
    {
        getrlimit(RLIMIT_FSIZE, &prima);
        segnalePrima = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = prima;
        limite.rlim_cur = byte;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteFile()
    {
        setrlimit(RLIMIT_FSIZE, &prima);
        std::signal(SIGXFSZ, segnalePrima);
    }
    LimiteFile(const LimiteFile&) = delete;
    LimiteFile& operator=(const LimiteFile&) = delete;

private:
    rlimit prima{};
    void (*segnalePrima)(int) = nullptr;
};

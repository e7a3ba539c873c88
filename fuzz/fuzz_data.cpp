// SPDX-License-Identifier: GPL-3.0-or-later
// The table tool's reading of a date: only AAAA-MM-GG of a day that exists.
#include "base/Calendario.h"
#include "fuzz/Verifica.h"
#include "strumenti/OpzioniRiga.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    const QString testo = QString::fromUtf8(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const auto data = OpzioniRiga::Data(testo);
    if (!data)
        return 0;
    VERIFICA(*data >= Calendario::kPrimoGiorno && *data <= Calendario::kUltimoGiorno);
    // The day written back is the text read: nothing else was accepted.
    VERIFICA(Calendario::AQDate(*data).toString(QStringLiteral("yyyy-MM-dd")) == testo);
    return 0;
}

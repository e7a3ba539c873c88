// SPDX-License-Identifier: GPL-3.0-or-later
// The store's sections that the save-as service and the sundial's dialogs read
// ("Esporta", "Meridiana", "MeridianaMedia"): a store file made from the
// input, then the folder proposed for saving and the dialogs opened on it,
// offscreen.
#include "dialoghi/TMeridianaDlg.h"
#include "dialoghi/TMeridianaMediaDlg.h"
#include "fuzz/Verifica.h"
#include "interfaccia/SalvataggioFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

QTemporaryDir* cartella = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication applicazione(*argc, *argv);
    cartella = new QTemporaryDir();
    qputenv("XDG_CONFIG_HOME", cartella->path().toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione)
{
    {
        QFile file(cartella->filePath(QStringLiteral("EquazioneTempo.ini")));
        VERIFICA(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(dati), static_cast<qint64>(dimensione));
    }
    // The folder proposed is one that exists.
    VERIFICA(QFileInfo(SalvataggioFile::Cartella()).isDir());

    // The dialog opens on whatever was stored: a plaque when the place is one,
    // else an empty plaque with its buttons off.
    TMeridianaDlg dialogo(nullptr, 2003);
    VERIFICA(dialogo.SpinEdit1->value() == 2003);
    const bool piena = dialogo.Tabella1->item(0, 0) != nullptr;
    VERIFICA(dialogo.BitBtn3->isEnabled() == piena);
    if (piena)
        for (int mese = 0; mese < 12; ++mese)
            for (int colonna = 0; colonna < dialogo.Tabella1->columnCount(); ++colonna)
                VERIFICA(dialogo.Tabella1->item(mese, colonna) &&
                         !dialogo.Tabella1->item(mese, colonna)->text().isEmpty());

    // The noon mark's dialog: its buttons on exactly when there is a figure
    // the Sun lights, and then the figure of a place within the ranges.
    TMeridianaMediaDlg media(nullptr, 2003);
    const auto& figura = media.Figura();
    VERIFICA(media.BitBtn2->isEnabled() == (figura && !figura->Vuota()));
    VERIFICA(figura.has_value() || !media.Label7->text().isEmpty());
    if (figura) {
        VERIFICA(std::fabs(figura->luogo.latitudine) <= MeridianaMedia::kLatitudineMassima);
        VERIFICA(figura->luogo.altezza >= MeridianaMedia::kAltezzaMinima &&
                 figura->luogo.altezza <= MeridianaMedia::kAltezzaMassima);
        VERIFICA(!figura->curve.empty());
    }
    return 0;
}

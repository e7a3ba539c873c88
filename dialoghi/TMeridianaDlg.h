// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meridiana/CorrezioneMeridiana.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The plaque beside a sundial: for the dial's longitude, its time zone's
// meridian and a year, the minutes to add to the sundial's time to read the
// clock, on the 1st, 6th, 11th, 16th, 21st and 26th of every month, updated as
// the user types. The choices are kept in the per-user store ("Meridiana").
class TMeridianaDlg : public QDialog
{
    Q_OBJECT

public:
    TMeridianaDlg(QWidget* AOwner, int anno);

    QLineEdit* Edit1;     // longitude
    QLineEdit* Edit2;     // meridian
    QCheckBox* CheckBox1; // summer time
    QSpinBox* SpinEdit1;  // year
    QCheckBox* CheckBox2; // the leap cycle's mean year
    QLineEdit* Edit3;     // the place's name, for the heading
    QTableWidget* Tabella1;
    QLabel* Label5;       // why the table is empty
    QPushButton* BitBtn1; // "Copia"
    QPushButton* BitBtn2; // "Stampa..."
    QPushButton* BitBtn3; // "Salva PDF..."
    QPushButton* BitBtn4; // "Chiudi"

    // The place as typed, or nothing (and the reason in Label5).
    std::optional<CorrezioneMeridiana::Luogo> Luogo();
    // The plaque on one portrait page: heading, table, and how to use it.
    void DisegnaTarga(QPagedPaintDevice& pagina);
    QString TestoTabella() const;

private:
    void Aggiorna();
    void Ricorda();
    void Stampa();
    void SalvaPdf();
    QString Intestazione() const;

    std::optional<CorrezioneMeridiana::Luogo> luogo;
};

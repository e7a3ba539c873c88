// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meridiana/FiguraMeridiana.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

// The mean-time noon mark of a place: its inputs, the figure drawn to scale as
// the user types (meridian line, date marks, scale bar), and the figure out
// of the program: printed at 1:1 on A4 sheets, saved as PDF, SVG or DXF, its
// table copied. The choices are kept in the per-user store
// ("MeridianaMedia"); longitude and meridian start from the sundial's
// correction when nothing is kept yet.
class TMeridianaMediaDlg : public QDialog
{
    Q_OBJECT

public:
    TMeridianaMediaDlg(QWidget* AOwner, int anno);

    QLineEdit* Edit1;           // latitude
    QLineEdit* Edit2;           // longitude
    QLineEdit* Edit3;           // the zone's meridian
    QLineEdit* Edit4;           // the gnomon's height, mm
    QRadioButton* RadioButton1; // "Pavimento"
    QRadioButton* RadioButton2; // "Parete"
    QLineEdit* Edit5;           // the wall's declination
    QSpinBox* SpinEdit1;        // year
    QCheckBox* CheckBox1;       // "Anno medio (ciclo bisestile)"
    QLineEdit* Edit6;           // clock readings
    QCheckBox* CheckBox2;       // "Ora legale (regola europea)"
    QWidget* Vista1;            // the figure
    QLabel* Label7;             // why there is no figure
    QPushButton* BitBtn1;       // "Stampa in scala 1:1..."
    QPushButton* BitBtn2;       // "Salva PDF..."
    QPushButton* BitBtn3;       // "Salva SVG..."
    QPushButton* BitBtn4;       // "Salva DXF..."
    QPushButton* BitBtn5;       // "Copia tabella"
    QPushButton* BitBtn6;       // "Chiudi"

    // The figure of the values typed, or nothing (and the reason in Label7).
    const std::optional<FiguraMeridiana>& Figura() const { return figura; }

protected:
    void done(int risultato) override;

private:
    void Aggiorna();
    std::optional<MeridianaMedia::Luogo> Luogo();
    void Ricorda();
    void Stampa();
    void Salva(const QString& titolo, const QString& filtro, const QString& estensione);

    std::optional<FiguraMeridiana> figura;
};

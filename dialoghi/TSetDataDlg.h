// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/TDateTime.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

// A date entered as a day from a list, an Italian month name and a typed year.
class TSetDataDlg : public QDialog
{
    Q_OBJECT

public:
    static const QString kTitoloErrore;

    TSetDataDlg(QWidget* AOwner, TDateTime data);

    // The dialog's date: the one it was created with, until an OK with a valid entry.
    TDateTime Data_Selezionata;

    QFrame* Bevel1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QLineEdit* Edit1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;

    void FormShow();
    void ComboBox2Change();
    void Edit1Change();
    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void VisualizzaVoci();
    void Imposta_Giorni_Mese(int mese, int anno);
    void Visualizza_Giorno();
    void RipristinaGiorno(int giorno);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCalendarWidget;
class QFrame;
class QPushButton;

// A day picked on a month calendar; "Vai a ... " types in a far day.
class TDataDlg : public QDialog
{
    Q_OBJECT

public:
    static const QString kTitoloErrore;

    explicit TDataDlg(QWidget* AOwner = nullptr);
    ~TDataDlg() override;

    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn3;
    QFrame* Bevel1;
    QFrame* Bevel2;
    // Accepts every day from 0001-01-01 to 9999-12-31.
    QCalendarWidget* MonthCalendar1;

    void FormShow();
    void BitBtn3Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void VisualizzaVoci();
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

// What the program computes, its formula, how to use it and who wrote it.
class TInfoDlg : public QDialog
{
    Q_OBJECT

public:
    // In the program's language, one line of the dialog per line.
    static QString Testo();
    // What follows it: the chart's teaching views, the parts of the formula,
    // the precise curve and its time scales.
    static QString TestoAggiunte();

    explicit TInfoDlg(QWidget* AOwner = nullptr);

    QTextEdit* RichEdit1;
    QPushButton* BitBtn1;

protected:
    void showEvent(QShowEvent* evento) override;
};

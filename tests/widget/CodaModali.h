// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

// What a test saw of one modal window.
struct ModaleVista
{
    QString classe;
    QString titolo;
    QString testo;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QStringList pulsanti;
};

// Answers the modal windows a test action opens, one step per new modal, from a
// polling timer, so that the action's own exec() can run. Each step gets the
// modal and acts on it (usually by clicking a button); what every modal showed
// is recorded for the test to check after the action has returned.
class CodaModali : public QObject
{
public:
    using Passo = std::function<void(QWidget*)>;

    CodaModali()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, this, [this] { Controlla(); });
        timer.start();
    }

    void Aggiungi(Passo passo) { passi.push_back(std::move(passo)); }

    // Presses the button with the given text of the next modal.
    void Premi(const QString& testoPulsante)
    {
        Aggiungi([testoPulsante](QWidget* modale) { PremiIn(modale, testoPulsante); });
    }

    static void PremiIn(QWidget* modale, const QString& testoPulsante)
    {
        for (QAbstractButton* pulsante : modale->findChildren<QAbstractButton*>()) {
            if (pulsante->text().remove(QLatin1Char('&')) == testoPulsante && pulsante->isVisible()) {
                QMetaObject::invokeMethod(pulsante, "click", Qt::QueuedConnection);
                return;
            }
        }
        if (auto* dialogo = qobject_cast<QDialog*>(modale))
            QMetaObject::invokeMethod(dialogo, "reject", Qt::QueuedConnection);
    }

    // Runs the step once the modal on top is of the given class again, as a
    // dialog is when the one it opened has closed and been deleted; gives up
    // after five seconds.
    static void QuandoTorna(const char* classe, Passo passo)
    {
        auto* attesa = new QTimer;
        attesa->setInterval(5);
        auto tentativi = std::make_shared<int>(1000);
        QObject::connect(attesa, &QTimer::timeout, [attesa, classe, passo, tentativi] {
            QWidget* modale = QApplication::activeModalWidget();
            // Back means on top with the dialog it opened already gone, so
            // that the handler which opened it has finished.
            const bool tornato = modale && modale->isVisible() &&
                                 modale->metaObject()->className() == QByteArray(classe) &&
                                 modale->findChildren<QDialog*>().isEmpty();
            if (!tornato && --*tentativi > 0)
                return;
            attesa->stop();
            attesa->deleteLater();
            if (tornato)
                passo(modale);
        });
        attesa->start();
    }

    const std::vector<ModaleVista>& Viste() const { return viste; }
    bool Esauriti() const { return passi.empty(); }

    // Closes whatever modal is still open; for cleanup().
    static void ChiudiRimasti()
    {
        for (int i = 0; i < 10; ++i) {
            QWidget* modale = QApplication::activeModalWidget();
            if (!modale)
                return;
            if (auto* dialogo = qobject_cast<QDialog*>(modale))
                dialogo->reject();
            else
                modale->close();
            QApplication::processEvents();
        }
    }

private:
    void Controlla()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible())
            return;
        for (const auto& visto : gestiti)
            if (visto == modale)
                return;
        gestiti.emplace_back(modale);
        ModaleVista vista;
        vista.classe = QString::fromLatin1(modale->metaObject()->className());
        vista.titolo = modale->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modale)) {
            vista.testo = box->text();
            vista.icona = box->icon();
            for (QAbstractButton* pulsante : box->buttons())
                vista.pulsanti << pulsante->text().remove(QLatin1Char('&'));
        }
        viste.push_back(vista);
        if (passi.empty()) {
            // Nobody expected it: answer it so the test does not hang.
            PremiIn(modale, QStringLiteral("OK"));
            return;
        }
        Passo passo = std::move(passi.front());
        passi.erase(passi.begin());
        QPointer<QWidget> bersaglio(modale);
        QTimer::singleShot(0, modale, [passo, bersaglio] {
            if (bersaglio)
                passo(bersaglio);
        });
    }

    QTimer timer;
    std::vector<Passo> passi;
    std::vector<QPointer<QWidget>> gestiti;
    std::vector<ModaleVista> viste;
};

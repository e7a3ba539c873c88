// SPDX-License-Identifier: GPL-3.0-or-later
#include "interfaccia/ArchivioUtente.h"

#include "base/Numeri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

const QString ArchivioUtente::kNome = QStringLiteral("EquazioneTempo.ini");

QString ArchivioUtente::Cartella()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

ArchivioUtente::ArchivioUtente(const QString& nome) : percorso(Cartella() + QLatin1Char('/') + nome)
{
    // A named pipe or a device in the store's place would block the reading
    // (or never end it): such a store can be neither read nor written.
    struct stat stato = {};
    const QByteArray percorsoLocale = QFile::encodeName(percorso);
    if (::stat(percorsoLocale.constData(), &stato) == 0 && !S_ISREG(stato.st_mode))
        throw ErroreArchivio("the store is not a regular file");
    if (!QFileInfo::exists(percorso)) {
        if (!QDir().mkpath(Cartella()))
            throw ErroreArchivio("cannot create the configuration folder");
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
            throw ErroreArchivio("cannot create the store");
    }
    impostazioni = std::make_unique<QSettings>(percorso, QSettings::IniFormat);
    Verifica("open");
}

ArchivioUtente::~ArchivioUtente() = default;

void ArchivioUtente::ScriviIntero(const QString& sezione, const QString& voce, int valore)
{
    impostazioni->setValue(sezione + QLatin1Char('/') + voce, QString::number(valore));
    impostazioni->sync();
    Verifica("write");
}

int ArchivioUtente::LeggiIntero(const QString& sezione, const QString& voce, int predefinito)
{
    Verifica("read");
    const QVariant valore = impostazioni->value(sezione + QLatin1Char('/') + voce);
    if (!valore.isValid())
        return predefinito;
    const auto intero = Numeri::Intero(valore.toString().trimmed());
    return intero ? *intero : predefinito;
}

void ArchivioUtente::ScriviTesto(const QString& sezione, const QString& voce, const QString& testo)
{
    impostazioni->setValue(sezione + QLatin1Char('/') + voce, testo);
    impostazioni->sync();
    Verifica("write");
}

QString ArchivioUtente::LeggiTesto(const QString& sezione, const QString& voce, const QString& predefinito)
{
    Verifica("read");
    const QVariant valore = impostazioni->value(sezione + QLatin1Char('/') + voce);
    return valore.isValid() ? valore.toString() : predefinito;
}

void ArchivioUtente::Verifica(const char* operazione)
{
    if (impostazioni->status() != QSettings::NoError)
        throw ErroreArchivio(std::string("the store failed: ") + operazione);
}

/*
 * Keeps integers by section and key in an INI file in the user's configuration folder. The
 * constructor makes sure the file exists before QSettings opens it, and the status is checked
 * after opening, after each write and before each read, so that a failure comes out as
 * ErroreArchivio.
 */
#include "platform/ArchivioUtente.h"

#include "platform/Numeri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString ArchivioUtente::Cartella()
{
    const QByteArray xdg = qgetenv("XDG_CONFIG_HOME");
    // A relative path is passed over like an empty one, and the folder falls back to .config in
    // the home.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(QString::fromLocal8Bit(xdg)))
        return QString::fromLocal8Bit(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

ArchivioUtente::ArchivioUtente(const QString& nome) : percorso(Cartella() + QLatin1Char('/') + nome)
{
    if (!QFileInfo::exists(percorso)) {
        if (!QDir().mkpath(Cartella()))
            throw ErroreArchivio("cannot create the configuration folder");
        QFile file(percorso);
        // Append keeps what is there should the file appear after the check above; WriteOnly alone
        // would empty it.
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
    // Written out at once, so that the status checked next covers this value too.
    impostazioni->sync();
    Verifica("write");
}

int ArchivioUtente::LeggiIntero(const QString& sezione, const QString& voce, int predefinito)
{
    Verifica("read");
    const QVariant valore = impostazioni->value(sezione + QLatin1Char('/') + voce);
    if (!valore.isValid())
        return predefinito;
    // Text that is no integer counts as missing and gives the default.
    const auto intero = Numeri::Intero(valore.toString().trimmed());
    return intero ? *intero : predefinito;
}

void ArchivioUtente::Verifica(const char* operazione)
{
    if (impostazioni->status() != QSettings::NoError)
        throw ErroreArchivio(std::string("the store failed: ") + operazione);
}

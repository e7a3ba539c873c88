// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/ScritturaAtomica.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace {

// The device the writers write to: every write goes on to the temporary file
// at once and is counted; the first short one is remembered with its cause.
class ScritturaControllata : public QIODevice
{
public:
    explicit ScritturaControllata(QSaveFile& file) : file(file) { open(QIODevice::WriteOnly); }

    bool isSequential() const override { return true; }
    qint64 Scritti() const { return scritti; }
    bool Fallita() const { return fallita; }
    const QString& Causa() const { return causa; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dati, qint64 quanti) override
    {
        if (fallita)
            return -1;
        errno = 0;
        const qint64 fatti = file.write(dati, quanti);
        if (fatti != quanti) {
            Ricorda(errno);
            return -1;
        }
        scritti += fatti;
        return fatti;
    }

private:
    void Ricorda(int errore)
    {
        if (fallita)
            return;
        fallita = true;
        causa = ScritturaAtomica::Motivo(errore, file.errorString());
    }

private:
    QSaveFile& file;
    qint64 scritti = 0;
    bool fallita = false;
    QString causa;
};

[[noreturn]] void Fallisci(const QString& motivo)
{
    throw ErroreScrittura(motivo);
}

// Where the file goes: the name itself, or the regular file a link names.
QString Destinazione(const QString& percorso)
{
    const QFileInfo nome(percorso);
    if (nome.isSymLink()) {
        const QFileInfo bersaglio(nome.canonicalFilePath());
        if (!bersaglio.exists())
            Fallisci(ScritturaAtomica::tr("collegamento a un file inesistente"));
        if (!bersaglio.isFile())
            Fallisci(ScritturaAtomica::tr("non è un file regolare"));
        return bersaglio.absoluteFilePath();
    }
    if (nome.isDir())
        Fallisci(ScritturaAtomica::tr("è una cartella"));
    if (nome.exists() && !nome.isFile())
        Fallisci(ScritturaAtomica::tr("non è un file regolare"));
    if (!nome.absoluteDir().exists())
        Fallisci(ScritturaAtomica::tr("la cartella non esiste"));
    return nome.absoluteFilePath();
}

} // namespace

QString ScritturaAtomica::Motivo(int errore, const QString& altrimenti)
{
    switch (errore) {
    case ENOSPC:
        return ScritturaAtomica::tr("spazio esaurito sul disco");
#ifdef EDQUOT // not on Windows
    case EDQUOT:
        return ScritturaAtomica::tr("quota del disco superata");
#endif
    case EFBIG:
        return ScritturaAtomica::tr("file troppo grande");
    case EACCES:
    case EPERM:
        return ScritturaAtomica::tr("permesso negato");
    case EROFS:
        return ScritturaAtomica::tr("file system di sola lettura");
    case ENOTDIR:
        return ScritturaAtomica::tr("una parte del percorso non è una cartella");
    case EISDIR:
        return ScritturaAtomica::tr("è una cartella");
    case ENOENT:
        return ScritturaAtomica::tr("la cartella non esiste");
    case ENAMETOOLONG:
        return ScritturaAtomica::tr("nome troppo lungo");
    case EIO:
        return ScritturaAtomica::tr("errore di lettura o scrittura del disco");
    default:
        return altrimenti;
    }
}

void ScritturaAtomica::Scrivi(const QString& percorso, const std::function<void(QIODevice& file)>& scrivi)
{
    QSaveFile file(Destinazione(percorso));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        Fallisci(Motivo(errno, file.errorString()));
    // The temporary file goes away with the object when anything throws.
    ScritturaControllata controllata(file);
    try {
        scrivi(controllata);
    } catch (const ErroreScrittura&) {
        // The writer saw only that something failed; the device knows why.
        if (controllata.Fallita())
            Fallisci(controllata.Causa());
        throw;
    }
    controllata.close();
    if (controllata.Fallita())
        Fallisci(controllata.Causa());
    errno = 0;
    if (!file.flush())
        Fallisci(Motivo(errno, file.errorString()));
    // What the disk holds must be all that was written.
    if (file.size() != controllata.Scritti())
        Fallisci(ScritturaAtomica::tr("file scritto solo in parte"));
    errno = 0;
    if (!file.commit())
        Fallisci(Motivo(errno, file.errorString()));
}

#include "base/ScritturaAtomica.h"

#include <QSaveFile>

void ScritturaAtomica::Scrivi(const QString& percorso, const std::function<void(QIODevice& file)>& scrivi)
{
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        throw ErroreScrittura(file.errorString());
    // The temporary file goes away with the object when anything throws.
    scrivi(file);
    if (file.error() != QFileDevice::NoError)
        throw ErroreScrittura(file.errorString());
    if (!file.commit())
        throw ErroreScrittura(file.errorString());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "meridiana/OraCivile.h"

#include "base/Calendario.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

constexpr qint64 kMsOra = 3600 * 1000;
constexpr qint64 kMsGiorno = 24 * kMsOra;
constexpr double kSecondiGrado = 240.0; // a degree of longitude is four minutes of time
constexpr double kSecondiMinuto = 60.0;
constexpr int kMinutiMezzogiorno = 12 * 60;
constexpr qint64 kGiornoGiuliano1970 = 2440588; // the Julian day number of 1970-01-01, where ms count from

// The last Sunday of a month.
QDate UltimaDomenica(int anno, int mese)
{
    QDate giorno(anno, mese, QDate(anno, mese, 1).daysInMonth());
    return giorno.addDays(-(giorno.dayOfWeek() % 7));
}

// A clock reading on a date as milliseconds of the same reading in UTC.
qint64 OraLocale(QDate data, int minutiOrologio)
{
    return (data.toJulianDay() - kGiornoGiuliano1970) * kMsGiorno + qint64(minutiOrologio) * 60 * 1000;
}

// The year of an instant in UTC.
int AnnoUtc(qint64 ms)
{
    const qint64 giorni = ms >= 0 ? ms / kMsGiorno : -((-ms + kMsGiorno - 1) / kMsGiorno);
    return QDate::fromJulianDay(kGiornoGiuliano1970 + giorni).year();
}

// Zones IANA renamed that Windows' zone table (CLDR's) knows only under their
// former names: the name asked for, then the one to look up there.
constexpr std::pair<const char*, const char*> kNomiPrecedenti[] = {
    {"America/Argentina/Buenos_Aires", "America/Buenos_Aires"},
    {"America/Indiana/Indianapolis", "America/Indianapolis"},
    {"America/Kentucky/Louisville", "America/Louisville"},
    {"America/Nuuk", "America/Godthab"},
    {"Asia/Ho_Chi_Minh", "Asia/Saigon"},
    {"Asia/Kathmandu", "Asia/Katmandu"},
    {"Asia/Kolkata", "Asia/Calcutta"},
    {"Asia/Yangon", "Asia/Rangoon"},
    {"Atlantic/Faroe", "Atlantic/Faeroe"},
    {"Europe/Kyiv", "Europe/Kiev"},
    {"Pacific/Chuuk", "Pacific/Truk"},
    {"Pacific/Pohnpei", "Pacific/Ponape"},
};

// The zone's id as the system's zone table knows it.
QByteArray IdDisponibile(const QByteArray& id)
{
    if (QTimeZone::isTimeZoneIdAvailable(id))
        return id;
    for (const auto& [nome, precedente] : kNomiPrecedenti)
        if (id == nome && QTimeZone::isTimeZoneIdAvailable(precedente))
            return precedente;
    return {};
}

} // namespace

// The changes of a zone, each the instant (ms of UTC) from which an offset
// holds, gathered a year at a time: Qt's own lookup costs some microseconds a
// call, and the table tool asks for every day of 9999 years.
class OraCivile::Tabella
{
public:
    Tabella(QTimeZone fuso, QString nome) : fuso(std::move(fuso)), nome(std::move(nome)) {}

    // The name asked for, which may be newer than the table's.
    const QString& Nome() const { return nome; }

    struct Periodo
    {
        qint64 da;
        int scarto;   // seconds east of Greenwich
        int standard; // of which standard time
    };

    Periodo AllIstante(qint64 ms)
    {
        const int anno = AnnoUtc(ms);
        std::lock_guard<std::mutex> chiave(blocco);
        const std::vector<Periodo>& periodi = Anno(anno);
        auto dopo = std::upper_bound(periodi.begin(), periodi.end(), ms,
                                     [](qint64 istante, const Periodo& p) { return istante < p.da; });
        return dopo == periodi.begin() ? periodi.front() : *(dopo - 1);
    }

private:
    // The offset at the start of the year's span (a day either side, for
    // readings near midnight) and every change inside it.
    const std::vector<Periodo>& Anno(int anno)
    {
        auto trovato = anni.find(anno);
        if (trovato != anni.end())
            return trovato->second;
        const QDateTime inizio = QDateTime(QDate(anno, 1, 1), QTime(0, 0), QTimeZone::utc()).addDays(-2);
        const QDateTime fine = QDateTime(QDate(anno, 12, 31), QTime(0, 0), QTimeZone::utc()).addDays(3);
        std::vector<Periodo> periodi{
            {inizio.toMSecsSinceEpoch(), fuso.offsetFromUtc(inizio), fuso.standardTimeOffset(inizio)}};
        for (const auto& cambio : fuso.transitions(inizio, fine))
            periodi.push_back({cambio.atUtc.toMSecsSinceEpoch(), cambio.offsetFromUtc, cambio.standardTimeOffset});
        return anni.emplace(anno, std::move(periodi)).first->second;
    }

    QTimeZone fuso;
    QString nome;
    std::mutex blocco;
    std::map<int, std::vector<Periodo>> anni;
};

OraCivile::OraCivile(double meridiano, bool regolaEuropea) : meridiano(meridiano), regolaEuropea(regolaEuropea) {}

std::optional<OraCivile> OraCivile::Fuso(const QString& nome)
{
    static const QRegularExpression scartoQt(QStringLiteral("^UTC[+-]"));
    if (nome.isEmpty() || scartoQt.match(nome).hasMatch())
        return std::nullopt;
    const QByteArray id = IdDisponibile(nome.toUtf8());
    if (id.isEmpty())
        return std::nullopt;
    QTimeZone fuso(id);
    if (!fuso.isValid())
        return std::nullopt;
    OraCivile ora;
    ora.fuso = std::make_shared<Tabella>(std::move(fuso), nome);
    return ora;
}

QString OraCivile::NomeFuso() const
{
    return fuso ? fuso->Nome() : QString();
}

OraCivile::Scarto OraCivile::AllOrologio(QDate data, int minutiOrologio) const
{
    if (!fuso) {
        const bool estate = regolaEuropea && OraLegale(Calendario::DaQDate(data));
        return {meridiano, estate ? kMinutiOraLegale : 0.0};
    }
    // The offset that holds at the instant the reading names: tried first
    // with the offset of the day before, so that a reading read twice is
    // taken the first time; a reading skipped takes the offset after the skip.
    const qint64 locale = OraLocale(data, minutiOrologio);
    Tabella::Periodo periodo = fuso->AllIstante(locale - kMsGiorno);
    const Tabella::Periodo allora = fuso->AllIstante(locale - qint64(periodo.scarto) * 1000);
    if (allora.scarto != periodo.scarto)
        periodo = allora;
    return {periodo.standard / kSecondiGrado, (periodo.scarto - periodo.standard) / kSecondiMinuto};
}

double OraCivile::Meridiano(QDate data) const
{
    return AllOrologio(data, kMinutiMezzogiorno).meridiano;
}

bool OraCivile::OraLegale(TDateTime giorno)
{
    const QDate data = Calendario::AQDate(giorno);
    return data >= UltimaDomenica(data.year(), 3) && data < UltimaDomenica(data.year(), 10);
}

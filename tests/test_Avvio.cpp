// SPDX-License-Identifier: GPL-3.0-or-later
// The program as started from the desktop: it runs again with glibc's malloc
// told to use huge pages, keeping whatever tunables the user set.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

struct CasoTunabili
{
    const char* impostate; // null: not in the environment
    const char* attese;
};

// The environment the running program was started with, once its window's
// platform is loaded (after the re-execution, if any); empty if it never is.
QByteArray AmbienteAllaFinestra(qint64 pid)
{
    QElapsedTimer tempo;
    tempo.start();
    const QString processo = QStringLiteral("/proc/%1/").arg(pid);
    while (tempo.elapsed() < 20000) {
        QFile mappe(processo + QStringLiteral("maps"));
        if (mappe.open(QIODevice::ReadOnly) && mappe.readAll().contains("libqoffscreen")) {
            QFile ambiente(processo + QStringLiteral("environ"));
            if (ambiente.open(QIODevice::ReadOnly))
                return ambiente.readAll();
        }
        QThread::msleep(20);
    }
    return {};
}

TEST(Avvio, TheWindowRunsWithHugePagesAndTheUsersTunables)
{
    const CasoTunabili casi[] = {
        {nullptr, "glibc.malloc.hugetlb=1"},
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.check=0", "glibc.malloc.check=0:glibc.malloc.hugetlb=1"},
        // The user's own choice either way stands.
        {"glibc.malloc.hugetlb=0", "glibc.malloc.hugetlb=0"},
        {"glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=2", "glibc.malloc.tcache_count=0:glibc.malloc.hugetlb=2"},
    };
    for (const CasoTunabili& caso : casi) {
        SCOPED_TRACE(caso.impostate ? caso.impostate : "(unset)");
        QTemporaryDir configurazione;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.remove(QStringLiteral("GLIBC_TUNABLES"));
        if (caso.impostate)
            ambiente.insert(QStringLiteral("GLIBC_TUNABLES"), QString::fromLatin1(caso.impostate));
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione.path());
        QProcess programma;
        programma.setProcessEnvironment(ambiente);
        programma.start(QStringLiteral(EQT_PROGRAMMA), {});
        ASSERT_TRUE(programma.waitForStarted());
        const QByteArray visto = AmbienteAllaFinestra(programma.processId());
        programma.kill();
        programma.waitForFinished();
        ASSERT_FALSE(visto.isEmpty());
        // glibc ends each value it reads with a NUL written over the colon
        // after it, in the block that /proc shows.
        QByteArray attese = QByteArray('\0' + QByteArray("GLIBC_TUNABLES=") + caso.attese + '\0');
        attese.replace(':', '\0');
        EXPECT_TRUE(visto.contains(attese)) << visto.toStdString();
    }
}

} // namespace

#include "data/data_root.h"
#include "data/data_root_lock.h"
#include "support/test_environment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>

#include <unistd.h>

// One copy of the program per data root: a second copy is refused with a
// message, and the lock a crashed copy left behind does not keep the data
// root closed.
class TestDataRootLock : public QObject {
    Q_OBJECT
private slots:
    void secondCopyIsRefused();
    void lockOfACrashedCopyIsTakenOver();
    void readOnlyDataRootIsNamed();
};

void TestDataRootLock::secondCopyIsRefused() {
    TestEnvironment env(false);
    // As in the program, whose executable is named otherwise.
    QCoreApplication::setApplicationName(QStringLiteral("Marvane"));
    DataRootLock first;
    QString error;
    QVERIFY2(first.acquire(&error), qPrintable(error));
    QVERIFY(QFile::exists(DataRootLock::lockFile()));

    DataRootLock second;
    QVERIFY(!second.acquire(&error));
    QVERIFY2(error.startsWith(QStringLiteral("Marvane is already running with the data folder \"") +
                              DataRoot::root() + QLatin1Char('"')),
             qPrintable(error));
    QVERIFY(!second.isHeld());

    // Once the first copy has closed, the next one starts.
    first.release();
    QVERIFY2(second.acquire(&error), qPrintable(error));
}

void TestDataRootLock::lockOfACrashedCopyIsTakenOver() {
    TestEnvironment env(false);
    // A process that has ended stands for a copy that was killed.
    QProcess ended;
    ended.start(QStringLiteral("true"));
    QVERIFY(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    QVERIFY(ended.waitForFinished());
    QFile stale(DataRootLock::lockFile());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + '\n' + QCoreApplication::applicationName().toUtf8() + '\n' +
                QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();

    DataRootLock lock;
    QString error;
    QVERIFY2(lock.acquire(&error), qPrintable(error));
    QVERIFY(lock.isHeld());
}

void TestDataRootLock::readOnlyDataRootIsNamed() {
    if (::geteuid() == 0)
        QSKIP("the superuser writes into read-only folders");
    TestEnvironment env(false);
    const QString root = DataRoot::root();
    QVERIFY(QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    DataRootLock lock;
    QString error;
    const bool taken = lock.acquire(&error);
    QFile::setPermissions(root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!taken);
    QVERIFY2(error.startsWith(QStringLiteral("Marvane cannot write to the data folder \"") + root +
                              QLatin1Char('"')),
             qPrintable(error));
}

MARVANE_TEST_MAIN(TestDataRootLock)
#include "tst_data_root_lock.moc"

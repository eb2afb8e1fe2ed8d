#include "../qif/qif_history_rows.h"
#include "../reports/cash_flow_fixture.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include "qif/qif_export.h"
#include "reports/cash_flow_report.h"

#include <QFile>
#include <QTest>

using namespace CashFlowFixture;

// marvane-cli qif on the hand-built March of two properties and two owners:
// the same file as the export window writes, its history row, and the errors
// that write nothing.
class TestCliQif : public QObject {
    Q_OBJECT
private slots:
    void writesTheFileAndItsHistory_data();
    void writesTheFileAndItsHistory();
    void errorsWriteNothing_data();
    void errorsWriteNothing();
};

namespace {

const QDate Today(2005, 4, 2);

QStringList withRoot(const TestEnvironment& env, const QStringList& arguments) {
    return QStringList{QStringLiteral("--data-dir"), env.dataRoot(), QStringLiteral("--today"),
                       QStringLiteral("2005-04-02")} +
           arguments;
}

} // namespace

void TestCliQif::writesTheFileAndItsHistory_data() {
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("transactionCount");
    QTest::newRow("manager") << "manager"
                             << "4 (w/14 splits)";
    QTest::newRow("owner") << "owner"
                           << "1 (w/7 splits)";
}

void TestCliQif::writesTheFileAndItsHistory() {
    QFETCH(QString, recipient);
    QFETCH(QString, transactionCount);
    TestEnvironment env;
    const TwoOwners books = seedTwoOwners();
    const QifExport expected(
        CashFlowReport::compute(
            CashFlowSelection::ofMonth(CashFlowSelection::Filter::ByProperty, books.birch, 3, 2005)),
        recipient == QLatin1String("owner") ? QifExport::Recipient::Owner : QifExport::Recipient::Manager, {},
        Today);
    env.closeDatabases();
    const QString file = env.path(QStringLiteral("birch.qif"));
    const QStringList arguments{"qif",
                                "--month",
                                "3",
                                "--year",
                                "2005",
                                "--for",
                                recipient,
                                "--out",
                                file,
                                "--property",
                                QString::number(books.birch)};
    for (int run = 1; run <= 2; ++run) {
        const CliRun cli = CliRun::run(withRoot(env, arguments));
        QCOMPARE(cli.err, QString());
        QCOMPARE(cli.exitCode, 0);
        const QJsonObject json = cli.json();
        QCOMPARE(json.value("file").toString(), file);
        QCOMPARE(json.value("exportedFor").toString(), QStringLiteral("Birch Court"));
        QCOMPARE(json.value("timePeriod").toString(), QStringLiteral("March 2005"));
        QCOMPARE(json.value("transactionCount").toString(), transactionCount);
        QCOMPARE(json.value("transactionCount").toString(), expected.countText());
        QCOMPARE(json.value("message").toString(), expected.successMessage());
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), expected.file().content());
    env.openDatabases();
    QCOMPARE(qifHistoryRows(), 2);
}

void TestCliQif::errorsWriteNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("file in a missing folder")
        << QStringList{"qif", "--month", "3", "--year", "2005", "--for", "manager", "--out", "missing/x.qif"}
        << "could not be written";
    QTest::newRow("for nobody") << QStringList{"qif",   "--month", "3",     "--year", "2005",
                                               "--for", "tenant",  "--out", "x.qif"}
                                << "--for takes manager or owner";
    QTest::newRow("no file") << QStringList{"qif", "--month", "3", "--year", "2005", "--for", "owner"}
                             << "--out";
}

void TestCliQif::errorsWriteNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    TestEnvironment env;
    seedTwoOwners();
    env.closeDatabases();
    for (QString& argument : arguments) {
        if (argument.endsWith(QLatin1String(".qif")))
            argument = env.path(argument);
    }
    const CliRun run = CliRun::run(withRoot(env, arguments));
    QVERIFY(run.exitCode != 0);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QCOMPARE(run.out, QString());
    QVERIFY(!QFile::exists(env.path(QStringLiteral("x.qif"))));
    env.openDatabases();
    QCOMPARE(qifHistoryRows(), 0);
}

MARVANE_TEST_MAIN(TestCliQif)
#include "tst_cli_qif.moc"

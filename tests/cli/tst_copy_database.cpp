#include "data/connections.h"
#include "data/database_location.h"
#include "data/scoped_connection.h"
#include "data/sql.h"
#include "support/cli_runner.h"
#include "support/synthetic_portfolio.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

// marvane-cli copy-database moves an office's books from a main database file
// to a database on a PostgreSQL server: every table arrives with as many rows
// as it had, and the program's answers are the same on both.
class TestCopyDatabase : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void copiedPortfolioGivesTheSameAnswers();
    void serverWithRecordsIsRefused();
    void addressWithAPasswordIsRefused();

private:
    QString sourceFile() const { return m_env->path(QStringLiteral("Office.sdb")); }
    // Points the main alias of the data root at a location, for the commands run with --data-dir.
    void useLocation(const DatabaseLocation& location) const;
    CliRun cli(const QStringList& arguments) const;

    std::unique_ptr<TestEnvironment> m_env;
    DatabaseLocation m_server;
    SyntheticPortfolio m_portfolio{2008, PortfolioShape::small()};
};

void TestCopyDatabase::init() {
    QString why;
    if (!TestEngine::serverReachable(&why)) {
        if (TestEngine::serverRequired())
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(QStringLiteral("copy-database needs a PostgreSQL server: ") + why));
    }
    m_env = std::make_unique<TestEnvironment>(false);
    m_server = TestEngine::createServerDatabase();
}

void TestCopyDatabase::cleanup() {
    if (m_server.isServer())
        TestEngine::dropServerDatabase(m_server);
    m_server = DatabaseLocation();
    m_env.reset();
}

void TestCopyDatabase::useLocation(const DatabaseLocation& location) const {
    const QString file = m_env->dataRoot() + QStringLiteral("config/Hestrum Digital/Databases.ini");
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile ini(file);
    QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write((QStringLiteral("[Marvane]\n") + location.parameterLines().join(QLatin1Char('\n')) +
               QLatin1Char('\n'))
                  .toUtf8());
}

CliRun TestCopyDatabase::cli(const QStringList& arguments) const {
    return CliRun::run(QStringList{QStringLiteral("--data-dir"), m_env->dataRoot(), QStringLiteral("--today"),
                                   m_portfolio.today().toString(Qt::ISODate)} +
                           arguments,
                       {}, 300000);
}

void TestCopyDatabase::copiedPortfolioGivesTheSameAnswers() {
    m_portfolio.write(sourceFile());
    const CliRun copied = cli({QStringLiteral("copy-database"), QStringLiteral("--from"), sourceFile(),
                               QStringLiteral("--to"), m_server.url()});
    QVERIFY2(copied.exitCode == 0, qPrintable(copied.err));
    QCOMPARE(copied.err, QString());
    const QJsonObject answer = copied.json();
    QCOMPARE(answer.value(QStringLiteral("equal")).toBool(), true);
    const QJsonArray tables = answer.value(QStringLiteral("tables")).toArray();
    QCOMPARE(tables.size(), int(Schema::tables(Schema::DatabaseKind::Main).size()));
    qint64 copiedPayments = 0;
    for (const QJsonValue& table : tables) {
        const QJsonObject count = table.toObject();
        QCOMPARE(count.value(QStringLiteral("target")).toInteger(),
                 count.value(QStringLiteral("source")).toInteger());
        if (count.value(QStringLiteral("table")).toString() == QLatin1String("Payment"))
            copiedPayments = count.value(QStringLiteral("target")).toInteger();
    }

    // Tenants with contracts of every kind: the first of each month's contracts.
    QList<QStringList> questions;
    {
        ScopedConnection source(sourceFile(), ScopedConnection::Mode::ReadOnly);
        QVERIFY(source.open());
        QCOMPARE(copiedPayments, SyntheticPortfolio::count(source.database()).payments);
        QVERIFY(copiedPayments > 1000);
        QSqlQuery rows = Sql::exec(source.database(),
                                   QStringLiteral("SELECT TenantID, BeginDate FROM Contract "
                                                  "WHERE ContractID % 97 = 1 ORDER BY ContractID LIMIT 12"));
        while (rows.next()) {
            const QDate begin = QDate(1899, 12, 30).addDays(rows.value(1).toLongLong());
            for (int later : {0, 1, 4})
                questions << QStringList{QStringLiteral("rent"),
                                         QStringLiteral("--tenant"),
                                         rows.value(0).toString(),
                                         QStringLiteral("--month"),
                                         QString::number(begin.addMonths(later).month()),
                                         QStringLiteral("--year"),
                                         QString::number(begin.addMonths(later).year())};
        }
    }
    QVERIFY(questions.size() >= 12);
    int withRentPaid = 0;
    for (const QStringList& question : questions) {
        useLocation(DatabaseLocation::sqliteFile(sourceFile()));
        const CliRun onFile = cli(question);
        useLocation(m_server);
        const CliRun onServer = cli(question);
        QVERIFY2(onFile.exitCode == 0, qPrintable(onFile.err));
        QVERIFY2(onServer.exitCode == 0, qPrintable(onServer.err));
        QCOMPARE(onServer.out, onFile.out);
        QVERIFY2(onFile.out.contains(QStringLiteral("\"contractId\"")), qPrintable(onFile.out));
        if (!onFile.out.contains(QStringLiteral("\"rentPaid\": \"0.0000\"")))
            ++withRentPaid;
    }
    // The answers hold payments, not only contracts.
    QVERIFY(withRentPaid > questions.size() / 2);
}

void TestCopyDatabase::serverWithRecordsIsRefused() {
    m_portfolio.write(sourceFile());
    const QStringList copy = {QStringLiteral("copy-database"), QStringLiteral("--from"), sourceFile(),
                              QStringLiteral("--to"), m_server.url()};
    QCOMPARE(cli(copy).exitCode, 0);
    const CliRun again = cli(copy);
    QCOMPARE(again.exitCode, 1);
    QCOMPARE(again.out, QString());
    QCOMPARE(again.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(again.err.contains(QStringLiteral("already holds records")), qPrintable(again.err));
}

void TestCopyDatabase::addressWithAPasswordIsRefused() {
    const CliRun refused =
        cli({QStringLiteral("copy-database"), QStringLiteral("--from"), sourceFile(), QStringLiteral("--to"),
             QStringLiteral("postgresql://ann:secret@books.example/marvane")});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("never stores")), qPrintable(refused.err));
    QVERIFY(!refused.err.contains(QStringLiteral("secret")));
}

MARVANE_TEST_MAIN(TestCopyDatabase)
#include "tst_copy_database.moc"

#include "../accounts/deposit_fixture.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

using namespace RentFixture;
using namespace DepositFixture;

// marvane-cli's deposit and deposit-statement commands run as a program: the
// settlement as JSON, a refund given as options, the statement file, the
// refusals, and that neither writes a database.
class TestDepositCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void depositPrintsTheSettlement();
    void optionsSettleAnotherRefund();
    void refusals_data();
    void refusals();
    void statementIsWrittenToAFile();
    void neitherCommandWritesTheDatabase();
    void refundIsRecordedOnTheContract();
    void refundRefusals_data();
    void refundRefusals();
    void helpSaysWhatIsWritten();

private:
    QStringList command(const QString& name, const QStringList& options = {}) const {
        return QStringList{QStringLiteral("--data-dir"),
                           m_env->dataRoot(),
                           QStringLiteral("--today"),
                           QStringLiteral("2005-06-15"),
                           name,
                           QStringLiteral("--contract"),
                           QString::number(m_lease.contractId)} +
               options;
    }
    CliRun onClosedDatabase(const QStringList& arguments) {
        m_env->closeDatabases();
        const CliRun result = CliRun::run(arguments);
        m_env->openDatabases();
        return result;
    }
    std::unique_ptr<TestEnvironment> m_env;
    Lease m_lease;
};

void TestDepositCommands::init() {
    m_env = std::make_unique<TestEnvironment>();
    m_lease = addLease();
    addEntry(m_lease, QStringLiteral("2005-02-10|0|0|20|Account payment"));
    addEntry(m_lease, QStringLiteral("2005-04-01|75|0|0|Cleaning \"deep\""));
    pay(m_lease, {QStringLiteral("2005-01:450f"), QStringLiteral("2005-02:450f")});
}

void TestDepositCommands::cleanup() {
    m_env.reset();
}

void TestDepositCommands::depositPrintsTheSettlement() {
    const CliRun result = onClosedDatabase(command(QStringLiteral("deposit")));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const qint64 payment =
        Sql::scalar(Connections::main(), QStringLiteral("SELECT FeeID FROM Fee WHERE PaidAmount > 0"))
            .toLongLong();
    const qint64 cleaning =
        Sql::scalar(Connections::main(), QStringLiteral("SELECT FeeID FROM Fee WHERE DeferredAmount > 0"))
            .toLongLong();
    const QString expected = QStringLiteral(R"({
  "contractId": %1,
  "tenantId": %2,
  "tenantName": "Ann Archer",
  "depositPaid": "500.0000",
  "depositPaidDate": "2004-12-15",
  "returnDate": "2005-06-15",
  "refundRecorded": false,
  "checkNumber": "",
  "interest": null,
  "credits": [
    {
      "kind": "deposit",
      "date": "2004-12-15",
      "description": "Deposit",
      "amount": "500.0000",
      "feeId": 0
    },
    {
      "kind": "accountEntry",
      "date": "2005-02-10",
      "description": "Account payment",
      "amount": "20.0000",
      "feeId": %3
    }
  ],
  "debits": [
    {
      "kind": "accountEntry",
      "date": "2005-04-01",
      "description": "Cleaning \"deep\"",
      "amount": "75.0000",
      "feeId": %4
    },
    {
      "kind": "unpaidRent",
      "date": "2005-03-01",
      "description": "Unpaid rent for March 2005",
      "amount": "450.0000",
      "feeId": 0
    },
    {
      "kind": "lateFee",
      "date": "2005-03-01",
      "description": "Late fee for March 2005",
      "amount": "45.0000",
      "feeId": 0
    }
  ],
  "totalCredits": "520.0000",
  "totalDebits": "570.0000",
  "refundAmount": "-50.0000",
  "depositRefunded": "0.0000",
  "outstanding": "-50.0000"
}
)");
    QCOMPARE(result.out, expected.arg(m_lease.contractId).arg(m_lease.tenantId).arg(payment).arg(cleaning));
}

void TestDepositCommands::optionsSettleAnotherRefund() {
    setDeposit(m_lease.contractId, money("500"), QDate(2004, 8, 20));
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"),
                m_lease.contractId,
                {{QStringLiteral("DepositReturned"), money("100").toDb()},
                 {QStringLiteral("DepositReturnedDate"), SerialDate::toDb(QDate(2005, 5, 1))},
                 {QStringLiteral("DepositReturnedCheckNumber"), QStringLiteral("9")}});
    const CliRun recorded = onClosedDatabase(command(QStringLiteral("deposit")));
    QCOMPARE(recorded.exitCode, 0);
    QCOMPARE(recorded.json().value(QStringLiteral("returnDate")).toString(), QStringLiteral("2005-05-01"));
    QCOMPARE(recorded.json().value(QStringLiteral("refundRecorded")).toBool(), true);
    QCOMPARE(recorded.json().value(QStringLiteral("depositRefunded")).toString(), QStringLiteral("100.0000"));
    QCOMPARE(recorded.json().value(QStringLiteral("outstanding")).toString(), QStringLiteral("-150.0000"));

    const CliRun planned = onClosedDatabase(
        command(QStringLiteral("deposit"), {"--return-date", "2005-08-20", "--return-amount", "0",
                                            "--check-number", "1042", "--interest-rate", "1.5"}));
    QCOMPARE(planned.err, QString());
    const QJsonObject json = planned.json();
    const QJsonObject interest = json.value(QStringLiteral("interest")).toObject();
    QCOMPARE(interest.value(QStringLiteral("ratePercent")).toString(), QStringLiteral("1.5"));
    QCOMPARE(interest.value(QStringLiteral("from")).toString(), QStringLiteral("2004-08-20"));
    QCOMPARE(interest.value(QStringLiteral("to")).toString(), QStringLiteral("2005-08-20"));
    QCOMPARE(interest.value(QStringLiteral("days")).toInt(), 365);
    QCOMPARE(interest.value(QStringLiteral("amount")).toString(), QStringLiteral("7.5000"));
    const QJsonObject second = json.value(QStringLiteral("credits")).toArray().at(1).toObject();
    QCOMPARE(second.value(QStringLiteral("kind")).toString(), QStringLiteral("interest"));
    QCOMPARE(json.value(QStringLiteral("totalCredits")).toString(), QStringLiteral("527.5000"));
    QCOMPARE(json.value(QStringLiteral("refundAmount")).toString(), QStringLiteral("-42.5000"));
    QCOMPARE(json.value(QStringLiteral("checkNumber")).toString(), QStringLiteral("1042"));
    QCOMPARE(json.value(QStringLiteral("depositRefunded")).toString(), QStringLiteral("0.0000"));
    // Nothing of it was recorded.
    QCOMPARE(Money::fromDb(contractField(m_lease.contractId, QStringLiteral("DepositReturned"))),
             money("100"));
    QVERIFY(contractField(m_lease.contractId, QStringLiteral("DepositInterestRate")).isNull());
}

void TestDepositCommands::refusals_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown contract") << QStringList{"--contract", "999"} << "Unknown contract 999.";
    QTest::newRow("rate in words") << QStringList{"--interest-rate", "some"} << "--interest-rate must be";
    QTest::newRow("negative rate") << QStringList{"--interest-rate", "-1"} << "--interest-rate must be";
    QTest::newRow("rate above 100") << QStringList{"--interest-rate", "100.01"} << "--interest-rate must be";
    QTest::newRow("three decimals") << QStringList{"--interest-rate", "1.125"} << "--interest-rate must be";
    QTest::newRow("amount in cents") << QStringList{"--return-amount", "1.005"} << "--return-amount must be";
    QTest::newRow("no date") << QStringList{"--return-date", "6/15/2005"} << "--return-date must be a date";
    QTest::newRow("not an option of deposit") << QStringList{"--to", "x.rtf"} << "deposit does not take --to";
}

void TestDepositCommands::refusals() {
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    const CliRun result = onClosedDatabase(command(QStringLiteral("deposit"), options));
    QVERIFY(result.exitCode != 0);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
}

void TestDepositCommands::statementIsWrittenToAFile() {
    const QString target = m_env->path(QStringLiteral("statement.rtf"));
    const CliRun result = onClosedDatabase(
        command(QStringLiteral("deposit-statement"), {"--to", target, "--check-number", "1042"}));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = result.json();
    QCOMPARE(json.value(QStringLiteral("file")).toString(), target);
    QCOMPARE(json.value(QStringLiteral("refundAmount")).toString(), QStringLiteral("-50.0000"));
    QCOMPARE(json.value(QStringLiteral("paymentDue")).toBool(), true);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    file.close();
    QVERIFY(rtf.startsWith("{\\rtf1"));
    QVERIFY(rtf.contains("Deposit refunded on 6/15/2005 (Chk # 1042)"));
    QVERIFY(rtf.contains("Please pay the amount due of $50.00"));
    QVERIFY(rtf.trimmed().endsWith('}'));

    // An existing file is kept unless --replace is given.
    const CliRun again = onClosedDatabase(command(QStringLiteral("deposit-statement"), {"--to", target}));
    QVERIFY(again.exitCode != 0);
    QVERIFY2(again.err.contains(QStringLiteral("already exists")), qPrintable(again.err));
    const CliRun replaced =
        onClosedDatabase(command(QStringLiteral("deposit-statement"), {"--to", target, "--replace"}));
    QCOMPARE(replaced.exitCode, 0);

    // Without --to, the report folder under the window's caption.
    const CliRun folder = onClosedDatabase(command(QStringLiteral("deposit-statement")));
    QCOMPARE(folder.err, QString());
    QCOMPARE(folder.json().value(QStringLiteral("file")).toString(),
             m_env->path(QStringLiteral("reports/Deposit Report for Ann Archer.rtf")));
    QVERIFY(QFile::exists(m_env->path(QStringLiteral("reports/Deposit Report for Ann Archer.rtf"))));
}

void TestDepositCommands::neitherCommandWritesTheDatabase() {
    const QString main = Connections::GetDBName(Connections::MainAlias);
    m_env->closeDatabases();
    auto fingerprint = [&main] { return fileFingerprint(main); };
    const QByteArray before = fingerprint();
    for (const QStringList& arguments :
         {command(QStringLiteral("deposit"), {"--interest-rate", "2", "--return-amount", "10"}),
          command(QStringLiteral("deposit-statement"), {"--to", m_env->path(QStringLiteral("s.rtf"))})}) {
        const CliRun result = CliRun::run(arguments);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    }
    QCOMPARE(fingerprint(), before);
    m_env->openDatabases();
}

void TestDepositCommands::refundIsRecordedOnTheContract() {
    setDeposit(m_lease.contractId, money("500"), QDate(2004, 8, 20));
    const CliRun result = onClosedDatabase(
        command(QStringLiteral("deposit-refund"), {"--return-date", "2005-08-20", "--return-amount", "10.25",
                                                   "--check-number", "1042", "--interest-rate", "1.5"}));
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject json = result.json();
    QCOMPARE(json.value(QStringLiteral("refundRecorded")).toBool(), true);
    QCOMPARE(json.value(QStringLiteral("depositRefunded")).toString(), QStringLiteral("10.2500"));
    QCOMPARE(json.value(QStringLiteral("refundAmount")).toString(), QStringLiteral("-42.5000"));
    QCOMPARE(json.value(QStringLiteral("outstanding")).toString(), QStringLiteral("-52.7500"));
    QCOMPARE(SerialDate::fromDb(contractField(m_lease.contractId, QStringLiteral("DepositReturnedDate"))),
             QDate(2005, 8, 20));
    QCOMPARE(Money::fromDb(contractField(m_lease.contractId, QStringLiteral("DepositReturned"))),
             money("10.25"));
    QCOMPARE(contractField(m_lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).toString(),
             QStringLiteral("1042"));
    QCOMPARE(contractField(m_lease.contractId, QStringLiteral("DepositInterestRate")).toDouble(), 0.015);
    QCOMPARE(SerialDate::fromDb(contractField(m_lease.contractId, QStringLiteral("CheckoutDate"))),
             QDate(2005, 3, 31));

    // Recorded again without a number or rate, both stay; a rate of 0 removes the interest.
    const CliRun again = onClosedDatabase(
        command(QStringLiteral("deposit-refund"), {"--return-date", "2005-08-21", "--return-amount", "0"}));
    QCOMPARE(again.exitCode, 0);
    QCOMPARE(contractField(m_lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).toString(),
             QStringLiteral("1042"));
    QCOMPARE(contractField(m_lease.contractId, QStringLiteral("DepositInterestRate")).toDouble(), 0.015);
    const CliRun noRate = onClosedDatabase(
        command(QStringLiteral("deposit-refund"), {"--return-date", "2005-08-21", "--return-amount", "0",
                                                   "--interest-rate", "0", "--check-number", ""}));
    QCOMPARE(noRate.exitCode, 0);
    QVERIFY(noRate.json().value(QStringLiteral("interest")).isNull());
    QVERIFY(contractField(m_lease.contractId, QStringLiteral("DepositInterestRate")).isNull());
    QCOMPARE(contractField(m_lease.contractId, QStringLiteral("DepositReturnedCheckNumber")).toString(),
             QString());
}

void TestDepositCommands::refundRefusals_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("inactive");
    QTest::addColumn<QString>("error");
    const QStringList refund = {"--return-date", "2005-06-20", "--return-amount", "450"};
    QTest::newRow("no amount") << QStringList{"--return-date", "2005-06-20"} << false
                               << "deposit-refund needs --return-amount";
    QTest::newRow("no date") << QStringList{"--return-amount", "450"} << false
                             << "deposit-refund needs --return-date";
    QTest::newRow("negative amount") << QStringList{"--return-date", "2005-06-20", "--return-amount", "-1"}
                                     << false << "--return-amount must be";
    QTest::newRow("rate in words") << refund + QStringList{"--interest-rate", "x"} << false
                                   << "--interest-rate must be";
    QTest::newRow("inactive property") << refund << true << "This contract is on an inactive property.";
}

void TestDepositCommands::refundRefusals() {
    QFETCH(QStringList, options);
    QFETCH(bool, inactive);
    QFETCH(QString, error);
    if (inactive)
        Sql::update(Connections::main(), QStringLiteral("Building"), QStringLiteral("BuildingID"),
                    m_lease.property.buildingId, {{QStringLiteral("Unactive"), 1}});
    const qint64 version = contractField(m_lease.contractId, QStringLiteral("RowVersion")).toLongLong();
    const CliRun result = onClosedDatabase(command(QStringLiteral("deposit-refund"), options));
    QVERIFY(result.exitCode != 0);
    QCOMPARE(result.out, QString());
    QVERIFY2(result.err.contains(error), qPrintable(result.err));
    QCOMPARE(contractField(m_lease.contractId, QStringLiteral("RowVersion")).toLongLong(), version);
    QVERIFY(contractField(m_lease.contractId, QStringLiteral("DepositReturnedDate")).isNull());
}

void TestDepositCommands::helpSaysWhatIsWritten() {
    const CliRun result = CliRun::run({QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.contains(QStringLiteral("deposit --contract ID")));
    QVERIFY(result.out.contains(QStringLiteral("WRITES a file: the deposit refund statement")));
    QVERIFY(result.out.contains(QStringLiteral("Writes no database.")));
    QVERIFY(result.out.contains(QStringLiteral("deposit-refund --contract ID")));
    QVERIFY(result.out.contains(QStringLiteral("WRITES the main database: records the refund")));
}

MARVANE_TEST_MAIN(TestDepositCommands)
#include "tst_deposit_commands.moc"

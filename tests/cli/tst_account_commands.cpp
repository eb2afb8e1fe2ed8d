/*
 * Each test function, and each data row, starts in init from a new TestEnvironment holding one
 * tenant with one contract from PaymentFixture. A test adds rows through the library, closes its
 * own connections, runs marvane-cli against the environment's data root, then reopens the
 * connections and checks the printed JSON against the tables. The pay and refusal cases are table
 * driven. Refusals and the reading commands are also checked by comparing a fingerprint of the
 * main database file taken before and after the run.
 */
#include "../accounts/payment_fixture.h"
#include "accounts/account_entries.h"
#include "accounts/rent_payments.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QTest>

using namespace RentFixture;

// marvane-cli's account, payments, no-contract-tenants and pay commands run
// as a program: their JSON, pay's answers given as options, the questions
// without an answer that write nothing, and that only pay writes.
class TestAccountCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void accountPrintsEntriesAndTotals();
    void paymentsPrintsTheRentHistory();
    void noContractTenantsListsThem();
    void pay_data();
    void pay();
    void payRefusals_data();
    void payRefusals();
    void payChoosesAmongContracts();
    void readingCommandsNeverWrite();
    void helpSaysPayWrites();

private:
    // Replaced in init and destroyed in cleanup, so no rows carry over from one case to the next.
    std::unique_ptr<TestEnvironment> m_env;
    // Ids of the fixture's tenant and contract, set in init; payJune and the payment checks refer
    // to them.
    qint64 m_tenant = 0;
    qint64 m_contract = 0;

    // Prefixed to every command so the program reads this environment's databases and settings.
    QStringList data() const { return {QStringLiteral("--data-dir"), m_env->dataRoot()}; }
    // A pay command for June 2005 of the fixture tenant. The default date 2005-06-10 is the one
    // the tables below treat as late. Callers append answer options after it.
    QStringList payJune(const QString& amount, const QString& date = QStringLiteral("2005-06-10")) const {
        return data() + QStringList{"pay",     "--tenant", QString::number(m_tenant),
                                    "--month", "6",        "--year",
                                    "2005",    "--amount", amount,
                                    "--date",  date};
    }
    // The test's connections are closed while the program runs, so it alone has the files open.
    // They are reopened afterwards because count and the library lookups go through Connections.
    CliRun onClosedDatabase(const QStringList& arguments) {
        m_env->closeDatabases();
        const CliRun result = CliRun::run(arguments);
        m_env->openDatabases();
        return result;
    }
    // Only meaningful after openDatabases. The table name is concatenated into the SQL, so it must
    // be a literal.
    static int count(const QString& table) {
        return Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
    }
};

void TestAccountCommands::init() {
    m_env = std::make_unique<TestEnvironment>();
    const PaymentFixture::TenantWithContract added = PaymentFixture::addLateFeeTenant();
    m_tenant = added.tenantId;
    m_contract = added.contractId;
}

void TestAccountCommands::cleanup() {
    m_env.reset();
}

void TestAccountCommands::accountPrintsEntriesAndTotals() {
    // A 300 June payment that is not partial; the charge entry below links to it through
    // paymentId.
    const qint64 payment = addPayment(m_tenant, m_contract, 6, 2005, money("300"), false);
    AccountEntry charge =
        AccountEntry::rentFromAccount(m_tenant, 2005, 6, m_contract, money("200"), QDate(2005, 6, 10));
    charge.paymentId = payment;
    const qint64 chargeId = AccountEntries::insert(charge);
    // The credit carries no contract or payment, so it is printed with 0 for both.
    AccountEntry credit;
    credit.tenantId = m_tenant;
    credit.date = QDate(2005, 5, 1);
    // The quotes check that the description is escaped in the JSON output.
    credit.description = QStringLiteral("Painted \"the\" hall");
    credit.credit = money("20.5");
    credit.paid = money("30");
    credit.retain = true;
    const qint64 creditId = AccountEntries::insert(credit);

    // Totals: 200 charged, less 20.50 credited and 30 paid, leaves a balance of 149.50. The May
    // credit is printed before the June charge even though it was inserted after it, so entries
    // are not listed in insertion order.
    const CliRun result =
        onClosedDatabase(data() + QStringList{"account", "--tenant", QString::number(m_tenant)});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    // The whole text is compared, so key order, two-space indentation, four-decimal amounts and
    // the final newline are all part of the check.
    const QString expected = QStringLiteral(R"({
  "charges": "200.0000",
  "credits": "20.5000",
  "paid": "30.0000",
  "balance": "149.5000",
  "entries": [
    {
      "feeId": %1,
      "date": "2005-05-01",
      "contractId": 0,
      "paymentId": 0,
      "charge": "0.0000",
      "credit": "20.5000",
      "paid": "30.0000",
      "description": "Painted \"the\" hall",
      "retain": true
    },
    {
      "feeId": %2,
      "date": "2005-06-10",
      "contractId": %3,
      "paymentId": %4,
      "charge": "200.0000",
      "credit": "0.0000",
      "paid": "0.0000",
      "description": "June 2005 rent paid from account",
      "retain": false
    }
  ]
}
)");
    // The placeholders are filled in order: %1 credit, %2 charge, %3 contract, %4 payment.
    QCOMPARE(result.out, expected.arg(creditId).arg(chargeId).arg(m_contract).arg(payment));
}

void TestAccountCommands::paymentsPrintsTheRentHistory() {
    const PaymentRecord may = PaymentFixture::fullRecord(m_tenant, m_contract, 5);
    const qint64 mayId = RentPayments::insert(may);
    // April is inserted after May yet must be printed first, so the list is not in insertion
    // order.
    const qint64 aprilId = addPayment(m_tenant, m_contract, 4, 2005, money("500"), false);
    // A payment by another tenant on the same contract; it must not be listed, hence a size of 2.
    addPayment(addTenant(), m_contract, 4, 2005, money("1"), false);

    const CliRun result =
        onClosedDatabase(data() + QStringList{"payments", "--tenant", QString::number(m_tenant)});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray payments = result.json().value(QStringLiteral("payments")).toArray();
    QCOMPARE(payments.size(), 2);
    QCOMPARE(payments[0].toObject().value(QStringLiteral("paymentId")).toInteger(), aprilId);
    const QJsonObject second = payments[1].toObject();
    // Ten keys pin the record's field set, so a field that is added or dropped fails here.
    QCOMPARE(second.keys().size(), 10);
    QCOMPARE(second.value(QStringLiteral("paymentId")).toInteger(), mayId);
    QCOMPARE(second.value(QStringLiteral("contractId")).toInteger(), m_contract);
    QCOMPARE(second.value(QStringLiteral("month")).toInt(), 5);
    QCOMPARE(second.value(QStringLiteral("year")).toInt(), 2005);
    QCOMPARE(second.value(QStringLiteral("rentAmount")).toString(), QStringLiteral("450.5000"));
    QCOMPARE(second.value(QStringLiteral("utilitiesAmount")).toString(), QStringLiteral("20.0000"));
    QCOMPARE(second.value(QStringLiteral("partial")).toBool(), true);
    QCOMPARE(second.value(QStringLiteral("ignoreLateFee")).toBool(), true);
    QCOMPARE(second.value(QStringLiteral("receivedDate")).toString(), QStringLiteral("2005-05-03"));
    QCOMPARE(second.value(QStringLiteral("checkNumber")).toString(), QStringLiteral("1042"));
}

void TestAccountCommands::noContractTenantsListsThem() {
    const qint64 lonely = addTenant(QStringLiteral("Di"), QStringLiteral("Dahl"));
    // A payment on contract 0 makes this tenant one with no contract. The fixture tenant has a
    // contract and must not be listed.
    addPayment(lonely, 0, 6, 2005, money("100"), false);
    const CliRun result = onClosedDatabase(data() + QStringList{"no-contract-tenants"});
    QCOMPARE(result.exitCode, 0);
    const QJsonArray tenants = result.json().value(QStringLiteral("tenants")).toArray();
    QCOMPARE(tenants.size(), 1);
    QCOMPARE(tenants[0].toObject().value(QStringLiteral("tenantId")).toInteger(), lonely);
    // The name is printed as last name, comma, first name.
    QCOMPARE(tenants[0].toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Dahl, Di"));
    QCOMPARE(tenants[0].toObject().value(QStringLiteral("foundIn")).toString(),
             QStringLiteral("Tenant List"));
}

void TestAccountCommands::pay_data() {
    // pay() adds a 500 June payment that is not partial for "full", and a partial 300 payment for
    // any other non-empty value.
    QTest::addColumn<QString>("earlier"); // an earlier payment of June: "" none, "full", "partial 300"
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("rentAmount");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<bool>("ignoreLateFee");
    // pay() joins each account entry linked to the new payment as description, charge and paid,
    // separated by spaces, and compares the whole list.
    QTest::addColumn<QStringList>("entries"); // "description charge paid"
    // With the fixture's terms, the refusal messages below give 500.00 rent due and a 45.00 late
    // fee on the late date.
    const QString onTime = QStringLiteral("2005-06-03");
    const QString late = QStringLiteral("2005-06-10");
    QTest::newRow("exact payment on time")
        << ""
        << "500" << onTime << QStringList{} << "500.0000" << false << false << QStringList{};
    QTest::newRow("exact payment with two decimals")
        << ""
        << "500.00" << onTime << QStringList{} << "500.0000" << false << false << QStringList{};
    QTest::newRow("partial payment") << ""
                                     << "300" << onTime << QStringList{"--partial"} << "300.0000" << true
                                     << false << QStringList{};
    QTest::newRow("0.00 as a partial payment")
        << ""
        << "0" << onTime << QStringList{"--partial"} << "0.0000" << true << false << QStringList{};
    QTest::newRow("the remainder of a partial month")
        << "partial 300"
        << "200" << onTime << QStringList{} << "200.0000" << true << false << QStringList{};
    // Answering the late question sets ignoreLateFee whether the fee is recorded or waived; only
    // "record" adds a 45 charge entry.
    QTest::newRow("late fee recorded")
        << ""
        << "500" << late << QStringList{"--late-fee", "record"} << "500.0000" << false << true
        << QStringList{"Late fee for June 2005 45.0000 0.0000"};
    QTest::newRow("late fee waived") << ""
                                     << "500" << late << QStringList{"--late-fee", "waive"} << "500.0000"
                                     << false << true << QStringList{};
    // 550 against 500 due: "account" keeps 500 as rent and puts 50 on the account as paid; "none"
    // records all 550 as rent.
    QTest::newRow("excess on the account")
        << ""
        << "550" << onTime << QStringList{"--excess", "account"} << "500.0000" << false << false
        << QStringList{"Excess rent payment for June 2005 0.0000 50.0000"};
    QTest::newRow("excess as rent") << ""
                                    << "550" << onTime << QStringList{"--excess", "none"} << "550.0000"
                                    << false << false << QStringList{};
    // After a full 500 payment, the 75 is recorded as 0 rent, marked partial, and credited
    // entirely to the account. The date is late, yet no --late-fee answer is needed for the
    // settled month.
    QTest::newRow("settled month, all on the account")
        << "full"
        << "75" << late << QStringList{"--excess", "account"} << "0.0000" << true << false
        << QStringList{"Excess rent payment for June 2005 0.0000 75.0000"};
    // An exact payment on time raises none of the three questions, so the given answers are
    // accepted and change nothing.
    QTest::newRow("answers not asked for are ignored")
        << ""
        << "500" << onTime << QStringList{"--partial", "--late-fee", "record", "--excess", "account"}
        << "500.0000" << false << false << QStringList{};
    // 300 on the late date raises both the shortfall and the late question, so both answers are
    // needed.
    QTest::newRow("short and late") << ""
                                    << "300" << late << QStringList{"--partial", "--late-fee", "record"}
                                    << "300.0000" << true << true
                                    << QStringList{"Late fee for June 2005 45.0000 0.0000"};
}

void TestAccountCommands::pay() {
    QFETCH(QString, earlier);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(QStringList, answers);
    QFETCH(QString, rentAmount);
    QFETCH(bool, partial);
    QFETCH(bool, ignoreLateFee);
    QFETCH(QStringList, entries);
    if (earlier == QLatin1String("full"))
        addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    else if (!earlier.isEmpty())
        addPayment(m_tenant, m_contract, 6, 2005, money("300"), true);

    // Answers are appended after pay's own options.
    const CliRun result = onClosedDatabase(payJune(amount, date) + answers);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const QJsonObject printed = result.json();
    const QJsonObject payment = printed.value(QStringLiteral("payment")).toObject();
    const qint64 paymentId = payment.value(QStringLiteral("paymentId")).toInteger();
    QCOMPARE(payment.value(QStringLiteral("rentAmount")).toString(), rentAmount);
    QCOMPARE(payment.value(QStringLiteral("partial")).toBool(), partial);
    QCOMPARE(payment.value(QStringLiteral("ignoreLateFee")).toBool(), ignoreLateFee);
    QCOMPARE(payment.value(QStringLiteral("contractId")).toInteger(), m_contract);
    QCOMPARE(payment.value(QStringLiteral("receivedDate")).toString(), date);

    // What was printed is what was written.
    const std::optional<PaymentRecord> stored = RentPayments::find(paymentId);
    QVERIFY(stored);
    QCOMPARE(stored->rentAmount.toDecimalString(), rentAmount);
    QCOMPARE(stored->partial, partial);
    QCOMPARE(stored->ignoreLateFee, ignoreLateFee);
    // The printed receivedDate is the stored checkDate.
    QCOMPARE(stored->checkDate, QDate::fromString(date, Qt::ISODate));
    QStringList printedEntries;
    for (const QJsonValue& entry : printed.value(QStringLiteral("entries")).toArray()) {
        const QJsonObject object = entry.toObject();
        // Every printed entry must link to the new payment and the June contract.
        QCOMPARE(object.value(QStringLiteral("paymentId")).toInteger(), paymentId);
        QCOMPARE(object.value(QStringLiteral("contractId")).toInteger(), m_contract);
        printedEntries << object.value(QStringLiteral("description")).toString() + QLatin1Char(' ') +
                              object.value(QStringLiteral("charge")).toString() + QLatin1Char(' ') +
                              object.value(QStringLiteral("paid")).toString();
    }
    QCOMPARE(printedEntries, entries);
    // The database count equals the printed count, so no entry is written without being printed.
    QCOMPARE(AccountEntries::countLinkedTo(paymentId), int(entries.size()));
}

void TestAccountCommands::payRefusals_data() {
    // A leading "--year" pair is special: payRefusals puts its value into payJune's command
    // instead of appending it.
    QTest::addColumn<QStringList>("arguments"); // after the June payment's own
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("message");
    const QString late = QStringLiteral("2005-06-10");
    QTest::newRow("shortfall without --partial") << QStringList{} << "300"
                                                 << "2005-06-03"
                                                 << "The payment is less than the rent due of 500.00. Give "
                                                    "--partial to record it as a partial payment.";
    QTest::newRow("excess without --excess")
        << QStringList{} << "550"
        << "2005-06-03"
        << "This rent payment exceeds the amount due.  Would you like to record a credit in the tenant's "
           "account? Give --excess account or --excess none.";
    QTest::newRow("late without --late-fee") << QStringList{} << "500" << late
                                             << "This rent payment is late.  Would you like to record a late "
                                                "fee in the tenant's account? The late "
                                                "fee is 45.00. Give --late-fee record or --late-fee waive.";
    // --partial answers only the shortfall question; the late question still refuses the payment.
    QTest::newRow("short and late, only --partial")
        << QStringList{"--partial"} << "300" << late << "Give --late-fee record or --late-fee waive.";
    QTest::newRow("a late-fee answer that is not one") << QStringList{"--late-fee", "yes"} << "500" << late
                                                       << "--late-fee must be record or waive, not \"yes\"";
    QTest::newRow("an excess answer that is not one") << QStringList{"--excess", "credit"} << "550" << late
                                                      << "--excess must be account or none, not \"credit\"";
    QTest::newRow("more than two decimals")
        << QStringList{} << "274.1935" << late
        << "--amount must be an amount of at least 0 with at most two decimals";
    QTest::newRow("negative amount") << QStringList{} << "-5" << late
                                     << "--amount must be an amount of at least 0";
    QTest::newRow("amount that is no number")
        << QStringList{} << "$500" << late << "--amount must be an amount";
    QTest::newRow("bad date") << QStringList{} << "500"
                              << "6/10/2005"
                              << "--date must be a date as YYYY-MM-DD, not \"6/10/2005\"";
    // Ann Archer is the fixture tenant, as the message shows; the fixture contract does not reach
    // June 2006.
    QTest::newRow("no contract in the month")
        << QStringList{"--year", "2006"} << "500" << late << "Ann Archer has no contract in June 2006.";
    // 4711 names no contract of the tenant in June.
    QTest::newRow("a contract of another month")
        << QStringList{"--contract", "4711"} << "500" << late
        << "Contract 4711 is not one of the tenant's contracts in the month";
}

void TestAccountCommands::payRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(QString, message);
    QStringList command = payJune(amount, date);
    // Replacing the value keeps a single --year in the command.
    if (arguments.size() >= 2 && arguments[0] == QLatin1String("--year")) {
        command[command.indexOf(QStringLiteral("--year")) + 1] = arguments[1];
        arguments.clear();
    }
    // The fingerprint is taken with the test's connections closed, so the run is the only thing
    // that could change the file between the two fingerprints.
    const QString main = Connections::GetDBName(Connections::MainAlias);
    m_env->closeDatabases();
    auto fingerprint = [&main] { return fileFingerprint(main); };
    const QByteArray before = fingerprint();
    const CliRun result = CliRun::run(command + arguments);
    // A refused pay leaves the main database file byte for byte unchanged.
    QCOMPARE(fingerprint(), before);
    m_env->openDatabases();
    QCOMPARE(result.out, QString());
    QCOMPARE(result.exitCode, 1);
    // Every refusal is a single line on standard error starting with the program name, with exit
    // code 1 and nothing on standard output.
    QVERIFY2(result.err.startsWith(QStringLiteral("marvane-cli: ")), qPrintable(result.err));
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QCOMPARE(result.err.count(QLatin1Char('\n')), 1);
    // The fixture adds no payments or fees, so zero rows means the refusal wrote nothing.
    QCOMPARE(count(QStringLiteral("Payment")), 0);
    QCOMPARE(count(QStringLiteral("Fee")), 0);
}

void TestAccountCommands::payChoosesAmongContracts() {
    {
        // The block scope destroys QSettings, which writes the file before the program reads it.
        QSettings application(m_env->dataRoot() + QStringLiteral("config/Hestrum Digital/Marvane.ini"),
                              QSettings::IniFormat);
        // With Round Rent off, the later contract's June rent is prorated by days, which the 220
        // payment is chosen to match.
        application.setValue(QStringLiteral("Settings/Round Rent"), false);
    }
    // A second contract from June 20 gives the tenant two contracts in June. Without --contract,
    // pay refuses and lists both ids in creation order.
    const qint64 later = addContract(m_tenant, addProperty(QStringLiteral("Cedar Court")), QDate(2005, 6, 20),
                                     QDate(2005, 12, 31), money("600"), money("600"));
    CliRun result = onClosedDatabase(payJune(QStringLiteral("220"), QStringLiteral("2005-06-03")));
    QCOMPARE(result.exitCode, 1);
    QVERIFY2(
        result.err.contains(QStringLiteral("More than one contract was found for Ann Archer during the month "
                                           "of June, 2005. Give --contract with one of: %1, %2.")
                                .arg(m_contract)
                                .arg(later)),
        qPrintable(result.err));
    QCOMPARE(count(QStringLiteral("Payment")), 0);

    result = onClosedDatabase(payJune(QStringLiteral("220"), QStringLiteral("2005-06-03")) +
                              QStringList{"--contract", QString::number(later)});
    QCOMPARE(result.err, QString());
    const QJsonObject payment = result.json().value(QStringLiteral("payment")).toObject();
    QCOMPARE(payment.value(QStringLiteral("contractId")).toInteger(), later);
    QCOMPARE(payment.value(QStringLiteral("partial")).toBool(),
             false); // 11 of 30 days of 600.00 paid in full
}

void TestAccountCommands::readingCommandsNeverWrite() {
    // Gives the reading commands a payment to read.
    addPayment(m_tenant, m_contract, 6, 2005, money("500"), false);
    const QString main = Connections::GetDBName(Connections::MainAlias);
    m_env->closeDatabases();
    auto fingerprint = [&main] { return fileFingerprint(main); };
    const QByteArray before = fingerprint();
    const QString tenant = QString::number(m_tenant);
    // Each reading command must succeed; the fingerprint is compared only after all three have
    // run.
    for (const QStringList& command : QList<QStringList>{
             {"account", "--tenant", tenant}, {"payments", "--tenant", tenant}, {"no-contract-tenants"}}) {
        const CliRun result = CliRun::run(data() + command);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
    }
    QCOMPARE(fingerprint(), before);
    m_env->openDatabases();
}

// --help needs no data folder. The checks make the help text name which commands write the main
// database.
void TestAccountCommands::helpSaysPayWrites() {
    const CliRun result = CliRun::run({QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    QVERIFY(result.out.contains(QStringLiteral(
        "Only pay, deposit-refund and qif write the main database, each time in\none transaction")));
    QVERIFY(result.out.contains(QStringLiteral("WRITES the main database: records a rent payment")));
    QVERIFY(result.out.contains(QStringLiteral("WRITES the main database: exports that cash flow")));
    // The help must not also contain a sentence claiming the main database is never written, which
    // would contradict the lines above.
    QVERIFY(!result.out.contains(QStringLiteral("The main database is never written.")));
}

MARVANE_TEST_MAIN(TestAccountCommands)
#include "tst_account_commands.moc"

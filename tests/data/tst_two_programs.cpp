/*
 * Runs two connections on one main database side by side, each acting as a copy of the program.
 * init gives every test a fresh TestEnvironment and opens a second connection, named Second, on
 * the main alias; cleanup closes it and then releases the environment. Readers use a Dataset,
 * which keeps the rows it fetched until refresh. Writers use RentPaymentPosting, a TableCursor, or
 * the command-line program that CliRun starts on the environment's data root. The conflict tests
 * rely on a post being refused when the stored row version has moved on through another
 * connection.
 */
#include "../accounts/payment_fixture.h"
#include "accounts/rent_payment_posting.h"
#include "data/connections.h"
#include "data/dataset.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "support/cli_runner.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// Two copies of the program on one database (two users of an office, each
// with a connection of their own): what one posts the other sees once it
// refreshes, and an edit of a row the other changed meanwhile is refused with
// a message instead of overwriting the other's change.
class TestTwoPrograms : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void paymentPostedInOneShowsInTheOtherAfterRefresh_data();
    void paymentPostedInOneShowsInTheOtherAfterRefresh();
    void paymentFromAnotherProcessShowsAfterRefresh();
    void tenantEditChangedMeanwhileIsRefusedAndNothingIsLost();
    void closedAndReopenedDatabaseForgetsWhatWasWritten();

private:
    std::unique_ptr<TestEnvironment> m_env;
    static const QString Second;
};

const QString TestTwoPrograms::Second = QStringLiteral("secondProgram");

void TestTwoPrograms::init() {
    m_env = std::make_unique<TestEnvironment>();
    Connections::openAlias(Schema::DatabaseKind::Main, Second, Connections::MainAlias);
}

void TestTwoPrograms::cleanup() {
    // Second is closed before the environment is released, the reverse of the order in which init
    // set them up.
    Connections::closeDatabase(Second);
    m_env.reset();
}

void TestTwoPrograms::paymentPostedInOneShowsInTheOtherAfterRefresh_data() {
    QTest::addColumn<bool>("postedBySecond");
    QTest::newRow("first posts, second reads") << false;
    QTest::newRow("second posts, first reads") << true;
}

void TestTwoPrograms::paymentPostedInOneShowsInTheOtherAfterRefresh() {
    QFETCH(bool, postedBySecond);
    const auto tenant = PaymentFixture::addLateFeeTenant();
    // The two data rows swap roles, so visibility is checked in both directions.
    const QString writer = postedBySecond ? Second : Connections::MainConnection;
    const QString reader = postedBySecond ? Connections::MainConnection : Second;

    Dataset payments(reader);
    payments.setSql(QStringLiteral("SELECT PaymentID, RentAmount, UtilitiesAmount FROM Payment "
                                   "WHERE TenantID = :TenantID ORDER BY PaymentID"));
    payments.setParam(QStringLiteral("TenantID"), tenant.tenantId);
    payments.open();
    QCOMPARE(payments.rowCount(), 0);

    AccountEntry charge;
    charge.tenantId = tenant.tenantId;
    charge.contractId = tenant.contractId;
    charge.date = QDate(2005, 3, 3);
    charge.description = QStringLiteral("Late fee");
    charge.charge = RentFixture::money(QStringLiteral("25"));
    // Posts the fixture's full record for month 3, plus a 25 late-fee charge, on the writer's
    // connection. database(writer, false) fetches the open connection without opening it again.
    const PostedPayment posted =
        RentPaymentPosting::post(PaymentFixture::fullRecord(tenant.tenantId, tenant.contractId, 3), {charge},
                                 QSqlDatabase::database(writer, false));

    // The reader keeps what it read until it refreshes.
    QCOMPARE(payments.rowCount(), 0);
    payments.refresh();
    // After refresh the one payment appears with the fixture's 450.5 rent and 20 utilities, and
    // the late-fee charge shows as one Fee row linked to that payment.
    QCOMPARE(payments.rowCount(), 1);
    QCOMPARE(payments.value(QStringLiteral("PaymentID")).toLongLong(), posted.payment.paymentId);
    QCOMPARE(Money::fromDb(payments.value(QStringLiteral("RentAmount"))),
             RentFixture::money(QStringLiteral("450.5")));
    QCOMPARE(Money::fromDb(payments.value(QStringLiteral("UtilitiesAmount"))),
             RentFixture::money(QStringLiteral("20")));
    QCOMPARE(Sql::scalar(QSqlDatabase::database(reader, false),
                         QStringLiteral("SELECT COUNT(*) FROM Fee WHERE PaymentID = ?"),
                         {posted.payment.paymentId})
                 .toInt(),
             1);
}

// The other program as a process of its own: marvane-cli records a payment on
// the databases this program has open.
void TestTwoPrograms::paymentFromAnotherProcessShowsAfterRefresh() {
    const auto tenant = PaymentFixture::addLateFeeTenant();
    Dataset payments(Connections::MainConnection);
    payments.setSql(QStringLiteral("SELECT PaymentID, RentAmount FROM Payment WHERE TenantID = :TenantID"));
    payments.setParam(QStringLiteral("TenantID"), tenant.tenantId);
    payments.open();
    QCOMPARE(payments.rowCount(), 0);

    // Records a 500 payment for June 2005 through a separate process on the same data folder. An
    // empty error stream and exit code 0 mean it succeeded, and its JSON output carries the new
    // payment's ID.
    const CliRun result = CliRun::run(
        {QStringLiteral("--data-dir"), m_env->dataRoot(), QStringLiteral("pay"), QStringLiteral("--tenant"),
         QString::number(tenant.tenantId), QStringLiteral("--month"), QStringLiteral("6"),
         QStringLiteral("--year"), QStringLiteral("2005"), QStringLiteral("--amount"), QStringLiteral("500"),
         QStringLiteral("--date"), QStringLiteral("2005-06-03")});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    const qint64 paymentId = result.json()
                                 .value(QStringLiteral("payment"))
                                 .toObject()
                                 .value(QStringLiteral("paymentId"))
                                 .toInteger();

    // The open Dataset still shows nothing until it is refreshed.
    QCOMPARE(payments.rowCount(), 0);
    payments.refresh();
    QCOMPARE(payments.rowCount(), 1);
    QCOMPARE(payments.value(QStringLiteral("PaymentID")).toLongLong(), paymentId);
    QCOMPARE(Money::fromDb(payments.value(QStringLiteral("RentAmount"))),
             RentFixture::money(QStringLiteral("500")));
}

void TestTwoPrograms::tenantEditChangedMeanwhileIsRefusedAndNothingIsLost() {
    const qint64 tenant = Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                                      {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                       {QStringLiteral("LastName"), QStringLiteral("Archer")}});
    TableCursor mine(Connections::MainConnection, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    TableCursor theirs(Second, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    mine.open();
    theirs.open();

    theirs.setField(QStringLiteral("PhoneNumber"), QStringLiteral("555-0199"));
    // The other connection's post raises the tenant to version 1 while mine still holds version 0.
    theirs.post();

    mine.setField(QStringLiteral("LastName"), QStringLiteral("Archer-Bell"));
    // QFAIL runs only if post succeeds; the expected path is the catch, with the changed-row
    // message.
    try {
        mine.post();
        QFAIL("The edit of a tenant changed meanwhile was written.");
    } catch (const DbError& error) {
        QCOMPARE(error.message(), TableCursor::changedMessage(QStringLiteral("Tenant")));
    }
    // The other's change stands, and this copy now shows it.
    const auto stored = [tenant](const QString& field) {
        return Sql::scalar(Connections::main(),
                           QStringLiteral("SELECT %1 FROM Tenant WHERE TenantID = ?").arg(field), {tenant});
    };
    QCOMPARE(stored(QStringLiteral("PhoneNumber")).toString(), QStringLiteral("555-0199"));
    QCOMPARE(stored(QStringLiteral("LastName")).toString(), QStringLiteral("Archer"));
    QCOMPARE(mine.state(), TableCursor::State::Browse);
    // The refusal reloaded mine, so it now shows the other connection's phone number.
    QCOMPARE(mine.value(QStringLiteral("PhoneNumber")).toString(), QStringLiteral("555-0199"));

    // Made again on the row as it is now, the edit keeps both changes.
    mine.setField(QStringLiteral("LastName"), QStringLiteral("Archer-Bell"));
    // Posted again on version 1, the edit succeeds and both fields stand.
    QCOMPARE(mine.post(), tenant);
    QCOMPARE(stored(QStringLiteral("LastName")).toString(), QStringLiteral("Archer-Bell"));
    QCOMPARE(stored(QStringLiteral("PhoneNumber")).toString(), QStringLiteral("555-0199"));
}

// What a copy wrote to a database does not count as its own in a database
// opened again under the same connection name.
void TestTwoPrograms::closedAndReopenedDatabaseForgetsWhatWasWritten() {
    const qint64 tenant = Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                                      {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                       {QStringLiteral("LastName"), QStringLiteral("Archer")}});
    {
        // This copy writes version 1 of the row, then closes the database.
        TableCursor mine(Second, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
        mine.open();
        mine.setField(QStringLiteral("City"), QStringLiteral("Provo"));
        mine.post();
    }
    Connections::closeDatabase(Second);
    Connections::openAlias(Schema::DatabaseKind::Main, Second, Connections::MainAlias);

    // A cursor that read version 0 before the other copy wrote version 1 ...
    TableCursor stale(Second, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    stale.open();
    // The main connection resets the row to version 0 and stale refreshes to it. The main
    // connection then sets version 1 with City Orem, so stale holds 0 while 1 is stored.
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE Tenant SET RowVersion = 0, City = NULL WHERE TenantID = ?"), {tenant});
    stale.refresh();
    Sql::exec(Connections::main(),
              QStringLiteral("UPDATE Tenant SET RowVersion = 1, City = 'Orem' WHERE TenantID = ?"), {tenant});
    // ... is refused, though its connection once wrote version 1 itself.
    stale.setField(QStringLiteral("LastName"), QStringLiteral("Archer-Bell"));
    // The post is refused even though Second once wrote version 1 itself, because the reopened
    // connection does not count that write as its own; City stays Orem.
    QVERIFY_THROWS_EXCEPTION(DbError, stale.post());
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT City FROM Tenant WHERE TenantID = ?"),
                         {tenant})
                 .toString(),
             QStringLiteral("Orem"));
}

MARVANE_TEST_MAIN(TestTwoPrograms)
#include "tst_two_programs.moc"

/*
 * Exercises the dataset layer through QtTest slots. Each test builds a TestEnvironment, seeds rows
 * with Sql::insert or Sql::exec, then drives a Dataset or TableCursor and checks its rows, current
 * row, model text and emitted signals. QAbstractItemModelTester watches the model in several
 * tests, so model contract breaches during open, refresh or row updates show up as failures.
 * Master-detail wiring is checked twice: through a parameterised detail statement and through a
 * TableCursor master link. Transaction and DbError are checked directly against the database, with
 * COUNT queries and the engine's message text.
 */
#include "data/connections.h"
#include "data/dataset.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/transaction.h"
#include "support/test_environment.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

// The dataset glue: current row, master-detail, table cursor events and
// transactions, tested once on small tables.
class TestDataset : public QObject {
    Q_OBJECT
private slots:
    void detailFollowsMaster();
    void refreshKeepsCurrentRow();
    void refreshRowReadsOneRowAlone();
    void openKeyHoldsTheWrittenRowsOnly();
    void tableCursorWritesAndSignals();
    void calculatedFieldsAndDisplay();
    void transactionRollsBackWhenNotCommitted();
    void errorsCarryEngineMessage();
};

void TestDataset::detailFollowsMaster() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    const qint64 ann =
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Ames")}});
    const qint64 bo =
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Brown")}});
    // Three notes go to Brown only, each with a distinct Date, so the ORDER BY Date result has a
    // fixed order.
    for (int i = 0; i < 3; ++i)
        Sql::insert(db, QStringLiteral("TenantNote"),
                    {{QStringLiteral("TenantID"), bo}, {QStringLiteral("Date"), 38000 + i}});

    Dataset master(Connections::MainConnection);
    master.setSql(QStringLiteral("SELECT TenantID, LastName FROM Tenant ORDER BY LastName"));
    Dataset notes(Connections::MainConnection);
    // :TenantID matches the master's column of the same name; the test expects the detail to
    // re-query whenever the master row changes.
    notes.setSql(QStringLiteral("SELECT * FROM TenantNote WHERE TenantID = :TenantID ORDER BY Date"));
    notes.setMaster(&master);
    // Attached before the master opens, so every reset and row change the detail model makes
    // during its re-queries is checked.
    QAbstractItemModelTester tester(notes.model());
    // Counting starts before open: one scroll is expected for the open and one for the master
    // move, hence >= 2 rather than an exact count.
    QSignalSpy scrolled(&notes, &Dataset::afterScroll);

    // Ames sorts before Brown, so after open the master sits on Ames, who has no notes; next()
    // then moves to Brown and the detail holds three rows.
    master.open();
    QCOMPARE(master.value(QStringLiteral("TenantID")).toLongLong(), ann);
    QVERIFY(notes.isOpen());
    QCOMPARE(notes.rowCount(), 0);
    // An empty result leaves no current row, reported as -1.
    QCOMPARE(notes.currentRow(), -1);
    QVERIFY(master.next());
    QCOMPARE(notes.rowCount(), 3);
    QCOMPARE(notes.currentRow(), 0);
    QVERIFY(scrolled.count() >= 2);
    QVERIFY(!master.next());
    // Closing the master closes the detail as well.
    master.close();
    QVERIFY(!notes.isOpen());
}

// The located row is held by its TenantID key across refresh. Adding Baker pushes Dunn from index
// 2 to 3 (Avery, Baker, Cole, Dunn), yet the current text is still Dunn.
void TestDataset::refreshKeepsCurrentRow() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    for (const char* name : {"Cole", "Avery", "Dunn"})
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QLatin1String(name)}});
    Dataset tenants(Connections::MainConnection);
    tenants.setSql(QStringLiteral("SELECT TenantID, LastName FROM Tenant ORDER BY LastName"));
    tenants.setKeyField(QStringLiteral("TenantID"));
    tenants.open();
    QVERIFY(tenants.locate(QStringLiteral("LastName"), QStringLiteral("Dunn")));
    Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Baker")}});
    tenants.refresh();
    QCOMPARE(tenants.rowCount(), 4);
    QCOMPARE(tenants.text(QStringLiteral("LastName")), QStringLiteral("Dunn"));
    QVERIFY(!tenants.locate(QStringLiteral("LastName"), QStringLiteral("Nobody")));
}

// refreshRow reads the one row with the given key and updates, appends or removes it in the open
// result without reopening. Each case is expected to produce exactly one dataChanged, rowsInserted
// or rowsRemoved.
void TestDataset::refreshRowReadsOneRowAlone() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // Each tenant is given Deleted = 0 explicitly so it matches the WHERE clause of the statement
    // below.
    auto tenant = [&db](const char* name) {
        return Sql::insert(
            db, QStringLiteral("Tenant"),
            {{QStringLiteral("LastName"), QLatin1String(name)}, {QStringLiteral("Deleted"), 0}});
    };
    const qint64 avery = tenant("Avery");
    const qint64 cole = tenant("Cole");
    tenant("Dunn");
    Dataset tenants(Connections::MainConnection);
    tenants.setSql(
        QStringLiteral("SELECT TenantID, LastName FROM Tenant WHERE Deleted = 0 ORDER BY LastName;"));
    tenants.setKeyField(QStringLiteral("TenantID"));
    tenants.open();
    // Reports model contract breaches as QtTest failures of this test.
    QAbstractItemModelTester tester(tenants.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The spies start after open, so their counts cover only the locate and the refreshRow calls
    // below.
    QSignalSpy opened(&tenants, &Dataset::afterOpen);
    QSignalSpy scrolled(&tenants, &Dataset::afterScroll);
    QSignalSpy changed(tenants.model(), &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(tenants.model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(tenants.model(), &QAbstractItemModel::rowsRemoved);
    QVERIFY(tenants.locate(QStringLiteral("TenantID"), cole));
    // Cole sorts between Avery and Dunn, so it is row 1.
    QCOMPARE(tenants.currentRow(), 1);

    // Changed in place.
    Sql::exec(db, QStringLiteral("UPDATE Tenant SET LastName = 'Baker' WHERE TenantID = ?"), {cole});
    // The key is still in the result, so the row changes in place: one dataChanged, same current
    // row, new text in both the dataset and the model.
    QVERIFY(tenants.refreshRow(cole));
    QCOMPARE(tenants.currentRow(), 1);
    QCOMPARE(tenants.text(QStringLiteral("LastName")), QStringLiteral("Baker"));
    QCOMPARE(tenants.model()->index(1, 1).data().toString(), QStringLiteral("Baker"));
    QCOMPARE(changed.size(), 1);

    // A row the statement returns now comes last.
    const qint64 eve = tenant("Eve");
    // Eve was not in the result when it opened; refreshRow appends her, giving four rows with Eve
    // at index 3.
    QVERIFY(tenants.refreshRow(eve));
    QCOMPARE(tenants.rowCount(), 4);
    QCOMPARE(tenants.value(3, QStringLiteral("LastName")).toString(), QStringLiteral("Eve"));
    QCOMPARE(tenants.rowOf(QStringLiteral("TenantID"), eve), 3);
    QCOMPARE(inserted.size(), 1);

    // A row the statement no longer returns leaves; the current row stays on its key.
    Sql::exec(db, QStringLiteral("UPDATE Tenant SET Deleted = 1 WHERE TenantID = ?"), {avery});
    // Avery no longer passes Deleted = 0, so his row is removed. That takes one row from ahead of
    // the current one, so Cole moves from index 1 to 0 and stays current.
    QVERIFY(tenants.refreshRow(avery));
    QCOMPARE(tenants.rowCount(), 3);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(tenants.currentRow(), 0);
    QCOMPARE(tenants.value(QStringLiteral("TenantID")).toLongLong(), cole);
    QCOMPARE(tenants.rowOf(QStringLiteral("TenantID"), avery), -1);
    // Keys are found by value, also when given as text.
    QCOMPARE(tenants.rowOf(QStringLiteral("TenantID"), QString::number(eve)), 2);
    QCOMPARE(tenants.rowOf(QStringLiteral("TenantID"), QStringLiteral("%1.5").arg(eve)), -1);
    // No afterOpen and only one afterScroll across the locate and three refreshRow calls, so none
    // of the refreshes reopened the dataset.
    QCOMPARE(opened.size(), 0);
    QCOMPARE(scrolled.size(), 1);

    // Rows without whole-number keys are not read alone.
    Dataset names(Connections::MainConnection);
    names.setSql(QStringLiteral("SELECT LastName FROM Tenant"));
    names.setKeyField(QStringLiteral("LastName"));
    names.open();
    // A text key is not read alone, so refreshRow returns false. locate still works on the same
    // dataset.
    QVERIFY(!names.refreshRow(QStringLiteral("Baker")));
    QVERIFY(names.locate(QStringLiteral("LastName"), QStringLiteral("Dunn")));
}

// openKey loads only the row with the given key; a null QVariant opens an empty cursor. After a
// post the cursor still holds just the written row.
void TestDataset::openKeyHoldsTheWrittenRowsOnly() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Avery")}});
    const qint64 cole =
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Cole")}});
    TableCursor tenants(Connections::MainConnection, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    QSignalSpy posted(&tenants, &TableCursor::afterPost);

    tenants.openKey(cole);
    QCOMPARE(tenants.rowCount(), 1);
    tenants.edit();
    tenants.setField(QStringLiteral("LastName"), QStringLiteral("Young"));
    // post returns the key of the written row, here the existing one.
    QCOMPARE(tenants.post(), cole);
    QCOMPARE(tenants.rowCount(), 1);
    QCOMPARE(tenants.text(QStringLiteral("LastName")), QStringLiteral("Young"));

    tenants.openKey(QVariant());
    QVERIFY(tenants.isOpen());
    QVERIFY(tenants.isEmpty());
    tenants.append();
    tenants.setField(QStringLiteral("LastName"), QStringLiteral("Baker"));
    const qint64 baker = tenants.post();
    QCOMPARE(tenants.rowCount(), 1);
    QCOMPARE(tenants.value(QStringLiteral("TenantID")).toLongLong(), baker);
    // One afterPost for the edit and one for the append.
    QCOMPARE(posted.size(), 2);
    // Read straight from the table to confirm the edit reached the database, not only the cursor.
    QCOMPARE(
        Sql::scalar(db, QStringLiteral("SELECT LastName FROM Tenant WHERE TenantID = ?"), {cole}).toString(),
        QStringLiteral("Young"));
}

void TestDataset::tableCursorWritesAndSignals() {
    TestEnvironment env;
    Dataset tenants(Connections::MainConnection);
    tenants.setSql(QStringLiteral("SELECT TenantID FROM Tenant ORDER BY TenantID"));
    // Inserted with no fields before open, so the master's only row is this tenant and the link
    // below has a key to copy.
    const qint64 tenant = Sql::insert(Connections::main(), QStringLiteral("Tenant"), {});
    tenants.open();

    TableCursor notes(Connections::MainConnection, QStringLiteral("TenantNote"),
                      QStringLiteral("TenantNoteID"));
    // Appended notes take TenantID from the master's current row, as the check after append shows.
    notes.setMasterLink(&tenants, QStringLiteral("TenantID"));
    notes.open();
    QSignalSpy created(&notes, &TableCursor::newRecord);
    QSignalSpy inserted(&notes, &TableCursor::afterInsert);
    QSignalSpy posted(&notes, &TableCursor::afterPost);
    QSignalSpy deleted(&notes, &TableCursor::afterDelete);
    // Connected after the spies. This handler writes a default Summary whenever a new record
    // starts, and the value survives post, as the Summary check shows.
    connect(&notes, &TableCursor::newRecord, &notes,
            [&] { notes.setField(QStringLiteral("Summary"), QStringLiteral("default")); });

    notes.append();
    QCOMPARE(notes.fieldValue(QStringLiteral("TenantID")).toLongLong(), tenant);
    notes.setField(QStringLiteral("Notes"), QStringLiteral("Called about the leak"));
    const qint64 key = notes.post();
    // append emits newRecord, and posting a new row emits afterInsert and afterPost. The later
    // edit adds only another afterPost.
    QCOMPARE(created.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(posted.count(), 1);
    QCOMPARE(notes.rowCount(), 1);
    QCOMPARE(notes.value(QStringLiteral("TenantNoteID")).toLongLong(), key);
    QCOMPARE(notes.text(QStringLiteral("Summary")), QStringLiteral("default"));

    notes.edit();
    notes.setField(QStringLiteral("Summary"), QStringLiteral("Leak fixed"));
    QCOMPARE(notes.post(), key);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(posted.count(), 2);
    QCOMPARE(notes.text(QStringLiteral("Summary")), QStringLiteral("Leak fixed"));

    // remove emits afterDelete and leaves the cursor empty, since the note was its only row.
    notes.remove();
    QCOMPARE(deleted.count(), 1);
    QVERIFY(notes.isEmpty());
}

void TestDataset::calculatedFieldsAndDisplay() {
    TestEnvironment env;
    Sql::insert(Connections::main(), QStringLiteral("Payment"),
                {{QStringLiteral("RentAmount"), Money::fromCents(123450).toDb()},
                 {QStringLiteral("CheckDate"), 38051.0}});
    Dataset payments(Connections::MainConnection);
    payments.setSql(QStringLiteral("SELECT PaymentID, RentAmount, CheckDate FROM Payment"));
    // Display settings change only the model's text. money() still reads the stored amount,
    // printed with four decimals: 123450 cents gives 1234.5000.
    payments.setDisplay(QStringLiteral("RentAmount"), Dataset::Display::Currency);
    payments.setDisplay(QStringLiteral("CheckDate"), Dataset::Display::ShortDate);
    // Computed from each fetched record: 1234.50 doubled is 2469.00. It adds a fourth column after
    // the three selected ones, hence columnCount 4.
    payments.addCalculatedField(QStringLiteral("Doubled"), [](const QSqlRecord& record) {
        return (Money::fromDb(record.value(QStringLiteral("RentAmount"))) * 2).toDb();
    });
    payments.open();
    QAbstractItemModelTester tester(payments.model());
    QCOMPARE(payments.model()->index(0, 1).data().toString(), QStringLiteral("$1,234.50"));
    QCOMPARE(payments.model()->index(0, 2).data().toString(), QStringLiteral("3/5/2004"));
    QCOMPARE(payments.money(QStringLiteral("RentAmount")).toDecimalString(), QStringLiteral("1234.5000"));
    QCOMPARE(payments.money(QStringLiteral("Doubled")).toDecimalString(), QStringLiteral("2469.0000"));
    QCOMPARE(payments.model()->columnCount(), 4);
}

void TestDataset::transactionRollsBackWhenNotCommitted() {
    TestEnvironment env;
    const QSqlDatabase db = Connections::main();
    // The insert into NoSuchTable throws DbError before commit, so outer is destroyed uncommitted,
    // the Kept? insert is rolled back and zero tenants remain.
    try {
        Transaction outer(db);
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Kept?")}});
        Sql::exec(db, QStringLiteral("INSERT INTO NoSuchTable VALUES (1)"));
        outer.commit();
    } catch (const DbError&) {
    }
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Tenant")).toInt(), 0);
    {
        Transaction outer(db);
        Sql::insert(db, QStringLiteral("Tenant"), {});
        {
            // This scope ends without commit, yet the later count is one: the outer insert stays
            // and the inner one is gone, so an uncommitted inner Transaction undoes only its own
            // work.
            Transaction inner(db);
            Sql::insert(db, QStringLiteral("Tenant"), {});
        }
        outer.commit();
    }
    QCOMPARE(Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM Tenant")).toInt(), 1);
}

void TestDataset::errorsCarryEngineMessage() {
    TestEnvironment env;
    Dataset broken(Connections::MainConnection);
    broken.setSql(QStringLiteral("SELECT * FROM Missing"));
    // Opening a statement on a missing table must throw DbError, and its message must carry the
    // engine's "no such table" text. QVERIFY2 prints the whole message on mismatch.
    try {
        broken.open();
        // Reached only if open returns without throwing.
        QFAIL("a missing table must raise");
    } catch (const DbError& error) {
        QVERIFY2(error.message().contains(QLatin1String("no such table")), qPrintable(error.message()));
    }
}

MARVANE_TEST_MAIN(TestDataset)
#include "tst_dataset.moc"

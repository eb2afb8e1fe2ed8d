/*
 * Checks the row-version field (Schema::RowVersionField) that table cursors use to detect
 * conflicting edits. Each post through a TableCursor raises the stored version by one. A post is
 * refused with DbError when the row was changed or deleted through another connection, which
 * openAlias opens on the same main database under the name OtherCopy. Two cursors on the same
 * connection do not refuse each other, so the check separates connections rather than cursors. The
 * last test writes a first-version database and confirms that the upgrade adds the field to the
 * listed tables, with 0 for rows already there.
 */
#include "data/connections.h"
#include "data/schema.h"
#include "data/sql.h"
#include "data/sql_dialect.h"
#include "data/table_cursor.h"
#include "support/old_database.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QSqlRecord>
#include <QTest>

// Edits through table cursors check the row's version: an edit of a row that
// another copy of the program (another connection to the same file) changed
// or deleted since it was read is refused and nothing is overwritten.
class TestRowVersion : public QObject {
    Q_OBJECT
private slots:
    void everyEditCountsTheVersionUp();
    void editOfARowChangedElsewhereIsRefused_data();
    void editOfARowChangedElsewhereIsRefused();
    void cursorsOfOneProgramDoNotRefuseEachOther();
    void olderDatabaseGetsRowVersions();

private:
    static const QString OtherCopy;
};

const QString TestRowVersion::OtherCopy = QStringLiteral("otherCopy");

namespace {

// Inserts straight through Sql rather than a cursor and returns the new TenantID; such a row
// starts at version 0.
qint64 addTenant(const QString& lastName) {
    return Sql::insert(
        Connections::main(), QStringLiteral("Tenant"),
        {{QStringLiteral("FirstName"), QStringLiteral("Ann")}, {QStringLiteral("LastName"), lastName}});
}

// The field name is spliced into the SQL text, so only column names belong here; the id is bound.
// Reads what is stored, not what any cursor holds.
QVariant stored(const QString& field, qint64 tenantId) {
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT %1 FROM Tenant WHERE TenantID = ?").arg(field), {tenantId});
}

} // namespace

void TestRowVersion::everyEditCountsTheVersionUp() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Archer"));
    QCOMPARE(stored(Schema::RowVersionField, tenant).toInt(), 0);
    TableCursor cursor(Connections::MainConnection, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    cursor.open();
    // After edit k, both the stored version and the cursor's own copy are k (1, 2, then 3). The
    // cursor therefore takes up the new version after each post, and its next post is not refused.
    for (int edit = 1; edit <= 3; ++edit) {
        cursor.setField(QStringLiteral("City"), QStringLiteral("Provo %1").arg(edit));
        QCOMPARE(cursor.post(), tenant);
        QCOMPARE(stored(Schema::RowVersionField, tenant).toInt(), edit);
        QCOMPARE(cursor.value(Schema::RowVersionField).toInt(), edit);
    }
}

void TestRowVersion::editOfARowChangedElsewhereIsRefused_data() {
    QTest::addColumn<bool>("deletedElsewhere");
    QTest::newRow("changed by the other copy") << false;
    QTest::newRow("deleted by the other copy") << true;
}

void TestRowVersion::editOfARowChangedElsewhereIsRefused() {
    QFETCH(bool, deletedElsewhere);
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Archer"));
    Connections::openAlias(Schema::DatabaseKind::Main, OtherCopy, Connections::MainAlias);

    // Both copies show the tenant.
    TableCursor mine(Connections::MainConnection, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    TableCursor theirs(OtherCopy, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    mine.open();
    theirs.open();

    // The other connection moves first, leaving mine holding version 0 of a row that is now at
    // version 1 or gone.
    if (deletedElsewhere) {
        theirs.remove();
    } else {
        theirs.setField(QStringLiteral("LastName"), QStringLiteral("Archer-Bell"));
        theirs.post();
    }

    mine.setField(QStringLiteral("PhoneNumber"), QStringLiteral("555-0101"));
    QString refusal;
    // If post does not throw, refusal stays empty and the comparison below fails.
    try {
        mine.post();
    } catch (const DbError& error) {
        refusal = error.message();
    }
    QCOMPARE(refusal, deletedElsewhere ? TableCursor::deletedMessage(QStringLiteral("Tenant"))
                                       : TableCursor::changedMessage(QStringLiteral("Tenant")));
    QVERIFY(refusal.contains(QStringLiteral("your change was not saved")));
    // After a refusal the cursor is back in Browse and reloaded: empty when the row was deleted,
    // and showing the other connection's change otherwise.
    QCOMPARE(mine.state(), TableCursor::State::Browse);
    if (deletedElsewhere) {
        QVERIFY(mine.isEmpty());
    } else {
        // The other copy's change stands, and this copy now shows it.
        QCOMPARE(stored(QStringLiteral("LastName"), tenant).toString(), QStringLiteral("Archer-Bell"));
        QVERIFY(stored(QStringLiteral("PhoneNumber"), tenant).isNull());
        QCOMPARE(mine.value(QStringLiteral("LastName")).toString(), QStringLiteral("Archer-Bell"));
        // Made again on what is stored now, the change is saved.
        mine.setField(QStringLiteral("PhoneNumber"), QStringLiteral("555-0101"));
        mine.post();
        QCOMPARE(stored(QStringLiteral("PhoneNumber"), tenant).toString(), QStringLiteral("555-0101"));
        QCOMPARE(stored(QStringLiteral("LastName"), tenant).toString(), QStringLiteral("Archer-Bell"));
    }
    Connections::closeDatabase(OtherCopy);
}

void TestRowVersion::cursorsOfOneProgramDoNotRefuseEachOther() {
    TestEnvironment env;
    const qint64 tenant = addTenant(QStringLiteral("Archer"));
    TableCursor list(Connections::MainConnection, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    TableCursor editor(Connections::MainConnection, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
    list.open();
    editor.open();
    editor.setField(QStringLiteral("City"), QStringLiteral("Provo"));
    // editor raises the version to 1 while list still holds 0. The post from list is accepted
    // anyway and raises the version to 2, because both posts came through the same connection.
    editor.post();
    // The list still holds the row as it was before this program's own edit.
    list.setField(QStringLiteral("Zip"), QStringLiteral("84601"));
    list.post();
    QCOMPARE(stored(QStringLiteral("City"), tenant).toString(), QStringLiteral("Provo"));
    QCOMPARE(stored(QStringLiteral("Zip"), tenant).toString(), QStringLiteral("84601"));
    QCOMPARE(stored(Schema::RowVersionField, tenant).toInt(), 2);
}

void TestRowVersion::olderDatabaseGetsRowVersions() {
    TestEnvironment env(false);
    const DatabaseLocation location = Connections::aliasLocation(Connections::MainAlias);
    // A server location has no file whose absence could be checked.
    if (!location.isServer())
        QVERIFY(!QFile::exists(location.file));
    // A main database as the first version of the program made it, with a tenant.
    bool lacked = false;
    QVERIFY(writeMainDatabaseOfVersion(location, 1, [&lacked](QSqlDatabase& old) {
        Sql::exec(old, QStringLiteral("INSERT INTO Tenant (LastName) VALUES ('Archer')"));
        lacked = !SqlDialect::tableRecord(old, QStringLiteral("Tenant")).contains(Schema::RowVersionField);
    }));
    QVERIFY(lacked);

    env.openDatabases();
    const QSqlDatabase db = Connections::main();
    QCOMPARE(TestEngine::storedVersion(db, Schema::DatabaseKind::Main),
             Schema::latestVersion(Schema::DatabaseKind::Main));
    // Each of these seven tables gains the field on upgrade, ContractComplexRent does not, and the
    // tenant written before the upgrade starts at 0.
    for (const char* table : {"Tenant", "Contract", "Payment", "Fee", "Landlord", "Building", "Unit"})
        QVERIFY2(SqlDialect::tableRecord(db, QLatin1String(table)).contains(Schema::RowVersionField), table);
    QVERIFY(!SqlDialect::tableRecord(db, QStringLiteral("ContractComplexRent"))
                 .contains(Schema::RowVersionField));
    QCOMPARE(
        Sql::scalar(db, QStringLiteral("SELECT RowVersion FROM Tenant WHERE LastName = 'Archer'")).toInt(),
        0);
}

MARVANE_TEST_MAIN(TestRowVersion)
#include "tst_row_version.moc"

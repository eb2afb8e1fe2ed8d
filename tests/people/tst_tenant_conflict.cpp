/*
 * Simulates two copies of the program editing one tenant. The window edits through a table cursor
 * opened on the main connection. Before the window saves, a second connection under another alias
 * posts a phone change to the same row. Clicking OK in the window must then fail and show the
 * cursor's changed-record message as an error. A direct query then shows that the other copy's
 * value was kept and the window's last-name edit was not written.
 */
#include "data/connections.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "data/tenant_datasets.h"
#include "people/tenant_window.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Two copies of the program edit the same tenant: the copy that saves second
// is told that the tenant was changed meanwhile, and the first copy's change
// stands instead of being silently overwritten.
class TestTenantConflict : public QObject {
    Q_OBJECT
private slots:
    void secondSaveIsRefusedWithAMessage();
};

void TestTenantConflict::secondSaveIsRefusedWithAMessage() {
    TestEnvironment env;
    const qint64 tenant = Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                                      {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                       {QStringLiteral("LastName"), QStringLiteral("Archer")},
                                       {QStringLiteral("Deleted"), 0}});
    TableCursor& tenants = *env.tenants()->tblTenant;
    tenants.open();

    // This copy opens the tenant window.
    TfrmTenant window(tenants);
    window.setMode(TfrmTenant::Mode::Edit);
    window.setTenantId(tenant);
    window.setFieldText(QStringLiteral("FirstName"), QStringLiteral("Ann"));
    window.setFieldText(QStringLiteral("LastName"), QStringLiteral("Archer"));
    window.show();

    // Meanwhile the other copy saves a new phone number.
    const QString otherCopy = QStringLiteral("otherCopy");
    Connections::openAlias(Schema::DatabaseKind::Main, otherCopy, Connections::MainAlias);
    {
        // The tenant inserted above is the only Tenant row, so this cursor's change lands on the
        // row the window is editing.
        TableCursor theirs(otherCopy, QStringLiteral("Tenant"), QStringLiteral("TenantID"));
        theirs.open();
        theirs.setField(QStringLiteral("PhoneNumber"), QStringLiteral("555-0199"));
        theirs.post();
    }
    // The block above destroys the cursor before its connection is closed.
    Connections::closeDatabase(otherCopy);

    // Only the last name differs from what the window loaded, so saving would write over a row the
    // other copy has already changed.
    window.findChild<QLineEdit*>(QStringLiteral("txtLastName"))->setText(QStringLiteral("Archer-Bell"));
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);

    QVERIFY(!window.saved());
    QCOMPARE(env.platform.messages.size(), 1);
    QCOMPARE(env.platform.messages[0].icon, Platform::Icon::Error);
    QCOMPARE(env.platform.messages[0].text, TableCursor::changedMessage(QStringLiteral("Tenant")));
    // Reads one column straight from the database, bypassing both cursors; the field name is
    // spliced into the SQL, so only literal column names are passed below.
    const auto stored = [tenant](const char* field) {
        return Sql::scalar(
                   Connections::main(),
                   QStringLiteral("SELECT %1 FROM Tenant WHERE TenantID = ?").arg(QLatin1String(field)),
                   {tenant})
            .toString();
    };
    QCOMPARE(stored("PhoneNumber"), QStringLiteral("555-0199"));
    QCOMPARE(stored("LastName"), QStringLiteral("Archer"));
}

MARVANE_TEST_MAIN(TestTenantConflict)
#include "tst_tenant_conflict.moc"

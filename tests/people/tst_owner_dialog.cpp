/*
 * Checks the owner dialog against a test database. The OK button is enabled only when both first
 * and last names are filled. A new owner is inserted with TypeCode 2 and the Spring/Summer month
 * from program settings. An edit updates the existing row and keeps its role code and months, and
 * Cancel writes nothing. Modal runs go through env.platform: expectModal queues a callback that
 * fills fields and clicks a button, and showModal runs the dialog and returns what the callback
 * returns.
 */
#include "data/connections.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "people/owner_dialog.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestOwnerDialog : public QObject {
    Q_OBJECT
private slots:
    void okNeedsFirstAndLastName_data();
    void okNeedsFirstAndLastName();
    void newOwnerIsSavedAsOwnerWithDefaultSeasons();
    void editKeepsTheRoleCode();
    void cancelWritesNothing();
};

namespace {
// Reads the whole Landlord row for the id and moves onto it; if no row matches, the query has no
// current row.
QSqlQuery landlordRow(qint64 id) {
    QSqlQuery row =
        Sql::exec(Connections::main(), QStringLiteral("SELECT * FROM Landlord WHERE LandlordID = ?"), {id});
    row.next();
    return row;
}

// Counts every Landlord row, so tests can check that no extra row was inserted.
int landlordCount() {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM Landlord")).toInt();
}
} // namespace

// The middle name is filled in some rows but never changes the outcome; only the first and last
// names decide.
void TestOwnerDialog::okNeedsFirstAndLastName_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("middle");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("both names") << "Ann"
                                << ""
                                << "Ames" << true;
    QTest::newRow("first name only") << "Ann"
                                     << "Beth"
                                     << "" << false;
    QTest::newRow("last name only") << ""
                                    << "Beth"
                                    << "Ames" << false;
    QTest::newRow("nothing") << ""
                             << ""
                             << "" << false;
}

void TestOwnerDialog::okNeedsFirstAndLastName() {
    QFETCH(QString, first);
    QFETCH(QString, middle);
    QFETCH(QString, last);
    QFETCH(bool, enabled);
    TestEnvironment env;
    TfrmOwner dialog(*env.data());
    dialog.show();
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("btnOK"));
    // With every field empty, the button starts disabled.
    QVERIFY(!ok->isEnabled());
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtFirstName")), first);
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtMiddleName")), middle);
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("txtLastName")), last);
    // The state is read only after all three fields are typed, so it reflects the final
    // combination.
    QCOMPARE(ok->isEnabled(), enabled);
}

void TestOwnerDialog::newOwnerIsSavedAsOwnerWithDefaultSeasons() {
    TestEnvironment env;
    // Only the Spring/Summer default is changed; Fall/Winter is expected at 9 with no setting
    // touched here.
    programSettings().DefaultSSBeginMonth = 4;
    TfrmOwner dialog(*env.data());
    dialog.setMode(TfrmOwner::Mode::New);
    dialog.clearFields();
    env.platform.expectModal([](QDialog* window) {
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtFirstName")),
                         QStringLiteral("Ann"));
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtLastName")),
                         QStringLiteral("O'Hara"));
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtCity")), QStringLiteral("Provo"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        // Returning result after the click lets showModal hand back Accepted from the OK button.
        return window->result();
    });
    QCOMPARE(env.platform.showModal(&dialog), int(QDialog::Accepted));

    QVERIFY(dialog.saved());
    QVERIFY(dialog.savedLandlordId() > 0);
    // A successful save moves the dialog from New to Edit and records the id of the new row.
    QCOMPARE(dialog.mode(), TfrmOwner::Mode::Edit);
    QSqlQuery row = landlordRow(dialog.savedLandlordId());
    QCOMPARE(row.value(QStringLiteral("LastName")).toString(), QStringLiteral("O'Hara"));
    QCOMPARE(row.value(QStringLiteral("City")).toString(), QStringLiteral("Provo"));
    // Address1 was never typed, and it reads back as an empty string.
    QCOMPARE(row.value(QStringLiteral("Address1")).toString(), QString());
    // The new row gets TypeCode 2, the same code addOwner uses in the management agreement tests.
    QCOMPARE(row.value(QStringLiteral("TypeCode")).toInt(), 2);
    QCOMPARE(row.value(QStringLiteral("SSBeginMonth")).toInt(), 4);
    QCOMPARE(row.value(QStringLiteral("FWBeginMonth")).toInt(), 9);
}

void TestOwnerDialog::editKeepsTheRoleCode() {
    TestEnvironment env;
    const qint64 manager = Sql::insert(Connections::main(), QStringLiteral("Landlord"),
                                       {{QStringLiteral("TypeCode"), 3},
                                        {QStringLiteral("FirstName"), QStringLiteral("Mia")},
                                        {QStringLiteral("LastName"), QStringLiteral("Moss")},
                                        {QStringLiteral("SSBeginMonth"), 6}});
    TfrmData& data = *env.data();
    data.tblLandlord->refresh();
    QVERIFY(data.tblLandlord->locate(QStringLiteral("LandlordID"), manager));
    TfrmOwner dialog(data);
    dialog.setMode(TfrmOwner::Mode::Edit);
    // The role code is set apart from the text fields, and the row's 3 must survive the save.
    dialog.setRoleCode(3);
    // Fills the dialog from the located row by copying each name in TextFields from the cursor.
    for (const QString& field : TfrmOwner::TextFields)
        dialog.setFieldText(field, data.tblLandlord->text(field));
    env.platform.expectModal([](QDialog* window) {
        auto* last = window->findChild<QLineEdit*>(QStringLiteral("txtLastName"));
        // Selecting all first makes the typed text replace Moss instead of being added to it.
        last->selectAll();
        QTest::keyClicks(last, QStringLiteral("Moss-Lee"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
        return window->result();
    });
    env.platform.showModal(&dialog);

    QCOMPARE(dialog.savedLandlordId(), manager);
    // There is still one row, because the edit updated Mia's row in place.
    QCOMPARE(landlordCount(), 1);
    QSqlQuery row = landlordRow(manager);
    QCOMPARE(row.value(QStringLiteral("LastName")).toString(), QStringLiteral("Moss-Lee"));
    QCOMPARE(row.value(QStringLiteral("TypeCode")).toInt(), 3);
    QCOMPARE(row.value(QStringLiteral("SSBeginMonth")).toInt(), 6); // season months are kept on edit
}

void TestOwnerDialog::cancelWritesNothing() {
    TestEnvironment env;
    TfrmOwner dialog(*env.data());
    env.platform.expectModal([](QDialog* window) {
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtFirstName")),
                         QStringLiteral("Ann"));
        QTest::keyClicks(window->findChild<QLineEdit*>(QStringLiteral("txtLastName")),
                         QStringLiteral("Ames"));
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
        return window->result();
    });
    // Cancel makes the callback return Rejected, which showModal passes through, and nothing is
    // saved even though both names were typed.
    QCOMPARE(env.platform.showModal(&dialog), int(QDialog::Rejected));
    QVERIFY(!dialog.saved());
    QCOMPARE(landlordCount(), 0);
}

MARVANE_TEST_MAIN(TestOwnerDialog)
#include "tst_owner_dialog.moc"

/*
 * Opens the preferences on the General page. A first scripted handler clicks the QIF categories
 * button and then Cancel. A second handler serves the categories dialog that this click opens: it
 * records the six boxes, edits three of them and closes the dialog by the row's means. The
 * settings are read afterwards, and the edits must be in them even though the preferences dialog
 * itself was cancelled.
 */
#include "app/preferences_window.h"
#include "data/program_settings.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// The QIF "Categories" window, opened from the preferences: six boxes filled
// from the settings when it opens, kept in memory however it closes.
class TestQIFCategories : public QObject {
    Q_OBJECT
private slots:
    void categoriesKeptHoweverClosed_data();
    void categoriesKeptHoweverClosed();
};

// There are three ways to close: the dialog's Close tool button, Escape pressed in a box, or
// close() called as the title bar's close button would.
void TestQIFCategories::categoriesKeptHoweverClosed_data() {
    QTest::addColumn<QString>("closing");
    QTest::newRow("Close button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("title bar") << "window";
}

void TestQIFCategories::categoriesKeptHoweverClosed() {
    QFETCH(QString, closing);
    TestEnvironment env;
    // The settings are filled before TfrmPreferences is built. ManagementFeesCategory starts
    // empty, so the sixth box must read empty.
    ProgramSettings& settings = programSettings();
    settings.RentCategory = QStringLiteral("Rental Income");
    settings.UtilitiesCategory = QStringLiteral("Utilities");
    settings.OtherReceiptsCategory = QStringLiteral("Other Income");
    settings.DepositsCategory = QStringLiteral("Deposits Held");
    settings.ExpenseCategory = QStringLiteral("Repairs");
    settings.ManagementFeesCategory.clear();
    TfrmPreferences preferences;

    QStringList shown;
    // Handlers are used in the order dialogs open. The preferences dialog comes first, and the
    // categories dialog opened from inside it comes second; its handler finishes before Cancel is
    // clicked.
    env.platform.expectModal([&](QDialog* dialog) {
        dialog->findChild<QPushButton*>(QStringLiteral("btnQIFCategories"))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
        return int(QDialog::Rejected);
    });
    env.platform.expectModal([&](QDialog* categories) {
        const QList<QLineEdit*> boxes = {
            categories->findChild<QLineEdit*>(QStringLiteral("txtRent")),
            categories->findChild<QLineEdit*>(QStringLiteral("txtUtilities")),
            categories->findChild<QLineEdit*>(QStringLiteral("txtOtherReceipts")),
            categories->findChild<QLineEdit*>(QStringLiteral("txtDeposits")),
            categories->findChild<QLineEdit*>(QStringLiteral("txtPropertyExpenses")),
            categories->findChild<QLineEdit*>(QStringLiteral("txtManagementFees"))};
        for (QLineEdit* box : boxes)
            shown << box->text();
        // Three edits are made: one value changed, one cleared and one empty value filled. Each is
        // checked in the settings at the end, next to the three left alone.
        boxes[0]->setText(QStringLiteral("Rent"));
        boxes[4]->clear();
        boxes[5]->setText(QStringLiteral("Management"));
        if (closing == QLatin1String("button"))
            categories->findChild<QToolButton*>(QStringLiteral("tlbtnClose"))->click();
        else if (closing == QLatin1String("escape"))
            QTest::keyClick(boxes[1], Qt::Key_Escape);
        else
            categories->close();
        // isVisible recorded as 0 shows that each of the three means closed the dialog.
        shown << categories->windowTitle() << QString::number(categories->isVisible());
        // The dialog's own result is returned, so the handler forces neither accept nor reject.
        return categories->result();
    });

    preferences.showOnPage(TfrmPreferences::General);

    QVERIFY(env.platform.scriptDone());
    QCOMPARE(shown, QStringList({QStringLiteral("Rental Income"), QStringLiteral("Utilities"),
                                 QStringLiteral("Other Income"), QStringLiteral("Deposits Held"),
                                 QStringLiteral("Repairs"), QString(), QStringLiteral("Categories"),
                                 QStringLiteral("0")}));
    QCOMPARE(settings.RentCategory, QStringLiteral("Rent"));
    QCOMPARE(settings.UtilitiesCategory, QStringLiteral("Utilities"));
    QCOMPARE(settings.OtherReceiptsCategory, QStringLiteral("Other Income"));
    QCOMPARE(settings.DepositsCategory, QStringLiteral("Deposits Held"));
    QVERIFY(settings.ExpenseCategory.isEmpty());
    QCOMPARE(settings.ManagementFeesCategory, QStringLiteral("Management"));
}

MARVANE_TEST_MAIN(TestQIFCategories)
#include "tst_qif_categories.moc"

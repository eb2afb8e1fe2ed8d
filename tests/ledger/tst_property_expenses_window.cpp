/*
 * Tests the property expenses window with a fresh TestEnvironment for each test function. init
 * creates it, and cleanup checks that every scripted answer was used before destroying it. seed
 * builds two buildings and their units through the fixture helpers, then refreshes
 * sqlBuildingWithUnit so the window's property and unit lists include them. Each test constructs
 * TfrmPropertyExpenses on the data module and drives its tool buttons, answering the modal entry
 * dialogs through expectModal. Results are checked in both the grids and the database, the latter
 * through count. Suggestion files are written into the library folder with writeList before the
 * window opens.
 */
#include "../reports/cash_flow_fixture.h"

#include "common/suggestion_list.h"
#include "common/widgets/date_field.h"
#include "common/widgets/type_ahead_combo.h"
#include "common/widgets/vorn_mask.h"
#include "data/data_module.h"
#include "data/data_root.h"
#include "data/dataset.h"
#include "ledger/ledger_entry_dialog.h"
#include "ledger/property_expenses_window.h"
#include "property/dataset_grid_widget.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace CashFlowFixture;

// "Property Expenses and Miscellaneous Income": the lists of a unit between
// two dates (both included), adding, editing and deleting entries through
// the real buttons, the suggestion lists and their type-ahead completion,
// and the property and unit lists. Today is 15 June 2005.
class TestPropertyExpensesWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsTheUnitsEntriesBetweenTheDates();
    void buttonsFollowTheActiveTab();
    void addEditAndDelete_data();
    void addEditAndDelete();
    void suggestionsGrowOnlyWithNewTexts();
    void anUnwritableListIsReportedAfterTheEntryIsStored();
    void typeAheadCompletesFromTheList();
    void changingThePropertyMovesTheUnit();

private:
    // Row ids returned by the fixture helpers for the seeded buildings and units.
    struct Books {
        qint64 aspen;
        qint64 unit1A;
        qint64 unit1B;
        qint64 birch;
        qint64 unit2A;
    };
    Books seed();
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// Returns the first column of the first row, or -1 when the query yields no row, so a -1 in a
// failed comparison means no row rather than zero.
int count(const QString& statement) {
    QSqlQuery query = Sql::exec(Connections::main(), statement);
    return query.next() ? query.value(0).toInt() : -1;
}

void writeList(const QString& fileName, const QStringList& entries) {
    QFile file(DataRoot::libDir() + fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Every entry, the last one included, is followed by CRLF; {"A","B"} is written as
    // "A\r\nB\r\n".
    file.write((entries.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
}

} // namespace

void TestPropertyExpensesWindow::init() {
    m_env = std::make_unique<TestEnvironment>();
}

void TestPropertyExpensesWindow::cleanup() {
    // When answers are left over, the failure message lists the unused script entries.
    QVERIFY2(m_env->platform.scriptDone(), qPrintable(m_env->platform.unusedScript().join(u',')));
    m_env.reset();
}

TestPropertyExpensesWindow::Books TestPropertyExpensesWindow::seed() {
    Books books;
    const qint64 owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Owner"));
    books.aspen = addBuilding(QStringLiteral("Aspen Hall"), owner);
    // 1B is added before 1A, so the window choosing 1A shows that units are ordered by name and
    // not by insertion.
    books.unit1B = addUnit(books.aspen, QStringLiteral("1B"));
    books.unit1A = addUnit(books.aspen, QStringLiteral("1A"));
    books.birch = addBuilding(QStringLiteral("Birch Court"), owner);
    books.unit2A = addUnit(books.birch, QStringLiteral("2A"));
    // The refresh makes the property and unit lists include the buildings just added.
    m_env->data()->sqlBuildingWithUnit->refresh();
    return books;
}

// June 2005 at the data module's first property and unit (Aspen Hall, 1A):
// the end date's entry is listed, the next day's is not, a refund keeps its
// sign, an entry of another unit or of a category that does not exist is
// left out.
void TestPropertyExpensesWindow::listsTheUnitsEntriesBetweenTheDates() {
    const Books books = seed();
    addExpense(books.unit1A, Repairs, "120", QDate(2005, 6, 30));
    // This entry falls one day after the default end date, so it is left out at first.
    addExpense(books.unit1A, Repairs, "99", QDate(2005, 7, 1));
    addExpense(books.unit1A, Repairs, "-25", QDate(2005, 6, 1), QStringLiteral("Ace Refund"));
    // Category 99 does not exist, so this entry stays out even once its date is in range.
    addExpense(books.unit1A, 99, "5", QDate(2005, 6, 2));
    addExpense(books.unit1B, Repairs, "7", QDate(2005, 6, 3));
    addIncome(books.unit1A, Laundry, "75", QDate(2005, 6, 20));
    TfrmPropertyExpenses window(*m_env->data());
    QCOMPARE(window.windowTitle(), QStringLiteral("Property Expenses and Miscellaneous Income"));
    QCOMPARE(window.cboProperty->currentText(), QStringLiteral("Aspen Hall"));
    QCOMPARE(window.cboUnit->currentText(), QStringLiteral("1A"));
    // The default dates span the month of today, 15 June 2005: from 1 June to 30 June.
    QCOMPARE(window.dtpBeginDate->date(), QDate(2005, 6, 1));
    QCOMPARE(window.dtpEndDate->date(), QDate(2005, 6, 30));
    QStringList expenses = gridTexts(window.grdExpenses);
    // The rows are sorted because the grid's order is not what is being checked.
    expenses.sort();
    // A row reads date|paid to|description|category|amount, with a negative amount shown in
    // parentheses.
    QCOMPARE(expenses, (QStringList{QStringLiteral("6/1/2005|Ace Refund|Work|Repairs|($25.00)"),
                                    QStringLiteral("6/30/2005|Ace Repairs|Work|Repairs|$120.00")}));
    QCOMPARE(gridTexts(window.grdIncome),
             QStringList{QStringLiteral("6/20/2005|Coin Co|Machines|Laundry|$75.00")});
    QCOMPARE(window.grdExpenses->model()->headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("Paid To"));
    QCOMPARE(window.grdIncome->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("From"));

    window.dtpEndDate->setDate(QDate(2005, 7, 1));
    // Moving the end date to 1 July adds the $99 entry, giving 3 rows; the category-99 entry is
    // still left out.
    QCOMPARE(window.grdExpenses->model()->rowCount(), 3);
    // Choosing unit 1B refilters the list to that unit's single entry.
    window.cboUnit->setCurrentIndex(window.cboUnit->findText(QStringLiteral("1B")));
    QCOMPARE(gridTexts(window.grdExpenses),
             QStringList{QStringLiteral("6/3/2005|Ace Repairs|Work|Repairs|$7.00")});
}

void TestPropertyExpensesWindow::buttonsFollowTheActiveTab() {
    const Books books = seed();
    addIncome(books.unit1A, Laundry, "75", QDate(2005, 6, 20));
    TfrmPropertyExpenses window(*m_env->data());
    // The expenses tab is active and has no rows, so Edit and Delete start disabled.
    QVERIFY(!window.tlbtnEdit->isEnabled());
    QVERIFY(!window.tlbtnDelete->isEnabled());
    // The income tab holds the 20 June entry, which enables Edit and Delete.
    window.pgcEntries->setCurrentIndex(1);
    QVERIFY(window.tlbtnEdit->isEnabled());
    QVERIFY(window.tlbtnDelete->isEnabled());
    // A begin date after 20 June empties the income list, and Edit is disabled again.
    window.dtpBeginDate->setDate(QDate(2005, 6, 21));
    QVERIFY(!window.tlbtnEdit->isEnabled());
}

void TestPropertyExpensesWindow::addEditAndDelete_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("counterpartyField");
    QTest::addColumn<QString>("question");
    QTest::newRow("expense") << 0 << "Expense"
                             << "Expense"
                             << "Payee"
                             << "Are you sure you want to delete the selected expense?";
    QTest::newRow("income") << 1 << "Income"
                            << "Miscellaneous Income"
                            << "Payor"
                            << "Are you sure you want to delete the selected income?";
}

// "&Add" opens the entry window with today, nothing typed, 0 and the first
// category; "&OK" stores what was typed for the chosen unit. "&Edit" shows the
// entry and stores the change; "&Delete" asks first.
void TestPropertyExpensesWindow::addEditAndDelete() {
    QFETCH(int, tab);
    QFETCH(QString, table);
    QFETCH(QString, caption);
    QFETCH(QString, counterpartyField);
    QFETCH(QString, question);
    const Books books = seed();
    TfrmPropertyExpenses window(*m_env->data());
    window.pgcEntries->setCurrentIndex(tab);
    // Any dialog other than the entry window is answered Rejected without being touched.
    m_env->platform.expectModal([&](QDialog* dialog) {
        auto* entry = qobject_cast<TfrmLedgerEntry*>(dialog);
        if (!entry)
            return int(QDialog::Rejected);
        // QCOMPARE returns from the function it is in, so it is wrapped in a lambda that is called
        // at once. A failure then ends only the lambda, and the handler still returns an int.
        [&] {
            QCOMPARE(entry->windowTitle(), caption);
            QCOMPARE(entry->dtpDate->date(), QDate(2005, 6, 15));
            QCOMPARE(entry->cboCounterparty->currentText(), QString());
            QCOMPARE(entry->ntmskAmount->moneyValue(), Money());
            QCOMPARE(entry->cboCategory->currentIndex(), 0);
            // maxVisibleItems equals the count, so the whole category list opens without
            // scrolling.
            QCOMPARE(entry->cboCategory->maxVisibleItems(), entry->cboCategory->count());
        }();
        entry->dtpDate->setDate(QDate(2005, 6, 10));
        entry->cboCounterparty->setEditText(QStringLiteral("City Power"));
        entry->cboDescription->setEditText(QStringLiteral("June bill"));
        entry->ntmskAmount->setMoneyValue(money("-12.5"));
        entry->cboCategory->setCurrentIndex(1);
        entry->btnOK->click();
        return entry->result();
    });
    window.tlbtnAdd->click();
    // The amount is matched against money("-12.5").raw(), the form in which the amount is stored.
    const QString where = QStringLiteral(" FROM %1 WHERE UnitID = %2 AND %3 = 'City Power' AND Amount = %4")
                              .arg(table)
                              .arg(books.unit1A)
                              .arg(counterpartyField)
                              .arg(money("-12.5").raw());
    // Add stored one row for unit 1A with the typed counterparty and amount.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*)") + where), 1);
    QCOMPARE(window.tlbtnEdit->isEnabled(), true);
    DatasetGrid* grid = tab == 0 ? window.grdExpenses : window.grdIncome;
    QCOMPARE(grid->model()->rowCount(), 1);

    m_env->platform.expectModal([&](QDialog* dialog) {
        auto* entry = qobject_cast<TfrmLedgerEntry*>(dialog);
        [&] {
            QVERIFY(entry);
            QCOMPARE(entry->cboCounterparty->currentText(), QStringLiteral("City Power"));
            QCOMPARE(entry->cboDescription->currentText(), QStringLiteral("June bill"));
            QCOMPARE(entry->dtpDate->date(), QDate(2005, 6, 10));
        }();
        entry->ntmskAmount->setMoneyValue(money("30"));
        entry->btnOK->click();
        return entry->result();
    });
    window.tlbtnEdit->click();
    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Amount = %2").arg(table).arg(money("30").raw())),
        1);
    // The edit changed the existing row; the table still holds only one row.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 1);

    // Cancel writes nothing.
    m_env->platform.expectModal([](QDialog* dialog) {
        auto* entry = qobject_cast<TfrmLedgerEntry*>(dialog);
        entry->ntmskAmount->setMoneyValue(money("1"));
        entry->btnCancel->click();
        return entry->result();
    });
    window.tlbtnEdit->click();
    // The cancelled edit left the stored amount at 30.
    QCOMPARE(
        count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Amount = %2").arg(table).arg(money("30").raw())),
        1);

    // A No answer keeps the row; the Yes answer that follows deletes it.
    m_env->platform.expectQuestion(question, Platform::No);
    window.tlbtnDelete->click();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 1);
    m_env->platform.expectQuestion(question, Platform::Yes);
    window.tlbtnDelete->click();
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 0);
    // With the list empty again, Delete is disabled.
    QVERIFY(!window.tlbtnDelete->isEnabled());
}

// A counterparty equal to an entry but for letter case adds nothing; one that
// merely begins with an entry is added, and the list is written sorted.
void TestPropertyExpensesWindow::suggestionsGrowOnlyWithNewTexts() {
    seed();
    writeList(QStringLiteral("ExpensePayees.txt"),
              {QStringLiteral("City Power"), QStringLiteral("Ace Repairs")});
    TfrmPropertyExpenses window(*m_env->data());
    // "CITY POWER" equals an entry except for letter case, so it adds nothing; "City Power and
    // Light" only begins with an entry, so it is added.
    for (const QString& payee : {QStringLiteral("CITY POWER"), QStringLiteral("City Power and Light")}) {
        m_env->platform.expectModal([&](QDialog* dialog) {
            auto* entry = qobject_cast<TfrmLedgerEntry*>(dialog);
            entry->cboCounterparty->setEditText(payee);
            entry->cboDescription->setEditText(QStringLiteral("Bill"));
            entry->btnOK->click();
            return entry->result();
        });
        window.tlbtnAdd->click();
    }
    QCOMPARE(SuggestionList::inLibrary(QStringLiteral("ExpensePayees.txt")).entries(),
             (QStringList{QStringLiteral("Ace Repairs"), QStringLiteral("City Power"),
                          QStringLiteral("City Power and Light")}));
    QFile file(DataRoot::libDir() + QStringLiteral("ExpenseDescriptions.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The description list did not exist before; it now holds the single new entry.
    QCOMPARE(file.readAll(), QByteArray("Bill\r\n"));
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Expense")), 2);
}

void TestPropertyExpensesWindow::anUnwritableListIsReportedAfterTheEntryIsStored() {
    seed();
    // A folder is made at the list's path, so the list file cannot be written.
    QVERIFY(QDir().mkpath(DataRoot::libDir() + QStringLiteral("ExpensePayees.txt")));
    TfrmPropertyExpenses window(*m_env->data());
    m_env->platform.expectModal([&](QDialog* dialog) {
        auto* entry = qobject_cast<TfrmLedgerEntry*>(dialog);
        entry->cboCounterparty->setEditText(QStringLiteral("City Power"));
        entry->btnOK->click();
        return entry->result();
    });
    window.tlbtnAdd->click();
    // The entry is stored and listed even though writing the list failed; a single error message
    // reports the failure.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Expense WHERE Payee = 'City Power'")), 1);
    QCOMPARE(m_env->platform.messages.size(), 1);
    QCOMPARE(m_env->platform.messages.first().icon, Platform::Icon::Error);
    QCOMPARE(window.grdExpenses->model()->rowCount(), 1);
}

// "ci" shows the first entry in list order that begins with it, the rest
// selected; a fitting letter keeps the completion, one that does not ends it.
void TestPropertyExpensesWindow::typeAheadCompletesFromTheList() {
    seed();
    writeList(QStringLiteral("ExpensePayees.txt"),
              {QStringLiteral("City Power"), QStringLiteral("City Water"), QStringLiteral("Ace Repairs")});
    TfrmPropertyExpenses window(*m_env->data());
    m_env->platform.expectModal([&](QDialog* dialog) {
        auto* entry = qobject_cast<TfrmLedgerEntry*>(dialog);
        QLineEdit* edit = entry->cboCounterparty->lineEdit();
        edit->setFocus();
        // "ci" matches City Power and City Water; City Power comes first in list order, and its
        // rest "ty Power" is selected.
        QTest::keyClicks(edit, QStringLiteral("ci"));
        [&] {
            QCOMPARE(edit->text(), QStringLiteral("City Power"));
            QCOMPARE(edit->selectedText(), QStringLiteral("ty Power"));
            // Typing over the selection with "ty w" now fits City Water, which is shown with
            // "ater" selected.
            QTest::keyClicks(edit, QStringLiteral("ty w"));
            QCOMPARE(edit->text(), QStringLiteral("City Water"));
            QCOMPARE(edit->selectedText(), QStringLiteral("ater"));
            // "x" fits no entry, so the text becomes just what was typed and no completion is
            // shown.
            QTest::keyClicks(edit, QStringLiteral("x"));
            QCOMPARE(edit->text(), QStringLiteral("City Wx"));
        }();
        entry->btnCancel->click();
        return entry->result();
    });
    window.tlbtnAdd->click();
    // The cancelled dialog stored nothing.
    QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM Expense")), 0);
}

// The unit list follows the property: its first unit by name, unless the unit
// chosen before belongs to it.
void TestPropertyExpensesWindow::changingThePropertyMovesTheUnit() {
    const Books books = seed();
    addExpense(books.unit2A, Repairs, "8", QDate(2005, 6, 5));
    TfrmPropertyExpenses window(*m_env->data());
    // 1B is chosen in Aspen Hall before the property is changed.
    window.cboUnit->setCurrentIndex(window.cboUnit->findText(QStringLiteral("1B")));
    window.cboProperty->setCurrentIndex(window.cboProperty->findText(QStringLiteral("Birch Court")));
    QCOMPARE(window.cboUnit->count(), 1);
    // Birch Court's only unit, 2A, is chosen, and its expense is listed.
    QCOMPARE(window.cboUnit->currentText(), QStringLiteral("2A"));
    QCOMPARE(window.grdExpenses->model()->rowCount(), 1);
    window.cboProperty->setCurrentIndex(window.cboProperty->findText(QStringLiteral("Aspen Hall")));
    // The last chosen unit, 2A, does not belong to Aspen Hall, so the first unit by name, 1A, is
    // chosen; it has no expenses.
    QCOMPARE(window.cboUnit->currentText(), QStringLiteral("1A"));
    QCOMPARE(window.grdExpenses->model()->rowCount(), 0);
}

MARVANE_TEST_MAIN(TestPropertyExpensesWindow)
#include "tst_property_expenses_window.moc"

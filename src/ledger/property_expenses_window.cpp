/*
 * Shows the expense and income entries of one unit between two dates on two grid tabs. Add, edit
 * and delete go through one table cursor per kind and the entry window. The property and unit
 * combo boxes mirror the data module's building and unit datasets row for row, and changing them
 * moves those datasets' current rows. Both lists are parameterised queries from each ledger's list
 * statement, refreshed together by reloadLists after any change of dates, property or unit, and
 * after each add, edit or delete. Tab 0 is expenses and tab 1 is income, and activeLedger relies
 * on that order.
 */
#include "ledger/property_expenses_window.h"

#include "common/serial_date.h"
#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "common/widgets/text_tool_bar.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/table_cursor.h"
#include "ledger/ledger_entry_dialog.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// One ledger per kind at file scope; activeLedger and the click handlers copy them.
const PropertyLedger Expenses(PropertyLedger::Kind::Expense);
const PropertyLedger Income(PropertyLedger::Kind::Income);
} // namespace

TfrmPropertyExpenses::TfrmPropertyExpenses(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmPropertyExpenses"));
    setWindowTitle(QStringLiteral("Property Expenses and Miscellaneous Income"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // The list datasets must exist before buildGrid hands them to the grids; only reloadLists sets
    // their parameters and opens them.
    m_expenses = entryList(Expenses);
    m_income = entryList(Income);
    // One cursor per kind, reused by every add, edit and delete; cursorOn refilters it each time.
    m_expenseCursor =
        new TableCursor(Connections::MainConnection, Expenses.table(), Expenses.keyField(), this);
    m_incomeCursor = new TableCursor(Connections::MainConnection, Income.table(), Income.keyField(), this);

    // Created before the grids because buildGrid parents each grid to pgcEntries.
    pgcEntries = new QTabWidget(this);
    pgcEntries->setObjectName(QStringLiteral("pgcEntries"));
    grdExpenses = buildGrid(m_expenses, Expenses);
    grdExpenses->setObjectName(QStringLiteral("grdExpenses"));
    grdIncome = buildGrid(m_income, Income);
    grdIncome->setObjectName(QStringLiteral("grdIncome"));
    pgcEntries->addTab(grdExpenses, QStringLiteral("Expenses"));
    pgcEntries->addTab(grdIncome, QStringLiteral("Miscellaneous Income"));
    // Switching tabs re-checks whether the newly active list has rows.
    connect(pgcEntries, &QTabWidget::currentChanged, this, &TfrmPropertyExpenses::updateButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(buildToolBar());
    layout->addWidget(buildSelection());
    layout->addWidget(pgcEntries, 1);

    // Opening: this month, and the data module's property and unit.
    const QDate today = CurrentDate();
    // The dates are set before their signals are connected, so the opening range triggers no
    // reload; for a 30-day month the range is day 1 to day 30.
    dtpBeginDate->setDate(QDate(today.year(), today.month(), 1));
    dtpEndDate->setDate(QDate(today.year(), today.month(), today.daysInMonth()));
    // Properties and units are filled before the combo signals are connected, so the opening fill
    // does not move the data module's rows or reload.
    DbAction::run([&] { fillProperties(); });
    connect(dtpBeginDate, &QDateEdit::dateChanged, this, &TfrmPropertyExpenses::reloadLists);
    connect(dtpEndDate, &QDateEdit::dateChanged, this, &TfrmPropertyExpenses::reloadLists);
    connect(cboProperty, &QComboBox::currentIndexChanged, this, &TfrmPropertyExpenses::cboPropertyChange);
    connect(cboUnit, &QComboBox::currentIndexChanged, this, &TfrmPropertyExpenses::cboUnitChange);
    // One reload for the opening selection, once every widget and connection exists.
    reloadLists();
    resize(760, 430);
}

TfrmPropertyExpenses::~TfrmPropertyExpenses() = default;

// Sets only the statement, key and display formats; reloadLists sets the parameters and opens the
// dataset.
Dataset* TfrmPropertyExpenses::entryList(const PropertyLedger& ledger) {
    auto* entries = new Dataset(Connections::MainConnection, this);
    entries->setSql(ledger.listStatement());
    entries->setKeyField(ledger.keyField());
    entries->setDisplay(QStringLiteral("Date"), Dataset::Display::ShortDate);
    entries->setDisplay(QStringLiteral("Amount"), Dataset::Display::Currency);
    return entries;
}

QWidget* TfrmPropertyExpenses::buildToolBar() {
    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("  &Close  "), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnAdd = bar->addButton(QStringLiteral("&Add"), QStringLiteral("Add"), QStringLiteral("tlbtnAdd"));
    tlbtnEdit = bar->addButton(QStringLiteral("&Edit"), QStringLiteral("Edit"), QStringLiteral("tlbtnEdit"));
    tlbtnDelete =
        bar->addButton(QStringLiteral("&Delete"), QStringLiteral("Delete"), QStringLiteral("tlbtnDelete"));
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnAdd, &QToolButton::clicked, this, &TfrmPropertyExpenses::tlbtnAddClick);
    connect(tlbtnEdit, &QToolButton::clicked, this, &TfrmPropertyExpenses::tlbtnEditClick);
    connect(tlbtnDelete, &QToolButton::clicked, this, &TfrmPropertyExpenses::tlbtnDeleteClick);
    return bar;
}

QWidget* TfrmPropertyExpenses::buildSelection() {
    auto* panel = new QWidget(this);
    cboProperty = new QComboBox(panel);
    cboProperty->setObjectName(QStringLiteral("cboProperty"));
    cboProperty->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboProperty->setMinimumWidth(180);
    cboUnit = new QComboBox(panel);
    cboUnit->setObjectName(QStringLiteral("cboUnit"));
    cboUnit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboUnit->setMinimumWidth(100);
    dtpBeginDate = new DateField(panel);
    dtpBeginDate->setObjectName(QStringLiteral("dtpBeginDate"));
    dtpEndDate = new DateField(panel);
    dtpEndDate->setObjectName(QStringLiteral("dtpEndDate"));

    auto* firstLine = new QHBoxLayout;
    firstLine->addWidget(new QLabel(QStringLiteral("Show expenses and income on"), panel));
    firstLine->addSpacing(8);
    firstLine->addWidget(new QLabel(QStringLiteral("Property"), panel));
    firstLine->addWidget(cboProperty);
    firstLine->addSpacing(8);
    firstLine->addWidget(new QLabel(QStringLiteral("Unit"), panel));
    firstLine->addWidget(cboUnit);
    firstLine->addStretch();
    auto* secondLine = new QHBoxLayout;
    secondLine->addWidget(new QLabel(QStringLiteral("that occur between"), panel));
    secondLine->addWidget(dtpBeginDate);
    secondLine->addWidget(new QLabel(QStringLiteral("and"), panel));
    secondLine->addWidget(dtpEndDate);
    secondLine->addStretch();
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(firstLine);
    layout->addLayout(secondLine);
    return panel;
}

// In each pair the first text names the list column and the second is its heading; only the
// counterparty heading depends on the kind, Paid To or From.
DatasetGrid* TfrmPropertyExpenses::buildGrid(Dataset* entries, const PropertyLedger& ledger) {
    auto* grid = new DatasetGrid(entries,
                                 {{QStringLiteral("Date"), QStringLiteral("Date")},
                                  {QStringLiteral("Counterparty"), ledger.counterpartyCaption()},
                                  {QStringLiteral("Description"), QStringLiteral("Description")},
                                  {QStringLiteral("Category"), QStringLiteral("Category")},
                                  {QStringLiteral("Amount"), QStringLiteral("Amount")}},
                                 pgcEntries);
    grid->setColumnWidths({75, 100, 242, 123});
    // Double-clicking a row acts like the Edit button on the current entry.
    connect(grid, &QAbstractItemView::doubleClicked, this, &TfrmPropertyExpenses::tlbtnEditClick);
    return grid;
}

void TfrmPropertyExpenses::fillProperties() {
    // m_filling silences cboPropertyChange while clear and addItem fire currentIndexChanged, which
    // would otherwise move the data module's row mid-fill.
    m_filling = true;
    Dataset& properties = *m_data.sqlBuildingWithUnit;
    if (!properties.isOpen())
        properties.open();
    cboProperty->clear();
    // Items are added in row order, so a combo index equals a dataset row; cboPropertyChange and
    // the setCurrentIndex below rely on it.
    for (int row = 0; row < properties.rowCount(); ++row)
        cboProperty->addItem(properties.value(row, QStringLiteral("Name")).toString(),
                             properties.value(row, QStringLiteral("BuildingID")));
    // The combo starts on the data module's current property, which other users of the data module
    // share.
    cboProperty->setCurrentIndex(properties.currentRow());
    // Cleared before fillUnits, which sets and clears the flag itself.
    m_filling = false;
    fillUnits();
}

// The chosen property's units; the unit chosen before stays when it is one of them.
void TfrmPropertyExpenses::fillUnits() {
    m_filling = true;
    Dataset& units = *m_data.sqlBuildingUnit;
    if (!units.isOpen() && m_data.sqlBuildingWithUnit->isOpen())
        units.open();
    // The chosen unit id is read before clear, which loses it.
    const QVariant chosen = cboUnit->currentData();
    cboUnit->clear();
    for (int row = 0; row < units.rowCount(); ++row)
        cboUnit->addItem(units.value(row, QStringLiteral("Name")).toString(),
                         units.value(row, QStringLiteral("UnitID")));
    // locate moves the units' current row to the matching id, which is also its combo index;
    // otherwise the first unit is chosen, or none for an empty list.
    if (chosen.isValid() && units.locate(QStringLiteral("UnitID"), chosen))
        cboUnit->setCurrentIndex(units.currentRow());
    else
        cboUnit->setCurrentIndex(units.isEmpty() ? -1 : 0);
    // The units' current row follows the combo, so the data module matches what is shown.
    if (!units.isEmpty() && cboUnit->currentIndex() >= 0)
        units.setCurrentRow(cboUnit->currentIndex());
    m_filling = false;
}

void TfrmPropertyExpenses::cboPropertyChange() {
    if (m_filling)
        return;
    DbAction::run([&] {
        // The property's row follows the combo index; fillUnits then rebuilds the units for it and
        // reloadLists shows that unit's entries.
        m_data.sqlBuildingWithUnit->setCurrentRow(cboProperty->currentIndex());
        fillUnits();
        reloadLists();
    });
}

void TfrmPropertyExpenses::cboUnitChange() {
    if (m_filling)
        return;
    DbAction::run([&] {
        m_data.sqlBuildingUnit->setCurrentRow(cboUnit->currentIndex());
        reloadLists();
    });
}

qint64 TfrmPropertyExpenses::selectedUnit() const {
    // With no unit chosen currentData is invalid and this gives 0, so the lists query UnitID 0.
    return cboUnit->currentData().toLongLong();
}

Dataset& TfrmPropertyExpenses::list(PropertyLedger::Kind kind) const {
    return kind == PropertyLedger::Kind::Expense ? *m_expenses : *m_income;
}

PropertyLedger TfrmPropertyExpenses::activeLedger() const {
    // Index 0 is the Expenses tab because the constructor adds it first.
    return pgcEntries->currentIndex() == 0 ? Expenses : Income;
}

void TfrmPropertyExpenses::reloadLists() {
    DbAction::run([&] {
        // Both lists get the same range and unit; the dates go in as serial day numbers.
        for (Dataset* entries : {m_expenses, m_income}) {
            entries->setParam(QStringLiteral("BeginDate"), SerialDate::fromDate(dtpBeginDate->date()));
            entries->setParam(QStringLiteral("EndDate"), SerialDate::fromDate(dtpEndDate->date()));
            entries->setParam(QStringLiteral("UnitID"), selectedUnit());
            // An open list is refreshed with the new parameters; a closed one is opened, which
            // happens on the first reload.
            if (entries->isOpen())
                entries->refresh();
            else
                entries->open();
        }
    });
    // Outside run, so the buttons are updated even when a reload failed.
    updateButtons();
}

void TfrmPropertyExpenses::updateButtons() {
    const bool hasRows = !list(activeLedger().kind()).isEmpty();
    tlbtnEdit->setEnabled(hasRows);
    tlbtnDelete->setEnabled(hasRows);
}

TableCursor& TfrmPropertyExpenses::cursorOn(const PropertyLedger& ledger, qint64 entryId) {
    TableCursor& cursor = ledger.kind() == PropertyLedger::Kind::Expense ? *m_expenseCursor : *m_incomeCursor;
    // A filter on the key, for example ExpenseID = 42, so the cursor holds only that entry.
    cursor.setFilter(QStringLiteral("%1 = %2").arg(ledger.keyField()).arg(entryId));
    cursor.open();
    return cursor;
}

bool TfrmPropertyExpenses::editEntry(const PropertyLedger& ledger, TableCursor& cursor,
                                     const PropertyLedger::Entry& shown, qint64* writtenId) {
    // The window gets the unit chosen now; write uses it only for a new entry.
    TfrmLedgerEntry window(ledger, cursor, selectedUnit(), shown, this);
    const bool confirmed = platform().showModal(&window) == QDialog::Accepted;
    // A window closed without a successful post leaves the cursor inserting or editing; cancel
    // drops that buffer before the cursor is reused.
    if (cursor.state() != TableCursor::State::Browse)
        cursor.cancel();
    *writtenId = window.writtenId();
    // Accepted alone is not enough: the result is true only when a post returned a key.
    return confirmed && window.writtenId() != 0;
}

// A new entry of the active tab: today, nothing typed, amount 0 and the first category.
void TfrmPropertyExpenses::tlbtnAddClick() {
    const PropertyLedger ledger = activeLedger();
    PropertyLedger::Entry shown;
    shown.date = CurrentDate();
    qint64 written = 0;
    bool added = false;
    DbAction::run([&] {
        const QList<PropertyLedger::Category> categories = ledger.categories();
        // With no categories the new entry keeps categoryId 0.
        if (!categories.isEmpty())
            shown.categoryId = categories.first().id;
        // The cursor is opened on key 0 rather than an existing entry's key, then append starts
        // the new row in its buffer.
        TableCursor& cursor = cursorOn(ledger, 0);
        cursor.append();
        added = editEntry(ledger, cursor, shown, &written);
    });
    // The lists are reloaded only when the entry window posted.
    if (added)
        reloadLists();
}

// The selected entry in its window; afterwards the lists are reloaded with the
// same entry selected.
void TfrmPropertyExpenses::tlbtnEditClick() {
    const PropertyLedger ledger = activeLedger();
    Dataset& entries = list(ledger.kind());
    if (entries.isEmpty())
        return;
    const qint64 id = entries.value(ledger.keyField()).toLongLong();
    qint64 written = 0;
    bool edited = false;
    DbAction::run([&] {
        // The id comes from the list, but the entry itself is read again from the table through
        // the cursor.
        TableCursor& cursor = cursorOn(ledger, id);
        // An empty cursor means the entry is gone from the table; the lists are reloaded so it
        // disappears, and no window opens.
        if (cursor.isEmpty()) {
            reloadLists();
            return;
        }
        // The row's version is taken now, so a change made meanwhile by someone else is not overwritten.
        cursor.edit();
        edited = editEntry(ledger, cursor, ledger.entryOf(cursor), &written);
    });
    if (!edited)
        return;
    reloadLists();
    // Reloading may move the list's current row; locate puts it back on the edited entry.
    entries.locate(ledger.keyField(), id);
}

void TfrmPropertyExpenses::tlbtnDeleteClick() {
    const PropertyLedger ledger = activeLedger();
    Dataset& entries = list(ledger.kind());
    // Nothing happens on an empty list or when the question is declined.
    if (entries.isEmpty() || !platform().confirm(ledger.deleteQuestion()))
        return;
    const qint64 id = entries.value(ledger.keyField()).toLongLong();
    DbAction::run([&] { cursorOn(ledger, id).remove(); });
    // Reloaded even when remove failed, so the lists show what the table holds.
    reloadLists();
}

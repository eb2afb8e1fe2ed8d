/*
 * Builds the entry window from a ledger, a cursor already inserting or editing, and the entry to
 * show. On OK it reads the fields back into an entry, lets the ledger write it into the cursor and
 * posts it. The ledger supplies object names, captions, categories and suggestion files for its
 * kind, so one class serves expenses and income. After a successful post the typed counterparty
 * and description go into their suggestion lists. A failed post keeps the window open for another
 * try when inserting, and closes it when editing.
 */
#include "ledger/ledger_entry_dialog.h"

#include "common/suggestion_list.h"
#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "common/widgets/ok_cancel_row.h"
#include "common/widgets/type_ahead_combo.h"
#include "common/widgets/vorn_mask.h"
#include "data/table_cursor.h"
#include "platform/platform.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// The amounts a user may enter: a refund from a supplier is negative.
constexpr double LargestAmount = 999999999.0;
} // namespace

TfrmLedgerEntry::TfrmLedgerEntry(const PropertyLedger& ledger, TableCursor& cursor, qint64 unitId,
                                 const PropertyLedger::Entry& shown, QWidget* parent)
    : QDialog(parent), m_ledger(ledger), m_cursor(cursor), m_unitId(unitId) {
    setObjectName(ledger.kind() == PropertyLedger::Kind::Expense ? QStringLiteral("frmExpense")
                                                                 : QStringLiteral("frmIncome"));
    setWindowTitle(ledger.entryCaption());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    dtpDate = new DateField(this);
    dtpDate->setObjectName(QStringLiteral("dtpDate"));
    cboCounterparty = new TypeAheadComboBox(this);
    cboCounterparty->setObjectName(ledger.kind() == PropertyLedger::Kind::Expense
                                       ? QStringLiteral("cboPayee")
                                       : QStringLiteral("cboPayor"));
    // Suggestions come from the kind's file, for example ExpensePayees.txt for an expense.
    cboCounterparty->setSuggestions(SuggestionList::inLibrary(ledger.counterpartyFile()));
    cboDescription = new TypeAheadComboBox(this);
    cboDescription->setObjectName(QStringLiteral("cboDescription"));
    cboDescription->setSuggestions(SuggestionList::inLibrary(ledger.descriptionFile()));
    ntmskAmount = new TVornMask(this);
    ntmskAmount->setObjectName(QStringLiteral("ntmskAmount"));
    ntmskAmount->setMaskType(TVornMask::mtCurrency);
    ntmskAmount->setDecimalPlaces(2);
    // The range is symmetric, -999999999 to 999999999, so negative amounts can be typed.
    ntmskAmount->setMinimumValue(-LargestAmount);
    ntmskAmount->setMaximumValue(LargestAmount);
    ntmskAmount->setAlignment(Qt::AlignRight);
    cboCategory = new QComboBox(this);
    cboCategory->setObjectName(QStringLiteral("cboCategory"));
    // Category loading runs under DbAction::run; if it fails the list stays empty and the
    // constructor still goes on.
    DbAction::run([&] {
        for (const PropertyLedger::Category& category : ledger.categories())
            cboCategory->addItem(category.description, category.id);
    });
    // The list shows every category at once.
    cboCategory->setMaxVisibleItems(std::max(1, cboCategory->count()));
    for (QComboBox* list :
         {static_cast<QComboBox*>(cboCounterparty), static_cast<QComboBox*>(cboDescription)})
        list->setMinimumWidth(300);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Date"), dtpDate);
    form->addRow(ledger.counterpartyCaption(), cboCounterparty);
    form->addRow(QStringLiteral("Description"), cboDescription);
    form->addRow(QStringLiteral("Amount"), ntmskAmount);
    form->addRow(QStringLiteral("Category"), cboCategory);

    auto* buttons = new OkCancelRow(this);
    btnOK = buttons->ok();
    btnCancel = buttons->cancel();
    connect(btnOK, &QPushButton::clicked, this, &TfrmLedgerEntry::btnOKClick);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Filling the fields comes last because it needs every widget created; this is the class's
    // private show(entry), not QWidget::show.
    show(shown);
}

void TfrmLedgerEntry::show(const PropertyLedger::Entry& entry) {
    dtpDate->setDate(entry.date);
    cboCounterparty->setEditText(entry.counterparty);
    cboDescription->setEditText(entry.description);
    ntmskAmount->setMoneyValue(entry.amount);
    // findData gives -1 when the category id is not in the list, leaving no category selected;
    // entry() then reads categoryId 0.
    cboCategory->setCurrentIndex(cboCategory->findData(entry.categoryId));
}

void TfrmLedgerEntry::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Focus is set after the base handler so the window opens with the date field focused.
    dtpDate->setFocus();
}

PropertyLedger::Entry TfrmLedgerEntry::entry() const {
    // The id stays 0 here: the key is not a field of the window, and the cursor already points at
    // the row being written.
    PropertyLedger::Entry entry;
    entry.date = dtpDate->date();
    entry.counterparty = cboCounterparty->currentText();
    entry.description = cboDescription->currentText();
    entry.amount = ntmskAmount->moneyValue();
    entry.categoryId = cboCategory->currentData().toInt();
    return entry;
}

// Nothing is checked: an empty counterparty or description and an amount of
// 0 are stored as they are.
void TfrmLedgerEntry::btnOKClick() {
    const PropertyLedger::Entry values = entry();
    // Read before the write because post and cancel change the cursor's state.
    const bool inserting = m_cursor.state() == TableCursor::State::Inserting;
    const bool posted = DbAction::run(
        [&] {
            m_ledger.write(m_cursor, values, m_unitId);
            m_writtenId = m_cursor.post();
        },
        [&] { m_cursor.cancel(); });
    if (posted) {
        // Suggestions are added only after the entry is stored, so a failed post never grows the
        // lists.
        addSuggestions();
        accept();
    } else if (inserting) {
        // The new entry stays on the screen to be tried again.
        m_cursor.append();
    } else {
        // The stored entry changed or went away: the user starts again from the list.
        reject();
    }
}

// Each list gets the text when it is new to it; a list that cannot be written
// is reported, the entry itself is already stored.
void TfrmLedgerEntry::addSuggestions() {
    // Each field is paired with its kind's file, for example cboDescription with
    // ExpenseDescriptions.txt for an expense.
    const std::pair<TypeAheadComboBox*, QString> lists[] = {{cboCounterparty, m_ledger.counterpartyFile()},
                                                            {cboDescription, m_ledger.descriptionFile()}};
    for (const auto& [field, file] : lists) {
        SuggestionList list = SuggestionList::inLibrary(file);
        QString error;
        // add returns false and fills error when the file cannot be written; the error is shown
        // and the loop goes on to the next list.
        if (!list.add(field->currentText(), &error))
            platform().showError(error);
    }
}

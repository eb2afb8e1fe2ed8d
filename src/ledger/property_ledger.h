#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>

class Dataset;
class TableCursor;

// The money of a property besides rent, kept per unit: the expenses paid for
// it (table Expense) and the miscellaneous income received for it (table
// Income). Both kinds have the same shape: a date, a counterparty (paid to,
// received from), a description, an amount and a category. One object serves
// one kind: its table and fields, its statements, its captions and its
// suggestion files.
class PropertyLedger {
public:
    enum class Kind { Expense, Income };

    struct Entry {
        qint64 id = 0; // 0 for an entry not yet stored
        QDate date;
        QString counterparty;
        QString description;
        Money amount;
        int categoryId = 0;
    };
    struct Category {
        int id = 0;
        QString description;
    };

    explicit PropertyLedger(Kind kind) : m_kind(kind) {}

    Kind kind() const { return m_kind; }
    QString table() const;             // "Expense"
    QString keyField() const;          // "ExpenseID"
    QString counterpartyField() const; // "Payee" or "Payor"
    QString categoryField() const;     // "ExpenseCategoryID"

    // The entries of a unit dated between two days, both included, with their
    // category's description (as Category); an entry whose category does not
    // exist is not listed. Parameters :BeginDate, :EndDate (day numbers) and
    // :UnitID. Columns: the key, Counterparty, Description, Date, Amount,
    // CategoryID, Category.
    QString listStatement() const;
    // The categories in identifier order.
    QList<Category> categories() const;

    // The entry on the cursor's current row (a cursor over the kind's table).
    Entry entryOf(const Dataset& entries) const;
    // Writes the entry's fields into the cursor's buffer (the date without a
    // time of day); the caller posts. A new entry also gets the unit.
    void write(TableCursor& cursor, const Entry& entry, qint64 unitId) const;

    // "Expense" / "Miscellaneous Income": the caption of the entry window.
    QString entryCaption() const;
    // "Paid To" / "From".
    QString counterpartyCaption() const;
    // The question before an entry is deleted.
    QString deleteQuestion() const;
    // The suggestion files in lib/: counterparties and descriptions.
    QString counterpartyFile() const;
    QString descriptionFile() const;

private:
    Kind m_kind;
};

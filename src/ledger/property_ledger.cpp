/*
 * Turns a ledger kind into the table, field and file names, statements and captions of that kind,
 * mostly by choosing between two strings or by suffixing the table name. Reading and writing an
 * entry go through a Dataset or TableCursor that the caller positions; only categories runs its
 * own query.
 */
#include "ledger/property_ledger.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/table_cursor.h"

QString PropertyLedger::table() const {
    return m_kind == Kind::Expense ? QStringLiteral("Expense") : QStringLiteral("Income");
}

QString PropertyLedger::keyField() const {
    // Income gives IncomeID.
    return table() + QStringLiteral("ID");
}

QString PropertyLedger::counterpartyField() const {
    return m_kind == Kind::Expense ? QStringLiteral("Payee") : QStringLiteral("Payor");
}

QString PropertyLedger::categoryField() const {
    // Income gives IncomeCategoryID.
    return table() + QStringLiteral("CategoryID");
}

QString PropertyLedger::listStatement() const {
    const QString entry = table();
    const QString category = entry + QStringLiteral("Category");
    // For an expense this reads SELECT Expense.ExpenseID, Expense.Payee AS Counterparty, ... FROM
    // Expense INNER JOIN ExpenseCategory ON Expense.ExpenseCategoryID =
    // ExpenseCategory.ExpenseCategoryID, filtered by the three named parameters.
    return Sql::lines(
        {QStringLiteral("SELECT %1.%2, %1.%3 AS Counterparty, %1.Description, %1.Date, %1.Amount, "
                        "%4.%5 AS CategoryID, %4.Description AS Category")
             .arg(entry, keyField(), counterpartyField(), category, categoryField()),
         QStringLiteral("FROM %1 INNER JOIN %2 ON %1.%3 = %2.%3").arg(entry, category, categoryField()),
         QStringLiteral(
             "WHERE ((%1.Date >= :BeginDate) AND (%1.Date <= :EndDate) AND (%1.UnitID = :UnitID));")
             .arg(entry)});
}

QList<PropertyLedger::Category> PropertyLedger::categories() const {
    // Runs on the main connection each time it is called; nothing is cached.
    QSqlQuery rows = Sql::exec(Connections::main(),
                               Sql::lines({QStringLiteral("SELECT %1, Description").arg(categoryField()),
                                           QStringLiteral("FROM %1Category").arg(table()),
                                           QStringLiteral("ORDER BY %1;").arg(categoryField())}));
    QList<Category> list;
    while (rows.next())
        list.append({rows.value(0).toInt(), rows.value(1).toString()});
    return list;
}

PropertyLedger::Entry PropertyLedger::entryOf(const Dataset& entries) const {
    Entry entry;
    // Field names are the table's own, so the dataset must be over the kind's table, not the list
    // statement, whose counterparty is aliased Counterparty.
    entry.id = entries.value(keyField()).toLongLong();
    entry.date = entries.date(QStringLiteral("Date"));
    entry.counterparty = entries.text(counterpartyField());
    entry.description = entries.text(QStringLiteral("Description"));
    entry.amount = entries.money(QStringLiteral("Amount"));
    entry.categoryId = entries.integer(categoryField());
    return entry;
}

void PropertyLedger::write(TableCursor& cursor, const Entry& entry, qint64 unitId) const {
    // UnitID is written only for a new row, so editing never moves an entry to another unit.
    if (cursor.state() == TableCursor::State::Inserting)
        cursor.setField(QStringLiteral("UnitID"), unitId);
    // Date and amount are converted to their stored forms by SerialDate::toDb and Money::toDb.
    cursor.setField(QStringLiteral("Date"), SerialDate::toDb(entry.date));
    cursor.setField(counterpartyField(), entry.counterparty);
    cursor.setField(QStringLiteral("Description"), entry.description);
    cursor.setField(QStringLiteral("Amount"), entry.amount.toDb());
    cursor.setField(categoryField(), entry.categoryId);
}

QString PropertyLedger::entryCaption() const {
    return m_kind == Kind::Expense ? QStringLiteral("Expense") : QStringLiteral("Miscellaneous Income");
}

QString PropertyLedger::counterpartyCaption() const {
    return m_kind == Kind::Expense ? QStringLiteral("Paid To") : QStringLiteral("From");
}

QString PropertyLedger::deleteQuestion() const {
    return m_kind == Kind::Expense ? QStringLiteral("Are you sure you want to delete the selected expense?")
                                   : QStringLiteral("Are you sure you want to delete the selected income?");
}

QString PropertyLedger::counterpartyFile() const {
    return m_kind == Kind::Expense ? QStringLiteral("ExpensePayees.txt") : QStringLiteral("IncomePayors.txt");
}

QString PropertyLedger::descriptionFile() const {
    return table() + QStringLiteral("Descriptions.txt");
}

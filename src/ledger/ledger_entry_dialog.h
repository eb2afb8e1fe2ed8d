#pragma once

#include "ledger/property_ledger.h"

#include <QDialog>

class DateField;
class QComboBox;
class QPushButton;
class TableCursor;
class TVornMask;
class TypeAheadComboBox;

// The entry window of an expense ("Expense") or a miscellaneous income
// ("Miscellaneous Income"): date, counterparty and description with
// type-ahead completion over their suggestion lists, amount and category.
// "&OK" writes the entry through the cursor (a new row when the cursor is
// inserting, else the row it is editing) and posts it, then adds a new
// counterparty or description to its suggestion list. Created for one entry.
class TfrmLedgerEntry : public QDialog {
    Q_OBJECT
public:
    // The cursor is inserting (a new entry of the unit) or editing the entry shown.
    TfrmLedgerEntry(const PropertyLedger& ledger, TableCursor& cursor, qint64 unitId,
                    const PropertyLedger::Entry& shown, QWidget* parent = nullptr);

    // The key of the entry written, 0 until "&OK" wrote it.
    qint64 writtenId() const { return m_writtenId; }
    // What the fields hold.
    PropertyLedger::Entry entry() const;

    void btnOKClick();

    DateField* dtpDate;
    TypeAheadComboBox* cboCounterparty;
    TypeAheadComboBox* cboDescription;
    TVornMask* ntmskAmount;
    QComboBox* cboCategory;
    QPushButton* btnOK;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void show(const PropertyLedger::Entry& entry);
    void addSuggestions();

    PropertyLedger m_ledger;
    TableCursor& m_cursor;
    qint64 m_unitId;
    qint64 m_writtenId = 0;
};

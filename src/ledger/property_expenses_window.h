#pragma once

#include "ledger/property_ledger.h"

#include <QDialog>

class Dataset;
class DatasetGrid;
class DateField;
class QComboBox;
class QTabWidget;
class QToolButton;
class TableCursor;
class TfrmData;

// "Property Expenses and Miscellaneous Income": the expenses and the
// miscellaneous income of one unit between two dates, on two tabs, with the
// commands to add, edit and delete them. The property and unit lists are the
// data module's shared building-and-unit selection. Created for one use and
// shown modally.
class TfrmPropertyExpenses : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPropertyExpenses(TfrmData& data, QWidget* parent = nullptr);
    ~TfrmPropertyExpenses() override;

    // Reloads both lists for the unit and the dates chosen.
    void reloadLists();
    void tlbtnAddClick();
    void tlbtnEditClick();
    void tlbtnDeleteClick();

    qint64 selectedUnit() const;
    // The ledger of the active tab.
    PropertyLedger activeLedger() const;
    Dataset& list(PropertyLedger::Kind kind) const;

    QToolButton* tlbtnClose;
    QToolButton* tlbtnAdd;
    QToolButton* tlbtnEdit;
    QToolButton* tlbtnDelete;
    QComboBox* cboProperty;
    QComboBox* cboUnit;
    DateField* dtpBeginDate;
    DateField* dtpEndDate;
    QTabWidget* pgcEntries;
    DatasetGrid* grdExpenses;
    DatasetGrid* grdIncome;

private:
    QWidget* buildToolBar();
    QWidget* buildSelection();
    DatasetGrid* buildGrid(Dataset* entries, const PropertyLedger& ledger);
    Dataset* entryList(const PropertyLedger& ledger);
    void fillProperties();
    void fillUnits();
    void cboPropertyChange();
    void cboUnitChange();
    void updateButtons();
    // Opens the entry window on the cursor; true when it wrote the entry.
    bool editEntry(const PropertyLedger& ledger, TableCursor& cursor, const PropertyLedger::Entry& shown,
                   qint64* writtenId);
    TableCursor& cursorOn(const PropertyLedger& ledger, qint64 entryId);

    TfrmData& m_data;
    Dataset* m_expenses;
    Dataset* m_income;
    TableCursor* m_expenseCursor;
    TableCursor* m_incomeCursor;
    bool m_filling = false;
};

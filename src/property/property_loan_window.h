#pragma once

#include "common/widgets/vorn_mask.h"

#include <QDialog>

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableWidget;
class TLoan;
class TableCursor;

// The loan window of a property: lender, loan number, original balance,
// origination date, rate and term of the property's mortgage, with the
// monthly payment, today's balance, the life interest, the payoff month and
// the full amortisation table, which it can export for a spreadsheet. It
// reads and writes the loan fields of the property record being edited;
// the property dialog posts them.
class TfrmPropertyLoan : public QDialog {
    Q_OBJECT
public:
    TfrmPropertyLoan(TableCursor& building, QWidget* parent = nullptr);
    ~TfrmPropertyLoan() override;

    void LoadValues();
    void DefaultValues();
    void Calculate();
    void SaveValues();

private:
    void buildLayout();
    QWidget* buildEntries();
    QWidget* buildGrid();
    QLabel* addResult(const QString& objectName);
    TVornMask* addEntry(const QString& objectName, TVornMask::TMaskType type, int decimals);
    void DisplayResults(const TLoan& loan);
    void fitColumns();
    void btnOKClick();
    void btnExportClick();
    bool spreadsheetIsSet() const;

    TableCursor& m_building;
    TVornMask* m_balance;
    QDateEdit* m_originationDate;
    TVornMask* m_rate;
    TVornMask* m_term;
    QLineEdit* m_lender;
    QLineEdit* m_loanNumber;
    QLabel* m_monthlyPayment;
    QLabel* m_currentBalance;
    QLabel* m_lifeInterest;
    QLabel* m_payoffDate;
    QTableWidget* m_grid;
};

#pragma once

#include <QDialog>

class CashFlowReport;
class QComboBox;
class QLabel;
class QToolButton;

// "Export Financial Transactions": exports the month of the open cash flow
// window to a QIF file for the manager's or the owner's bank account. Opened
// from the cash flow window's "&QIF"; without a cash flow it says so and
// exports nothing.
class TfrmExportTransactions : public QDialog {
    Q_OBJECT
public:
    // `report` is the cash flow on the screen; nullptr when none is open.
    explicit TfrmExportTransactions(const CashFlowReport* report, QWidget* parent = nullptr);

    // Asks for the file, writes it, records it in the history and reports the count.
    void tlbtnExportClick();

    QToolButton* tlbtnClose = nullptr;
    QToolButton* tlbtnHistory = nullptr;
    QToolButton* tlbtnCategory = nullptr;
    QToolButton* tlbtnExport = nullptr;
    QLabel* lblFor = nullptr;
    QLabel* lblTimePeriod = nullptr;
    QComboBox* cboBankAccount = nullptr;
    QLabel* lblExport = nullptr;

private:
    QWidget* buildToolBar();
    QWidget* buildSteps();
    void fillTexts();
    void showHistory();
    void showCategories();

    const CashFlowReport* m_report;
    QLabel* m_stepFor = nullptr;
};

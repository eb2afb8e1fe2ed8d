#pragma once

#include "contracts/contract_assignment.h"

#include "data/database_analysis.h"

#include <QDialog>

class QAction;
class QLabel;
class QPushButton;

// The "Database Utilities" window: it analyses the main database when it
// opens (and again, with a report, on "Analyze"), shows beside each repair
// utility whether it should be run, and runs the utilities: the hidden
// contract cleaner and the assignment of contracts to rent payments and to
// account entries. "Network" starts the network configuration utility.
class TfrmDatabaseUtil : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDatabaseUtil(QWidget* parent = nullptr);

    // True while the indicator of the utility shows that it should be run.
    bool indicatesNeeded(DatabaseAnalysis::Utility utility) const;

public slots:
    void btnAnalyzeClick();
    void btnNetworkClick();
    void btnCleanContractsClick();
    void btnAssignPaymentsClick();
    void btnAssignFeesClick();

private:
    // Runs the analysis and sets the indicators; with `report`, tells the result.
    void analyze(bool report);
    void setIndicator(DatabaseAnalysis::Utility utility, bool needed);
    QLabel* indicator(DatabaseAnalysis::Utility utility) const;
    // Asks before a utility that may take a while; true on OK.
    bool confirmUtility(const QString& text);
    void assignContracts(DatabaseAnalysis::Utility utility, const QString& receipts,
                         ContractAssignment::Table table);

    QWidget* createLegend();
    QWidget* createCleanContractsGroup();
    QWidget* createAssignContractGroup();

    QAction* btnClose;
    QAction* btnAnalyze;
    QAction* btnNetwork;
    QLabel* imgCleanContracts;
    QLabel* imgAssignPayments;
    QLabel* imgAssignFees;
    QPushButton* btnCleanContracts;
    QPushButton* btnAssignPayments;
    QPushButton* btnAssignFees;
};

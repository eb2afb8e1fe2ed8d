#pragma once

#include "contracts/contract_assignment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QTableView;
class QToolBar;
class QWidget;

// The "Rent Receipt Contract Assignment" window: shows the rows of the table
// it checks (rent payments or account entries), the tenant of the current row
// with that tenant's contracts, and runs the contract assignment over the
// table, then lists the tenants without any contract in "Tenants with no
// contracts". The data structure upgrade runs it on its own; the database
// utilities show it and it runs as soon as it is shown.
class TfrmAssignContractID : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAssignContractID(ContractAssignment::Table table, QWidget* parent = nullptr);

    // Opened from the database utilities: runs when shown, then says
    // "Process complete." and closes; the tool bar with "Close" is shown.
    void setRunByItself(bool runByItself);
    bool runByItself() const { return m_runByItself; }
    // The refresh step: loads the table's rows in tenant order.
    void btnRefreshClick();
    // The go step: the assignment, then the no-contract list when it is not
    // empty; false when the database refused it (the message was shown and
    // nothing was written). The result of the last run.
    bool btnGoClick();
    const ContractAssignment::Result& lastResult() const { return m_result; }

    // AssignContractIDs of the data structure upgrade: payments, then account
    // entries, each in a window shown without waiting and closed at the end;
    // false when the database refused the run.
    static bool AssignContractIDs(ContractAssignment::Table table, QWidget* parent = nullptr);
    // The database utilities' "Assign Contract to Rent Payments" / "... Account Entries".
    static void runFromUtilities(ContractAssignment::Table table, QWidget* parent = nullptr);

    QTableView* grdRows;
    QLabel* lblTenant;
    QTableView* grdTenantContracts;
    QLabel* lblBusy;
    QToolBar* tlbTools;
    QLineEdit* txtTableName;
    QLineEdit* txtDateField;
    QPushButton* btnGo;
    QPushButton* btnRefresh;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* hiddenChoices();
    void showTenantOfCurrentRow();

    ContractAssignment::Table m_table;
    bool m_runByItself = false;
    bool m_ran = false;
    QSqlQueryModel* m_rows;
    QSqlQueryModel* m_tenantContracts;
    ContractAssignment::Result m_result;
};

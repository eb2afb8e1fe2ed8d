#pragma once

#include <QObject>

class Dataset;
class TfrmMain;

// The contract commands of the main window and the Contract page at work:
// one tab per contract of the selected tenant, write, edit and delete a
// contract, and the contract chart.
class ContractCommands : public QObject {
    Q_OBJECT
public:
    explicit ContractCommands(TfrmMain& main);

    // The inactive-property refusal of Edit, Export, Transfer, Deposit and Graph.
    static QString inactivePropertyMessage();
    static QString deleteQuestion();

public slots:
    // "Write a Contract" for the selected tenant.
    void NewContract();
    // "Edit" or a double-click on the contract's display.
    void EditContract();
    // "Delete".
    void DeleteContract();
    // "Graph": the selected tenant's contracts on the contract chart.
    void GraphContract();
    // Rebuilds the Contract page for the tenant (0: none): the tabs with the
    // contract in force today selected, its display and the buttons.
    void SetupContractTab(qint64 tenantId);
    // Moves the contract list to the chosen tab and shows that contract.
    void tabContractsChange(int index);

private:
    void showSelectedContract();
    // Shows the contract in the list (reopened when it is not in it yet).
    void selectContract(qint64 contractId);
    // After a contract was written, changed or deleted: the look-up list, the
    // tenant's addresses and every page follow.
    void afterContractChange(qint64 selectId, bool addressesChanged);
    bool refuseInactiveProperty();
    QString tenantName() const;
    Dataset& contracts() const;

    TfrmMain& m_main;
};

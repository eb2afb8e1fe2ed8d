#pragma once

#include <QObject>

class ContractPage;
class Dataset;
class TenantContext;

// The contract commands of the main window and the Contract page at work:
// one tab per contract of the selected tenant, write, edit and delete a
// contract, and the contract chart.
class ContractCommands : public QObject {
    Q_OBJECT
public:
    // The name under which "Write a Contract" is registered with the commands.
    static const QString WriteAContract;

    ContractCommands(TenantContext& context, ContractPage& page);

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
    // "Export": the contract form of the selected contract.
    void ExportContract();
    // "Deposit": the settlement of the selected contract's deposit.
    void OpenDeposit();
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
    // A contract is selected and its property is active (else the user is told so).
    bool selectedContractCanBeActedOn();
    QString tenantName() const;
    Dataset& contracts() const;

    TenantContext& m_context;
    ContractPage& m_page;
};

// Registers the contract commands ("Write a Contract") and puts the Contract
// page to work.
void registerContractCommands(TenantContext& context, ContractPage& page);

#pragma once

#include <QWidget>

class Dataset;
class LinkLabel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTabBar;
class QVBoxLayout;

// The "Contract" page of the main window: one tab per contract of the selected
// tenant, the selected contract's terms (read-only), the contract buttons, and
// the panel that covers it all when the tenant has no contract. The contract
// commands fill it and answer its buttons.
class ContractPage : public QWidget {
    Q_OBJECT
public:
    explicit ContractPage(QWidget* parent = nullptr);

    // The cover panel with its text (Name + " has no contract.").
    void showNoContract(const QString& text);
    // The tabs (begin and end dates of each contract) with one selected; the
    // navigation text shows only for two or more contracts.
    void showContractTabs(const QStringList& labels, int selected, const QString& navigationText);
    // The current row of the contract list: a contract of sqlContract's shape.
    // transferredFrom: the first and last name of the tenant the contract was
    // transferred from, empty when none; schedule: lines of the complex rent
    // schedule ("date  amount").
    void showContract(const Dataset& contract, const QString& transferredFrom, const QStringList& schedule);
    // Edit, Delete, Export, Deposit and Graph follow whether the tenant has a
    // contract; Transfer waits for its window.
    void enableContractButtons(bool hasContract);

    // "Contract with " + name; the plain caption when the name is empty.
    void showTenantName(const QString& name);
    // The contract tabs: how many, which one is selected, and selecting one
    // (which tells contractTabChanged when it changes the selection).
    int contractTabCount() const;
    int currentContractTab() const;
    void selectContractTab(int index);

signals:
    // The user chose another contract tab.
    void contractTabChanged(int index);
    // "Write a Contract" on the cover panel and "New".
    void writeContractClicked();
    void deleteContractClicked();
    void graphContractClicked();
    void exportContractClicked();
    void depositClicked();
    // "Edit" or a double-click anywhere on the contract's display.
    void editRequested();
    // The transfer symbol was clicked.
    void transferDetailsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDisplay();
    QPushButton* addButton(const QString& caption, const QString& objectName);

    QGroupBox* m_grpContract;
    QStackedWidget* m_pnlContractStack;
    QWidget* m_pnlNoContract;
    QLabel* m_lblNoContract;
    QWidget* m_pnlContract;
    QWidget* m_pnlContractNavigation;
    QLabel* m_lblContractCount;
    QTabBar* m_tabContracts;
    QLabel* m_lblContractDate;
    QCheckBox* m_chkForSale;
    LinkLabel* m_imgTransfer;
    QLabel* m_lblProperty;
    QLabel* m_lblUnit;
    QLabel* m_lblBedroom;
    QLabel* m_lblParking;
    QLabel* m_lblBeginDate;
    QLabel* m_lblEndDate;
    QLabel* m_lblSSRent;
    QLabel* m_lblFWRent;
    QLabel* m_lblRentDueDay;
    QWidget* m_pnlComplexSchedule;
    QLabel* m_lblComplexSchedule;
    QLabel* m_lblGracePeriod;
    QLabel* m_lblLateFee;
    QLabel* m_lblDailyLateFee;
    QList<QCheckBox*> m_utilityFlags; // Gas, Electricity, Water, Garbage, Sewer, Telephone, Internet, Cable
    QLabel* m_lblUtilitiesTenant;
    QLabel* m_lblDeposit;
    QLabel* m_lblDepositDate;
    QLabel* m_lblDepositCheckNumber;
    QList<QPushButton*> m_contractButtons; // Edit, Delete, Export, Deposit, Graph
    QList<QPushButton*> m_pendingButtons;  // Transfer
    QWidget* m_buttons;
};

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

    // The layout of the contract group.
    QVBoxLayout* contractLayout() const { return m_contractLayout; }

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
    // Edit, Delete and Graph follow whether the tenant has a contract; Export,
    // Transfer and Deposit wait for their windows.
    void enableContractButtons(bool hasContract);

    QGroupBox* grpContract;
    QStackedWidget* pnlContractStack;
    QWidget* pnlNoContract;
    QLabel* lblNoContract;
    QPushButton* btnWriteContract;
    QWidget* pnlContract;
    QWidget* pnlContractNavigation;
    QLabel* lblContractCount;
    QTabBar* tabContracts;
    QWidget* pnlContractDisplay;
    QLabel* lblContractDate;
    QCheckBox* chkForSale;
    LinkLabel* imgTransfer;
    QLabel* lblProperty;
    QLabel* lblUnit;
    QLabel* lblBedroom;
    QLabel* lblParking;
    QLabel* lblBeginDate;
    QLabel* lblEndDate;
    QLabel* lblSSRent;
    QLabel* lblFWRent;
    QLabel* lblRentDueDay;
    QWidget* pnlComplexSchedule;
    QLabel* lblComplexSchedule;
    QLabel* lblGracePeriod;
    QLabel* lblLateFee;
    QLabel* lblDailyLateFee;
    QList<QCheckBox*> utilityFlags; // Gas, Electricity, Water, Garbage, Sewer, Telephone, Internet, Cable
    QLabel* lblUtilitiesTenant;
    QLabel* lblDeposit;
    QLabel* lblDepositDate;
    QLabel* lblDepositCheckNumber;
    QPushButton* btnNewContract;
    QPushButton* btnEditContract;
    QPushButton* btnDeleteContract;
    QPushButton* btnExportContract;
    QPushButton* btnTransferContract;
    QPushButton* btnDepositContract;
    QPushButton* btnGraphContract;

signals:
    // A double-click anywhere on the contract's display.
    void editRequested();
    // The transfer symbol was clicked.
    void transferDetailsRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildDisplay();
    QPushButton* addButton(const QString& caption, const QString& objectName);

    QVBoxLayout* m_contractLayout;
    QWidget* m_buttons;
};

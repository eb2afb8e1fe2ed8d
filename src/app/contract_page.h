#pragma once

#include <QWidget>

class QGroupBox;
class QVBoxLayout;

// The "Contract" page of the main window: the group that shows the selected
// tenant's contract ("Contract with " + name), filled by the contracts subsystem.
class ContractPage : public QWidget {
    Q_OBJECT
public:
    explicit ContractPage(QWidget* parent = nullptr);

    // The layout of the contract group.
    QVBoxLayout* contractLayout() const { return m_contractLayout; }

    QGroupBox* grpContract;

private:
    QVBoxLayout* m_contractLayout;
};

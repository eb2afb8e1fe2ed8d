#pragma once

#include "reports/potential_income_detail.h"

#include <QDialog>

#include <functional>

class LinkLabel;
class QLabel;
class QTableWidget;
class QToolButton;
class QWidget;

// "Potential Income Detail": the rooms of the cash flow's units with the rent
// they would bring, the rooms, spaces and potential of both seasons per room
// kind, and the potential rental income, expected rent and opportunity cost
// as the cash flow window shows them. "Summary" hides the grid while it is
// down; "Rentals" closes the window and opens the rentals window.
class TfrmPotentialIncome : public QDialog {
    Q_OBJECT
public:
    struct Figures {
        QString potentialIncome;
        QString expectedRent;
        QString opportunityCost;
    };

    TfrmPotentialIncome(const PotentialIncomeDetail& detail, const Figures& figures,
                        std::function<void()> showRentals, QWidget* parent = nullptr);

    void lblRentalsClick();

    QToolButton* tlbtnClose;
    QToolButton* tlbtnSummary;
    LinkLabel* lblRentals;
    QTableWidget* grdPotential;
    QLabel* lblPotentialIncome;
    QLabel* lblExpectedRent;
    QLabel* lblOpportunityCost;

private:
    QWidget* buildToolBar();
    void fillGrid(const PotentialIncomeDetail& detail);
    QWidget* buildSummary(const PotentialIncomeDetail& detail, const Figures& figures);

    std::function<void()> m_showRentals;
};

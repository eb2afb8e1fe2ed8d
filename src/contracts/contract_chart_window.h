#pragma once

#include "contracts/contract_chart_data.h"

#include <QDialog>

class ContractChartWidget;
class QGroupBox;
class QPushButton;
class QSplitter;
class QTableWidget;
class QToolButton;

// The contract chart: a tenant's contracts or a unit's contracts as bars over
// 23 months around the current month, moved a year at a time with "<" and
// ">", and the same contracts in a grid below. Created for one use with its
// inputs and shown modally.
class TfrmContractChart : public QDialog {
    Q_OBJECT
public:
    explicit TfrmContractChart(const ContractChartInput& input, QWidget* parent = nullptr);

    const ContractChartInput& input() const { return m_input; }
    int yearOffset() const { return m_yearOffset; }
    const ContractChartData& chartData() const { return m_data; }

    // Computes the window, sets the captions, runs the query and draws.
    void FormActivate();
    void btnScrollLeftClick();
    void btnScrollRightClick();

    QToolButton* tlbtnClose;
    QGroupBox* grpChart;
    QPushButton* btnScrollLeft;
    QPushButton* btnScrollRight;
    ContractChartWidget* chtContracts;
    QSplitter* splChart;
    QTableWidget* grdContracts;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();

    ContractChartInput m_input;
    ContractChartData m_data;
    int m_yearOffset = 0;
};

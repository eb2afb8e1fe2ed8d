#pragma once

#include "reports/cash_flow_details.h"
#include "reports/cash_flow_figures.h"
#include "reports/cash_flow_history.h"
#include "reports/cash_flow_report.h"

#include <QDialog>

#include <array>
#include <functional>

class CashFlowBarsWidget;
class CashFlowHistoryWidget;
class QComboBox;
class QGroupBox;
class QLabel;
class QTabBar;
class QToolButton;
class TfrmData;
class TVornMask;

// "Cash Flows": for one property, one owner's properties or all properties
// and one month, what came in and what went out in the "Total" column and in
// the "Remitted to Owner" column of the owner's management agreement, with
// the potential and expected rent, a detail window behind each line, the two
// bars of potential income and rent collected, the last twelve months as a
// chart, and the owner's income report. Every change of the selection
// computes the cash flow again. Created for one use and shown modally; the
// QIF export takes its figures from the open window (report(), details()).
class TfrmCashFlow : public QDialog {
    Q_OBJECT
public:
    // `showRentals` opens the rentals window (the potential income's "Rentals").
    TfrmCashFlow(TfrmData& data, std::function<void()> showRentals, QWidget* parent = nullptr);
    ~TfrmCashFlow() override;

    // The cash flow on the screen, and the records behind its lines.
    const CashFlowReport& report() const { return m_report; }
    CashFlowDetails details() const { return CashFlowDetails(m_report); }
    const QList<CashFlowHistory::Month>& history() const { return m_history; }
    // The selection the controls hold.
    CashFlowSelection selection() const;

    // Computes the cash flow for the selection and shows it.
    void recompute();
    // The detail window of a line (tags 1 to 8 and the potential income).
    void openDetail(CashFlowFigures::Line line);
    void tlbtnExportClick();

    QLabel* totalLabel(CashFlowFigures::Line line) const { return m_totals[line]; }
    QLabel* ownerLabel(CashFlowFigures::Line line) const { return m_owners[line]; }
    // nullptr for a line without details.
    QToolButton* detailButton(CashFlowFigures::Line line) const { return m_buttons[line]; }

    QToolButton* tlbtnClose;
    QToolButton* tlbtnQIF;
    QToolButton* tlbtnExport;
    QTabBar* tabFilter;
    QGroupBox* grpFilter;
    QComboBox* cboProperty;
    QComboBox* cboOwner;
    QComboBox* cboMonth;
    QComboBox* cboYear;
    TVornMask* ntmskLookBack;
    TVornMask* ntmskLookForward;
    QLabel* lblMonthWindow;
    QGroupBox* grpIncome;
    CashFlowBarsWidget* chtIncome;
    CashFlowHistoryWidget* chtHistory;

private:
    QWidget* buildToolBar();
    QWidget* buildSelection();
    QWidget* buildFilter();
    QWidget* buildWindowDays();
    QWidget* buildLines();
    QWidget* buildCharts();
    void fillLists();
    void filterChanged();
    void listChanged();
    void showReport();

    void openRentDetail();
    void openOtherReceiptsDetail();
    void openDepositsDetail();
    void openManagementDetail();
    void openExpensesDetail(CashFlowFigures::Line line);
    void openRefundsDetail();
    void openIncomeDetail();
    void openPotentialIncome();
    void showModal(QDialog& window);

    TfrmData& m_data;
    std::function<void()> m_showRentals;
    CashFlowReport m_report;
    QList<CashFlowHistory::Month> m_history;
    std::array<QLabel*, CashFlowFigures::LineCount> m_totals{};
    std::array<QLabel*, CashFlowFigures::LineCount> m_owners{};
    std::array<QToolButton*, CashFlowFigures::LineCount> m_buttons{};
    bool m_filling = false;
};

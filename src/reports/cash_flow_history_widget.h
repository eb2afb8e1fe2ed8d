#pragma once

#include "reports/cash_flow_history.h"

#include <QChartView>

class QBarCategoryAxis;
class QBarSet;
class QLineSeries;
class QValueAxis;

// The twelve months up to the report month: inflows (green) and outflows
// (red) as bars and the net as a navy line, so months compare at a glance.
// It draws what it is given.
class CashFlowHistoryWidget : public QChartView {
    Q_OBJECT
public:
    explicit CashFlowHistoryWidget(QWidget* parent = nullptr);

    void setMonths(const QList<CashFlowHistory::Month>& months);
    const QList<CashFlowHistory::Month>& months() const { return m_months; }
    QStringList categories() const;

private:
    QList<CashFlowHistory::Month> m_months;
    QBarSet* m_inflows;
    QBarSet* m_outflows;
    QLineSeries* m_net;
    QBarCategoryAxis* m_categories;
    QValueAxis* m_values;
};

#pragma once

#include "contracts/contract_chart_data.h"

#include <QWidget>

// The drawing of the contract chart: one horizontal bar per contract on a time
// axis from the window start to the window end, the proposed contract in red,
// contracts for sale in green, the yellow mark of the current month and the
// notes. It draws what it is given and computes nothing.
class ContractChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ContractChartWidget(QWidget* parent = nullptr);

    void setChart(const ContractChartData& chart);
    const ContractChartData& chart() const { return m_chart; }

    // Where a bar of the chart is drawn (before clipping to the plot area).
    QRect barRect(int index) const;
    // The plot area between the notes at the top and the time axis below.
    QRect plotArea() const;
    static QColor colourOf(ContractChartData::Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int xOf(const QDate& date) const;

    ContractChartData m_chart;
};

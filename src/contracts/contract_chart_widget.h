#pragma once

#include "contracts/contract_chart_data.h"

#include <QWidget>

// The drawing of the contract chart: one horizontal bar per contract on a time
// axis from the window start to the window end, the proposed contract in red,
// contracts for sale in green, the yellow mark of the current month and the
// notes. It draws what it is given and computes nothing.
//
// Below the bars the time axis reads as a calendar: a row of years, each over
// its months, and a row of months (short names, or initials when the chart is
// too narrow for them), then the label of the current month.
class ContractChartWidget : public QWidget {
    Q_OBJECT
public:
    // A text of the axis and where it is drawn.
    struct AxisLabel {
        QRect rect;
        QString text;
    };

    explicit ContractChartWidget(QWidget* parent = nullptr);

    void setChart(const ContractChartData& chart);
    const ContractChartData& chart() const { return m_chart; }

    // Where a bar of the chart is drawn (before clipping to the plot area).
    QRect barRect(int index) const;
    // Where a bar's text is written: inside the visible part of the bar and
    // clear of the current month's line.
    QRect barLabelRect(int index) const;
    // The tallest a bar gets however few rows there are: a bar of the thickest
    // kind (20) is two lines of text high, the thinnest (5) one and a quarter.
    int maxBarHeight() const;
    // The plot area between the notes at the top and the time axis below.
    QRect plotArea() const;
    QList<AxisLabel> yearLabels() const;
    QList<AxisLabel> monthLabels() const;
    // The current month's label below the axis; an empty rectangle when the
    // mark is not shown.
    AxisLabel todayLabel() const;
    // Where the current month's line is drawn.
    int todayX() const;
    static QColor colourOf(ContractChartData::Colour colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int xOf(const QDate& date) const;
    int lineHeight() const;
    // The rows of text below the axis line.
    QRect axisRow(int row) const;
    // Whether every month has room for its short name.
    bool roomForMonthNames() const;
    void paintAxis(QPainter& painter) const;
    void paintBars(QPainter& painter) const;
    void paintToday(QPainter& painter) const;
    void paintNotes(QPainter& painter) const;

    ContractChartData m_chart;
};

/*
 * Shows a list of months as bars of inflows and outflows with a line for the net, on shared axes.
 * The constructor builds the chart once and keeps pointers to the two bar sets, the line series
 * and both axes. setMonths then only replaces their data and rescales the value axis, so it can be
 * called again whenever the months change.
 */
#include "reports/cash_flow_history_widget.h"

#include "common/regional.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

CashFlowHistoryWidget::CashFlowHistoryWidget(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chtHistory"));
    m_inflows = new QBarSet(QStringLiteral("Inflows"));
    m_inflows->setColor(QColor(0, 128, 0));
    m_outflows = new QBarSet(QStringLiteral("Outflows"));
    m_outflows->setColor(QColor(192, 0, 0));
    // The bar series takes ownership of the sets appended to it, the chart takes its series and
    // axes, and setChart hands the chart to the view.
    auto* bars = new QBarSeries;
    bars->append(m_inflows);
    bars->append(m_outflows);
    m_net = new QLineSeries;
    m_net->setName(QStringLiteral("Net"));
    QPen pen(QColor(0, 0, 128));
    pen.setWidth(2);
    m_net->setPen(pen);

    auto* chart = new QChart;
    chart->addSeries(bars);
    chart->addSeries(m_net);
    chart->setTitle(QStringLiteral("Last Twelve Months"));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    chart->setTitleFont(small);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(small);
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    m_categories = new QBarCategoryAxis;
    m_categories->setLabelsFont(small);
    // Upright labels would be cut short in a narrow window.
    m_categories->setLabelsAngle(-90);
    m_values = new QValueAxis;
    m_values->setLabelFormat(QStringLiteral("%.0f"));
    m_values->setLabelsFont(small);
    // The axes are added to the chart before the loop, since a series can attach only to an axis
    // already in its chart.
    chart->addAxis(m_categories, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(bars), static_cast<QAbstractSeries*>(m_net)}) {
        series->attachAxis(m_categories);
        series->attachAxis(m_values);
    }
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(240, 200);
}

// A month's abbreviation under its bars (twelve months never repeat one).
QStringList CashFlowHistoryWidget::categories() const {
    QStringList labels;
    for (const CashFlowHistory::Month& month : m_months)
        labels << Regional::monthAbbreviation(month.month);
    return labels;
}

void CashFlowHistoryWidget::setMonths(const QList<CashFlowHistory::Month>& months) {
    m_months = months;
    // The old values are removed first; appending alone would pile a new year onto the old one.
    m_inflows->remove(0, m_inflows->count());
    m_outflows->remove(0, m_outflows->count());
    m_net->clear();
    // The range starts at zero, so the axis always includes zero even when every value is
    // positive.
    double low = 0;
    double high = 100; // a year without money still gets a readable scale
    for (int i = 0; i < months.size(); ++i) {
        const double in = months[i].inflows.toChartValue();
        const double out = months[i].outflows.toChartValue();
        const double net = months[i].net.toChartValue();
        m_inflows->append(in);
        m_outflows->append(out);
        // The net's x value is the month's index, matching the bar category positions, so each
        // point sits over its month's bars.
        m_net->append(i, net);
        low = std::min({low, in, out, net});
        high = std::max({high, in, out, net});
    }
    m_categories->clear();
    m_categories->append(categories());
    m_values->setRange(low, high);
    // applyNiceNumbers widens the range to round tick values, so the axis can reach past the
    // largest value.
    m_values->applyNiceNumbers();
}

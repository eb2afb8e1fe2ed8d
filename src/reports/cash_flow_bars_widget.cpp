/*
 * Chart view that shows two bars with a single stacked series. The series has two sets over two
 * categories. The potential-income set is non-zero only in category 0 and the rent set only in
 * category 1, so each bar shows one set and one colour. setValues() writes the two values and
 * resets the value axis. The getters read the same indexes back.
 */
#include "reports/cash_flow_bars_widget.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>

// One stacked series whose two categories each hold one of the bars, so each
// bar keeps a colour of its own.
CashFlowBarsWidget::CashFlowBarsWidget(QWidget* parent) : QChartView(parent) {
    setObjectName(QStringLiteral("chtIncome"));
    m_potential = new QBarSet(QStringLiteral("Potential Income"));
    m_potential->setColor(QColor(0, 0, 128));
    // Each set starts with one zero per category, so replace(0) and replace(1) in setValues()
    // always have a value to overwrite.
    m_potential->append({0.0, 0.0});
    m_rent = new QBarSet(QStringLiteral("Rent Collected"));
    m_rent->setColor(QColor(0, 128, 0));
    m_rent->append({0.0, 0.0});
    auto* series = new QStackedBarSeries;
    series->append(m_potential);
    series->append(m_rent);
    series->setBarWidth(0.6);

    auto* chart = new QChart;
    chart->addSeries(series);
    chart->legend()->hide();
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->setBackgroundRoundness(0);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    auto* categories = new QBarCategoryAxis;
    // Axis labels are rich text: each caption takes two lines.
    categories->append({QStringLiteral("Potential<br>Income"), QStringLiteral("Rent<br>Collected")});
    categories->setLabelsFont(small);
    m_values = new QValueAxis;
    m_values->setLabelFormat(QStringLiteral("%.0f"));
    m_values->setLabelsFont(small);
    m_values->setTickCount(3);
    chart->addAxis(categories, Qt::AlignBottom);
    chart->addAxis(m_values, Qt::AlignLeft);
    series->attachAxis(categories);
    series->attachAxis(m_values);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setMinimumSize(160, 120);
}

void CashFlowBarsWidget::setValues(Money potentialIncome, Money rentCollected) {
    m_potential->replace(0, potentialIncome.toChartValue());
    m_rent->replace(1, rentCollected.toChartValue());
    // The floor of 100 keeps an all-zero chart with a usable range. For example, 2000 and 1500
    // give a top of 2000 and an axis up to 2200 before rounding. The bottom stays 0 unless a value
    // is negative.
    const double top = std::max({potentialIncome.toChartValue(), rentCollected.toChartValue(), 100.0});
    m_values->setRange(std::min({0.0, potentialIncome.toChartValue(), rentCollected.toChartValue()}),
                       top * 1.1);
    // This rounds the range outward to tick-friendly numbers, so the final maximum can exceed top
    // * 1.1.
    m_values->applyNiceNumbers();
}

double CashFlowBarsWidget::potentialIncome() const {
    // Index 0 for potential income and index 1 for rent match the indexes written by setValues().
    return m_potential->at(0);
}

double CashFlowBarsWidget::rentCollected() const {
    return m_rent->at(1);
}

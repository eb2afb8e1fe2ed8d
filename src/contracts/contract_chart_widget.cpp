#include "contracts/contract_chart_widget.h"

#include "common/regional.h"

#include <QPainter>

namespace {
const int AxisHeight = 40;
const int NoteHeight = 22;
} // namespace

ContractChartWidget::ContractChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtContracts"));
    setMinimumSize(300, 150);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void ContractChartWidget::setChart(const ContractChartData& chart) {
    m_chart = chart;
    update();
}

QColor ContractChartWidget::colourOf(ContractChartData::Colour colour) {
    switch (colour) {
    case ContractChartData::Colour::Red:
        return QColor(Qt::red);
    case ContractChartData::Colour::Green:
        return QColor(0, 128, 0);
    case ContractChartData::Colour::Navy:
        break;
    }
    return QColor(0, 0, 128);
}

QRect ContractChartWidget::plotArea() const {
    return QRect(8, NoteHeight, qMax(1, width() - 16), qMax(1, height() - NoteHeight - AxisHeight));
}

int ContractChartWidget::xOf(const QDate& date) const {
    const QRect plot = plotArea();
    const qint64 span = qMax<qint64>(1, m_chart.windowStart.daysTo(m_chart.windowEnd));
    return plot.left() + int(double(m_chart.windowStart.daysTo(date)) * plot.width() / double(span));
}

QRect ContractChartWidget::barRect(int index) const {
    const ContractChartData::Bar& bar = m_chart.bars.at(index);
    const QRect plot = plotArea();
    const int rows = qMax(1, int(m_chart.bars.size()));
    const double spacing = double(plot.height()) / rows;
    // The thickness (5 ... 20) as a share of the row, so thin bars stay apart.
    const int height = qMax(3, int(spacing * qMin(0.9, m_chart.thickness / 22.0)));
    const int centre = plot.bottom() - int(spacing * (bar.row + 0.5));
    const int left = xOf(bar.begin);
    const int right = xOf(bar.end.addDays(1));
    return QRect(left, centre - height / 2, qMax(1, right - left), height);
}

void ContractChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRect plot = plotArea();
    if (!m_chart.windowStart.isValid())
        return;

    // The time axis: month abbreviation and two-digit year about every 60 days.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    const QFontMetrics metrics(font());
    for (QDate tick = m_chart.windowStart; tick <= m_chart.windowEnd; tick = tick.addMonths(2)) {
        const int x = xOf(tick);
        painter.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        const QString label = Regional::monthAbbreviation(tick.month()) + QLatin1Char(' ') +
                              tick.toString(QStringLiteral("yy"));
        const int w = metrics.horizontalAdvance(label);
        painter.drawText(qBound(0, x - w / 2, width() - w), plot.bottom() + 4 + metrics.ascent(), label);
    }

    // The bars with their text in white.
    painter.save();
    painter.setClipRect(plot);
    for (int i = 0; i < m_chart.bars.size(); ++i) {
        const QRect rect = barRect(i);
        painter.fillRect(rect, colourOf(m_chart.bars[i].colour));
        painter.setPen(Qt::white);
        const QRect visible = rect.intersected(plot);
        painter.drawText(
            visible.adjusted(3, 0, -3, 0), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
            metrics.elidedText(m_chart.bars[i].label, Qt::ElideRight, qMax(0, visible.width() - 6)));
    }
    painter.restore();

    // The current month, only when the window is not moved.
    if (m_chart.showToday) {
        const int x = xOf(m_chart.todayMark);
        painter.setPen(QPen(QColor(Qt::yellow), 2));
        painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(Qt::black);
        const int w = metrics.horizontalAdvance(m_chart.todayLabel);
        painter.drawText(qBound(0, x - w / 2, width() - w), plot.bottom() + 6 + 2 * metrics.height(),
                         m_chart.todayLabel);
    }

    if (m_chart.forSaleNote) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colourOf(ContractChartData::Colour::Green));
        painter.drawText(QRect(0, 2, width() - 8, NoteHeight - 2), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Green contracts are for sale"));
        painter.setFont(font());
    }
    if (m_chart.noContractsNote) {
        painter.setPen(Qt::black);
        painter.drawText(plot, Qt::AlignCenter, m_chart.noContractsText);
    }
}

/*
 * Draws a ContractChartData snapshot handed over by setChart: a strip for notes at the top, a plot
 * area with one horizontal bar per entry, and a three-row calendar axis beneath it. xOf places
 * every item by mapping a date linearly across the plot width from windowStart to windowEnd.
 * plotArea and axisRow recompute the layout from the current widget size and font on each call, so
 * nothing is cached between resizes. The label rectangles come from public methods, so paintEvent
 * and any other caller use the same geometry. Nothing is drawn until the data has a valid window
 * start.
 */
#include "contracts/contract_chart_widget.h"

#include "common/regional.h"

#include <QPainter>

namespace {
// Height in pixels of the strip above the plot where the for-sale note is written; the plot area
// starts just below it.
const int NoteHeight = 22;
const int TickLength = 4;
// Below the axis line: the years, the months and the current month's label.
const int AxisRows = 3;
// Row indexes passed to axisRow; row 0 sits directly under the tick marks, and each later row is
// one text line lower.
const int YearRow = 0;
const int MonthRow = 1;
const int TodayRow = 2;
// Room left and right of an axis text within its month or year.
const int LabelPadding = 3;
// Room between a bar's text and the current month's line.
const int LineClearance = 4;
// Room between a bar's text and the ends of its bar.
const int BarTextMargin = 3;

// Counts whole calendar months from start's month to end's month and ignores the days: January
// 2004 to December 2005 gives 1 * 12 + 12 - 1 = 23.
int monthsBetween(const QDate& start, const QDate& end) {
    return (end.year() - start.year()) * 12 + end.month() - start.month();
}

// A label of the given width centred on a point of a row, kept inside the row.
QRect centredIn(const QRect& row, int centre, int width) {
    // The left edge is held between the row's left edge and the last position where the label
    // still fits. qMax stops that upper bound from falling below the lower one when the label is
    // wider than the row. Example: a row from 0 to 299, width 40 and centre 10 give 10 - 20 = -10,
    // which is bounded to 0.
    const int left = qBound(row.left(), centre - width / 2, qMax(row.left(), row.right() + 1 - width));
    return QRect(left, row.top(), width, row.height());
}
} // namespace

ContractChartWidget::ContractChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtContracts"));
    setMinimumSize(300, 150);
    // With the palette's Window colour set to white and auto-fill on, any area the paint methods
    // leave untouched shows white.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void ContractChartWidget::setChart(const ContractChartData& chart) {
    // Stores a copy and schedules a repaint; no geometry is kept, so no other state needs
    // resetting.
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
    // Navy is returned both for Navy and for any value the switch does not match.
    return QColor(0, 0, 128);
}

int ContractChartWidget::lineHeight() const {
    return fontMetrics().height();
}

QRect ContractChartWidget::plotArea() const {
    // Room below the plot: the tick length, three lines of text and 2 spare pixels.
    const int axisHeight = TickLength + AxisRows * lineHeight() + 2;
    // An 8-pixel margin on each side. qMax(1, ...) keeps the width and height positive on a tiny
    // widget, so the divisions by plot size in xOf and barRect stay defined.
    return QRect(8, NoteHeight, qMax(1, width() - 16), qMax(1, height() - NoteHeight - axisHeight));
}

QRect ContractChartWidget::axisRow(int row) const {
    const QRect plot = plotArea();
    // The row spans the whole widget width, not just the plot, so centredIn can let a label at
    // either end reach into the side margins.
    return QRect(0, plot.bottom() + 1 + TickLength + row * lineHeight(), width(), lineHeight());
}

int ContractChartWidget::xOf(const QDate& date) const {
    const QRect plot = plotArea();
    // The span is at least one day, so a window whose start and end coincide does not divide by
    // zero.
    const qint64 span = qMax<qint64>(1, m_chart.windowStart.daysTo(m_chart.windowEnd));
    // Days from windowStart scaled by plot width over span. Example: a 700-day span, a plot 700 px
    // wide starting at x = 8, and a date 350 days in give 8 + 350 = 358. Dates outside the window
    // land left or right of the plot.
    return plot.left() + int(double(m_chart.windowStart.daysTo(date)) * plot.width() / double(span));
}

int ContractChartWidget::todayX() const {
    return xOf(m_chart.todayMark);
}

int ContractChartWidget::maxBarHeight() const {
    return int(lineHeight() * (1.0 + m_chart.thickness / 20.0));
}

QRect ContractChartWidget::barRect(int index) const {
    const ContractChartData::Bar& bar = m_chart.bars.at(index);
    const QRect plot = plotArea();
    // The plot height is shared evenly by the number of bars, not by the highest row number.
    const int rows = qMax(1, int(m_chart.bars.size()));
    const double spacing = double(plot.height()) / rows;
    // As thick as the rows allow, with room between them, up to the maximum.
    const int height = qMax(3, qMin(maxBarHeight(), int(spacing * 0.8)));
    // Row 0 is centred half a spacing above the plot bottom. Example: a plot 200 px high with 4
    // bars gives a spacing of 50, a height of min(maximum, 40), a row 0 centre at bottom - 25 and
    // a row 1 centre at bottom - 75.
    const int centre = plot.bottom() - int(spacing * (bar.row + 0.5));
    const int left = xOf(bar.begin);
    // The right edge is the x of the day after end, so a one-day contract still covers that day's
    // width; qMax keeps the bar at least 1 px wide.
    const int right = xOf(bar.end.addDays(1));
    return QRect(left, centre - height / 2, qMax(1, right - left), height);
}

QRect ContractChartWidget::barLabelRect(int index) const {
    // The text space is the part of the bar that is visible in the plot, less a margin on each
    // side. It is empty when the bar lies outside the window or is no wider than the two margins.
    const QRect space = barRect(index).intersected(plotArea()).adjusted(BarTextMargin, 0, -BarTextMargin, 0);
    if (space.width() <= 0)
        return QRect();
    // One pixel more than the rounded advance, so that the whole text is never shortened.
    const int textWidth = fontMetrics().horizontalAdvance(m_chart.bars.at(index).label) + 1;
    QRect label = space;
    const int line = todayX();
    // The line counts as crossing when it falls within LineClearance of either edge. Example: a
    // space from 100 to 300, the line at 150 and a text 80 wide: before (100 to 146) is 47 wide
    // and too short, so after (154 to 300) is used.
    if (m_chart.showToday && line >= space.left() - LineClearance && line <= space.right() + LineClearance) {
        // The line crosses the bar: the text goes before it when it fits there,
        // else after it when it fits there, else in the longer part.
        const QRect before(QPoint(space.left(), space.top()), QPoint(line - LineClearance, space.bottom()));
        const QRect after(QPoint(line + LineClearance, space.top()), space.bottomRight());
        if (textWidth <= before.width())
            label = before;
        else if (textWidth <= after.width())
            label = after;
        else
            label = before.width() >= after.width() ? before : after;
    }
    // When the line sits close to an edge of the bar, before or after can have no width, and then
    // the bar gets no text.
    if (label.width() <= 0)
        return QRect();
    // The rectangle is trimmed to the text width. When the space is narrower than the text,
    // paintBars elides the text to fit.
    label.setWidth(qMin(label.width(), textWidth));
    return label;
}

bool ContractChartWidget::roomForMonthNames() const {
    int widest = 0;
    for (int month = 1; month <= 12; ++month)
        widest = qMax(widest, fontMetrics().horizontalAdvance(Regional::monthAbbreviation(month)));
    const int months = qMax(1, monthsBetween(m_chart.windowStart, m_chart.windowEnd));
    // Compares the widest of the twelve abbreviations plus padding with the width of one month;
    // months is at least 1 to keep the division defined.
    return widest + 2 * LabelPadding <= plotArea().width() / months;
}

QList<ContractChartWidget::AxisLabel> ContractChartWidget::monthLabels() const {
    QList<AxisLabel> labels;
    if (!m_chart.windowStart.isValid())
        return labels;
    // Names or initials are chosen once for the whole row, so the row never mixes the two forms.
    const bool names = roomForMonthNames();
    const QRect row = axisRow(MonthRow);
    // One label per month from windowStart, stopping before windowEnd, each centred between the x
    // of its month's start and the next month's start.
    for (QDate month = m_chart.windowStart; month < m_chart.windowEnd; month = month.addMonths(1)) {
        const QString name = Regional::monthAbbreviation(month.month());
        const QString text = names ? name : name.left(1);
        const int centre = (xOf(month) + xOf(month.addMonths(1))) / 2;
        labels.append({centredIn(row, centre, fontMetrics().horizontalAdvance(text)), text});
    }
    return labels;
}

QList<ContractChartWidget::AxisLabel> ContractChartWidget::yearLabels() const {
    QList<AxisLabel> labels;
    if (!m_chart.windowStart.isValid())
        return labels;
    const QRect row = axisRow(YearRow);
    // The last year is the year of the day before windowEnd, so a windowEnd that falls on 1
    // January adds no label for that year.
    const int lastYear = m_chart.windowEnd.addDays(-1).year();
    for (int year = m_chart.windowStart.year(); year <= lastYear; ++year) {
        // The year's span is clipped to the window. Example: a year showing only one month, about
        // 30 px wide, with "2004" at 28 px plus 6 of padding falls back to "'04". If even that
        // does not fit, the year gets no label.
        const int left = xOf(qMax(QDate(year, 1, 1), m_chart.windowStart));
        const int right = xOf(qMin(QDate(year + 1, 1, 1), m_chart.windowEnd));
        // The year in full, or in two digits over a month or two at an end of the window.
        QString text = QString::number(year);
        if (fontMetrics().horizontalAdvance(text) + 2 * LabelPadding > right - left)
            text = QLatin1Char('\'') + text.right(2);
        const int textWidth = fontMetrics().horizontalAdvance(text);
        if (textWidth + 2 * LabelPadding > right - left)
            continue;
        labels.append({centredIn(row, (left + right) / 2, textWidth), text});
    }
    return labels;
}

ContractChartWidget::AxisLabel ContractChartWidget::todayLabel() const {
    // A default AxisLabel has a null rectangle and empty text.
    if (!m_chart.showToday)
        return {};
    const int textWidth = fontMetrics().horizontalAdvance(m_chart.todayLabel);
    return {centredIn(axisRow(TodayRow), todayX(), textWidth), m_chart.todayLabel};
}

void ContractChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With antialiasing off, one-pixel lines and bar edges stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!m_chart.windowStart.isValid())
        return;
    // Each layer is painted over the last: axis, bars, the current month's line on top of the
    // bars, then the notes on top of everything.
    paintAxis(painter);
    paintBars(painter);
    paintToday(painter);
    paintNotes(painter);
}

void ContractChartWidget::paintAxis(QPainter& painter) const {
    const QRect plot = plotArea();
    const int monthsBottom = axisRow(MonthRow).bottom();
    // One mark per month start, including windowEnd when it falls on a month start. January marks
    // draw a light line up through the plot and a gray mark down through the year and month rows
    // to separate the years.
    for (QDate month = m_chart.windowStart; month <= m_chart.windowEnd; month = month.addMonths(1)) {
        const int x = xOf(month);
        if (month.month() == 1) {
            // A new year: a light line up through the bars and a mark down through the labels.
            painter.setPen(QColor(225, 225, 225));
            painter.drawLine(x, plot.top(), x, plot.bottom());
            painter.setPen(Qt::gray);
            painter.drawLine(x, plot.bottom(), x, monthsBottom);
        } else {
            painter.setPen(Qt::black);
            painter.drawLine(x, plot.bottom(), x, plot.bottom() + TickLength);
        }
    }
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    // The year labels are drawn before the month labels, in the black pen set just above.
    for (const AxisLabel& label : yearLabels() + monthLabels())
        painter.drawText(label.rect, Qt::AlignCenter | Qt::TextSingleLine, label.text);
}

void ContractChartWidget::paintBars(QPainter& painter) const {
    painter.save();
    // barRect is not clipped, so the clip cuts bars that begin before or end after the window at
    // the plot edges. save and restore keep the clip from reaching later layers.
    painter.setClipRect(plotArea());
    for (int i = 0; i < m_chart.bars.size(); ++i) {
        painter.fillRect(barRect(i), colourOf(m_chart.bars[i].colour));
        const QRect label = barLabelRect(i);
        if (label.isEmpty())
            continue;
        painter.setPen(Qt::white);
        // elidedText adds an ellipsis only when the rectangle is narrower than the text. The extra
        // pixel in barLabelRect stops a text that fits from being shortened.
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                         fontMetrics().elidedText(m_chart.bars[i].label, Qt::ElideRight, label.width()));
    }
    painter.restore();
}

void ContractChartWidget::paintToday(QPainter& painter) const {
    if (!m_chart.showToday)
        return;
    const QRect plot = plotArea();
    const int x = todayX();
    // A 2-pixel yellow line drawn after the bars, so it lies across them.
    painter.setPen(QPen(QColor(Qt::yellow), 2));
    painter.drawLine(x, plot.top(), x, plot.bottom());
    const AxisLabel label = todayLabel();
    painter.setPen(Qt::black);
    painter.drawText(label.rect, Qt::AlignCenter | Qt::TextSingleLine, label.text);
}

void ContractChartWidget::paintNotes(QPainter& painter) const {
    if (m_chart.forSaleNote) {
        QFont bold = font();
        bold.setBold(true);
        painter.setFont(bold);
        painter.setPen(colourOf(ContractChartData::Colour::Green));
        // Right-aligned in the top strip, 8 px short of the right edge. The font is restored
        // afterwards so the no-contracts text is drawn in the normal weight.
        painter.drawText(QRect(0, 2, width() - 8, NoteHeight - 2), Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Green contracts are for sale"));
        painter.setFont(font());
    }
    if (m_chart.noContractsNote) {
        // On white, so that the current month's line does not run through it.
        const QRect plot = plotArea();
        // boundingRect gives where the centred text lands inside the plot; that rectangle, widened
        // by the padding, is filled with white before the text is drawn.
        const QRect text = fontMetrics().boundingRect(plot, Qt::AlignCenter, m_chart.noContractsText);
        painter.fillRect(text.adjusted(-LabelPadding, 0, LabelPadding, 0), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(plot, Qt::AlignCenter, m_chart.noContractsText);
    }
}

/*
 * Draws one bar per month from the values given to it, coloured by whether the bar comes before,
 * at or after the current index, under a legend strip and above two lines of labels. setBars
 * stores the data and its value range. plotArea, yOf and barArea turn that range and the widget's
 * size into pixels, and paintEvent draws the legend, zero line, selection marker, bars and labels
 * in that order. Presses and drags map x to a bar through indexAt, mark it selected and emit
 * monthSelected.
 */
#include "property/vacancy_chart_widget.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// Height of the legend strip at the top; the plot starts one text line below it.
const int LegendHeight = 22;
// Label lines under each bar: any space-separated part after the second is not drawn.
const int LabelLines = 2;
const int Margin = 6;
} // namespace

VacancyChartWidget::VacancyChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtVacancy"));
    setMinimumSize(480, 160);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void VacancyChartWidget::setBars(const QStringList& labels, const QList<int>& values, int currentIndex) {
    m_labels = labels;
    m_values = values;
    m_currentIndex = currentIndex;
    // The range always takes in 0 and at least 1, so the zero line lies within the plot and m_high
    // - m_low is at least 1. Example: values -2 and 5 give -2 to 5. The selection is kept.
    m_low = std::min(0, values.isEmpty() ? 0 : *std::min_element(values.begin(), values.end()));
    m_high = std::max(1, values.isEmpty() ? 1 : *std::max_element(values.begin(), values.end()));
    update();
}

void VacancyChartWidget::clearBars() {
    m_labels.clear();
    m_values.clear();
    // Only the data and the selection are cleared; m_currentIndex and the range stay until the
    // next setBars.
    m_selected = -1;
    update();
}

void VacancyChartWidget::setSelected(int index) {
    m_selected = index;
    update();
}

VacancyChartWidget::Period VacancyChartWidget::periodOf(int index) const {
    // Bars before the current index are past, the bar at it is current, and the rest are
    // projected.
    if (index < m_currentIndex)
        return Period::Past;
    return index == m_currentIndex ? Period::Current : Period::Projected;
}

QColor VacancyChartWidget::colourOf(Period period) {
    switch (period) {
    case Period::Past:
        return QColor(0, 128, 128);
    case Period::Current:
        return QColor(128, 0, 128);
    case Period::Projected:
        break;
    }
    // Projected, and any value outside the enum, is drawn red.
    return QColor(Qt::red);
}

QRect VacancyChartWidget::plotArea() const {
    // Leaves one text line above the plot for values written over the tallest bar, and two label
    // lines plus 4 pixels below; qMax keeps the sizes at least 1 on a tiny widget.
    const int labels = LabelLines * fontMetrics().height() + 4;
    return QRect(Margin, LegendHeight + fontMetrics().height(), qMax(1, width() - 2 * Margin),
                 qMax(1, height() - LegendHeight - fontMetrics().height() - labels));
}

int VacancyChartWidget::yOf(int value) const {
    const QRect plot = plotArea();
    // Linear scale from m_low at the bottom to m_high at the top. Example: with height 100 and
    // range -2 to 5, value 0 sits 28 pixels above the bottom (2 × 100 / 7, truncated).
    return plot.bottom() - int(double(value - m_low) * plot.height() / double(m_high - m_low));
}

QRect VacancyChartWidget::barArea(int index) const {
    const QRect plot = plotArea();
    const int count = qMax(1, int(m_values.size()));
    // Slots have equal fractional widths so rounding does not pile up: width 600 with 12 bars
    // gives 50 each. count is at least 1, so an empty chart does not divide by zero.
    const double slot = double(plot.width()) / count;
    return QRect(plot.left() + int(slot * index), plot.top(), qMax(1, int(slot)), plot.height());
}

int VacancyChartWidget::indexAt(int x) const {
    if (m_values.isEmpty())
        return -1;
    const QRect plot = plotArea();
    const double slot = double(plot.width()) / double(m_values.size());
    // Positions outside the plot clamp to the first or last bar; -1 comes only when there are no
    // bars.
    return qBound(0, int(double(x - plot.left()) / slot), int(m_values.size()) - 1);
}

void VacancyChartWidget::selectAt(int x) {
    const int index = indexAt(x);
    if (index < 0)
        return;
    setSelected(index);
    emit monthSelected(index);
}

void VacancyChartWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        selectAt(event->position().toPoint().x());
}

void VacancyChartWidget::mouseMoveEvent(QMouseEvent* event) {
    // Only a change of bar reselects, so dragging within one bar emits no repeated signal.
    if ((event->buttons() & Qt::LeftButton) && indexAt(event->position().toPoint().x()) != m_selected)
        selectAt(event->position().toPoint().x());
}

void VacancyChartWidget::drawLegend(QPainter& painter) const {
    const QFontMetrics metrics = fontMetrics();
    int x = Margin;
    // Centres the 10-pixel swatches in the legend strip; each entry moves right by the swatch, its
    // text width and a gap.
    const int y = (LegendHeight - 10) / 2;
    const std::pair<Period, QString> entries[] = {{Period::Past, QStringLiteral("Past Vacancies")},
                                                  {Period::Current, QStringLiteral("Current Vacancies")},
                                                  {Period::Projected, QStringLiteral("Projected Vacancies")}};
    for (const auto& [period, text] : entries) {
        painter.fillRect(QRect(x, y, 10, 10), colourOf(period));
        x += 14;
        painter.setPen(colourOf(period));
        painter.drawText(QRect(x, 0, metrics.horizontalAdvance(text) + 2, LegendHeight), Qt::AlignVCenter,
                         text);
        x += metrics.horizontalAdvance(text) + 16;
    }
}

// A cylinder: a shaded body between the zero line and the value, with an
// ellipse on top, and the value written on it.
void VacancyChartWidget::drawBar(QPainter& painter, int index) const {
    const QRect slot = barArea(index);
    const int value = m_values[index];
    // The body takes three quarters of the slot, at least 4 pixels, centred in it.
    const int width = qMax(4, slot.width() * 3 / 4);
    const int left = slot.left() + (slot.width() - width) / 2;
    const int zero = yOf(0);
    // Top and bottom are ordered so that a negative value draws downward from the zero line.
    const int top = std::min(zero, yOf(value));
    const int bottom = std::max(zero, yOf(value));
    const int cap = qMax(2, width / 4);
    const QColor colour = colourOf(periodOf(index));
    QLinearGradient shade(left, 0, left + width, 0);
    shade.setColorAt(0, colour.darker(140));
    shade.setColorAt(0.4, colour.lighter(150));
    shade.setColorAt(1, colour.darker(160));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRect(QRect(left, top, width, bottom - top));
    // The bottom ellipse uses the body's gradient and the top one a lighter fill, which gives the
    // cylinder look.
    painter.drawEllipse(QRect(left, bottom - cap / 2, width, cap));
    painter.setBrush(colour.lighter(130));
    painter.drawEllipse(QRect(left, top - cap / 2, width, cap));

    const QString text = QString::number(value);
    const QFontMetrics metrics = fontMetrics();
    // The value goes inside the body in white only if the body holds a text line plus the cap and
    // the text fits its width. Otherwise it sits above the body in black, across the whole slot.
    const bool inside = bottom - top >= metrics.height() + cap && metrics.horizontalAdvance(text) <= width;
    painter.setPen(inside ? Qt::white : Qt::black);
    const QRect textRect =
        inside ? QRect(left, top + cap / 2, width, metrics.height())
               : QRect(slot.left(), top - cap / 2 - metrics.height(), slot.width(), metrics.height());
    painter.drawText(textRect, Qt::AlignCenter, text);
}

void VacancyChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawLegend(painter);
    // With no values, only the legend is drawn.
    if (m_values.isEmpty())
        return;
    const QRect plot = plotArea();
    painter.setPen(Qt::gray);
    painter.drawLine(plot.left(), yOf(0), plot.right(), yOf(0));
    // The marker of the selected month stands behind its bar.
    if (m_selected >= 0 && m_selected < m_values.size()) {
        const QRect slot = barArea(m_selected);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        // The marker rises one text line above the plot, into the strip kept for value text.
        painter.drawLine(slot.center().x(), plot.top() - fontMetrics().height(), slot.center().x(),
                         plot.bottom());
    }
    for (int i = 0; i < m_values.size(); ++i)
        drawBar(painter, i);

    // The labels: the month over the year, so that they fit under narrow bars.
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(Qt::black);
    // Labels follow their own count through barArea, widened 4 pixels each side; the selected
    // month's label is bold, and the widget font is restored afterward.
    for (int i = 0; i < m_labels.size(); ++i) {
        const QRect slot = barArea(i);
        const QStringList parts = m_labels[i].split(QLatin1Char(' '));
        QFont labelFont = font();
        labelFont.setBold(i == m_selected);
        painter.setFont(labelFont);
        for (int line = 0; line < parts.size() && line < LabelLines; ++line)
            painter.drawText(QRect(slot.left() - 4, plot.bottom() + 4 + line * metrics.height(),
                                   slot.width() + 8, metrics.height()),
                             Qt::AlignHCenter | Qt::AlignTop, parts[line]);
    }
    painter.setFont(font());
}

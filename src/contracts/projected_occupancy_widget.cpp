/*
 * Draws horizontal bars from the labels, values and axis maximum that setBars stores, and setBars
 * asks for a repaint at once. plotArea leaves room on the left for the widest label and on the
 * right for the widest axis number. xOf maps a count onto that area's width, and barRect splits
 * its height into one slot per value, so paintEvent and any caller of barRect agree on where each
 * bar lies. A double click only emits doubleClicked.
 */
#include "contracts/projected_occupancy_widget.h"

#include <QPainter>

#include <algorithm>

namespace {
const QColor Navy(0, 0, 128);
} // namespace

ProjectedOccupancyWidget::ProjectedOccupancyWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtProjected"));
    setMinimumSize(200, 170);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
}

void ProjectedOccupancyWidget::setBars(const QStringList& labels, const QList<int>& values, int axisMaximum) {
    m_labels = labels;
    m_values = values;
    // The maximum is raised to at least 1 so that xOf never divides by zero; a unit with 0 beds
    // still gets an axis from 0 to 1.
    m_axisMaximum = std::max(1, axisMaximum);
    update();
}

QRect ProjectedOccupancyWidget::plotArea() const {
    const QFontMetrics metrics = fontMetrics();
    int labelWidth = 0;
    for (const QString& label : m_labels)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
    const int left = labelWidth + 10;
    const int numberRoom = metrics.horizontalAdvance(QString::number(m_axisMaximum)) + 8;
    // The top margin is 4 pixels, and below the plot there is room for the axis numbers (8 pixels
    // plus the font height plus 4). Width and height never fall below 1, even in a tiny widget.
    return QRect(left, 4, qMax(1, width() - left - numberRoom), qMax(1, height() - 8 - metrics.height() - 4));
}

int ProjectedOccupancyWidget::xOf(int value) const {
    const QRect plot = plotArea();
    // Example: with the plot's left edge at 50, a width of 200 and a maximum of 4, a value of 3
    // maps to 50 + 150 = 200.
    return plot.left() + int(double(value) * plot.width() / double(m_axisMaximum));
}

QRect ProjectedOccupancyWidget::barRect(int index) const {
    const QRect plot = plotArea();
    const int rows = qMax(1, int(m_values.size()));
    const double slot = double(plot.height()) / rows;
    // Each bar takes 70% of its slot, centred in it, and is at least 3 pixels thick. A negative
    // value draws a bar of zero width, and an index past the end counts as 0 through value().
    const int thickness = qMax(3, int(slot * 0.7));
    const int top = plot.top() + int(slot * index + (slot - thickness) / 2);
    return QRect(plot.left(), top, qMax(0, xOf(std::max(0, m_values.value(index))) - plot.left()), thickness);
}

void ProjectedOccupancyWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect plot = plotArea();
    const QFontMetrics metrics = fontMetrics();

    // The value axis with a tick at every whole count (or fewer when many).
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.topLeft(), plot.bottomLeft());
    // Example: a maximum of 20 gives a step of 2 and 11 ticks (0, 2, … 20); any maximum below 16
    // gives one tick per whole count.
    const int step = std::max(1, m_axisMaximum / 8);
    for (int value = 0; value <= m_axisMaximum; value += step) {
        const int x = xOf(value);
        // The zero tick gets no grid line, because the vertical axis already stands there; every
        // other tick gets a light grey line across the plot.
        painter.setPen(value == 0 ? Qt::black : QColor(220, 220, 220));
        if (value > 0)
            painter.drawLine(x, plot.top(), x, plot.bottom());
        painter.setPen(Qt::black);
        const QString text = QString::number(value);
        painter.drawText(QRect(x - 20, plot.bottom() + 3, 40, metrics.height()), Qt::AlignHCenter, text);
    }

    const double slot = double(plot.height()) / qMax(1, int(m_values.size()));
    for (int i = 0; i < m_values.size(); ++i) {
        const QRect bar = barRect(i);
        painter.fillRect(bar, Navy);
        // The label and the count are centred on the middle of the slot. The month label is
        // right-aligned in the left margin, and the count sits 4 pixels right of the bar; a
        // missing label shows as empty through value().
        const int centre = plot.top() + int(slot * (i + 0.5));
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, centre - metrics.height() / 2, plot.left() - 6, metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, m_labels.value(i));
        painter.drawText(QRect(bar.right() + 4, centre - metrics.height() / 2, 40, metrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(m_values[i]));
    }
}

void ProjectedOccupancyWidget::mouseDoubleClickEvent(QMouseEvent*) {
    emit doubleClicked();
}

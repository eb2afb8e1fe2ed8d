/*
 * Draws a pie of two slices from the counts last passed to setSlices, with a two-line legend
 * centred below it. Every paint recomputes the circle and the legend positions from the widget's
 * current size.
 */
#include "contracts/occupancy_pie_widget.h"

#include <QPainter>

OccupancyPieWidget::OccupancyPieWidget(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("chtPie"));
    setMinimumSize(110, 110);
}

void OccupancyPieWidget::setSlices(int occupied, int vacant) {
    // Negative counts are clamped to 0. update() schedules a repaint rather than painting at once.
    m_occupied = qMax(occupied, 0);
    m_vacant = qMax(vacant, 0);
    update();
}

void OccupancyPieWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QFontMetrics metrics = fontMetrics();
    // Height kept free under the circle for the two legend lines and their spacing.
    const int legend = 2 * metrics.height() + 6;
    // The circle's side is the smaller of the width and the height left above the legend, less 4,
    // and never below 10.
    const int side = qMax(10, qMin(width(), height() - legend) - 4);
    const QRect circle((width() - side) / 2, 2, side, side);

    const int total = m_occupied + m_vacant;
    painter.setPen(QPen(Qt::white, 1));
    // With no beds and no occupants, a plain grey disc is drawn instead of slices.
    if (total == 0) {
        painter.setBrush(Qt::lightGray);
        painter.drawEllipse(circle);
    } else {
        // Qt angles are sixteenths of a degree, counter-clockwise from three o'clock.
        const int occupiedSpan = int(qint64(5760) * m_occupied / total);
        painter.setBrush(occupiedColour());
        // The slice starts at twelve o'clock, and the negative span runs clockwise.
        painter.drawPie(circle, 90 * 16, -occupiedSpan);
        painter.setBrush(vacantColour());
        // The vacant slice starts where the occupied one ended and takes the remainder of 5760, so
        // the two slices always close the circle despite integer division.
        painter.drawPie(circle, 90 * 16 - occupiedSpan, -(5760 - occupiedSpan));
    }

    int y = circle.bottom() + 4;
    const std::pair<QColor, QString> entries[] = {
        {occupiedColour(), QStringLiteral("Occupied ") + QString::number(m_occupied)},
        {vacantColour(), QStringLiteral("Vacant ") + QString::number(m_vacant)}};
    for (const auto& [colour, text] : entries) {
        const int textWidth = metrics.horizontalAdvance(text);
        // Centres each swatch and its text together: a 10-pixel square and a 4-pixel gap, 14 in
        // all, before the text.
        const int left = (width() - textWidth - 14) / 2;
        painter.fillRect(QRect(left, y + (metrics.height() - 10) / 2, 10, 10), colour);
        painter.setPen(Qt::black);
        painter.drawText(QRect(left + 14, y, textWidth + 2, metrics.height()), Qt::AlignVCenter, text);
        y += metrics.height() + 2;
    }
}

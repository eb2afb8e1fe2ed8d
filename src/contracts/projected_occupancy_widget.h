#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

// The projected occupancy of a unit as horizontal navy bars, one per month
// with its label ("March 2004"), the first month at the top; the value axis
// runs from 0 to the given maximum (the unit's beds). It draws what it is given.
class ProjectedOccupancyWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProjectedOccupancyWidget(QWidget* parent = nullptr);

    void setBars(const QStringList& labels, const QList<int>& values, int axisMaximum);
    const QStringList& labels() const { return m_labels; }
    const QList<int>& values() const { return m_values; }
    int axisMaximum() const { return m_axisMaximum; }
    // Where the bar of a month is drawn.
    QRect barRect(int index) const;

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QRect plotArea() const;
    int xOf(int value) const;

    QStringList m_labels;
    QList<int> m_values;
    int m_axisMaximum = 1;
};

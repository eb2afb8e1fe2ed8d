#pragma once

#include <QColor>
#include <QWidget>

// Today's occupancy of a unit as a pie of two slices, "Occupied" (navy) and
// "Vacant" (red), with a legend giving each slice's beds. It draws what it is
// given.
class OccupancyPieWidget : public QWidget {
    Q_OBJECT
public:
    explicit OccupancyPieWidget(QWidget* parent = nullptr);

    void setSlices(int occupied, int vacant);
    int occupied() const { return m_occupied; }
    int vacant() const { return m_vacant; }

    static QColor occupiedColour() { return QColor(0, 0, 128); }
    static QColor vacantColour() { return QColor(Qt::red); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_occupied = 0;
    int m_vacant = 0;
};

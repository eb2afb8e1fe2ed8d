#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

// The vacancy chart: one cylinder per month with its value written on it,
// labelled with the month ("Mar" over "'04"), the past months teal, the
// current month purple and the coming months red, a legend of the three, and
// a thin marker at the selected month. Clicking, or moving with the left
// button held, selects the bar under the pointer. It draws what it is given.
class VacancyChartWidget : public QWidget {
    Q_OBJECT
public:
    enum class Period { Past, Current, Projected };

    explicit VacancyChartWidget(QWidget* parent = nullptr);

    // The months' labels and values; currentIndex is the current month's bar.
    void setBars(const QStringList& labels, const QList<int>& values, int currentIndex);
    void clearBars();
    bool hasBars() const { return !m_values.isEmpty(); }
    const QList<int>& values() const { return m_values; }
    const QStringList& labels() const { return m_labels; }
    void setSelected(int index);
    int selected() const { return m_selected; }

    Period periodOf(int index) const;
    static QColor colourOf(Period period);
    // The bar under a horizontal position: left of the first bar the first,
    // right of the last the last.
    int indexAt(int x) const;
    QRect barArea(int index) const;

signals:
    void monthSelected(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRect plotArea() const;
    int yOf(int value) const;
    void drawLegend(QPainter& painter) const;
    void drawBar(QPainter& painter, int index) const;
    void selectAt(int x);

    QStringList m_labels;
    QList<int> m_values;
    int m_currentIndex = 0;
    int m_selected = -1;
    int m_low = 0;
    int m_high = 1;
};

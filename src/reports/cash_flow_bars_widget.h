#pragma once

#include "common/money.h"

#include <QChartView>

class QBarSet;
class QValueAxis;

// The two bars beside the cash flow's lines: the potential income of the
// rooms (navy) and the rent collected for the owner (green). It draws what it
// is given.
class CashFlowBarsWidget : public QChartView {
    Q_OBJECT
public:
    explicit CashFlowBarsWidget(QWidget* parent = nullptr);

    void setValues(Money potentialIncome, Money rentCollected);
    double potentialIncome() const;
    double rentCollected() const;

private:
    QBarSet* m_potential;
    QBarSet* m_rent;
    QValueAxis* m_values;
};

#pragma once

#include <QDate>
#include <QList>
#include <QPair>

// Which of a tenant's contracts the Contract page shows first, given their
// periods in tab order: the last one in force today, else the first one that
// begins after today, else the last one. -1 when there are none.
int SelectContractTab(const QList<QPair<QDate, QDate>>& periods, const QDate& today);

#pragma once

#include "common/money.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QLabel;
class QWidget;
class TVornMask;

// The fields the payment and account entry windows share: money fields
// (two decimals, nothing below 0), date pickers in the short date format and
// the payment month and year lists.
namespace AccountFields {

TVornMask* moneyField(QWidget* parent, const QString& objectName);
QDateEdit* dateField(QWidget* parent, const QString& objectName);
// A read-only amount in the currency format.
QLabel* amountLabel(QWidget* parent, const QString& objectName, Money amount = Money());
// "January" ... "December"; list position + 1 is the month.
void fillMonthList(QComboBox* list);
// 2000 ... the current year + 2; list position + 2000 is the year.
void fillYearList(QComboBox* list);

} // namespace AccountFields

#pragma once

#include "common/money.h"

#include <QString>

class QComboBox;
class QDateEdit;
class QDialog;
class QHBoxLayout;
class QLabel;
class QPushButton;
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
// The row of "&OK" (the default button, btnOK) and "&Cancel" (btnCancel,
// which closes the window unconfirmed), on the right.
QHBoxLayout* okCancelRow(QDialog* window, QPushButton*& ok, QPushButton*& cancel);

} // namespace AccountFields

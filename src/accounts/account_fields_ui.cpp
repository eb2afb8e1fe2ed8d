/*
 * Factories for the widgets the payment and account entry windows share. Each new widget gets the
 * given parent, so Qt's parent ownership deletes it with that parent, and it gets the object name
 * the caller chooses.
 */
#include "accounts/account_fields_ui.h"

#include "common/regional.h"
#include "common/widgets/vorn_mask.h"
#include "platform/platform.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace AccountFields {

TVornMask* moneyField(QWidget* parent, const QString& objectName) {
    auto* field = new TVornMask(parent);
    field->setObjectName(objectName);
    field->setMaskType(TVornMask::mtCurrency);
    field->setDecimalPlaces(2);
    field->setMinimumValue(0);
    // Nine integer digits with two decimals at most; every money field gets the same fixed
    // 110-pixel width.
    field->setMaximumValue(999999999.99);
    field->setFixedWidth(110);
    return field;
}

QDateEdit* dateField(QWidget* parent, const QString& objectName) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(objectName);
    field->setCalendarPopup(true);
    field->setDisplayFormat(Regional::shortDateFormat());
    // Starts on CurrentDate() rather than on QDateEdit's own default date.
    field->setDate(CurrentDate());
    return field;
}

QLabel* amountLabel(QWidget* parent, const QString& objectName, Money amount) {
    auto* label = new QLabel(amount.toCurrencyString(), parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void fillMonthList(QComboBox* list) {
    list->clear();
    // Months are added in order 1 to 12, so index + 1 maps back to the month. Twelve visible items
    // show the whole year without scrolling.
    for (int month = 1; month <= 12; ++month)
        list->addItem(Regional::monthName(month));
    list->setMaxVisibleItems(12);
}

void fillYearList(QComboBox* list) {
    list->clear();
    // The range moves with the clock: when the current year is Y, the list holds Y - 1997 items,
    // and index 0 is 2000.
    const int lastYear = CurrentDate().year() + 2;
    for (int year = 2000; year <= lastYear; ++year)
        list->addItem(QString::number(year));
}

QHBoxLayout* okCancelRow(QDialog* window, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QStringLiteral("&OK"), window);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("&Cancel"), window);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    // Only Cancel is wired, to reject(); connecting ok is left to the caller.
    QObject::connect(cancel, &QPushButton::clicked, window, &QDialog::reject);
    auto* row = new QHBoxLayout;
    // The leading stretch pushes both buttons to the right edge.
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

} // namespace AccountFields

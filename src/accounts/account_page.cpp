#include "accounts/account_page.h"

#include "common/regional.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AccountPage::AccountPage(QWidget* parent)
    : RecordPage({QStringLiteral("Account"), QStringLiteral("NewFee"), QStringLiteral("New Account Entry"),
                  QStringLiteral("Account Entry"), InputGroupHeight,
                  QStringLiteral("Record New Account Entry"), QStringLiteral("Account History"),
                  QStringLiteral("spdbtnNewFee")},
                 parent) {
    setObjectName(QStringLiteral("tsAccount"));

    dtpFeesDate = new QDateEdit(this);
    dtpFeesDate->setObjectName(QStringLiteral("dtpFeesDate"));
    dtpFeesDate->setCalendarPopup(true);
    dtpFeesDate->setDisplayFormat(Regional::shortDateFormat());
    SpeedButton3 = new QPushButton(recordButtonCaption(), this);
    SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    SpeedButton3->setEnabled(false); // account entries come with the account subsystem

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    grid->addWidget(dtpFeesDate, 0, 1);
    grid->addWidget(SpeedButton3, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    inputLayout()->addLayout(grid);
    setFirstInput(dtpFeesDate);

    addToButtonRow(newButton());
    spdbtnEditFees = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditFees"));
    spdbtnDeleteFee = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteFee"));
    spdbtnExportFees = addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportFees"));
    spdbtnFeeReport = addPendingButton(QStringLiteral("Report"), QStringLiteral("spdbtnFeeReport"));
}

#include "accounts/account_page.h"

#include "common/widgets/date_field.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AccountPage::AccountPage(QWidget* parent)
    : RecordPage({QStringLiteral("Account"), QStringLiteral("NewFee"), QStringLiteral("New Account Entry"),
                  QStringLiteral("Account Entry"), InputGroupHeight,
                  QStringLiteral("Record New Account Entry"), QStringLiteral("Account History"),
                  QStringLiteral("spdbtnNewFee"), QStringLiteral("New account entry for "),
                  QStringLiteral("Account for ")},
                 parent) {
    setObjectName(QStringLiteral("tsAccount"));

    m_dtpFeesDate = new DateField(this);
    m_dtpFeesDate->setObjectName(QStringLiteral("dtpFeesDate"));
    auto* recordEntry = new QPushButton(recordButtonCaption(), this);
    recordEntry->setObjectName(QStringLiteral("SpeedButton3"));
    recordEntry->setEnabled(false); // account entries come with the account subsystem

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Date"), this), 0, 0);
    grid->addWidget(m_dtpFeesDate, 0, 1);
    grid->addWidget(recordEntry, 1, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    inputLayout()->addLayout(grid);
    setFirstInput(m_dtpFeesDate);

    addToButtonRow(newButton());
    addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditFees"));
    addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteFee"));
    addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportFees"));
    QPushButton* report = addRowButton(QStringLiteral("Report"), QStringLiteral("spdbtnFeeReport"));
    connect(report, &QPushButton::clicked, this, [this, report] { emit accountReportClicked(report); });
}

void AccountPage::setEntryDate(const QDate& date) {
    m_dtpFeesDate->setDate(date);
}

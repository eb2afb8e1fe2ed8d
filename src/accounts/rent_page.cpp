#include "accounts/rent_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RentPage::RentPage(QWidget* parent)
    : RecordPage({QStringLiteral("Rent"), QStringLiteral("NewRent"), QStringLiteral("New Rent Payment"),
                  QStringLiteral("Rent"), InputGroupHeight, QStringLiteral("Enter New Rent Payment"),
                  QStringLiteral("Rent History"), QStringLiteral("spdbtnNewRent")},
                 parent) {
    setObjectName(QStringLiteral("tsRent"));

    cboMonth = new QComboBox(this);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    cboMonth->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    cboYear = new QComboBox(this);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    btnPayRent = new QPushButton(recordButtonCaption(), this);
    btnPayRent->setObjectName(QStringLiteral("btnPayRent"));
    btnPayRent->setEnabled(false); // rent payments come with the payments subsystem

    lblNoContract = new QLabel(this);
    lblNoContract->setObjectName(QStringLiteral("lblNoContract"));
    lblNoContract->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    lblNoContract->hide();
    lblComplexSchedule = new QLabel(QStringLiteral("Contract has complex rent payment schedule"), this);
    lblComplexSchedule->setObjectName(QStringLiteral("lblComplexSchedule"));
    lblComplexSchedule->hide();
    auto readOnlyAmount = [this](const QString& name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight);
        field->setFocusPolicy(Qt::NoFocus);
        return field;
    };
    txtSSRent = readOnlyAmount(QStringLiteral("txtSSRent"));
    txtFWRent = readOnlyAmount(QStringLiteral("txtFWRent"));

    auto* grid = new QGridLayout;
    grid->addWidget(lblNoContract, 0, 0, 1, 4);
    grid->addWidget(lblComplexSchedule, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Spring / Summer"), this), 2, 0);
    grid->addWidget(txtSSRent, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fall / Winter"), this), 2, 2);
    grid->addWidget(txtFWRent, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Rent Pmt Month"), this), 3, 0);
    grid->addWidget(cboMonth, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Rent Pmt Year"), this), 4, 0);
    grid->addWidget(cboYear, 4, 1);
    grid->addWidget(btnPayRent, 5, 0, 1, 5, Qt::AlignRight);
    grid->setColumnStretch(4, 1);
    inputLayout()->addLayout(grid);
    setFirstInput(cboMonth);

    addToButtonRow(newButton());
    spdbtnEditHistory = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditHistory"));
    spdbtnDeleteRent = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteRent"));
    spdbtnExportRent = addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportRent"));
    spdbtnReceipt = addPendingButton(QStringLiteral("Receipt"), QStringLiteral("spdbtnReceipt"));
    spdbtnRentReport = addPendingButton(QStringLiteral("Report"), QStringLiteral("spdbtnRentReport"));
}

void RentPage::fillMonthList(const QStringList& monthNames) {
    cboMonth->clear();
    cboMonth->addItems(monthNames);
    cboMonth->setMaxVisibleItems(std::max(1, int(monthNames.size())));
}

void RentPage::setSelectedMonthYear(int month, int year) {
    cboMonth->setCurrentIndex(month - 1);
    cboYear->setCurrentIndex(year - 2000);
}

int RentPage::selectedMonth() const {
    return cboMonth->currentIndex() + 1;
}

int RentPage::selectedYear() const {
    return cboYear->currentIndex() + 2000;
}

void RentPage::showMonthSituation(const QString& noContractText, bool complexSchedule, const QString& ssRent,
                                  const QString& fwRent) {
    lblNoContract->setText(noContractText);
    lblNoContract->setVisible(!noContractText.isEmpty());
    lblComplexSchedule->setVisible(complexSchedule);
    txtSSRent->setText(ssRent);
    txtFWRent->setText(fwRent);
}

#include "accounts/rent_page.h"

#include "common/widgets/main_operations.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RentPage::RentPage(QWidget* parent)
    : RecordPage({QStringLiteral("Rent"), QStringLiteral("NewRent"), QStringLiteral("New Rent Payment"),
                  QStringLiteral("Rent"), InputGroupHeight, QStringLiteral("Enter New Rent Payment"),
                  QStringLiteral("Rent History"), QStringLiteral("spdbtnNewRent"),
                  QStringLiteral("New rent payment from "), QStringLiteral("Rent from ")},
                 parent) {
    setObjectName(QStringLiteral("tsRent"));

    m_cboMonth = new QComboBox(this);
    m_cboMonth->setObjectName(QStringLiteral("cboMonth"));
    m_cboMonth->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // As wide as "September" needs, however narrow the page.
    m_cboMonth->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_cboYear = new QComboBox(this);
    m_cboYear->setObjectName(QStringLiteral("cboYear"));
    connect(m_cboMonth, &QComboBox::currentIndexChanged, this, &RentPage::monthYearChanged);
    connect(m_cboYear, &QComboBox::currentIndexChanged, this, &RentPage::monthYearChanged);
    auto* payRent = new QPushButton(recordButtonCaption(), this);
    payRent->setObjectName(QStringLiteral("btnPayRent"));
    payRent->setEnabled(false); // rent payments come with the payments subsystem

    m_lblNoContract = new QLabel(this);
    m_lblNoContract->setObjectName(QStringLiteral("lblNoContract"));
    m_lblNoContract->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    m_lblNoContract->hide();
    m_lblComplexSchedule = new QLabel(QStringLiteral("Contract has complex rent payment schedule"), this);
    m_lblComplexSchedule->setObjectName(QStringLiteral("lblComplexSchedule"));
    m_lblComplexSchedule->hide();
    auto readOnlyAmount = [this](const QString& name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight);
        field->setFocusPolicy(Qt::NoFocus);
        return field;
    };
    m_txtSSRent = readOnlyAmount(QStringLiteral("txtSSRent"));
    m_txtFWRent = readOnlyAmount(QStringLiteral("txtFWRent"));

    auto* grid = new QGridLayout;
    grid->addWidget(m_lblNoContract, 0, 0, 1, 4);
    grid->addWidget(m_lblComplexSchedule, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Spring / Summer"), this), 2, 0);
    grid->addWidget(m_txtSSRent, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fall / Winter"), this), 2, 2);
    grid->addWidget(m_txtFWRent, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Rent Pmt Month"), this), 3, 0);
    grid->addWidget(m_cboMonth, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Rent Pmt Year"), this), 4, 0);
    grid->addWidget(m_cboYear, 4, 1);
    grid->addWidget(payRent, 5, 0, 1, 5, Qt::AlignRight);
    grid->setColumnStretch(4, 1);
    inputLayout()->addLayout(grid);
    setFirstInput(m_cboMonth);

    addToButtonRow(newButton());
    addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditHistory"));
    addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteRent"));
    addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportRent"));
    QPushButton* receipt = addRowButton(QStringLiteral("Receipt"), QStringLiteral("spdbtnReceipt"));
    connect(receipt, &QPushButton::clicked, this, &RentPage::receiptClicked);
    QPushButton* report = addRowButton(QStringLiteral("Report"), QStringLiteral("spdbtnRentReport"));
    connect(report, &QPushButton::clicked, this, [this, report] { emit rentReportClicked(report); });
}

void RentPage::fillMonthList(const QStringList& monthNames) {
    m_cboMonth->clear();
    m_cboMonth->addItems(monthNames);
    m_cboMonth->setMaxVisibleItems(std::max(1, int(monthNames.size())));
}

void RentPage::fillYearList() {
    MainOperations::SetupYearCombo(m_cboYear);
}

void RentPage::setSelectedMonthYear(int month, int year) {
    m_cboMonth->setCurrentIndex(month - 1);
    m_cboYear->setCurrentIndex(year - 2000);
}

int RentPage::selectedMonth() const {
    return m_cboMonth->currentIndex() + 1;
}

int RentPage::selectedYear() const {
    return m_cboYear->currentIndex() + 2000;
}

void RentPage::showMonthSituation(const QString& noContractText, bool complexSchedule, const QString& ssRent,
                                  const QString& fwRent) {
    m_lblNoContract->setText(noContractText);
    m_lblNoContract->setVisible(!noContractText.isEmpty());
    m_lblComplexSchedule->setVisible(complexSchedule);
    m_txtSSRent->setText(ssRent);
    m_txtFWRent->setText(fwRent);
}

/*
 * Builds the Rent page's widgets and passes the user's actions out as signals. The constructor
 * hands the page's captions and object names to RecordPage, builds the input group, then adds the
 * row buttons. The month and year combos map to values by list position (month = index + 1, year =
 * index + 2000). So fillMonthList and fillYearList must run before setSelectedMonthYear,
 * selectedMonth or selectedYear give meaningful values. showPayments must be called once with the
 * payments dataset before showSelectedPayment can fill the details pane.
 */
#include "accounts/rent_page.h"

#include "accounts/record_details_pane.h"

#include "common/widgets/date_field.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/money_field.h"
#include "common/widgets/money_label.h"
#include "data/dataset.h"
#include "property/dataset_grid_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
    buildInputs();

    // Edit and Delete are kept as members so that showSelectedPayment can enable them; Export is
    // added without a connection here.
    addToButtonRow(newButton());
    m_spdbtnEditHistory = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditHistory"));
    m_spdbtnDeleteRent = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteRent"));
    addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportRent"));
    QPushButton* receipt = addRowButton(QStringLiteral("Receipt"), QStringLiteral("spdbtnReceipt"));
    connect(receipt, &QPushButton::clicked, this, &RentPage::receiptClicked);
    QPushButton* report = addRowButton(QStringLiteral("Report"), QStringLiteral("spdbtnRentReport"));
    // The Report button passes itself with the signal so that the receiver can show the contract
    // choice at it.
    connect(report, &QPushButton::clicked, this, [this, report] { emit rentReportClicked(report); });
    // Edit shares editPaymentClicked with a double-click on the history grid (see showPayments).
    connect(m_spdbtnEditHistory, &QPushButton::clicked, this, &RentPage::editPaymentClicked);
    connect(m_spdbtnDeleteRent, &QPushButton::clicked, this, &RentPage::deletePaymentClicked);
}

// The inputs sit under their captions, so that the group fits beside the
// tenant pane in an 800-pixel window.
void RentPage::buildInputs() {
    // The no-contract notice starts hidden; showMonthSituation shows it only when it is given
    // non-empty text.
    m_lblNoContract = new QLabel(this);
    m_lblNoContract->setObjectName(QStringLiteral("lblNoContract"));
    m_lblNoContract->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    m_lblNoContract->setWordWrap(true);
    m_lblNoContract->hide();
    // Hidden until showMonthSituation is told the month's contract has a complex schedule.
    m_lblComplexSchedule = new QLabel(QStringLiteral("Contract has complex rent payment schedule"), this);
    m_lblComplexSchedule->setObjectName(QStringLiteral("lblComplexSchedule"));
    m_lblComplexSchedule->hide();
    // The season amounts are display-only: read-only, right-aligned, skipped by Tab, and fixed to
    // the width of "$9,999.99" plus 16 pixels.
    auto readOnlyAmount = [this](const QString& name) {
        auto* field = new QLineEdit(this);
        field->setObjectName(name);
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight);
        field->setFocusPolicy(Qt::NoFocus);
        field->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("$9,999.99")) + 16);
        return field;
    };
    m_txtSSRent = readOnlyAmount(QStringLiteral("txtSSRent"));
    m_txtFWRent = readOnlyAmount(QStringLiteral("txtFWRent"));

    m_cboMonth = new QComboBox(this);
    m_cboMonth->setObjectName(QStringLiteral("cboMonth"));
    m_cboMonth->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // As wide as "September" needs, however narrow the page.
    m_cboMonth->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_cboYear = new QComboBox(this);
    m_cboYear->setObjectName(QStringLiteral("cboYear"));
    // Both combos emit the same monthYearChanged signal. Index changes made in code, such as the
    // clear and addItems in fillMonthList or setSelectedMonthYear, emit it too.
    connect(m_cboMonth, &QComboBox::currentIndexChanged, this, &RentPage::monthYearChanged);
    connect(m_cboYear, &QComboBox::currentIndexChanged, this, &RentPage::monthYearChanged);
    m_txtCheckNumber = new QLineEdit(this);
    m_txtCheckNumber->setObjectName(QStringLiteral("txtCheckNumber"));
    m_dtpCheckDate = new DateField(this);
    m_dtpCheckDate->setObjectName(QStringLiteral("dtpCheckDate"));
    // editingFinished fires when focus leaves the field or Enter is pressed, and the field's date
    // at that moment is emitted.
    connect(m_dtpCheckDate, &QDateEdit::editingFinished, this,
            [this] { emit paymentDateLeft(m_dtpCheckDate->date()); });
    m_ntmskRent = new MoneyField(this);
    m_ntmskRent->setObjectName(QStringLiteral("ntmskRent"));
    m_ntmskUtilities = new MoneyField(this);
    m_ntmskUtilities->setObjectName(QStringLiteral("ntmskUtilities"));
    m_lblTotal = new MoneyLabel(this);
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    // The Total label is recomputed on every change of either amount field.
    connect(m_ntmskRent, &TVornMask::changed, this, &RentPage::UpdateTotalPayment);
    connect(m_ntmskUtilities, &TVornMask::changed, this, &RentPage::UpdateTotalPayment);
    m_btnPayRent = new QPushButton(recordButtonCaption(), this);
    m_btnPayRent->setObjectName(QStringLiteral("btnPayRent"));
    m_btnPayRent->setEnabled(false); // until a month with a contract is chosen
    connect(m_btnPayRent, &QPushButton::clicked, this, &RentPage::payRentClicked);

    auto* seasons = new QHBoxLayout;
    seasons->addWidget(new QLabel(QStringLiteral("Spring / Summer"), this));
    seasons->addWidget(m_txtSSRent);
    seasons->addSpacing(8);
    seasons->addWidget(new QLabel(QStringLiteral("Fall / Winter"), this));
    seasons->addWidget(m_txtFWRent);
    seasons->addStretch();

    // addInput puts each caption in row r and its input in row r + 1. Rows 0–1 hold month, year
    // and Check #, rows 2–3 hold Date, Rent, Utilities and Total, and row 4 holds the button.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    auto addInput = [&](int row, int column, const QString& caption, QWidget* input) {
        grid->addWidget(new QLabel(caption, this), row, column);
        grid->addWidget(input, row + 1, column);
    };
    addInput(0, 0, QStringLiteral("Rent Pmt Month"), m_cboMonth);
    addInput(0, 1, QStringLiteral("Rent Pmt Year"), m_cboYear);
    // Check # spans columns 2 and 3 because its row has only three inputs.
    grid->addWidget(new QLabel(QStringLiteral("Check #"), this), 0, 2, 1, 2);
    grid->addWidget(m_txtCheckNumber, 1, 2, 1, 2);
    addInput(2, 0, QStringLiteral("Date"), m_dtpCheckDate);
    addInput(2, 1, QStringLiteral("Rent"), m_ntmskRent);
    addInput(2, 2, QStringLiteral("Utilities"), m_ntmskUtilities);
    addInput(2, 3, QStringLiteral("Total"), m_lblTotal);
    // The button spans all four columns and sits at the right edge.
    grid->addWidget(m_btnPayRent, 4, 0, 1, 4, Qt::AlignRight);
    // Column 3 takes any extra width, so columns 0 to 2 keep their natural widths.
    grid->setColumnStretch(3, 1);

    inputLayout()->addWidget(m_lblNoContract);
    inputLayout()->addWidget(m_lblComplexSchedule);
    inputLayout()->addLayout(seasons);
    inputLayout()->addLayout(grid);
    setFirstInput(m_cboMonth);
    // Tab runs month, year, Check #, Date, Rent, Utilities, button; the season fields are out of
    // the chain because of their NoFocus policy.
    setTabOrder(m_cboMonth, m_cboYear);
    setTabOrder(m_cboYear, m_txtCheckNumber);
    setTabOrder(m_txtCheckNumber, m_dtpCheckDate);
    setTabOrder(m_dtpCheckDate, m_ntmskRent);
    setTabOrder(m_ntmskRent, m_ntmskUtilities);
    setTabOrder(m_ntmskUtilities, m_btnPayRent);
}

void RentPage::fillMonthList(const QStringList& monthNames) {
    m_cboMonth->clear();
    m_cboMonth->addItems(monthNames);
    // std::max keeps the visible-item count at least 1 for an empty list; twelve names show all
    // twelve without scrolling.
    m_cboMonth->setMaxVisibleItems(std::max(1, int(monthNames.size())));
}

void RentPage::fillYearList() {
    MainOperations::SetupYearCombo(m_cboYear);
}

void RentPage::setSelectedMonthYear(int month, int year) {
    // For example, month 3 selects index 2 and year 2025 selects index 25. This relies on the year
    // list starting at 2000.
    m_cboMonth->setCurrentIndex(month - 1);
    m_cboYear->setCurrentIndex(year - 2000);
}

int RentPage::selectedMonth() const {
    // With nothing selected, currentIndex is -1, so this returns 0 and selectedYear returns 1999.
    return m_cboMonth->currentIndex() + 1;
}

int RentPage::selectedYear() const {
    return m_cboYear->currentIndex() + 2000;
}

void RentPage::showMonthSituation(const QString& noContractText, bool complexSchedule, const QString& ssRent,
                                  const QString& fwRent) {
    m_lblNoContract->setText(noContractText);
    // The notice's visibility follows its text: an empty string hides it.
    m_lblNoContract->setVisible(!noContractText.isEmpty());
    m_lblComplexSchedule->setVisible(complexSchedule);
    m_txtSSRent->setText(ssRent);
    m_txtFWRent->setText(fwRent);
}

void RentPage::enablePayRent(bool enabled) {
    m_btnPayRent->setEnabled(enabled);
}

// tenantId keeps the struct's default of 0; the caller fills it in.
RentPaymentEntry RentPage::newPayment() const {
    RentPaymentEntry entry;
    entry.month = selectedMonth();
    entry.year = selectedYear();
    entry.rent = m_ntmskRent->moneyValue();
    entry.utilities = m_ntmskUtilities->moneyValue();
    entry.date = m_dtpCheckDate->date();
    entry.checkNumber = m_txtCheckNumber->text();
    return entry;
}

void RentPage::setPaymentDate(const QDate& date) {
    m_dtpCheckDate->setDate(date);
}

void RentPage::setRent(Money rent) {
    m_ntmskRent->setMoneyValue(rent);
}

void RentPage::clearCheckNumber() {
    m_txtCheckNumber->clear();
}

void RentPage::UpdateTotalPayment() {
    m_lblTotal->setAmount(m_ntmskRent->moneyValue() + m_ntmskUtilities->moneyValue());
}

void RentPage::showPayments(Dataset* payments) {
    // The dataset is remembered so that showSelectedPayment can read the current row's fields.
    m_payments = payments;
    // The contract and the comments of the selected payment show below the
    // grid, so that every column of the grid shows whole beside the tenant pane.
    m_grdHistory = new DatasetGrid(payments,
                                   {{QStringLiteral("Period"), QStringLiteral("Period")},
                                    {QStringLiteral("PaymentTypeString"), QStringLiteral("Chk #")},
                                    {QStringLiteral("CheckDate"), QStringLiteral("Date")},
                                    {QStringLiteral("ReceivedDate"), QStringLiteral("Rcvd Date")},
                                    {QStringLiteral("RentAmount"), QStringLiteral("Rent")},
                                    {QStringLiteral("UtilitiesAmount"), QStringLiteral("Utilities")}},
                                   historyGroup());
    m_grdHistory->setObjectName(QStringLiteral("grdHistory"));
    const QFontMetrics metrics = m_grdHistory->fontMetrics();
    // Widths are measured from sample texts plus 14 pixels of padding. Only the first five columns
    // get a width; Utilities is not listed.
    const int dateWidth = metrics.horizontalAdvance(QStringLiteral("12/31/2005")) + 14;
    const int moneyWidth = metrics.horizontalAdvance(QStringLiteral("$99,999.99")) + 14;
    m_grdHistory->setColumnWidths({metrics.horizontalAdvance(QStringLiteral("Sep 2005")) + 14,
                                   metrics.horizontalAdvance(QStringLiteral("Chk #")) + 14, dateWidth,
                                   dateWidth, moneyWidth});
    // Column 3, Rcvd Date, is hidden.
    m_grdHistory->setColumnHidden(3, true);
    // A double-click emits the same signal as the Edit button.
    connect(m_grdHistory, &QAbstractItemView::doubleClicked, this, &RentPage::editPaymentClicked);

    m_details = new RecordDetailsPane(QStringLiteral("Comments"), QStringLiteral("lblContractDateRange"),
                                      QStringLiteral("txtPaymentComments"), historyGroup());

    // The grid lets go of the payments when they go away before the page (at the end of the run).
    connect(payments, &QObject::destroyed, m_grdHistory, [this] {
        m_grdHistory->setModel(nullptr);
        m_payments = nullptr;
    });
    // The grid goes to the top of the history layout with stretch 1, so it takes the spare height;
    // the details pane sits right under it.
    historyLayout()->insertWidget(0, m_grdHistory, 1);
    historyLayout()->insertWidget(1, m_details);
}

void RentPage::showSelectedPayment() {
    // any is false with no dataset, a closed one or an empty one; then the details are cleared and
    // Edit and Delete are disabled.
    const bool any = m_payments && m_payments->isOpen() && !m_payments->isEmpty();
    // m_details is null until showPayments has run, so only the buttons are updated before then.
    if (m_details)
        m_details->showRecord(any ? m_payments->text(QStringLiteral("ContractDateRange")) : QString(),
                              any ? m_payments->text(QStringLiteral("Comments")) : QString());
    m_spdbtnEditHistory->setEnabled(any);
    m_spdbtnDeleteRent->setEnabled(any);
}

/*
 * Builds the Account page on top of RecordPage. The constructor hands the page's captions and
 * object names to the base, lays out the new-entry inputs, appends a totals row to the history
 * layout and adds the page's buttons. The page holds no account rules. It turns clicks and edits
 * into signals, and whoever drives it fills it through showContracts, showNoContract, showEntries
 * and showTotals and reads it through newEntry and selectedContractId. The grid and the details
 * pane exist only after showEntries; showSelectedEntry skips the pane until then.
 */
#include "accounts/account_page.h"

#include "accounts/record_details_pane.h"

#include "common/widgets/date_field.h"
#include "common/widgets/money_field.h"
#include "common/widgets/money_label.h"
#include "data/dataset.h"
#include "property/dataset_grid_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Caps the height of the contract popup; with fewer contracts it shrinks to their count plus one.
constexpr int MaxVisibleContracts = 8;

// Right-aligned, so each heading sits over the right end of its amount column in the totals row.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

} // namespace

// The brace list is RecordPage's description of this page. Its field order is RecordPage's, so a
// new value must go in the matching place.
AccountPage::AccountPage(QWidget* parent)
    : RecordPage({QStringLiteral("Account"), QStringLiteral("NewFee"), QStringLiteral("New Account Entry"),
                  QStringLiteral("Account Entry"), InputGroupHeight,
                  QStringLiteral("Record New Account Entry"), QStringLiteral("Account History"),
                  QStringLiteral("spdbtnNewFee"), QStringLiteral("New account entry for "),
                  QStringLiteral("Account for ")},
                 parent) {
    setObjectName(QStringLiteral("tsAccount"));
    buildInputs();
    // The totals row goes into the history layout before the grid and the details pane, which
    // showEntries appends later.
    historyLayout()->addLayout(buildTotals());

    addToButtonRow(newButton());
    // Edit and Delete are kept as members because showSelectedEntry enables them only while there
    // are entries.
    m_spdbtnEditFees = addPendingButton(QStringLiteral("Edit"), QStringLiteral("spdbtnEditFees"));
    m_spdbtnDeleteFee = addPendingButton(QStringLiteral("Delete"), QStringLiteral("spdbtnDeleteFee"));
    addPendingButton(QStringLiteral("Export"), QStringLiteral("spdbtnExportFees"));
    QPushButton* report = addRowButton(QStringLiteral("Report"), QStringLiteral("spdbtnFeeReport"));
    // The lambda captures report, so the signal carries the button itself, which plain clicked()
    // does not pass on.
    connect(report, &QPushButton::clicked, this, [this, report] { emit accountReportClicked(report); });
    connect(m_spdbtnEditFees, &QPushButton::clicked, this, &AccountPage::editEntryClicked);
    connect(m_spdbtnDeleteFee, &QPushButton::clicked, this, &AccountPage::deleteEntryClicked);
}

// The date and the description on the left, the three amounts on the right,
// then the contract and the button, so that the group fits beside the tenant
// pane in an 800-pixel window.
void AccountPage::buildInputs() {
    m_dtpFeesDate = new DateField(this);
    m_dtpFeesDate->setObjectName(QStringLiteral("dtpFeesDate"));
    connect(m_dtpFeesDate, &QDateEdit::editingFinished, this,
            [this] { emit entryDateLeft(m_dtpFeesDate->date()); });
    m_txtDescription = new QPlainTextEdit(this);
    m_txtDescription->setObjectName(QStringLiteral("txtDescription"));
    // Tab moves to the next field instead of typing a tab into the description, which keeps the
    // tab chain set below usable.
    m_txtDescription->setTabChangesFocus(true);
    // Two text lines plus 10 pixels for frame and margins: with a line spacing of 15 pixels, the
    // box is 2 × 15 + 10 = 40 pixels high.
    m_txtDescription->setFixedHeight(2 * m_txtDescription->fontMetrics().lineSpacing() + 10);
    m_ntmskDeferredAmount = new MoneyField(this);
    m_ntmskDeferredAmount->setObjectName(QStringLiteral("ntmskDeferredAmount"));
    m_ntmskCreditAmount = new MoneyField(this);
    m_ntmskCreditAmount->setObjectName(QStringLiteral("ntmskCreditAmount"));
    m_ntmskPaidAmount = new MoneyField(this);
    m_ntmskPaidAmount->setObjectName(QStringLiteral("ntmskPaidAmount"));
    m_cboContract = new QComboBox(this);
    m_cboContract->setObjectName(QStringLiteral("cboContract"));
    // Wide enough for a contract's dates and a short property name; it takes the room the row has.
    m_cboContract->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_cboContract->setMinimumContentsLength(24);
    m_cboContract->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_lblNoContract = new QLabel(this);
    m_lblNoContract->setObjectName(QStringLiteral("lblNoContract"));
    m_lblNoContract->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
    // Hidden until showNoContract gets a non-empty text; it then takes the combo box's place in
    // the same row.
    m_lblNoContract->hide();
    m_chkRetain = new QCheckBox(QStringLiteral("Retained by Manager"), this);
    m_chkRetain->setObjectName(QStringLiteral("chkRetain"));
    m_SpeedButton3 = new QPushButton(recordButtonCaption(), this);
    m_SpeedButton3->setObjectName(QStringLiteral("SpeedButton3"));
    m_SpeedButton3->setEnabled(false); // until a tenant with a contract is selected
    connect(m_SpeedButton3, &QPushButton::clicked, this, &AccountPage::recordEntryClicked);

    auto* left = new QVBoxLayout;
    left->setSpacing(1);
    left->addWidget(new QLabel(QStringLiteral("Date"), this));
    left->addWidget(m_dtpFeesDate);
    left->addWidget(new QLabel(QStringLiteral("Description"), this));
    left->addWidget(m_txtDescription);
    auto* amounts = new QFormLayout;
    amounts->setVerticalSpacing(3);
    amounts->addRow(QStringLiteral("Charge Incurred"), m_ntmskDeferredAmount);
    amounts->addRow(QStringLiteral("Credit Granted"), m_ntmskCreditAmount);
    amounts->addRow(QStringLiteral("Amount Paid"), m_ntmskPaidAmount);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addSpacing(6);
    top->addLayout(amounts);

    auto* contract = new QHBoxLayout;
    contract->addWidget(new QLabel(QStringLiteral("For Contract"), this));
    contract->addWidget(m_cboContract, 1);
    // Both widgets get stretch 1 in the same row, and showNoContract shows only one of them at a
    // time, so the visible one takes the row's width.
    contract->addWidget(m_lblNoContract, 1);
    auto* record = new QHBoxLayout;
    record->addWidget(m_chkRetain);
    record->addStretch();
    record->addWidget(m_SpeedButton3);

    inputLayout()->addLayout(top);
    inputLayout()->addLayout(contract);
    inputLayout()->addLayout(record);
    setFirstInput(m_dtpFeesDate);
    // The tab chain follows the visual order: date, description, the three amounts, contract,
    // Retained, then the record button.
    setTabOrder(m_dtpFeesDate, m_txtDescription);
    setTabOrder(m_txtDescription, m_ntmskDeferredAmount);
    setTabOrder(m_ntmskDeferredAmount, m_ntmskCreditAmount);
    setTabOrder(m_ntmskCreditAmount, m_ntmskPaidAmount);
    setTabOrder(m_ntmskPaidAmount, m_cboContract);
    setTabOrder(m_cboContract, m_chkRetain);
    setTabOrder(m_chkRetain, m_SpeedButton3);
}

QLayout* AccountPage::buildTotals() {
    m_lblTotalCharges = new MoneyLabel(historyGroup());
    m_lblTotalCharges->setObjectName(QStringLiteral("lblTotalCharges"));
    m_lblTotalCredits = new MoneyLabel(historyGroup());
    m_lblTotalCredits->setObjectName(QStringLiteral("lblTotalCredits"));
    m_lblTotalPaid = new MoneyLabel(historyGroup());
    m_lblTotalPaid->setObjectName(QStringLiteral("lblTotalPaid"));
    m_lblTotalBalance = new MoneyLabel(historyGroup());
    m_lblTotalBalance->setObjectName(QStringLiteral("lblTotalBalance"));

    auto* totals = new QGridLayout;
    totals->setVerticalSpacing(0);
    const QStringList headings{QStringLiteral("Charges"), QStringLiteral("Credits"), QStringLiteral("Paid"),
                               QStringLiteral("Balance")};
    const QList<MoneyLabel*> values{m_lblTotalCharges, m_lblTotalCredits, m_lblTotalPaid, m_lblTotalBalance};
    // Columns start at 1 because column 0 of row 1 holds the "Total" caption. Each amount column
    // stretches equally, while column 0 keeps its natural width.
    for (int column = 0; column < headings.size(); ++column) {
        totals->addWidget(heading(headings[column], historyGroup()), 0, column + 1);
        totals->addWidget(values[column], 1, column + 1);
        totals->setColumnStretch(column + 1, 1);
    }
    totals->addWidget(new QLabel(QStringLiteral("Total"), historyGroup()), 1, 0);
    return totals;
}

void AccountPage::setEntryDate(const QDate& date) {
    m_dtpFeesDate->setDate(date);
}

void AccountPage::showContracts(const QList<ContractChoice>& contracts, qint64 selectedContractId) {
    m_cboContract->clear();
    for (const ContractChoice& choice : contracts)
        m_cboContract->addItem(choice.referenceInfo, choice.contractId);
    // The popup shows at most 8 rows: 3 contracts give 4 rows, and 10 contracts give 8 with
    // scrolling.
    m_cboContract->setMaxVisibleItems(std::min(MaxVisibleContracts, int(contracts.size()) + 1));
    // findData returns -1 for 0 or for an id not in the list, which leaves nothing selected;
    // selectedContractId then reports 0.
    m_cboContract->setCurrentIndex(m_cboContract->findData(selectedContractId));
}

qint64 AccountPage::selectedContractId() const {
    // The id is the item data stored by showContracts. Index -1, meaning an empty list or nothing
    // selected, maps to 0.
    return m_cboContract->currentIndex() < 0 ? 0 : m_cboContract->currentData().toLongLong();
}

void AccountPage::showNoContract(const QString& text) {
    // An empty text means the tenant has contracts, so the label hides and the list shows again.
    const bool noContract = !text.isEmpty();
    m_lblNoContract->setText(text);
    m_lblNoContract->setVisible(noContract);
    m_cboContract->setVisible(!noContract);
}

void AccountPage::enableRecordEntry(bool enabled) {
    m_SpeedButton3->setEnabled(enabled);
}

// tenantId is not set here; the caller names the tenant before recording the entry.
AccountEntry AccountPage::newEntry() const {
    AccountEntry entry;
    entry.date = m_dtpFeesDate->date();
    entry.description = m_txtDescription->toPlainText();
    entry.charge = m_ntmskDeferredAmount->moneyValue();
    entry.credit = m_ntmskCreditAmount->moneyValue();
    entry.paid = m_ntmskPaidAmount->moneyValue();
    entry.contractId = selectedContractId();
    entry.retain = m_chkRetain->isChecked();
    return entry;
}

void AccountPage::clearNewEntry() {
    // Resets only the amounts and the description, so a run of entries for the same date, contract
    // and Retained flag needs no retyping.
    for (MoneyField* amount : {m_ntmskDeferredAmount, m_ntmskCreditAmount, m_ntmskPaidAmount})
        amount->setMoneyValue(Money());
    m_txtDescription->clear();
}

void AccountPage::focusAmountPaid() {
    m_ntmskPaidAmount->setFocus(Qt::OtherFocusReason);
}

void AccountPage::showEntries(Dataset* entries) {
    // Kept so that showSelectedEntry can read the current row; the destroyed hook below sets it
    // back to null.
    m_entries = entries;
    // The contract of the selected entry shows below the grid with its
    // description, so that every column of the grid shows whole beside the tenant pane.
    m_grdFees = new DatasetGrid(entries,
                                {{QStringLiteral("Date"), QStringLiteral("Date")},
                                 {QStringLiteral("DeferredAmount"), QStringLiteral("Charge")},
                                 {QStringLiteral("CreditAmount"), QStringLiteral("Credit")},
                                 {QStringLiteral("PaidAmount"), QStringLiteral("Paid")}},
                                historyGroup());
    m_grdFees->setObjectName(QStringLiteral("grdFees"));
    const QFontMetrics metrics = m_grdFees->fontMetrics();
    // Widths are measured from sample text in the grid's own font plus 14 pixels of padding, so
    // they follow the font size. A money column fits "$99,999.99".
    const int moneyWidth = metrics.horizontalAdvance(QStringLiteral("$99,999.99")) + 14;
    m_grdFees->setColumnWidths(
        {metrics.horizontalAdvance(QStringLiteral("12/31/2005")) + 14, moneyWidth, moneyWidth});
    // A double-click raises the same signal as the Edit button.
    connect(m_grdFees, &QAbstractItemView::doubleClicked, this, &AccountPage::editEntryClicked);

    m_details = new RecordDetailsPane(QStringLiteral("Description"), QStringLiteral("lblFeeContract"),
                                      QStringLiteral("txtFeeDescription"), historyGroup());

    // The grid lets go of the entries when they go away before the page (at the end of the run).
    connect(entries, &QObject::destroyed, m_grdFees, [this] {
        m_grdFees->setModel(nullptr);
        m_entries = nullptr;
    });
    // The grid gets stretch 1, so it takes the spare height, and the details pane below keeps its
    // own size.
    historyLayout()->addWidget(m_grdFees, 1);
    historyLayout()->addWidget(m_details);
}

void AccountPage::showSelectedEntry() {
    // any is false before showEntries, after the dataset is destroyed, while it is closed and when
    // it has no rows. text() is read only when any is true, so a closed or empty dataset is never
    // read.
    const bool any = m_entries && m_entries->isOpen() && !m_entries->isEmpty();
    if (m_details)
        m_details->showRecord(any ? m_entries->text(QStringLiteral("ContractDateRange")) : QString(),
                              any ? m_entries->text(QStringLiteral("Description")) : QString());
    m_spdbtnEditFees->setEnabled(any);
    m_spdbtnDeleteFee->setEnabled(any);
}

void AccountPage::showTotals(const AccountTotals& totals) {
    // Charges and the balance are negated for display. With charges of 300.00, no credits and
    // 250.00 paid, the balance is 50.00, shown as -$50.00, and the charges show as -$300.00.
    m_lblTotalCharges->setAmount(totals.shownCharges());
    m_lblTotalCredits->setAmount(totals.credits);
    m_lblTotalPaid->setAmount(totals.paid);
    m_lblTotalBalance->setAmount(totals.shownBalance());
}

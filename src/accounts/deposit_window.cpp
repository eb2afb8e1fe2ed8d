/*
 * A dialog that shows one contract's deposit settlement and records its refund. The constructor
 * builds the layout and reads the ledger through FillLists. It then loads the recorded refund into
 * the fields with m_filling set, so the change handlers ignore those values, and computes the
 * first settlement. After that, each edit of a refund field rebuilds the settlement from refund().
 * A double-click edits an entry or the contract and reads the ledger again. done() writes a
 * changed refund before the window closes, and the export buttons output the current settlement.
 */
#include "accounts/deposit_window.h"

#include "accounts/account_entry_ui.h"
#include "accounts/deposit_refund_posting.h"
#include "accounts/deposit_refund_statement.h"
#include "accounts/deposit_report_export.h"
#include "common/widgets/date_field.h"
#include "common/widgets/db_action.h"
#include "common/widgets/money_field.h"
#include "common/widgets/money_label.h"
#include "common/widgets/vorn_mask.h"
#include "common/widgets/window_tool_bar.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "platform/platform.h"
#include "reports/report_output_ui.h"
#include "reports/report_values.h"

#include <QAction>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using Row = DepositSettlement::Row;

// Design sizes in pixels. addGrid widens the date and amount columns when the font needs more
// room.
constexpr int DateColumnWidth = 69;
constexpr int DescriptionColumnWidth = 453;
constexpr int AmountColumnWidth = 89;
constexpr int RowHeight = 20;

// Rent and late-fee rows come from rent payments, so this window cannot edit them and only shows
// this note.
QString rentRowMessage() {
    return QStringLiteral("Edit this amount by entering or adjusting rent payments.");
}

// A read-only, right-aligned field 110 pixels wide, for amounts the settlement computes.
QLineEdit* readOnlyAmount(QWidget* parent, const QString& objectName) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(110);
    return field;
}

} // namespace

// FillLists runs before the ledger check, and because m_settlement is still empty it does not show
// a settlement yet. A contract that no longer exists raises DbError here.
TfrmDeposit::TfrmDeposit(qint64 contractId, TableCursor& contracts, TfrmData* data, QWidget* parent)
    : QDialog(parent), m_contractId(contractId), m_contracts(contracts), m_data(data) {
    setObjectName(QStringLiteral("frmDeposit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(buildToolBar());
    layout->addWidget(buildLists(), 1);
    layout->addWidget(buildRefund());
    resize(700, 560);

    FillLists();
    if (!m_ledger)
        throw DbError(TableCursor::deletedMessage(QStringLiteral("Contract")));
    const DepositContract& contract = m_ledger->contract;
    setWindowTitle(contract.windowCaption());
    // The fields are set while m_filling is true, so their change signals neither mark the refund
    // as changed nor rebuild the settlement. Loading the recorded refund is therefore not treated
    // as an edit.
    const DepositRefund recorded = DepositRefund::recordedOn(contract, CurrentDate());
    m_filling = true;
    m_dtpReturnDate->setDate(recorded.returnDate);
    m_ntmskReturnAmount->setMoneyValue(recorded.amount);
    m_txtCheckNumber->setText(recorded.checkNumber);
    // Without a recorded rate the field stays empty, which means no interest.
    if (recorded.interestRate)
        m_ntmskInterestRate->setNumericValue(recorded.interestRate->toDouble());
    m_filling = false;
    // Only now, with every field loaded, is the first settlement built from refund().
    ShowSettlement();
}

// ---- Layout ---------------------------------------------------------------------------------

QWidget* TfrmDeposit::buildToolBar() {
    auto* bar = new WindowToolBar(this);
    // Close goes through accept() and so through done(), which writes a changed refund first.
    QAction* close = bar->addButton(QStringLiteral("  &Close  "), QStringLiteral("tlbtnClose"));
    connect(close, &QAction::triggered, this, &QDialog::accept);
    QAction* exportTab = bar->addButton(QStringLiteral("E&xport"), QStringLiteral("tlbtnExportTab"));
    exportTab->setToolTip(QStringLiteral("Export to spreadsheet"));
    connect(exportTab, &QAction::triggered, this, &TfrmDeposit::tlbtnExportTabClick);
    // The two export buttons share a caption and differ only in their mnemonic letter and tool
    // tip.
    QAction* exportRtf = bar->addButton(QStringLiteral("&Export"), QStringLiteral("tlbtnExportRTF"));
    exportRtf->setToolTip(QStringLiteral("Export to word processor"));
    connect(exportRtf, &QAction::triggered, this, &TfrmDeposit::tlbtnExportRTFClick);
    return bar;
}

// Three read-only columns with whole-row, single selection. Row indexes match the settlement's
// rows because the grid shows no header row.
QTableWidget* TfrmDeposit::addGrid(const QString& objectName, QWidget* parent) {
    auto* grid = new QTableWidget(0, 3, parent);
    grid->setObjectName(objectName);
    grid->setHorizontalHeaderLabels(
        {QStringLiteral("Date"), QStringLiteral("Description"), QStringLiteral("Amount")});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(RowHeight);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setMinimumHeight(4 * RowHeight);
    // Dates and amounts keep their whole text where the font is wider than the design's.
    const QFontMetrics metrics = grid->fontMetrics();
    // Each width is the larger of the design width and the sample text's width plus 12 pixels of
    // padding.
    grid->setColumnWidth(0,
                         qMax(DateColumnWidth, metrics.horizontalAdvance(QStringLiteral("12/31/2099")) + 12));
    grid->setColumnWidth(1, DescriptionColumnWidth);
    grid->setColumnWidth(
        2, qMax(AmountColumnWidth, metrics.horizontalAdvance(QStringLiteral("($99,999.99)")) + 12));
    // The description column takes any width that is left over.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return grid;
}

QWidget* TfrmDeposit::buildLists() {
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setChildrenCollapsible(false);
    // Builds one group box that holds a grid with a right-aligned total under it. The new grid and
    // label are handed back through the reference parameters into the members passed in.
    auto addGroup = [&](const QString& caption, const QString& name, const QString& gridName,
                        const QString& totalCaption, const QString& totalName, QTableWidget*& grid,
                        MoneyLabel*& total) {
        auto* group = new QGroupBox(caption, splitter);
        group->setObjectName(name);
        grid = addGrid(gridName, group);
        total = new MoneyLabel(group);
        total->setObjectName(totalName);
        auto* totalRow = new QHBoxLayout;
        totalRow->addStretch();
        totalRow->addWidget(new QLabel(totalCaption, group));
        totalRow->addWidget(total);
        auto* layout = new QVBoxLayout(group);
        layout->addWidget(grid, 1);
        layout->addLayout(totalRow);
        splitter->addWidget(group);
    };
    addGroup(QStringLiteral("Credits"), QStringLiteral("grpCredits"), QStringLiteral("grdCredits"),
             QStringLiteral("Total Credits"), QStringLiteral("lblTotalCredits"), grdCredits,
             m_lblTotalCredits);
    addGroup(QStringLiteral("Debits"), QStringLiteral("grpDebits"), QStringLiteral("grdDebits"),
             QStringLiteral("Total Debits"), QStringLiteral("lblTotalDebits"), grdDebits, m_lblTotalDebits);
    // The double-click signal also carries the column, and the slots use only the row.
    connect(grdCredits, &QTableWidget::cellDoubleClicked, this, &TfrmDeposit::grdCreditsDblClick);
    connect(grdDebits, &QTableWidget::cellDoubleClicked, this, &TfrmDeposit::grdDebitsDblClick);
    return splitter;
}

QWidget* TfrmDeposit::buildRefund() {
    auto* group = new QGroupBox(QStringLiteral("Refund"), this);
    group->setObjectName(QStringLiteral("grpRefund"));
    m_txtRefundAmount = readOnlyAmount(group, QStringLiteral("txtRefundAmount"));
    m_dtpReturnDate = new DateField(group);
    m_dtpReturnDate->setObjectName(QStringLiteral("dtpReturnDate"));
    m_ntmskReturnAmount = new MoneyField(group);
    m_ntmskReturnAmount->setObjectName(QStringLiteral("ntmskReturnAmount"));
    m_txtCheckNumber = new QLineEdit(group);
    m_txtCheckNumber->setObjectName(QStringLiteral("txtCheckNumber"));
    m_txtCheckNumber->setFixedWidth(110);
    m_txtDepositRefunded = readOnlyAmount(group, QStringLiteral("txtDepositRefunded"));
    m_txtOutstanding = readOnlyAmount(group, QStringLiteral("txtOutstanding"));
    // The rate is a percentage from 0 to 100 with RatePlaces decimals. A zero shows as an empty
    // field, matching the label's "empty: no interest".
    m_ntmskInterestRate = new TVornMask(group);
    m_ntmskInterestRate->setObjectName(QStringLiteral("ntmskInterestRate"));
    m_ntmskInterestRate->setMaskType(TVornMask::mtPercent);
    m_ntmskInterestRate->setDecimalPlaces(DepositContract::RatePlaces);
    m_ntmskInterestRate->setMinimumValue(0);
    m_ntmskInterestRate->setMaximumValue(100);
    m_ntmskInterestRate->setShowZero(false);
    m_ntmskInterestRate->setFixedWidth(110);

    auto* grid = new QGridLayout(group);
    auto addPair = [&](int row, int column, const QString& caption, QWidget* field) {
        grid->addWidget(new QLabel(caption, group), row, column);
        grid->addWidget(field, row, column + 1);
    };
    addPair(0, 0, QStringLiteral("Refund Amount"), m_txtRefundAmount);
    addPair(0, 3, QStringLiteral("Deposit Return Date"), m_dtpReturnDate);
    addPair(1, 0, QStringLiteral("Deposit Return Amount"), m_ntmskReturnAmount);
    addPair(1, 3, QStringLiteral("Check Number"), m_txtCheckNumber);
    addPair(2, 0, QStringLiteral("Deposit Refunded"), m_txtDepositRefunded);
    addPair(2, 3, QStringLiteral("Outstanding"), m_txtOutstanding);
    addPair(3, 0, QStringLiteral("Interest Rate"), m_ntmskInterestRate);
    // The hint spans columns 2 to 4 of row 3. Column 2 also serves as the 24-pixel gap between the
    // two field pairs.
    grid->addWidget(new QLabel(QStringLiteral("a year on the deposit (empty: no interest)"), group), 3, 2, 1,
                    3);
    grid->setColumnMinimumWidth(2, 24);
    // The stretch in column 5 keeps the fields packed to the left.
    grid->setColumnStretch(5, 1);

    // The return date, the check number and the rate go to refundFieldChange. The return amount
    // has its own handler, which compares the new value with the one last shown.
    connect(m_dtpReturnDate, &QDateEdit::dateChanged, this, &TfrmDeposit::refundFieldChange);
    connect(m_txtCheckNumber, &QLineEdit::textChanged, this, &TfrmDeposit::refundFieldChange);
    connect(m_ntmskInterestRate, &TVornMask::changed, this, &TfrmDeposit::refundFieldChange);
    connect(m_ntmskReturnAmount, &TVornMask::changed, this, &TfrmDeposit::returnAmountChange);
    return group;
}

// ---- The settlement -------------------------------------------------------------------------

DepositRefund TfrmDeposit::refund() const {
    DepositRefund refund;
    refund.returnDate = m_dtpReturnDate->date();
    refund.amount = m_ntmskReturnAmount->moneyValue();
    refund.checkNumber = m_txtCheckNumber->text();
    // The rate is taken at RatePlaces decimals. Only a positive value sets interestRate, so an
    // empty field or a zero rate means no interest.
    const ScaledDecimal rate = m_ntmskInterestRate->decimalValue().withPlaces(DepositContract::RatePlaces);
    if (rate.units() > 0)
        refund.interestRate = rate;
    return refund;
}

void TfrmDeposit::FillLists() {
    BusyCursor busy;
    // The cursor reads the row as it is now, so the refund is written over
    // the contract this window shows.
    if (m_contracts.isOpen())
        m_contracts.refresh();
    else
        m_contracts.open();
    // With no data module, no cache cursor is passed to the ledger read.
    m_ledger = DepositLedger::read(m_contractId, DepositLedger::RentRows::ThroughCache,
                                   m_data ? m_data->tblRentDueCache : nullptr);
    // The settlement is rebuilt only after a first one exists and not while fields are loading.
    // When the read gives no ledger, the lists keep showing the last settlement.
    if (m_ledger && !m_filling && m_settlement)
        ShowSettlement();
}

void TfrmDeposit::ShowSettlement() {
    if (!m_ledger)
        return;
    // Each call replaces the settlement with one built from the current ledger and the refund as
    // the fields hold it.
    m_settlement.emplace(*m_ledger, refund());
    showRows(grdCredits, m_settlement->credits());
    showRows(grdDebits, m_settlement->debits());
    m_lblTotalCredits->setAmount(m_settlement->totalCredits());
    m_lblTotalDebits->setAmount(m_settlement->totalDebits());
    m_txtRefundAmount->setText(ReportValues::money(m_settlement->refundAmount()));
    m_txtDepositRefunded->setText(ReportValues::money(m_settlement->depositRefunded()));
    m_txtOutstanding->setText(ReportValues::money(m_settlement->outstanding()));
    // Remembering the amount shown lets returnAmountChange ignore a changed signal that reports
    // the same value.
    m_shownReturnAmount = m_settlement->depositRefunded();
}

// The row count is set to the settlement's size and every cell gets a new item, so rows left over
// from a longer list are dropped.
void TfrmDeposit::showRows(QTableWidget* grid, const QList<Row>& rows) {
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(rows[row].dateText()));
        grid->setItem(row, 1, new QTableWidgetItem(rows[row].description));
        auto* amount = new QTableWidgetItem(rows[row].amountText());
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, 2, amount);
    }
}

// An edit made by the user marks the refund as changed so that done() writes it.
void TfrmDeposit::refundFieldChange() {
    if (m_filling)
        return;
    m_changed = true;
    ShowSettlement();
}

void TfrmDeposit::returnAmountChange() {
    if (m_filling || m_ntmskReturnAmount->moneyValue() == m_shownReturnAmount)
        return;
    m_changed = true;
    ShowSettlement();
}

// ---- Rows -----------------------------------------------------------------------------------

void TfrmDeposit::grdCreditsDblClick(int row) {
    // The bounds check also rejects -1 and a row that a rebuild has removed.
    if (row < 0 || row >= m_settlement->credits().size())
        return;
    const Row& credit = m_settlement->credits().at(row);
    switch (credit.kind) {
    case Row::Kind::Deposit:
        if (!m_editContract)
            return;
        // Books are marked as changed and the ledger is read again even when the editor changed
        // nothing.
        m_editContract();
        m_booksChanged = true;
        DbAction::run([this] { FillLists(); });
        return;
    case Row::Kind::AccountEntry:
        editEntry(credit.feeId);
        return;
    case Row::Kind::Interest:
        // Interest is edited through its rate, so the double-click only moves the focus there.
        // Returned-rent rows do nothing.
        m_ntmskInterestRate->setFocus();
        return;
    default:
        return;
    }
}

void TfrmDeposit::grdDebitsDblClick(int row) {
    if (row < 0 || row >= m_settlement->debits().size())
        return;
    const Row& debit = m_settlement->debits().at(row);
    switch (debit.kind) {
    case Row::Kind::AccountEntry:
        editEntry(debit.feeId);
        return;
    case Row::Kind::UnpaidRent:
    case Row::Kind::LateFee:
        // Rent and late-fee debits show the note. The Blank row does nothing.
        platform().showInformation(rentRowMessage());
        return;
    default:
        return;
    }
}

void TfrmDeposit::editEntry(qint64 feeId) {
    // Nothing is refreshed when the entry dialog reports no change.
    if (!AccountEntryUi::editEntry(m_ledger->contract.tenantId, feeId, this))
        return;
    m_booksChanged = true;
    DbAction::run([this] { FillLists(); });
}

// ---- Exports and saving ---------------------------------------------------------------------

void TfrmDeposit::tlbtnExportTabClick() {
    const ProgramSettings& settings = programSettings();
    // The export takes the title phrase and the delimiter from the program settings and dates the
    // caption today.
    OutputReport(DepositReportExport::document(m_ledger->contract, *m_settlement, CurrentDate(),
                                               settings.TitlePhrase, settings.Delimiter));
}

void TfrmDeposit::tlbtnExportRTFClick() {
    DbAction::run([this] {
        const ReportValues::ManagerBlock manager =
            m_data ? ReportValues::managerBlock(*m_data->sqlManager) : ReportValues::ManagerBlock();
        const DepositRefundStatement statement(m_ledger->contract, *m_settlement,
                                               ReportValues::tenantAddressBlock(m_ledger->contract.tenantId),
                                               manager);
        OutputReport(statement.document());
    });
}

bool TfrmDeposit::saveRefund() {
    return DbAction::run([this] {
        // The flags change only after the posting returns normally, so a refund that fails to post
        // stays marked as changed.
        DepositRefundPosting::post(m_contracts, m_ledger->contract, refund());
        m_changed = false;
        m_booksChanged = true;
    });
}

// accept() and reject() both end here, so closing the window in any way that goes through done()
// tries to write a changed refund.
void TfrmDeposit::done(int result) {
    // A refund that could not be written stays on screen, with the reason shown.
    if (m_changed && !saveRefund())
        return;
    QDialog::done(result);
}

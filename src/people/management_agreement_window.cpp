/*
 * Shows and edits, in a dialog, the management agreement of the owner at the current row of
 * m_data.sqlOwner. The constructor builds the controls, fills them from the
 * ManagementAgreementTerms read off that row, and then follows the owner list through
 * ResetSemesterMonths. Season months are written to the owner row as soon as a month list changes.
 * They are kept in m_ssMonth and m_fwMonth, which also decide how both month lists are rebuilt.
 * The remit/retain flags and the fees live only in the controls until done() writes them once;
 * Export builds its document from shownTerms(), so it includes edits that are not yet saved.
 */
#include "people/management_agreement_window.h"

#include "common/regional.h"
#include "common/widgets/db_action.h"
#include "common/widgets/vorn_mask.h"
#include "common/widgets/wrapped_label.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "people/management_agreement_document.h"
#include "people/management_agreement_seasons.h"
#include "platform/platform.h"
#include "reports/report_output_ui.h"
#include "reports/report_values.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
using Terms = ManagementAgreementTerms;

// Text shown beside each money fee field, one per entry of Terms::FeeFields and in the same order;
// the two percent fees get their texts in buildFees.
const std::array<QString, Terms::FeeCount> MoneyFeeTexts = {
    QStringLiteral("per month as a standard management fee"),
    QStringLiteral("per month for each property under management"),
    QStringLiteral("per month for each unit under management"),
    QStringLiteral("per month for each bedroom under management"),
    QStringLiteral("per month for each rental space under management")};

// "Other Receipts" -> "OtherReceipts": the part of a row's control names.
QString nameOfItem(int item) {
    return QString(Terms::ItemCaptions[item]).remove(QLatin1Char(' '));
}

// Returns a new label whose font is the parent-derived font with bold turned on.
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// Refills the list with month names, keeping each month number as the item's data, and selects
// entry "selected". An index outside the list, such as 5 for a four-month list, leaves no entry
// selected (-1).
void fillMonthList(QComboBox* list, const QList<int>& months, int selected) {
    list->clear();
    for (int month : months)
        list->addItem(Regional::monthName(month), month);
    list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : -1);
}
} // namespace

TfrmManagementAgreement::TfrmManagementAgreement(TfrmData& data, QWidget* parent)
    : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmManagementAgreement"));
    // Turns off the title-bar context help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    buildLayout();
    // The controls are filled before the afterScroll connection below exists, so the first fill is
    // done here and not by a scroll.
    fillFromOwner();
    // While this window exists, a move of the owner list shows the new
    // owner's season months.
    connect(m_data.sqlOwner, &Dataset::afterScroll, this, &TfrmManagementAgreement::ResetSemesterMonths);
}

// ---- Layout ---------------------------------------------------------------------------------

void TfrmManagementAgreement::buildLayout() {
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("For all properties owned by"), this));
    m_lblOwnerName = boldLabel(QString(), this);
    m_lblOwnerName->setObjectName(QStringLiteral("lblOwnerName"));
    heading->addWidget(m_lblOwnerName);
    heading->addStretch();

    auto* layout = new QVBoxLayout(this);
    // The toolbar runs edge to edge; only the body below it gets side margins.
    layout->setContentsMargins(0, 0, 0, 8);
    layout->addWidget(buildToolBar());
    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 4, 10, 0);
    body->addLayout(heading);
    // Two columns, so that the window fits an 800 x 600 screen.
    auto* left = new QVBoxLayout;
    left->addWidget(buildSchedule());
    left->addWidget(buildIncomeExpenses());
    left->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addWidget(buildFees(), 1);
    body->addLayout(columns);
    layout->addLayout(body);
    // Ties to the two-column layout, keeping the window inside an 800-pixel-wide screen.
    setMaximumWidth(790);
}

QWidget* TfrmManagementAgreement::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Close goes through accept, and so through done(), which saves the flags and fees.
    QAction* close = bar->addAction(QStringLiteral("  &Close "), this, &QDialog::accept);
    bar->widgetForAction(close)->setObjectName(QStringLiteral("tlbtnClose"));
    QAction* exportAction =
        bar->addAction(QStringLiteral("Export"), this, &TfrmManagementAgreement::tlbtnExportClick);
    bar->widgetForAction(exportAction)->setObjectName(QStringLiteral("tlbtnExport"));
    return bar;
}

QWidget* TfrmManagementAgreement::buildSchedule() {
    auto* group = new QGroupBox(QStringLiteral("Schedule"), this);
    group->setObjectName(QStringLiteral("grpSchedule"));
    auto* grid = new QGridLayout(group);
    grid->addWidget(boldLabel(QStringLiteral("Semester"), group), 0, 0);
    grid->addWidget(boldLabel(QStringLiteral("Begins the First Day of"), group), 0, 1);
    m_cboSSBeginMonth = new QComboBox(group);
    m_cboSSBeginMonth->setObjectName(QStringLiteral("cboSSBeginMonth"));
    m_cboFWBeginMonth = new QComboBox(group);
    m_cboFWBeginMonth->setObjectName(QStringLiteral("cboFWBeginMonth"));
    grid->addWidget(new QLabel(QStringLiteral("Spring/Summer"), group), 1, 0);
    grid->addWidget(m_cboSSBeginMonth, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fall/Winter"), group), 2, 0);
    grid->addWidget(m_cboFWBeginMonth, 2, 1);
    grid->setColumnStretch(2, 1);
    // Choosing a month stores it at once; rebuildMonthLists blocks these signals while it refills
    // the lists.
    connect(m_cboSSBeginMonth, &QComboBox::currentIndexChanged, this,
            &TfrmManagementAgreement::cboSSBeginMonthChange);
    connect(m_cboFWBeginMonth, &QComboBox::currentIndexChanged, this,
            &TfrmManagementAgreement::cboFWBeginMonthChange);
    return group;
}

QWidget* TfrmManagementAgreement::buildIncomeExpenses() {
    auto* group = new QGroupBox(QStringLiteral("Income/Expenses"), this);
    group->setObjectName(QStringLiteral("grpIncomeExpenses"));
    auto* grid = new QGridLayout(group);
    auto* intro =
        new WrappedLabel(QStringLiteral("Income and expense items are handled as specified below:"), group);
    // Row 0 holds the intro across all three columns and row 1 the column headings, so item rows
    // start at row 2.
    grid->addWidget(intro, 0, 0, 1, 3);
    grid->addWidget(boldLabel(QStringLiteral("Remitted to Owner"), group), 1, 1, Qt::AlignHCenter);
    grid->addWidget(boldLabel(QStringLiteral("Retained by Manager"), group), 1, 2, Qt::AlignHCenter);
    for (int item = 0; item < Terms::ItemCount; ++item) {
        const QString name = nameOfItem(item);
        auto* caption = new QLabel(Terms::ItemCaptions[item], group);
        caption->setObjectName(QStringLiteral("lbl") + name);
        // The caption reacts to clicks through eventFilter, so clicking the text switches the
        // row's choice.
        caption->setCursor(Qt::PointingHandCursor);
        caption->installEventFilter(this);
        m_itemCaptions[item] = caption;
        m_remitted[item] = new QRadioButton(group);
        m_remitted[item]->setObjectName(QStringLiteral("rdoRemit") + name);
        m_retained[item] = new QRadioButton(group);
        m_retained[item]->setObjectName(QStringLiteral("rdoRetain") + name);
        // Each row has its own exclusive group, so Remitted and Retained exclude each other within
        // a row but not across rows.
        auto* row = new QButtonGroup(group);
        row->addButton(m_remitted[item]);
        row->addButton(m_retained[item]);
        // Item 0 lands on grid row 2, item 1 on row 3, and so on.
        grid->addWidget(caption, item + 2, 0);
        grid->addWidget(m_remitted[item], item + 2, 1, Qt::AlignHCenter);
        grid->addWidget(m_retained[item], item + 2, 2, Qt::AlignHCenter);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

TVornMask* TfrmManagementAgreement::addFeeField(const QString& objectName, bool percent) {
    auto* field = new TVornMask(this);
    field->setObjectName(objectName);
    // Percent fields accept 0 to 100 and money fields 0 to 999999.99, both with two decimals.
    field->setMaskType(percent ? TVornMask::mtPercent : TVornMask::mtCurrency);
    field->setDecimalPlaces(2);
    field->setMinimumValue(0);
    field->setMaximumValue(percent ? 100 : 999999.99);
    field->setFixedWidth(90);
    field->setAlignment(Qt::AlignRight);
    return field;
}

QWidget* TfrmManagementAgreement::buildFees() {
    auto* group = new QGroupBox(QStringLiteral("Management Fees"), this);
    group->setObjectName(QStringLiteral("grpManagementFees"));
    auto* grid = new QGridLayout(group);
    auto* intro = new WrappedLabel(
        QStringLiteral("Property owner will be charged the following fees for property management services:"),
        group);
    grid->addWidget(intro, 0, 0, 1, 3);
    // Collected in display order: the money fees in Terms order, then the rent percent, then the
    // other-amounts percent.
    QList<std::pair<TVornMask*, QString>> rows;
    for (int fee = 0; fee < Terms::FeeCount; ++fee) {
        m_fees[fee] = addFeeField(QStringLiteral("ntmsk") + Terms::FeeFields[fee], false);
        rows.append({m_fees[fee], MoneyFeeTexts[fee]});
    }
    m_feePerRent = addFeeField(QStringLiteral("ntmskFeePerRent"), true);
    rows.append({m_feePerRent, QStringLiteral("of all rent collected")});
    m_feePerOther = addFeeField(QStringLiteral("ntmskFeePerOther"), true);
    rows.append({m_feePerOther, QStringLiteral("of all other amounts (fees, etc.) collected")});
    // "plus" leads each fee after the first on its own line.
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const int line = int(row) + 1;
        if (row > 0)
            grid->addWidget(new QLabel(QStringLiteral("plus"), group), line, 0);
        grid->addWidget(rows[row].first, line, 1);
        auto* text = new WrappedLabel(rows[row].second, group);
        // Wide enough that no fee text takes more than two lines.
        text->setMinimumWidth(
            text->fontMetrics().horizontalAdvance(QStringLiteral("per month for each rental")));
        grid->addWidget(text, line, 2);
    }
    grid->setColumnStretch(2, 1);
    return group;
}

// ---- Filling --------------------------------------------------------------------------------

void TfrmManagementAgreement::fillFromOwner() {
    // The owner's name fills both the window title and the bold heading label.
    m_ownerName = ManagementAgreementDocument::fullNameOf(*m_data.sqlOwner);
    setWindowTitle(QStringLiteral("Management Agreement - ") + m_ownerName);
    m_lblOwnerName->setText(m_ownerName);
    const Terms terms = Terms::ofCurrentOwner(*m_data.sqlOwner);
    // The months are kept in members because rebuildMonthLists, shownTerms and the month handlers
    // all work from them.
    m_ssMonth = terms.ssBeginMonth;
    m_fwMonth = terms.fwBeginMonth;
    rebuildMonthLists();
    for (int item = 0; item < Terms::ItemCount; ++item) {
        // Both buttons of the row are set from the one flag, so one is checked and the other is
        // not.
        m_retained[item]->setChecked(terms.retainedByManager[item]);
        m_remitted[item]->setChecked(!terms.retainedByManager[item]);
    }
    for (int fee = 0; fee < Terms::FeeCount; ++fee)
        m_fees[fee]->setMoneyValue(terms.fees[fee]);
    // Percent fields take a double, while money fees keep their money type.
    m_feePerRent->setNumericValue(terms.feePerRentPercent.toDouble());
    m_feePerOther->setNumericValue(terms.feePerOtherPercent.toDouble());
}

void TfrmManagementAgreement::ResetSemesterMonths() {
    // With no owner row, the months already held are kept and only the lists are rebuilt.
    if (!m_data.sqlOwner->isEmpty()) {
        const Terms terms = Terms::ofCurrentOwner(*m_data.sqlOwner);
        m_ssMonth = terms.ssBeginMonth;
        m_fwMonth = terms.fwBeginMonth;
    }
    rebuildMonthLists();
}

void TfrmManagementAgreement::rebuildMonthLists() {
    // The flag and the signal blockers together keep clearing and refilling from counting as a
    // user choice. Without them, clear() would report index -1 and the first added item would
    // report a new index, which would store a month and rebuild again.
    m_rebuilding = true;
    const QSignalBlocker ssBlocker(m_cboSSBeginMonth);
    const QSignalBlocker fwBlocker(m_cboFWBeginMonth);
    // The entries of each list and the selected indexes come from both months together, so both
    // lists are rebuilt whenever either month changes.
    const ManagementAgreementSeasons seasons(m_ssMonth, m_fwMonth);
    fillMonthList(m_cboSSBeginMonth, seasons.springSummerMonths(), seasons.springSummerIndex());
    fillMonthList(m_cboFWBeginMonth, seasons.fallWinterMonths(), seasons.fallWinterIndex());
    m_rebuilding = false;
}

// ---- Month changes (stored at once) ---------------------------------------------------------

void TfrmManagementAgreement::cboSSBeginMonthChange(int index) {
    // Index -1 is reported when a list is emptied and is not a choice.
    if (m_rebuilding || index < 0)
        return;
    // A spring/summer entry maps to a month on its own, but a fall/winter entry below is mapped
    // through the seasons formed by both current months.
    m_ssMonth = ManagementAgreementSeasons::ssMonthOfEntry(index);
    storeMonth(QStringLiteral("SSBeginMonth"), m_ssMonth);
    // Reads the months back from the owner row and rebuilds both lists, so the other list matches
    // the new choice.
    ResetSemesterMonths();
}

void TfrmManagementAgreement::cboFWBeginMonthChange(int index) {
    if (m_rebuilding || index < 0)
        return;
    m_fwMonth = ManagementAgreementSeasons(m_ssMonth, m_fwMonth).fwMonthOfEntry(index);
    storeMonth(QStringLiteral("FWBeginMonth"), m_fwMonth);
    ResetSemesterMonths();
}

void TfrmManagementAgreement::storeMonth(const QString& field, int month) {
    TableCursor& owner = *m_data.sqlOwner;
    // With no owner row there is nothing to write, and the month stays only in the members.
    if (owner.isEmpty())
        return;
    DbAction::run(
        [&] {
            owner.setField(field, month);
            owner.post();
        },
        [&] { owner.cancel(); });
}

// ---- Income and expense rows ----------------------------------------------------------------

bool TfrmManagementAgreement::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts as a click; any other event, or any other watched object,
    // goes on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int item = 0; item < Terms::ItemCount; ++item) {
            if (watched == m_itemCaptions[item]) {
                toggleItem(item);
                // Returning true consumes the click once the matching caption has toggled its row.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmManagementAgreement::toggleItem(int item) {
    // Because the row's group is exclusive, checking one button unchecks the other. A row with
    // neither button checked becomes Retained.
    if (m_retained[item]->isChecked())
        m_remitted[item]->setChecked(true);
    else
        m_retained[item]->setChecked(true);
}

// ---- Terms, saving and the document ---------------------------------------------------------

ManagementAgreementTerms TfrmManagementAgreement::shownTerms() const {
    Terms terms;
    // The months come from the members, which hold the stored values, and not from the combo
    // boxes.
    terms.ssBeginMonth = m_ssMonth;
    terms.fwBeginMonth = m_fwMonth;
    for (int item = 0; item < Terms::ItemCount; ++item)
        terms.retainedByManager[item] = m_retained[item]->isChecked();
    for (int fee = 0; fee < Terms::FeeCount; ++fee)
        terms.fees[fee] = m_fees[fee]->moneyValue();
    // Percent fees are given Terms::PercentPlaces decimal places.
    terms.feePerRentPercent = m_feePerRent->decimalValue().withPlaces(Terms::PercentPlaces);
    terms.feePerOtherPercent = m_feePerOther->decimalValue().withPlaces(Terms::PercentPlaces);
    return terms;
}

void TfrmManagementAgreement::saveFlagsAndFees() {
    TableCursor& owner = *m_data.sqlOwner;
    if (owner.isEmpty())
        return;
    DbAction::run(
        [&] {
            // The row is put into edit state before the flags and fees are written into it, and
            // the write is cancelled through the second callable.
            owner.edit();
            shownTerms().writeFlagsAndFees(owner);
            owner.post();
        },
        [&] { owner.cancel(); }, QStringLiteral("Error writing info to database"));
}

void TfrmManagementAgreement::done(int result) {
    // m_closed makes sure the save happens only on the first call, even if done() runs more than
    // once.
    if (!m_closed) {
        m_closed = true;
        saveFlagsAndFees();
    }
    // Any way of closing that goes through done(), whether accept, reject or the title-bar close,
    // has saved by this point.
    QDialog::done(result);
}

void TfrmManagementAgreement::tlbtnExportClick() {
    // The properties are refreshed first, so the document's unit list reflects the current data.
    m_data.sqlOwnerProperties->refresh();
    // Built from the shown terms, saved or not, together with the owner, the owner's units and the
    // manager block.
    const ManagementAgreementDocument document(
        shownTerms(), ManagementAgreementDocument::ownerOf(*m_data.sqlOwner),
        ManagementAgreementDocument::unitsOf(*m_data.sqlOwnerProperties),
        ReportValues::managerBlock(*m_data.sqlManager));
    OutputReport(document.document());
}

/*
 * Builds the Database Utilities dialog and keeps its indicator pictures in step with an analysis
 * of the main database. The constructor lays out a tool bar, a legend and two groups of utility
 * rows, each row an indicator label beside a button. It then runs analyze(false), so the
 * indicators are set before the dialog is shown. Each indicator holds its state in its tool tip,
 * which indicatesNeeded() reads back. Running a utility after the user confirms sets its indicator
 * to not needed, without a fresh analysis.
 */
#include "data/database_util_window.h"

#include "common/widgets/window_tool_bar.h"
#include "contracts/assign_contract_id_window.h"
#include "contracts/clean_contracts_window.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/network_utility.h"
#include "platform/platform.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Utility = DatabaseAnalysis::Utility;

// These texts serve as both the legend captions and the indicator tool tips; indicatesNeeded()
// compares a tool tip with NeededHint, so changing this string changes what that test reads.
const QString NeededHint = QStringLiteral("indicates utility should be run");
const QString NotNeededHint = QStringLiteral("indicates utility does not need to be run");
// Logical size of each indicator in pixels; the drawing coordinates in indicatorPicture are laid
// out for this 18 by 18 square.
constexpr int PictureSize = 18;

// The legend's two pictures: an exclamation mark on orange for a utility
// that should be run, a check mark on green for one that need not be.
QPixmap indicatorPicture(bool needed) {
    // The pixmap is 36 by 36 pixels with a device pixel ratio of 2, so it still takes 18 logical
    // pixels but stays sharp on high-density screens.
    const qreal ratio = 2.0;
    QPixmap picture(int(PictureSize * ratio), int(PictureSize * ratio));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(needed ? QColor(0xd9, 0x82, 0x2b) : QColor(0x2f, 0x8f, 0x46));
    // The circle is inset one pixel on each side, 16 across, so its antialiased edge is not
    // clipped.
    painter.drawEllipse(QRectF(1, 1, PictureSize - 2, PictureSize - 2));
    QPen mark(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(mark);
    if (needed) {
        // Centred on x = 9, half of 18: a stroke from 4.5 to 10.5 and a dot at 13.5 form the
        // exclamation mark.
        painter.drawLine(QPointF(9, 4.5), QPointF(9, 10.5));
        painter.drawPoint(QPointF(9, 13.5));
    } else {
        QPainterPath check;
        check.moveTo(5, 9.5);
        check.lineTo(8, 12.5);
        check.lineTo(13.5, 6);
        // Without clearing the brush, the circle's colour brush would also fill the open check
        // path as a triangle.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(check);
    }
    return picture;
}

// Created without a parent; adding the label to a layout gives it one.
QLabel* wrapped(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

QLabel* picture(bool needed, const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    // Fixed to the logical size so the label does not stretch within its row.
    label->setFixedSize(PictureSize, PictureSize);
    label->setPixmap(indicatorPicture(needed));
    label->setToolTip(needed ? NeededHint : NotNeededHint);
    return label;
}

// The stretch after the button keeps the indicator and button together at the left edge of the
// group.
QHBoxLayout* utilityRow(QLabel* indicator, QPushButton* button) {
    auto* row = new QHBoxLayout;
    row->addWidget(indicator);
    row->addWidget(button);
    row->addStretch();
    return row;
}

} // namespace

TfrmDatabaseUtil::TfrmDatabaseUtil(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDatabaseUtil"));
    setWindowTitle(QStringLiteral("Database Utilities"));
    // Removes the context help button that dialogs otherwise show in the title bar on Windows.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* toolBar = new WindowToolBar(this);
    btnClose = toolBar->addButton(QStringLiteral("  &Close  "), QStringLiteral("btnClose"));
    btnAnalyze = toolBar->addButton(QStringLiteral("Analyze"), QStringLiteral("btnAnalyze"));
    btnNetwork = toolBar->addButton(QStringLiteral("Network"), QStringLiteral("btnNetwork"));
    connect(btnClose, &QAction::triggered, this, &QDialog::accept);
    connect(btnAnalyze, &QAction::triggered, this, &TfrmDatabaseUtil::btnAnalyzeClick);
    connect(btnNetwork, &QAction::triggered, this, &TfrmDatabaseUtil::btnNetworkClick);

    auto* layout = new QVBoxLayout(this);
    // As the layout's menu bar, the tool bar sits above all the groups instead of inside the
    // vertical flow.
    layout->setMenuBar(toolBar);
    layout->addWidget(createLegend());
    layout->addWidget(createCleanContractsGroup());
    layout->addWidget(createAssignContractGroup());
    layout->addStretch();
    setMinimumWidth(560);
    // The height follows the layout's size hint, so the wrapped texts decide it; the width starts
    // at 620, above the 560 minimum.
    resize(620, sizeHint().height());

    // Runs without a report, so opening the window only sets the indicators; if the analysis
    // fails, an error is shown and every indicator stays at not needed, as the groups created it.
    analyze(false);
}

QWidget* TfrmDatabaseUtil::createLegend() {
    auto* legend = new QWidget;
    legend->setObjectName(QStringLiteral("pnlLegend"));
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(picture(true, QStringLiteral("imgLegendNeeded")));
    row->addWidget(new QLabel(NeededHint));
    row->addSpacing(24);
    row->addWidget(picture(false, QStringLiteral("imgLegendNotNeeded")));
    row->addWidget(new QLabel(NotNeededHint));
    row->addStretch();
    return legend;
}

QWidget* TfrmDatabaseUtil::createCleanContractsGroup() {
    auto* group = new QGroupBox(QStringLiteral("Clean Contracts"));
    group->setObjectName(QStringLiteral("grpCleanContracts"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(wrapped(QStringLiteral(
        "On rare occasion, a contract might be written on a property and unit where the unit designated in "
        "the "
        "contract isn't in the property designated in the contract.  This might occur if a unit is deleted "
        "from a property, or other such actions.")));
    layout->addWidget(wrapped(QStringLiteral("If this occurs, you may receive messages indicating that a "
                                             "contract exists even though the contract isn't shown on the "
                                             "screen.")));
    layout->addWidget(wrapped(QStringLiteral(
        "Clicking the Clean Contracts button will fix the \"hidden\" contract problem by removing any "
        "contract "
        "where the unit specified in the contract is not a unit within the property specified in the same "
        "contract.")));
    // Starts as not needed; analyze() in the constructor then sets its real state.
    imgCleanContracts = picture(false, QStringLiteral("imgCleanContracts"));
    btnCleanContracts = new QPushButton(QStringLiteral("Clean Contracts"));
    btnCleanContracts->setObjectName(QStringLiteral("btnCleanContracts"));
    connect(btnCleanContracts, &QPushButton::clicked, this, &TfrmDatabaseUtil::btnCleanContractsClick);
    layout->addLayout(utilityRow(imgCleanContracts, btnCleanContracts));
    return group;
}

QWidget* TfrmDatabaseUtil::createAssignContractGroup() {
    auto* group = new QGroupBox(QStringLiteral("Assign Contract to Financial Receipts"));
    group->setObjectName(QStringLiteral("grpAssignContract"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(wrapped(QStringLiteral(
        "To perform proper reporting, every rent payment should be assigned to a contract.  This allows "
        "Marvane to determine which owner should receive the income.")));
    layout->addWidget(wrapped(QStringLiteral(
        "Clicking the Assign Contract to Rent Payments (Account Entries) button will search through all "
        "rental payments (account entries) and ensure that each receipt has been assigned to a contract.")));
    layout->addWidget(wrapped(
        QStringLiteral("Unassigned receipts will be assigned the most appropriate contract available.")));
    imgAssignPayments = picture(false, QStringLiteral("imgAssignPayments"));
    btnAssignPayments = new QPushButton(QStringLiteral("Assign Contract to Rent Payments"));
    btnAssignPayments->setObjectName(QStringLiteral("btnAssignPayments"));
    imgAssignFees = picture(false, QStringLiteral("imgAssignFees"));
    btnAssignFees = new QPushButton(QStringLiteral("Assign Contract to Account Entries"));
    btnAssignFees->setObjectName(QStringLiteral("btnAssignFees"));
    connect(btnAssignPayments, &QPushButton::clicked, this, &TfrmDatabaseUtil::btnAssignPaymentsClick);
    connect(btnAssignFees, &QPushButton::clicked, this, &TfrmDatabaseUtil::btnAssignFeesClick);
    layout->addLayout(utilityRow(imgAssignPayments, btnAssignPayments));
    layout->addLayout(utilityRow(imgAssignFees, btnAssignFees));
    return group;
}

QLabel* TfrmDatabaseUtil::indicator(Utility utility) const {
    // AssignFees, and any other value, falls out of the switch to the fees label, so every path
    // returns one of the three labels.
    switch (utility) {
    case Utility::CleanContracts:
        return imgCleanContracts;
    case Utility::AssignPayments:
        return imgAssignPayments;
    case Utility::AssignFees:
        break;
    }
    return imgAssignFees;
}

void TfrmDatabaseUtil::setIndicator(Utility utility, bool needed) {
    // The picture and the tool tip always change together; the tool tip is the state that
    // indicatesNeeded() reads.
    QLabel* label = indicator(utility);
    label->setPixmap(indicatorPicture(needed));
    label->setToolTip(needed ? NeededHint : NotNeededHint);
}

bool TfrmDatabaseUtil::indicatesNeeded(Utility utility) const {
    // Reads the state back from the tool tip text rather than from a stored flag.
    return indicator(utility)->toolTip() == NeededHint;
}

void TfrmDatabaseUtil::analyze(bool report) {
    DatabaseAnalysis analysis;
    try {
        // The busy cursor lives only inside the try block, so it is gone before any error or
        // report message appears.
        BusyCursor busy;
        analysis = DatabaseAnalysis::run(Connections::main());
    } catch (const DbError& failure) {
        // On failure the indicators keep their earlier state and no report is shown.
        platform().showError(failure.message());
        return;
    }
    // Only the utilities named in the analysis's checks change; any other keeps its indicator.
    for (const DatabaseAnalysis::Check& check : analysis.checks())
        setIndicator(check.utility, check.needed());
    if (report)
        platform().showInformation(analysis.report());
}

void TfrmDatabaseUtil::btnAnalyzeClick() {
    analyze(true);
}

void TfrmDatabaseUtil::btnNetworkClick() {
    btnNetwork->setEnabled(false);
    NetworkUtility::start();
    btnNetwork->setEnabled(true);
}

bool TfrmDatabaseUtil::confirmUtility(const QString& text) {
    // True only when the user picks OK; any other answer gives false and the utility does not run.
    return platform().ask(Platform::Icon::Confirmation, text, Platform::Ok | Platform::Cancel) ==
           Platform::Ok;
}

void TfrmDatabaseUtil::btnCleanContractsClick() {
    if (!confirmUtility(QStringLiteral("Search for \"hidden\" contracts to be cleaned will now begin.  This "
                                       "process may take several minutes.")))
        return;
    TfrmCleanContracts cleaner(this);
    platform().showModal(&cleaner);
    // Set to not needed once the cleaner window closes, whatever happened inside it; no new
    // analysis runs.
    setIndicator(Utility::CleanContracts, false);
}

void TfrmDatabaseUtil::assignContracts(Utility utility, const QString& receipts,
                                       ContractAssignment::Table table) {
    // receipts is the plural put into the question: "rent payments" gives "Process of assigning
    // contracts to rent payments will now begin. …".
    if (!confirmUtility(QStringLiteral("Process of assigning contracts to ") + receipts +
                        QStringLiteral(" will now begin.  This process may take several minutes.")))
        return;
    // table chooses which receipts are assigned; afterwards the indicator is marked not needed, as
    // for the cleaner.
    TfrmAssignContractID::runFromUtilities(table, this);
    setIndicator(utility, false);
}

void TfrmDatabaseUtil::btnAssignPaymentsClick() {
    // Rent payments map to the Payment table and the AssignPayments indicator; account entries
    // below map to Fee and AssignFees.
    assignContracts(Utility::AssignPayments, QStringLiteral("rent payments"), ContractAssignment::Table::Payment);
}

void TfrmDatabaseUtil::btnAssignFeesClick() {
    assignContracts(Utility::AssignFees, QStringLiteral("account entries"), ContractAssignment::Table::Fee);
}

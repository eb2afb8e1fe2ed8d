/*
 * Occupancy dialog for the property and unit that are current in the shared data module's
 * datasets. Each scroll of the unit dataset runs selectionChanged, which reloads the unit figures
 * through OccupancyFigures::load and then the tenant list through UnitOccupants::on. Changing the
 * period, month or year reloads only the tenant list. Every database read runs inside
 * DbAction::run, and when that returns false the stored figures or occupants are reset to empty,
 * so the labels, pie, chart and grids show zeros instead of the previous unit's values. Export and
 * the contracts button use the values from the last load.
 */
#include "contracts/occupancy_window.h"

#include "common/regional.h"
#include "common/widgets/db_action.h"
#include "common/widgets/link_label.h"
#include "common/widgets/main_operations.h"
#include "common/widgets/text_tool_bar.h"
#include "contracts/occupancy_export.h"
#include "contracts/occupancy_pie_widget.h"
#include "contracts/projected_occupancy_widget.h"
#include "contracts/unit_contracts_ui.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/program_settings.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"
#include "reports/report_output_ui.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Right-aligned, and at least as wide as "-9999", so the unit and property columns keep their
// alignment even for a negative vacancy, which appears when contracts outnumber beds.
QLabel* figureLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("-9999")));
    return label;
}

// Read-only table with one column per title and whole-row single selection. Its row height follows
// the font, and the last column stretches to fill the width.
QTableWidget* readOnlyTable(QWidget* parent, const QString& name, const QStringList& titles) {
    auto* table = new QTableWidget(0, int(titles.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(titles);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

// A link "E-Mail".
LinkLabel* mailLink(QWidget* parent, const QString& name) {
    auto* link = new LinkLabel(QStringLiteral("E-Mail"), parent);
    link->setObjectName(name);
    link->setLinkStyle(true);
    return link;
}

// Sets one new item per string in the row. Callers set the row count first, and setItem replaces
// any item already in a cell.
void setCells(QTableWidget* table, int row, const QStringList& cells) {
    for (int column = 0; column < cells.size(); ++column)
        table->setItem(row, column, new QTableWidgetItem(cells[column]));
}

} // namespace

// The widgets are built before the setup below, because that setup fills and connects them.
TfrmOccupancy::TfrmOccupancy(TfrmData& data, QWidget* parent) : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmOccupancy"));
    setWindowTitle(QStringLiteral("Occupancy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* top = new QHBoxLayout;
    top->addWidget(buildRentalGroup(), 0);
    top->addWidget(buildCurrentGroup(), 0);
    top->addWidget(buildProjectedGroup(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(buildToolBar());
    layout->addLayout(top, 5);
    layout->addWidget(buildTenantsGroup(), 4);

    // Opening: the note, the year list and the defaults of the tenant lists.
    lblProjectedNote->setText(OccupancyFigures::projectedNote(programSettings().RentBeginDay));
    // The tenant list defaults to today's month and year and the Beginning period.
    const QDate today = CurrentDate();
    // The year list is filled first, so that setCurrentText can find today's year among its items.
    MainOperations::SetupYearCombo(cboYear);
    cboYear->setCurrentText(QString::number(today.year()));
    cboMonth->setCurrentIndex(today.month() - 1);
    // The period combo's index is cast directly to and from UnitOccupants::Period, so the order of
    // periodNames must match the enum's.
    cboPeriod->setCurrentIndex(int(UnitOccupants::Period::Beginning));
    // Connected only after the defaults are set, so the setup above does not run ShowTenants once
    // for every combo box.
    for (QComboBox* list : {cboPeriod, cboMonth, cboYear})
        connect(list, &QComboBox::currentIndexChanged, this, &TfrmOccupancy::ShowTenants);
    // The shared unit list moves with every change of property or unit.
    connect(m_data.sqlBuildingUnit, &Dataset::afterScroll, this, &TfrmOccupancy::selectionChanged);
    selectionChanged();
    resize(790, 560);
}

TfrmOccupancy::~TfrmOccupancy() = default;

// Close accepts the dialog; Contracts and Export run the handlers below.
QWidget* TfrmOccupancy::buildToolBar() {
    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("&Close"), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnContracts =
        bar->addButton(QStringLiteral("C&ontracts"), QStringLiteral("Show Contracts for the Selected Unit"),
                       QStringLiteral("tlbtnContracts"));
    tlbtnExport = bar->addButton(QStringLiteral(" E&xport "), QStringLiteral("Export Occupancy Data"),
                                 QStringLiteral("tlbtnExport"));
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnContracts, &QToolButton::clicked, this, &TfrmOccupancy::tlbtnContractsClick);
    connect(tlbtnExport, &QToolButton::clicked, this, &TfrmOccupancy::tlbtnExportClick);
    return bar;
}

QWidget* TfrmOccupancy::buildRentalGroup() {
    auto* group = new QGroupBox(QStringLiteral("Rental"), this);
    group->setObjectName(QStringLiteral("grpRental"));
    // Both grids display the shared datasets directly. The window reacts to the unit dataset's
    // afterScroll, not to the grids' own signals.
    grdProperty = new DatasetGrid(m_data.sqlBuildingWithUnit,
                                  {{QStringLiteral("Name"), QStringLiteral("Property")}}, group);
    grdProperty->setObjectName(QStringLiteral("grdProperty"));
    grdUnit =
        new DatasetGrid(m_data.sqlBuildingUnit, {{QStringLiteral("Name"), QStringLiteral("Unit")}}, group);
    grdUnit->setObjectName(QStringLiteral("grdUnit"));
    // Double-clicking the unit grid, the projected chart, the projected table or the tenant grid
    // each opens the contracts of the selected unit.
    connect(grdUnit, &QAbstractItemView::doubleClicked, this, &TfrmOccupancy::tlbtnContractsClick);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(grdProperty, 3);
    layout->addWidget(grdUnit, 2);
    group->setFixedWidth(150);
    return group;
}

QWidget* TfrmOccupancy::buildCurrentGroup() {
    auto* group = new QGroupBox(QStringLiteral("Current Occupancy"), this);
    group->setObjectName(QStringLiteral("grpCurrent"));
    lblUnitAvailable = figureLabel(group, QStringLiteral("lblUnitAvailable"));
    lblUnitOccupied = figureLabel(group, QStringLiteral("lblUnitOccupied"));
    lblUnitVacant = figureLabel(group, QStringLiteral("lblUnitVacant"));
    lblUnitRate = figureLabel(group, QStringLiteral("lblUnitRate"));
    lblPropertyAvailable = figureLabel(group, QStringLiteral("lblPropertyAvailable"));
    lblPropertyOccupied = figureLabel(group, QStringLiteral("lblPropertyOccupied"));
    lblPropertyVacant = figureLabel(group, QStringLiteral("lblPropertyVacant"));
    lblPropertyRate = figureLabel(group, QStringLiteral("lblPropertyRate"));

    auto* figures = new QGridLayout;
    figures->setHorizontalSpacing(10);
    figures->setVerticalSpacing(2);
    auto* unitTitle = new QLabel(QStringLiteral("Unit"), group);
    auto* propertyTitle = new QLabel(QStringLiteral("Property"), group);
    for (QLabel* title : {unitTitle, propertyTitle}) {
        title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }
    figures->addWidget(unitTitle, 0, 1);
    figures->addWidget(propertyTitle, 0, 2);
    // The row titles and value pairs are matched by index: row r takes the unit label in column 1
    // and the property label in column 2.
    const QStringList rows = {
        QStringLiteral("Number of Spaces Available"), QStringLiteral("Number of Spaces Occupied"),
        QStringLiteral("Number of Spaces Vacant"), QStringLiteral("Current Occupancy Rate")};
    const QList<std::pair<QLabel*, QLabel*>> values = {{lblUnitAvailable, lblPropertyAvailable},
                                                       {lblUnitOccupied, lblPropertyOccupied},
                                                       {lblUnitVacant, lblPropertyVacant},
                                                       {lblUnitRate, lblPropertyRate}};
    for (int row = 0; row < rows.size(); ++row) {
        figures->addWidget(new QLabel(rows[row], group), row + 1, 0);
        figures->addWidget(values[row].first, row + 1, 1);
        figures->addWidget(values[row].second, row + 1, 2);
    }

    // The pie takes stretch factor 1, so it gets all the height the figures grid leaves.
    chtPie = new OccupancyPieWidget(group);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(figures);
    layout->addWidget(chtPie, 1);
    return group;
}

QWidget* TfrmOccupancy::buildProjectedGroup() {
    auto* group = new QGroupBox(QStringLiteral("Projected Occupancy"), this);
    group->setObjectName(QStringLiteral("grpProjected"));
    lblProjectedNote = new QLabel(group);
    lblProjectedNote->setObjectName(QStringLiteral("lblProjectedNote"));
    rdoChart = new QRadioButton(QStringLiteral("Chart"), group);
    rdoChart->setObjectName(QStringLiteral("rdoChart"));
    rdoNumbers = new QRadioButton(QStringLiteral("Numbers"), group);
    rdoNumbers->setObjectName(QStringLiteral("rdoNumbers"));
    // Chart starts checked and the chart is the stack's first page, so the first page shown
    // matches the checked button.
    rdoChart->setChecked(true);
    auto* chartOrNumbers = new QButtonGroup(group);
    chartOrNumbers->addButton(rdoChart);
    chartOrNumbers->addButton(rdoNumbers);

    chtProjected = new ProjectedOccupancyWidget(group);
    connect(chtProjected, &ProjectedOccupancyWidget::doubleClicked, this,
            &TfrmOccupancy::tlbtnContractsClick);
    grdProjected = readOnlyTable(group, QStringLiteral("grdProjected"),
                                 {QStringLiteral("Month"), QStringLiteral("Occupants")});
    grdProjected->setColumnWidth(0, 130);
    connect(grdProjected, &QAbstractItemView::doubleClicked, this, &TfrmOccupancy::tlbtnContractsClick);
    stkProjected = new QStackedWidget(group);
    stkProjected->setObjectName(QStringLiteral("stkProjected"));
    stkProjected->addWidget(chtProjected);
    stkProjected->addWidget(grdProjected);
    // Only Numbers is connected. In the exclusive group, checking Chart unchecks Numbers and emits
    // toggled(false), which brings the chart back.
    connect(rdoNumbers, &QRadioButton::toggled, this, [this](bool numbers) {
        stkProjected->setCurrentWidget(numbers ? static_cast<QWidget*>(grdProjected) : chtProjected);
    });

    auto* choice = new QHBoxLayout;
    choice->addWidget(rdoChart);
    choice->addWidget(rdoNumbers);
    choice->addStretch(1);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(lblProjectedNote);
    layout->addLayout(choice);
    layout->addWidget(stkProjected, 1);
    return group;
}

QWidget* TfrmOccupancy::buildTenantsGroup() {
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("grpTenants"));
    lblTenantsCaption = new QLabel(group);
    lblTenantsCaption->setObjectName(QStringLiteral("lblTenantsCaption"));
    QFont bold = lblTenantsCaption->font();
    bold.setBold(true);
    lblTenantsCaption->setFont(bold);
    cboPeriod = new QComboBox(group);
    cboPeriod->setObjectName(QStringLiteral("cboPeriod"));
    // Items are in periodNames order, which selectedPeriod relies on.
    cboPeriod->addItems(UnitOccupants::periodNames());
    cboMonth = new QComboBox(group);
    cboMonth->setObjectName(QStringLiteral("cboMonth"));
    // Item index is month − 1; the code that reads the month adds 1 back.
    for (int month = 1; month <= 12; ++month)
        cboMonth->addItem(Regional::monthName(month));
    cboYear = new QComboBox(group);
    cboYear->setObjectName(QStringLiteral("cboYear"));
    auto* selection = new QHBoxLayout;
    selection->addWidget(lblTenantsCaption);
    selection->addWidget(cboPeriod);
    selection->addWidget(new QLabel(QStringLiteral("of"), group));
    selection->addWidget(cboMonth);
    selection->addWidget(cboYear);
    selection->addStretch(1);

    // Header gives five columns. The first four are fixed at 130 pixels and the last, Bedroom,
    // stretches.
    grdTenants = readOnlyTable(group, QStringLiteral("grdTenants"), OccupancyExport::Header);
    for (int column = 0; column < 4; ++column)
        grdTenants->setColumnWidth(column, 130);
    connect(grdTenants, &QAbstractItemView::doubleClicked, this, &TfrmOccupancy::tlbtnContractsClick);

    lblEMailTenants = mailLink(group, QStringLiteral("lblEMailTenants"));
    lblEMailOwner = mailLink(group, QStringLiteral("lblEMailOwner"));
    connect(lblEMailTenants, &LinkLabel::clicked, this, &TfrmOccupancy::lblEMailTenantsClick);
    connect(lblEMailOwner, &LinkLabel::clicked, this, &TfrmOccupancy::lblEMailOwnerClick);
    auto* mail = new QHBoxLayout;
    mail->addWidget(new QLabel(QStringLiteral("Send an E-Mail to all these tenants"), group));
    mail->addWidget(lblEMailTenants);
    mail->addSpacing(30);
    mail->addWidget(new QLabel(QStringLiteral("Send an E-Mail to the owner"), group));
    mail->addWidget(lblEMailOwner);
    mail->addStretch(1);

    auto* layout = new QVBoxLayout(group);
    layout->addLayout(selection);
    layout->addWidget(grdTenants, 1);
    layout->addLayout(mail);
    return group;
}

// 0 stands for "no unit" here and in OccupancyFigures and is returned when the unit dataset has no
// rows.
qint64 TfrmOccupancy::selectedUnit() const {
    const Dataset* units = m_data.sqlBuildingUnit;
    return units->isEmpty() ? 0 : units->value(QStringLiteral("UnitID")).toLongLong();
}

// currentIndex is −1 when nothing is selected; qMax makes that index 0.
UnitOccupants::Period TfrmOccupancy::selectedPeriod() const {
    return UnitOccupants::Period(qMax(0, cboPeriod->currentIndex()));
}

// The figures are loaded before the tenants, and both use the same selected unit.
void TfrmOccupancy::selectionChanged() {
    ShowCurrentOccupancy();
    ShowTenants();
}

// A failed load falls back to default figures: zero counts, empty names and no projected months.
void TfrmOccupancy::ShowCurrentOccupancy() {
    if (!DbAction::run([this] {
            m_figures = OccupancyFigures::load(selectedUnit(), CurrentDate(), programSettings().RentBeginDay);
        }))
        m_figures = OccupancyFigures();
    fillCurrentFigures();
    fillProjected();
}

void TfrmOccupancy::fillCurrentFigures() {
    const OccupancyCount& unit = m_figures.unit;
    const OccupancyCount& property = m_figures.property;
    lblUnitAvailable->setText(QString::number(unit.available));
    lblUnitOccupied->setText(QString::number(unit.occupied));
    lblUnitVacant->setText(QString::number(unit.vacant()));
    lblUnitRate->setText(unit.rateText());
    lblPropertyAvailable->setText(QString::number(property.available));
    lblPropertyOccupied->setText(QString::number(property.occupied));
    lblPropertyVacant->setText(QString::number(property.vacant()));
    lblPropertyRate->setText(property.rateText());
    chtPie->setSlices(m_figures.pieOccupied(), m_figures.pieVacant());
}

// The table and the chart receive the same labels and counts in the same order. The row count is
// set before the cells are filled.
void TfrmOccupancy::fillProjected() {
    QStringList labels;
    QList<int> values;
    grdProjected->setRowCount(int(m_figures.projected.size()));
    for (int row = 0; row < m_figures.projected.size(); ++row) {
        const ProjectedMonth& month = m_figures.projected[row];
        labels << month.label();
        values << month.occupants;
        setCells(grdProjected, row,
                 {month.label(), QString(9, QLatin1Char(' ')) + QString::number(month.occupants)});
    }
    // The axis end is at least the unit's beds, so a unit that is only partly full still shows its
    // capacity.
    chtProjected->setBars(labels, values, m_figures.projectedAxisMaximum());
}

// Rebuilds the caption and the occupant list for the current property, unit, period, month and
// year.
void TfrmOccupancy::ShowTenants() {
    const QString propertyName = m_data.sqlBuildingWithUnit->isEmpty()
                                     ? QString()
                                     : m_data.sqlBuildingWithUnit->text(QStringLiteral("Name"));
    // Empty datasets give empty names rather than reading a missing row.
    const QString unitName =
        m_data.sqlBuildingUnit->isEmpty() ? QString() : m_data.sqlBuildingUnit->text(QStringLiteral("Name"));
    lblTenantsCaption->setText(UnitOccupants::groupCaption(propertyName, unitName));
    // The year comes from the combo's text. A text that is not a number converts to 0.
    const QDate day =
        UnitOccupants::dayOf(selectedPeriod(), cboMonth->currentIndex() + 1, cboYear->currentText().toInt());
    if (!DbAction::run([&] {
            // Without a unit there is no query; the list is simply emptied.
            m_occupants =
                selectedUnit() != 0 ? UnitOccupants::on(selectedUnit(), day) : QList<UnitOccupant>();
        }))
        m_occupants.clear();
    fillTenantGrid();
}

// The cells use the same order and date format as the export's data lines.
void TfrmOccupancy::fillTenantGrid() {
    grdTenants->setRowCount(int(m_occupants.size()));
    for (int row = 0; row < m_occupants.size(); ++row) {
        const UnitOccupant& occupant = m_occupants[row];
        setCells(grdTenants, row,
                 {occupant.firstName, occupant.lastName, Regional::formatShortDate(occupant.beginDate),
                  Regional::formatShortDate(occupant.endDate), occupant.bedroom});
    }
    // Mailing the tenants is offered only while the list has rows.
    lblEMailTenants->setEnabled(!m_occupants.isEmpty());
}

// The names and beds come from the last load, which followed the same unit dataset as
// selectedUnit.
void TfrmOccupancy::tlbtnContractsClick() {
    if (selectedUnit() == 0)
        return;
    ShowUnitContracts(selectedUnit(), m_figures.propertyName, m_figures.unitName, m_figures.unit.available,
                      this);
}

// Exports the caption exactly as shown and the occupants as last loaded, so the file matches the
// grid on screen.
void TfrmOccupancy::tlbtnExportClick() {
    OccupancyExport::Selection selection;
    selection.groupCaption = lblTenantsCaption->text();
    selection.period = selectedPeriod();
    selection.month = cboMonth->currentIndex() + 1;
    selection.year = cboYear->currentText().toInt();
    OutputReport(OccupancyExport::document(selection, m_occupants));
}

// All occupants' addresses are joined into one mailto link; an empty result first shows a notice.
void TfrmOccupancy::lblEMailTenantsClick() {
    const QString addresses = UnitOccupants::joinedAddresses(m_occupants);
    if (addresses.isEmpty())
        platform().showInformation(
            QStringLiteral("None of these tenants has an e-mail address entered into Marvane."));
    platform().openDocument(QUrl(QStringLiteral("mailto:") + addresses));
}

// Looks up the owner's address by the BuildingID of the current property row. The address stays
// empty when the dataset has no rows or the read fails.
void TfrmOccupancy::lblEMailOwnerClick() {
    QString address;
    DbAction::run([&] {
        const Dataset* properties = m_data.sqlBuildingWithUnit;
        if (!properties->isEmpty())
            address =
                UnitOccupants::ownerAddress(properties->value(QStringLiteral("BuildingID")).toLongLong());
    });
    if (address.isEmpty())
        platform().showInformation(
            QStringLiteral("The e-mail address for this owner has not been provided."));
    platform().openDocument(QUrl(QStringLiteral("mailto:") + address));
}

/*
 * Shows the stored vacancy report and, before it opens, decides whether the stored tables must be
 * rebuilt. The unit dataset is reopened with the selected month's :Month and :Year, and the space
 * dataset follows it as its detail. The chart's monthSelected signal drives selectMonth, and the
 * unit dataset's afterScroll signal drives showUnit, which fills the detail labels. m_months is
 * fixed once, at construction, from today's date and the rent begin day setting. m_selected
 * indexes m_months and stays -1 until a month is shown. Database work runs inside DbAction::run.
 */
#include "property/vacancy_window.h"

#include "common/widgets/db_action.h"
#include "common/widgets/text_tool_bar.h"
#include "contracts/unit_contracts_ui.h"
#include "data/connections.h"
#include "data/data_module.h"
#include "data/dataset.h"
#include "data/program_settings.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"
#include "property/generate_vacancy_report_dialog.h"
#include "property/vacancy_chart_widget.h"
#include "property/vacancy_export.h"
#include "property/vacancy_table.h"
#include "reports/report_output_ui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The messages break their lines with "\r".
const QString RegenerateQuestion =
    QStringLiteral("Information used to generate the vacancy report has changed since you last generated a "
                   "vacancy report.\rWould you like to re-generate the vacancy report to reflect the most "
                   "recent information?\r\rThis process may take a few moments.");
const QString InProgressNotice =
    QStringLiteral("Vacancy data update is in progress.  Please try again in a few moments.\r\rIf you get "
                   "this notice again after several minutes, click Abort to reset the system.");
const QString RefreshAnywayQuestion =
    QStringLiteral("Marvane is currently displaying the most recent information.\rRefresh anyway?");
const QString StaleNote = QStringLiteral("May not reflect most recent information");

// The detail labels wrap long text and can be selected with the mouse. Each is named for lookup.
QLabel* detailLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The stored months differ from this month's 24 when the report was built in
// another month: its current month is then no longer today's.
bool builtInAnotherMonth(const QList<VacancyMonth>& months) {
    // QList's != compares elements with VacancyMonth's ==, which ignores the invalid periodStart.
    // A report built in March 2004 stores April 2003 to March 2005. In April 2004 the expected
    // list starts at May 2003, so the two lists differ.
    return VacancyTable::storedMonths() != months;
}

} // namespace

TfrmVacancy::TfrmVacancy(TfrmData& data, bool staleAccepted, QWidget* parent)
    : QDialog(parent), m_data(data), m_staleAccepted(staleAccepted),
      m_months(VacancyMonths::report(CurrentDate(), programSettings().RentBeginDay)) {
    setObjectName(QStringLiteral("frmVacancy"));
    setWindowTitle(QStringLiteral("Monthly Vacancies"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    sqlVacantUnit = new Dataset(Connections::MainConnection, this);
    sqlVacantUnit->setSql(VacancyTable::monthStatement());
    // This matches the UnitID alias in monthStatement, and selectMonth and tlbtnContractsClick
    // read it.
    sqlVacantUnit->setKeyField(QStringLiteral("UnitID"));
    sqlVacantSpace = new Dataset(Connections::MainConnection, this);
    sqlVacantSpace->setSql(VacancyTable::spacesStatement());
    sqlVacantSpace->setDisplay(QStringLiteral("SSRent"), Dataset::Display::Currency);
    sqlVacantSpace->setDisplay(QStringLiteral("FWRent"), Dataset::Display::Currency);
    // The space statement's :VacantUnitID parameter has the same name as a column the unit
    // statement selects.
    sqlVacantSpace->setMaster(sqlVacantUnit);

    chtVacancy = new VacancyChartWidget(this);
    lblStale = new QLabel(StaleNote, this);
    lblStale->setObjectName(QStringLiteral("lblStale"));
    lblStale->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(buildToolBar());
    layout->addWidget(lblStale);
    // The stretch factors 5, 3 and 2 share any extra height among the chart, the month group and
    // the spaces group.
    layout->addWidget(chtVacancy, 5);
    layout->addWidget(buildMonthGroup(), 3);
    layout->addWidget(buildSpacesGroup(), 2);

    connect(chtVacancy, &VacancyChartWidget::monthSelected, this, &TfrmVacancy::selectMonth);
    connect(sqlVacantUnit, &Dataset::afterScroll, this, &TfrmVacancy::showUnit);
    resize(790, 560);
}

TfrmVacancy::~TfrmVacancy() = default;

QWidget* TfrmVacancy::buildToolBar() {
    auto* bar = new TextToolBar(this);
    tlbtnClose =
        bar->addButton(QStringLiteral("&Close"), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnRefresh = bar->addButton(QStringLiteral("&Refresh"), QStringLiteral("Refresh Vacancy Data"),
                                  QStringLiteral("tlbtnRefresh"));
    tlbtnContracts =
        bar->addButton(QStringLiteral("C&ontracts"), QStringLiteral("Show Contracts for the Selected Unit"),
                       QStringLiteral("tlbtnContracts"));
    tlbtnExport = bar->addButton(QStringLiteral("E&xport"), QStringLiteral("Export Vacancy Data"),
                                 QStringLiteral("tlbtnExport"));
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnRefresh, &QToolButton::clicked, this, &TfrmVacancy::tlbtnRefreshClick);
    connect(tlbtnContracts, &QToolButton::clicked, this, &TfrmVacancy::tlbtnContractsClick);
    connect(tlbtnExport, &QToolButton::clicked, this, &TfrmVacancy::tlbtnExportClick);
    return bar;
}

QWidget* TfrmVacancy::buildMonthGroup() {
    grpMonth = new QGroupBox(this);
    grpMonth->setObjectName(QStringLiteral("grpMonth"));
    grdUnits = new DatasetGrid(sqlVacantUnit,
                               {{QStringLiteral("PropertyName"), QStringLiteral("Property")},
                                {QStringLiteral("UnitName"), QStringLiteral("Unit")},
                                {QStringLiteral("AvailableSpaces"), QStringLiteral("# Vac.")}},
                               grpMonth);
    grdUnits->setObjectName(QStringLiteral("grdUnits"));
    grdUnits->setColumnWidths({160, 90});
    connect(grdUnits, &QAbstractItemView::doubleClicked, this, &TfrmVacancy::tlbtnContractsClick);

    lblAddress = detailLabel(grpMonth, QStringLiteral("lblAddress"));
    lblBedrooms = detailLabel(grpMonth, QStringLiteral("lblBedrooms"));
    lblBathrooms = detailLabel(grpMonth, QStringLiteral("lblBathrooms"));
    lblMaxOccupancy = detailLabel(grpMonth, QStringLiteral("lblMaxOccupancy"));
    lblAmenities = detailLabel(grpMonth, QStringLiteral("lblAmenities"));
    lblUtilities = detailLabel(grpMonth, QStringLiteral("lblUtilities"));
    auto* details = new QFormLayout;
    details->setRowWrapPolicy(QFormLayout::WrapLongRows);
    details->addRow(QStringLiteral("Address"), lblAddress);
    details->addRow(QStringLiteral("# Bedrooms"), lblBedrooms);
    details->addRow(QStringLiteral("# Bathrooms"), lblBathrooms);
    details->addRow(QStringLiteral("Max Occupancy"), lblMaxOccupancy);
    details->addRow(QStringLiteral("Amenities"), lblAmenities);
    details->addRow(QStringLiteral("Utilities Paid By Tenant"), lblUtilities);

    auto* layout = new QHBoxLayout(grpMonth);
    layout->addWidget(grdUnits, 1);
    layout->addLayout(details, 1);
    return grpMonth;
}

QWidget* TfrmVacancy::buildSpacesGroup() {
    grpSpaces = new QGroupBox(this);
    grpSpaces->setObjectName(QStringLiteral("grpSpaces"));
    grdSpaces = new DatasetGrid(sqlVacantSpace,
                                {{QStringLiteral("Name"), QStringLiteral("Bedroom")},
                                 {QStringLiteral("SSRent"), QStringLiteral("SS Rent")},
                                 {QStringLiteral("FWRent"), QStringLiteral("FW Rent")},
                                 {QStringLiteral("VacancyDate"), QStringLiteral("Vac. Date")},
                                 {QStringLiteral("VacancyUntilDate"), QStringLiteral("Vac. Until")}},
                                grpSpaces);
    grdSpaces->setObjectName(QStringLiteral("grdSpaces"));
    grdSpaces->setColumnWidths({110, 100, 100, 120});
    auto* layout = new QVBoxLayout(grpSpaces);
    layout->addWidget(grdSpaces);
    return grpSpaces;
}

void TfrmVacancy::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The note is shown only when the user chose to see out-of-date data.
    lblStale->setVisible(m_staleAccepted);
    DbAction::run([this] { SetupScreenValues(); });
}

void TfrmVacancy::SetupScreenValues() {
    // Showing the window again does not query again. rebuild clears the bars so that this runs in
    // full.
    if (chtVacancy->hasBars())
        return;
    QStringList labels;
    for (const VacancyMonth& month : m_months)
        labels << month.chartLabel();
    // The totals come in m_months order, so bar i is month i, and bar 11 is today's month.
    chtVacancy->setBars(labels, VacancyTable::monthTotals(m_months), VacancyMonths::CurrentIndex);
    selectMonth(VacancyMonths::CurrentIndex);
}

void TfrmVacancy::selectMonth(int index) {
    if (index < 0 || index >= m_months.size())
        return;
    m_selected = index;
    chtVacancy->setSelected(index);
    const VacancyMonth& month = m_months[index];
    grpMonth->setTitle(VacancyExport::groupCaption(month));
    // The month group and both grids take the colour of the chart period that the bar falls in.
    colourPeriod(VacancyChartWidget::colourOf(chtVacancy->periodOf(index)));
    // The unit shown before the switch is remembered so that the same unit is looked for again in
    // the new month.
    const QVariant unit =
        sqlVacantUnit->isEmpty() ? QVariant() : sqlVacantUnit->value(QStringLiteral("UnitID"));
    DbAction::run([&] {
        sqlVacantUnit->setParam(QStringLiteral("Month"), month.month);
        sqlVacantUnit->setParam(QStringLiteral("Year"), month.year);
        sqlVacantUnit->open();
        if (unit.isValid())
            sqlVacantUnit->locate(QStringLiteral("UnitID"), unit);
    });
}

void TfrmVacancy::colourPeriod(const QColor& colour) {
    // The casts give the initializer list a single element type, because the three pointers have
    // different types.
    for (QWidget* widget : {static_cast<QWidget*>(grpMonth), static_cast<QWidget*>(grdUnits),
                            static_cast<QWidget*>(grdSpaces)}) {
        QPalette colours = widget->palette();
        // WindowText colours the group title and Text colours the grid cells.
        colours.setColor(QPalette::WindowText, colour);
        colours.setColor(QPalette::Text, colour);
        widget->setPalette(colours);
    }
}

void TfrmVacancy::showUnit() {
    const bool any = !sqlVacantUnit->isEmpty();
    // With no unit rows every label is emptied, and the Contracts button is disabled.
    auto text = [&](const char* field) {
        return any ? sqlVacantUnit->value(QLatin1String(field)).toString() : QString();
    };
    lblAddress->setText(text("Address"));
    lblBedrooms->setText(text("BedroomCount"));
    lblBathrooms->setText(text("BathroomCount"));
    lblMaxOccupancy->setText(text("MaximumOccupancy"));
    lblAmenities->setText(text("AmenitiesList"));
    lblUtilities->setText(text("UtilitiesList"));
    grpSpaces->setTitle(QStringLiteral("Vacant Spaces in ") + text("PropertyName") + QStringLiteral(": ") +
                        text("UnitName"));
    tlbtnContracts->setEnabled(any);
}

bool TfrmVacancy::rebuild() {
    TfrmGenerateVacancyReport progress(m_data, this);
    const bool built = progress.run();
    if (built) {
        // The stale note is cleared only when the build succeeded.
        m_staleAccepted = false;
        lblStale->hide();
    }
    // The bars are reloaded whether or not the build succeeded.
    chtVacancy->clearBars();
    DbAction::run([this] { SetupScreenValues(); });
    return built;
}

void TfrmVacancy::tlbtnRefreshClick() {
    // If DbAction::run returns without the lambda assigning needed, it stays true, and the rebuild
    // goes ahead without the question.
    bool needed = true;
    DbAction::run([&] { needed = m_data.GetVacancyUpdateNeeded(); });
    // The confirmation is asked only when no update is marked as needed.
    if (needed || platform().confirm(RefreshAnywayQuestion))
        rebuild();
}

void TfrmVacancy::tlbtnContractsClick() {
    if (sqlVacantUnit->isEmpty())
        return;
    ShowUnitContracts(sqlVacantUnit->value(QStringLiteral("UnitID")).toLongLong(),
                      sqlVacantUnit->text(QStringLiteral("PropertyName")),
                      sqlVacantUnit->text(QStringLiteral("UnitName")),
                      sqlVacantUnit->integer(QStringLiteral("MaximumOccupancy")), this);
}

void TfrmVacancy::tlbtnExportClick() {
    // Nothing is exported before a month has been selected.
    if (m_selected >= 0)
        OutputReport(VacancyExport::document(m_months[m_selected]));
}

void TfrmVacancy::OpenReport(TfrmData& data, QWidget* parent) {
    // An empty table is built without asking. Changed data, or data built in another month, brings
    // the question. No shows the window with the stale note. Yes while a build is marked in
    // progress shows the notice and no window, and Abort clears the in-progress flag so that a
    // later attempt can build. Yes otherwise builds first.
    bool stale = false;
    bool show = true;
    const bool ran = DbAction::run([&] {
        const QList<VacancyMonth> months =
            VacancyMonths::report(CurrentDate(), programSettings().RentBeginDay);
        if (VacancyTable::isEmpty()) {
            // The build's result is not checked, so the window opens after a failed build as well.
            TfrmGenerateVacancyReport(data, parent).run();
        } else if (data.GetVacancyUpdateNeeded() || builtInAnotherMonth(months)) {
            if (platform().ask(Platform::Icon::Information, RegenerateQuestion,
                               Platform::Yes | Platform::No) != Platform::Yes) {
                stale = true;
            } else if (data.GetVacancyUpdateInProgress()) {
                show = false;
                if (platform().ask(Platform::Icon::Information, InProgressNotice,
                                   Platform::Ok | Platform::Abort) == Platform::Abort)
                    data.SetVacancyUpdateInProgress(false);
            } else {
                TfrmGenerateVacancyReport(data, parent).run();
            }
        }
    });
    // No window opens when DbAction::run returns false or when the in-progress notice was shown.
    if (!ran || !show)
        return;
    // The window is a local, so it exists only until OpenReport returns.
    TfrmVacancy window(data, stale, parent);
    platform().showModal(&window);
}

/*
 * Shows the tenants that have rent payments or account entries but no contract, and prints that
 * list. The constructor copies the tenant entries once and fills a two-column, read-only grid from
 * NoContractList::gridRows. Print writes the same rows as a delimited file and opens it in the
 * report program, so the grid and the file always hold the same rows. Printing follows a fixed
 * order: check that a program is chosen, make sure the report directory exists, write the file,
 * then launch the program on it.
 */
#include "contracts/no_contract_dialog.h"

#include "common/delimited_writer.h"
#include "data/program_settings.h"
#include "platform/platform.h"
#include "reports/report_output.h"
#include "reports/report_output_ui.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Pixel widths of the grid's two columns. The "Tenant Name" heading label above the grid is fixed
// to NameWidth as well, so "Found In" starts over the second column.
constexpr int NameWidth = 198;
constexpr int FoundInWidth = 131;

// Word wrap lets the long explanation fold to the dialog's width instead of forcing the dialog
// wider.
QLabel* wrapped(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TfrmNoContract::TfrmNoContract(const QList<NoContractTenant>& tenants, QWidget* parent)
    : QDialog(parent), m_tenants(tenants) {
    setObjectName(QStringLiteral("frmNoContract"));
    setWindowTitle(QStringLiteral("Tenants with no contracts"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    grdTenants = new QTableWidget(this);
    grdTenants->setObjectName(QStringLiteral("grdTenants"));
    // Both headers are hidden; the column titles are separate labels in the layout above the grid.
    grdTenants->horizontalHeader()->hide();
    grdTenants->verticalHeader()->hide();
    grdTenants->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTenants->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTenants->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTenants->setColumnCount(2);
    grdTenants->setColumnWidth(0, NameWidth);
    grdTenants->setColumnWidth(1, FoundInWidth);
    // These rows come from the same function the export uses. Each row holds exactly two strings,
    // name then where found, which the inner loop's fixed column count of 2 relies on.
    const QList<QStringList> rows = NoContractList::gridRows(m_tenants);
    grdTenants->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row)
        for (int column = 0; column < 2; ++column)
            grdTenants->setItem(row, column, new QTableWidgetItem(rows[row][column]));
    // The grid's width is fixed to the two columns, its frame on both sides and 20 more pixels.
    // With a one-pixel frame that is 198 + 131 + 2 + 20 = 351.
    grdTenants->setFixedWidth(NameWidth + FoundInWidth + 2 * grdTenants->frameWidth() + 20);

    btnClose = new QPushButton(QStringLiteral("&Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnPrint = new QPushButton(QStringLiteral("&Print"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    // Close only accepts; the dialog returns no other result.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnPrint, &QPushButton::clicked, this, &TfrmNoContract::btnPrintClick);

    auto* headings = new QHBoxLayout;
    auto* name = new QLabel(QStringLiteral("Tenant Name"), this);
    name->setFixedWidth(NameWidth);
    headings->addWidget(name);
    headings->addWidget(new QLabel(QStringLiteral("Found In"), this));
    headings->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wrapped(
        this,
        QStringLiteral("You have rent payments or account entries recorded for some tenants who have no "
                       "contract.")));
    layout->addWidget(wrapped(
        this, QStringLiteral("Because financial records on tenants who have no contracts cannot be used in "
                             "Marvane's reports, you should either delete these tenants or remove all "
                             "financial records (rent and account entries) associated with these tenants.")));
    layout->addLayout(headings);
    // Stretch factor 1 gives the grid any spare height, and AlignLeft keeps its fixed-width box
    // against the left edge, under the headings.
    layout->addWidget(grdTenants, 1, Qt::AlignLeft);
    layout->addLayout(buttons);
    resize(420, 400);
    setMaximumSize(800, 600);
}

// Writes the tenant list as a delimited report and opens it in the program chosen for that kind of
// report.
void TfrmNoContract::btnPrintClick() {
    const ReportDocument::Kind kind = ReportDocument::Kind::DelimitedReport;
    const QString program = ReportOutput::programFor(kind);
    // When no program is chosen, nothing is written and the user is offered the program settings
    // together with the reason.
    if (!ReportOutput::isProgramChosen(program)) {
        platform().offerProgramSettings(ReportOutput::notChosenMessage(kind));
        return;
    }
    // The directory is prepared before the path is built and written, so writeGrid has a place to
    // create the file.
    ReportOutput::ensureReportDirectory();
    ReportDocument report;
    report.name = NoContractList::reportName();
    report.kind = kind;
    // The path is derived from the report's name and kind, so each print targets the same file.
    const QString path = ReportOutput::filePath(report);
    // An existing file is replaced without asking; a failed write is not reported.
    if (!DelimitedWriter::writeGrid(path, NoContractList::gridRows(m_tenants), programSettings().Delimiter))
        return;
    // The path is wrapped in double quotes so that a name with spaces, as this one has, reaches
    // the program as one argument. If the launch fails, the settings are offered with a
    // not-responding message.
    if (!platform().launch(program, QLatin1Char('"') + path + QLatin1Char('"')))
        platform().offerProgramSettings(ReportOutput::notRespondingMessage(kind));
}

/*
 * Builds a dialog from a PotentialIncomeDetail that is already computed and from figure texts that
 * are already formatted. It holds a toolbar, a read-only grid with one line per detail row, and a
 * summary grid below it. grdPotential is created before buildToolBar runs, because the lambda of
 * the Summary toggle uses it. Clicking the Rentals link closes the dialog and then calls the
 * showRentals callback, if one was given.
 */
#include "reports/potential_income_dialog.h"

#include "common/widgets/link_label.h"
#include "common/widgets/money_display.h"
#include "common/widgets/text_tool_bar.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Right-aligns the label so the figures line up in their columns, and bolds it when asked; it is
// used for headings as well as for values.
QLabel* figure(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

TfrmPotentialIncome::TfrmPotentialIncome(const PotentialIncomeDetail& detail, const Figures& figures,
                                         std::function<void()> showRentals, QWidget* parent)
    : QDialog(parent), m_showRentals(std::move(showRentals)) {
    setObjectName(QStringLiteral("frmPotentialIncome"));
    setWindowTitle(QStringLiteral("Potential Income Detail"));
    // Removes the title bar's context help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Created first, because the Summary toggle connected in buildToolBar hides and shows it.
    grdPotential = new QTableWidget(this);
    grdPotential->setObjectName(QStringLiteral("grdPotential"));
    fillGrid(detail);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->addWidget(buildToolBar());
    layout->addWidget(grdPotential, 1);
    layout->addWidget(buildSummary(detail, figures));
    resize(720, 520);
}

QWidget* TfrmPotentialIncome::buildToolBar() {
    auto* bar = new TextToolBar(this);
    // The spaces pad the caption, and the ampersand makes C the button's mnemonic.
    tlbtnClose =
        bar->addButton(QStringLiteral("  &Close  "), QStringLiteral("Close"), QStringLiteral("tlbtnClose"));
    tlbtnSummary = bar->addButton(QStringLiteral("Summary"), QStringLiteral("Show the summary only"),
                                  QStringLiteral("tlbtnSummary"));
    // Checkable, so toggled reports whether the button is down; the grid stays hidden for as long
    // as it is down.
    tlbtnSummary->setCheckable(true);
    lblRentals = new LinkLabel(QStringLiteral("Rentals"), bar);
    lblRentals->setObjectName(QStringLiteral("lblRentals"));
    lblRentals->setLinkStyle(true);
    // The 12-pixel left margin sets the link apart from the buttons before it on the bar.
    lblRentals->setContentsMargins(12, 0, 0, 0);
    bar->addWidget(lblRentals);
    connect(tlbtnClose, &QToolButton::clicked, this, &QDialog::accept);
    connect(tlbtnSummary, &QToolButton::toggled, this,
            [this](bool down) { grdPotential->setVisible(!down); });
    connect(lblRentals, &LinkLabel::clicked, this, &TfrmPotentialIncome::lblRentalsClick);
    return bar;
}

void TfrmPotentialIncome::fillGrid(const PotentialIncomeDetail& detail) {
    const QStringList columns = {QStringLiteral("Unit"),  QStringLiteral("Bedroom"),
                                 QStringLiteral("Rooms"), QStringLiteral("Spaces"),
                                 QStringLiteral("Rent"),  QStringLiteral("Potential Income")};
    // The column count comes from the captions list, so adding a caption adds a column.
    grdPotential->setColumnCount(int(columns.size()));
    grdPotential->setHorizontalHeaderLabels(columns);
    grdPotential->setRowCount(int(detail.rows().size()));
    grdPotential->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPotential->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdPotential->verticalHeader()->hide();
    // Rows are one font line high plus 6 pixels.
    grdPotential->verticalHeader()->setDefaultSectionSize(grdPotential->fontMetrics().height() + 6);
    for (int row = 0; row < detail.rows().size(); ++row) {
        const PotentialIncomeDetail::Row& room = detail.rows()[row];
        const QStringList cells = {room.unit,
                                   room.bedroom,
                                   QString::number(room.rooms),
                                   QString::number(room.spaces),
                                   MoneyDisplay::text(room.rent),
                                   MoneyDisplay::text(room.potential)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            // Columns 2 and above (Rooms, Spaces, Rent, Potential Income) are right-aligned; Unit
            // and Bedroom stay left-aligned.
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdPotential->setItem(row, column, item);
        }
    }
    grdPotential->horizontalHeader()->setStretchLastSection(true);
    // The Unit column starts 150 pixels wide, and the last column stretches to fill the rest.
    grdPotential->setColumnWidth(0, 150);
}

QWidget* TfrmPotentialIncome::buildSummary(const PotentialIncomeDetail& detail, const Figures& figures) {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 4, 0, 0);
    grid->setVerticalSpacing(2);
    // The empty first heading is never placed, because the loop starts at column 1; column 0 holds
    // only the row captions.
    const QStringList headings = {QString(), QStringLiteral("Rooms"), QStringLiteral("Spaces"),
                                  QStringLiteral("Spring/Summer"), QStringLiteral("Fall/Winter")};
    for (int column = 1; column < headings.size(); ++column)
        grid->addWidget(figure(headings[column], panel, true), 0, column);
    const bool fallWinter = detail.isFallWinter();
    // Heading row 0 is followed by rows 1 to 3, one for each kind, so the total row is Kinds + 1 =
    // 4.
    for (int kind = 1; kind <= PotentialIncomeDetail::Kinds; ++kind) {
        grid->addWidget(new QLabel(PotentialIncomeDetail::bedroomName(kind), panel), kind, 0);
        grid->addWidget(figure(QString::number(detail.rooms(kind)), panel), kind, 1);
        grid->addWidget(figure(QString::number(detail.spaces(kind)), panel), kind, 2);
        grid->addWidget(figure(MoneyDisplay::text(detail.springSummer(kind)), panel), kind, 3);
        grid->addWidget(figure(MoneyDisplay::text(detail.fallWinter(kind)), panel), kind, 4);
    }
    const int total = PotentialIncomeDetail::Kinds + 1;
    grid->addWidget(new QLabel(QStringLiteral("Total"), panel), total, 0);
    grid->addWidget(figure(QString::number(detail.totalRooms()), panel), total, 1);
    grid->addWidget(figure(QString::number(detail.totalSpaces()), panel), total, 2);
    // The total of the month's season stands out.
    grid->addWidget(figure(MoneyDisplay::text(detail.springSummerTotal()), panel, !fallWinter), total, 3);
    grid->addWidget(figure(MoneyDisplay::text(detail.fallWinterTotal()), panel, fallWinter), total, 4);

    // The three figures are shown as the given texts; nothing is computed from them here.
    lblPotentialIncome = figure(figures.potentialIncome, panel);
    lblPotentialIncome->setObjectName(QStringLiteral("lblPotentialIncome"));
    lblExpectedRent = figure(figures.expectedRent, panel);
    lblExpectedRent->setObjectName(QStringLiteral("lblExpectedRent"));
    lblOpportunityCost = figure(figures.opportunityCost, panel);
    lblOpportunityCost->setObjectName(QStringLiteral("lblOpportunityCost"));
    const std::pair<QString, QLabel*> lines[] = {
        {QStringLiteral("Potential Rental Income"), lblPotentialIncome},
        {QStringLiteral("Total Expected Rent"), lblExpectedRent},
        {QStringLiteral("Opportunity Cost"), lblOpportunityCost}};
    // The figure lines start below the total row, in grid rows 5, 6 and 7. Each caption spans
    // columns 0 to 2, and its value sits in column 4, under Fall/Winter.
    int row = total + 1;
    for (const auto& [caption, value] : lines) {
        grid->addWidget(new QLabel(caption, panel), row, 0, 1, 3);
        grid->addWidget(value, row++, 4);
    }
    return panel;
}

void TfrmPotentialIncome::lblRentalsClick() {
    // The dialog closes first, then the rentals window is opened; without a callback the link only
    // closes the dialog.
    accept();
    if (m_showRentals)
        m_showRentals();
}

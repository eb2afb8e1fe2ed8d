/*
 * The loan window reads the loan fields from the building cursor and recomputes a TLoan each time
 * an entry finishes editing. It shows the payment, the current balance, the life interest, the
 * payoff month and the amortisation grid. OK sets the entries back into the cursor's fields
 * without posting; Cancel leaves them unchanged. Export writes the grid's text as a delimited file
 * in the report folder and opens it in the chosen spreadsheet program.
 */
#include "property/property_loan_window.h"

#include "common/delimited_writer.h"
#include "common/serial_date.h"
#include "common/widgets/date_field.h"
#include "common/widgets/money_display.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "platform/platform.h"
#include "property/loan.h"
#include "property/loan_export.h"

#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
// Minimum pixel widths of the six grid columns, in header order.
const int ColumnWidths[] = {50, 85, 65, 65, 65, 85};
// A stored origination date at or below this serial means none was entered.
const int NoDateSerial = 1000;
} // namespace

TfrmPropertyLoan::TfrmPropertyLoan(TableCursor& building, QWidget* parent)
    : QDialog(parent), m_building(building) {
    setObjectName(QStringLiteral("frmPropertyLoan"));
    setWindowTitle(QStringLiteral("Loan"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The widgets must exist before LoadValues fills them and Calculate fills the grid.
    buildLayout();
    LoadValues();
    Calculate();
}

TfrmPropertyLoan::~TfrmPropertyLoan() = default;

void TfrmPropertyLoan::buildLayout() {
    auto* btnOK = new QPushButton(QStringLiteral("&OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    auto* btnCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto* btnExport = new QPushButton(QStringLiteral("Export"), this);
    btnExport->setObjectName(QStringLiteral("btnExport"));
    connect(btnOK, &QPushButton::clicked, this, &TfrmPropertyLoan::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnExport, &QPushButton::clicked, this, &TfrmPropertyLoan::btnExportClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnExport);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildEntries());
    layout->addWidget(buildGrid(), 1);
    layout->addLayout(buttons);
    resize(600, 560);
}

QLabel* TfrmPropertyLoan::addResult(const QString& objectName) {
    auto* label = new QLabel(this);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(90);
    return label;
}

TVornMask* TfrmPropertyLoan::addEntry(const QString& objectName, TVornMask::TMaskType type, int decimals) {
    auto* entry = new TVornMask(this);
    entry->setObjectName(objectName);
    entry->setMaskType(type);
    entry->setDecimalPlaces(decimals);
    entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return entry;
}

QWidget* TfrmPropertyLoan::buildEntries() {
    auto* group = new QGroupBox(QStringLiteral("Loan Information"), this);
    // The entries are created on the dialog and moved into the group when the form layout is set
    // on it.
    m_balance = addEntry(QStringLiteral("ntmskOriginalBalance"), TVornMask::mtCurrency, 2);
    m_originationDate = new DateField(group);
    m_originationDate->setObjectName(QStringLiteral("dtpOriginationDate"));
    m_rate = addEntry(QStringLiteral("ntmskInterestRate"), TVornMask::mtPercent, 2);
    // The rate is entered in percent, from 0 to 100.
    m_rate->setMaximumValue(100);
    m_term = addEntry(QStringLiteral("ntmskTerm"), TVornMask::mtNumber, 0);
    // The schedule covers at most 99 years; longer terms are not accepted.
    m_term->setMaximumValue(99);
    m_lender = new QLineEdit(group);
    m_lender->setObjectName(QStringLiteral("txtLender"));
    m_loanNumber = new QLineEdit(group);
    m_loanNumber->setObjectName(QStringLiteral("txtLoanNumber"));
    // The casts give the list one element type so it forms a single initializer list.
    for (QWidget* entry : {static_cast<QWidget*>(m_balance), static_cast<QWidget*>(m_originationDate),
                           static_cast<QWidget*>(m_rate), static_cast<QWidget*>(m_term)})
        entry->setMaximumWidth(110);

    m_monthlyPayment = addResult(QStringLiteral("lblMonthlyPayment"));
    m_currentBalance = addResult(QStringLiteral("lblCurrentBalance"));
    m_lifeInterest = addResult(QStringLiteral("lblLifeInterest"));
    m_payoffDate = addResult(QStringLiteral("lblPayoffDate"));

    auto* entries = new QFormLayout;
    entries->addRow(QStringLiteral("Original Balance"), m_balance);
    entries->addRow(QStringLiteral("Origination Date"), m_originationDate);
    entries->addRow(QStringLiteral("Interest Rate"), m_rate);
    entries->addRow(QStringLiteral("Term (years)"), m_term);
    entries->addRow(QStringLiteral("Lender"), m_lender);
    entries->addRow(QStringLiteral("Loan Number"), m_loanNumber);
    auto* results = new QFormLayout;
    results->addRow(QStringLiteral("Monthly Payment"), m_monthlyPayment);
    results->addRow(QStringLiteral("Current Balance"), m_currentBalance);
    results->addRow(QStringLiteral("Life Interest"), m_lifeInterest);
    results->addRow(QStringLiteral("Payoff Date"), m_payoffDate);
    auto* layout = new QHBoxLayout(group);
    layout->addLayout(entries, 3);
    layout->addSpacing(16);
    layout->addLayout(results, 2);

    for (QLineEdit* entry : {static_cast<QLineEdit*>(m_balance), static_cast<QLineEdit*>(m_rate),
                             static_cast<QLineEdit*>(m_term)})
        connect(entry, &QLineEdit::editingFinished, this, &TfrmPropertyLoan::Calculate);
    connect(m_originationDate, &QDateEdit::editingFinished, this, &TfrmPropertyLoan::Calculate);
    return group;
}

QWidget* TfrmPropertyLoan::buildGrid() {
    auto* group = new QGroupBox(QStringLiteral("Amortization Table"), this);
    m_grid = new QTableWidget(0, 6, group);
    m_grid->setObjectName(QStringLiteral("grdAmortization"));
    // The grid shares its header labels with the export.
    m_grid->setHorizontalHeaderLabels(LoanExport::header());
    m_grid->verticalHeader()->hide();
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->verticalHeader()->setMinimumSectionSize(18);
    m_grid->horizontalHeader()->setSectionsMovable(true);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The grid is read-only; its text comes only from DisplayResults.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setAlternatingRowColors(true);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(m_grid);
    return group;
}

void TfrmPropertyLoan::LoadValues() {
    m_lender->setText(m_building.fieldValue(QStringLiteral("LoanInstitution")).toString());
    m_loanNumber->setText(m_building.fieldValue(QStringLiteral("LoanNumber")).toString());
    m_balance->setMoneyValue(Money::fromDb(m_building.fieldValue(QStringLiteral("LoanBalance"))));
    // Dates are stored as serial numbers, and SerialDate converts them to and from QDate.
    const double serial = m_building.fieldValue(QStringLiteral("LoanOriginationDate")).toDouble();
    // Without a stored date, the date, rate and term all take the defaults and the stored rate and
    // term are ignored. Lender, number and balance are already loaded at this point.
    if (serial <= NoDateSerial) {
        DefaultValues();
        return;
    }
    m_originationDate->setDate(SerialDate::toDate(serial));
    m_rate->setNumericValue(m_building.fieldValue(QStringLiteral("LoanInterestRate")).toDouble());
    m_term->setNumericValue(m_building.fieldValue(QStringLiteral("LoanTerm")).toInt());
}

void TfrmPropertyLoan::DefaultValues() {
    m_originationDate->setDate(CurrentDate());
    // The defaults are 7 percent over 30 years.
    m_rate->setNumericValue(7);
    m_term->setNumericValue(30);
}

void TfrmPropertyLoan::Calculate() {
    const QDate origination = m_originationDate->date();
    // Years become months: 30 gives 360. A term of 0 gives 0 periods, which TLoan turns into 12.
    const int periods = static_cast<int>(std::lround(m_term->numericValue() * 12.0));
    // The percentage becomes a fraction: 7 becomes 0.07.
    TLoan loan(m_balance->moneyValue(), m_rate->numericValue() / 100.0, periods, origination.year(),
               origination.month());
    loan.calculate();
    DisplayResults(loan);
}

void TfrmPropertyLoan::DisplayResults(const TLoan& loan) {
    m_monthlyPayment->setText(MoneyDisplay::text(loan.payment()));
    m_lifeInterest->setText(MoneyDisplay::text(loan.lifeInterest()));
    // For a loan started 1/2004 and a current month of 2/2006, 25 months have passed, so the shown
    // balance is the begin balance of period 26.
    m_currentBalance->setText(MoneyDisplay::text(loan.balanceAfter(loan.elapsedMonths(CurrentDate()))));
    m_payoffDate->setText(loan.payoffText());
    const QList<QStringList> rows = LoanExport::tableRows(loan);
    // Row 0 of rows is the header, which the grid shows in its own header. The grid gets one fewer
    // row, and rows[r] fills grid row r−1.
    m_grid->setRowCount(int(rows.size()) - 1);
    for (int row = 1; row < rows.size(); ++row)
        for (int column = 0; column < rows[row].size(); ++column) {
            auto* cell = new QTableWidgetItem(rows[row][column]);
            // The period column is left-aligned and the amounts are right-aligned.
            cell->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter
                                               : Qt::AlignRight | Qt::AlignVCenter);
            m_grid->setItem(row - 1, column, cell);
        }
    fitColumns();
}

// The standard widths, widened where the screen font needs more room.
void TfrmPropertyLoan::fitColumns() {
    // Columns are first sized to their text, then never set narrower than their standard width.
    m_grid->resizeColumnsToContents();
    for (int column = 0; column < m_grid->columnCount(); ++column)
        m_grid->setColumnWidth(column, std::max(ColumnWidths[column], m_grid->columnWidth(column)));
}

void TfrmPropertyLoan::SaveValues() {
    m_building.setField(QStringLiteral("LoanInstitution"), m_lender->text());
    m_building.setField(QStringLiteral("LoanNumber"), m_loanNumber->text());
    m_building.setField(QStringLiteral("LoanBalance"), m_balance->moneyValue().toDb());
    // Saving the date makes the next LoadValues read the stored rate and term instead of the
    // defaults.
    m_building.setField(QStringLiteral("LoanOriginationDate"), SerialDate::toDb(m_originationDate->date()));
    m_building.setField(QStringLiteral("LoanInterestRate"), m_rate->numericValue());
    // The term is stored as whole years, rounded.
    m_building.setField(QStringLiteral("LoanTerm"), static_cast<int>(std::lround(m_term->numericValue())));
}

void TfrmPropertyLoan::btnOKClick() {
    // Only the cursor's fields are set; posting is left to the property dialog.
    SaveValues();
    accept();
}

bool TfrmPropertyLoan::spreadsheetIsSet() const {
    const QString program = programSettings().Spreadsheet;
    // Both an empty setting and the bare "C:\" count as no spreadsheet program chosen.
    return !program.isEmpty() && program != QLatin1String("C:\\");
}

void TfrmPropertyLoan::btnExportClick() {
    if (!spreadsheetIsSet()) {
        // The export stops here whether or not the user goes on to the settings.
        platform().offerProgramSettings(
            QStringLiteral("You must select a spreadsheet program before printing.  Would you like to "
                           "select one now?"));
        return;
    }
    const ProgramSettings& settings = programSettings();
    // mkpath creates the folder and any missing parents. Its result is not checked; a write that
    // fails afterwards stops the export.
    QDir().mkpath(settings.ReportDirectory);
    const QString path = LoanExport::filePath(settings.ReportDirectory,
                                              m_building.fieldValue(QStringLiteral("Name")).toString(),
                                              settings.TabDelimitedFileExtension);
    // The file is built from the grid's text, so it matches what is on screen, under the same
    // header.
    QList<QStringList> rows{LoanExport::header()};
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < m_grid->columnCount(); ++column)
            cells << m_grid->item(row, column)->text();
        rows.append(cells);
    }
    // When writing fails, the spreadsheet program is not started.
    if (!DelimitedWriter::writeGrid(path, rows, settings.Delimiter))
        return;
    // The path is quoted so a folder or property name with spaces reaches the program as one
    // argument.
    if (!platform().launch(settings.Spreadsheet, QLatin1Char('"') + path + QLatin1Char('"')))
        platform().offerProgramSettings(
            QStringLiteral("Your spreadsheet program will not respond.  Would you like to review your "
                           "file settings now?"));
}

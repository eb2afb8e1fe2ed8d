/*
 * Builds the contract assignment window and drives its two steps. btnRefreshClick loads every row
 * of the checked table into the upper grid, and moving the current row there refills the tenant
 * label and that tenant's contract grid below it. btnGoClick runs ContractAssignment over the
 * table, keeps its result and opens the no-contract list when tenants without contracts were
 * found. AssignContractIDs shows the window without waiting and calls both steps itself.
 * runFromUtilities loads the rows, then shows the window modally and lets showEvent queue the go
 * step, which closes the window when it succeeds.
 */
#include "contracts/assign_contract_id_window.h"

#include "contracts/no_contract_dialog.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "people/tenant_name.h"
#include "platform/platform.h"

#include <QAction>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Both grids are only for looking: cells cannot be edited and a click selects one whole row, so
// the current row is what the tenant part follows.
QTableView* readOnlyGrid(QWidget* parent, const QString& objectName, QSqlQueryModel* model) {
    auto* grid = new QTableView(parent);
    grid->setObjectName(objectName);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    return grid;
}

} // namespace

TfrmAssignContractID::TfrmAssignContractID(ContractAssignment::Table table, QWidget* parent)
    : QDialog(parent), m_table(table) {
    setObjectName(QStringLiteral("frmAssignContractID"));
    setWindowTitle(QStringLiteral("Rent Receipt Contract Assignment"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Both models are children of the dialog and live as long as it does; their queries are set
    // later by the refresh step and by showTenantOfCurrentRow.
    m_rows = new QSqlQueryModel(this);
    m_tenantContracts = new QSqlQueryModel(this);
    grdRows = readOnlyGrid(this, QStringLiteral("grdRows"), m_rows);
    lblTenant = new QLabel(QStringLiteral("Tenant:"), this);
    lblTenant->setObjectName(QStringLiteral("lblTenant"));
    grdTenantContracts = readOnlyGrid(this, QStringLiteral("grdTenantContracts"), m_tenantContracts);
    // Capped so that the row grid, added with stretch factor 1, takes most of the height.
    grdTenantContracts->setMaximumHeight(120);
    lblBusy = new QLabel(QStringLiteral("Assigning Contract IDs . . ."), this);
    lblBusy->setObjectName(QStringLiteral("lblBusy"));
    // Shown by btnGoClick only for the duration of a run.
    lblBusy->hide();
    tlbTools = new QToolBar(this);
    tlbTools->setObjectName(QStringLiteral("tlbTools"));
    QAction* close = tlbTools->addAction(QStringLiteral("  &Close  "));
    close->setObjectName(QStringLiteral("tlbtnClose"));
    connect(close, &QAction::triggered, this, &QDialog::accept);
    // Only setRunByItself(true) shows it, so the window of AssignContractIDs has no Close button.
    tlbTools->hide();
    // Connected once here. The grid keeps the same selection model when the refresh step resets
    // the model's query, so every later change of current row refills the tenant part.
    connect(grdRows->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TfrmAssignContractID::showTenantOfCurrentRow);

    auto* layout = new QVBoxLayout(this);
    // As the menu bar, the tool bar sits above every other widget and takes no share of the
    // stretch.
    layout->setMenuBar(tlbTools);
    layout->addWidget(hiddenChoices());
    layout->addWidget(grdRows, 1);
    layout->addWidget(lblTenant);
    layout->addWidget(grdTenantContracts);
    layout->addWidget(lblBusy);
    setMinimumSize(600, 420);
    resize(640, 480);
    setMaximumSize(800, 600);
}

// The choice of table and date field, with Go and Refresh: kept for the
// steps they name, hidden in both uses of the window.
QWidget* TfrmAssignContractID::hiddenChoices() {
    auto* choices = new QWidget(this);
    txtTableName = new QLineEdit(ContractAssignment::tableName(m_table), choices);
    txtTableName->setObjectName(QStringLiteral("txtTableName"));
    txtDateField = new QLineEdit(ContractAssignment::dateFieldName(m_table), choices);
    txtDateField->setObjectName(QStringLiteral("txtDateField"));
    btnGo = new QPushButton(QStringLiteral("&Go"), choices);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnRefresh = new QPushButton(QStringLiteral("&Refresh"), choices);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    connect(btnGo, &QPushButton::clicked, this, &TfrmAssignContractID::btnGoClick);
    connect(btnRefresh, &QPushButton::clicked, this, &TfrmAssignContractID::btnRefreshClick);
    auto* form = new QFormLayout(choices);
    form->addRow(QStringLiteral("Table Name"), txtTableName);
    form->addRow(
        QString(),
        new QLabel(QStringLiteral("(Name of table with the ContractID field to be checked)"), choices));
    form->addRow(QStringLiteral("Date Field"), txtDateField);
    form->addRow(QString(),
                 new QLabel(QStringLiteral("(Name of field that contains the date to use when finding "
                                           "best contract.  Leave blank to use MonthID and Year.)"),
                            choices));
    form->addRow(btnGo, btnRefresh);
    // The fields show the table and date field of m_table, but nothing in this file reads them
    // back; both steps use m_table itself.
    choices->hide();
    return choices;
}

void TfrmAssignContractID::setRunByItself(bool runByItself) {
    m_runByItself = runByItself;
    // Only the tool bar follows the flag here. showEvent and btnGoClick read m_runByItself later,
    // so it must be set before the window is shown.
    tlbTools->setVisible(runByItself);
}

void TfrmAssignContractID::btnRefreshClick() {
    // setQuery resets the model, which drops the previous rows and the current index before the
    // new rows arrive.
    m_rows->setQuery(Sql::lines({QStringLiteral("SELECT *"),
                                 QStringLiteral("FROM ") + ContractAssignment::tableName(m_table),
                                 QStringLiteral("ORDER BY TenantID;")}),
                     Connections::main());
    // Every field of the table is a column, each as wide as its heading and
    // first rows need; the grid scrolls sideways through them.
    grdRows->resizeColumnsToContents();
    // Selecting row 0 makes it current, which fires currentRowChanged and fills the tenant label
    // and grid. On an empty table nothing is selected and the tenant part keeps what it showed
    // before.
    if (m_rows->rowCount() > 0)
        grdRows->selectRow(0);
}

void TfrmAssignContractID::showTenantOfCurrentRow() {
    const int row = grdRows->currentIndex().row();
    // With no current row the tenant key is 0, and the contract query below then looks for
    // TenantID 0.
    const qint64 tenantId = row < 0 ? 0 : m_rows->record(row).value(QStringLiteral("TenantID")).toLongLong();
    const TenantName name = TenantName::of(tenantId);
    lblTenant->setText(QStringLiteral("Tenant: ") + (name.found ? name.listName() : QString()));
    // The key is bound to a prepared query. The executed query is then moved into the model, which
    // shows its rows.
    QSqlQuery contracts(Connections::main());
    contracts.prepare(Sql::lines({QStringLiteral("SELECT Tenant.TenantID, Tenant.FirstName, Tenant.LastName, "
                                                 "Contract.ContractID"),
                                  QStringLiteral("FROM Tenant INNER JOIN Contract ON Tenant.TenantID = "
                                                 "Contract.TenantID"),
                                  QStringLiteral("WHERE (Tenant.TenantID=?);")}));
    contracts.addBindValue(tenantId);
    contracts.exec();
    m_tenantContracts->setQuery(std::move(contracts));
    grdTenantContracts->resizeColumnsToContents();
}

bool TfrmAssignContractID::btnGoClick() {
    // Handling pending events, but no user input, paints the busy label before the long run and
    // keeps clicks from reaching the window meanwhile.
    lblBusy->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        // The busy cursor lives only inside the try block, so it is gone before the error box or
        // the no-contract list appears.
        BusyCursor busy;
        m_result = ContractAssignment::run(m_table);
    } catch (const DbError& failure) {
        lblBusy->hide();
        platform().showError(failure.message());
        // On failure m_result keeps the result of the previous run, and the window stays open even
        // when it runs by itself.
        return false;
    }
    if (!m_result.noContract.isEmpty()) {
        // The list dialog is a local object, so it exists only while platform().showModal runs and
        // is destroyed before this step returns.
        TfrmNoContract list(m_result.noContract, this);
        platform().showModal(&list);
    }
    lblBusy->hide();
    // Only a run from the utilities reports completion and closes itself; AssignContractIDs closes
    // its own window.
    if (m_runByItself) {
        platform().showInformation(QStringLiteral("Process complete."));
        accept();
    }
    return true;
}

void TfrmAssignContractID::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // m_ran limits the run to the first showing. The zero-delay timer lets the window appear and
    // paint before btnGoClick starts.
    if (m_runByItself && !m_ran) {
        m_ran = true;
        QTimer::singleShot(0, this, &TfrmAssignContractID::btnGoClick);
    }
}

bool TfrmAssignContractID::AssignContractIDs(ContractAssignment::Table table, QWidget* parent) {
    // The flag stays false, so showEvent starts nothing and btnGoClick neither reports nor
    // accepts; this function calls both steps directly instead.
    TfrmAssignContractID window(table, parent);
    // show() returns at once, so the window is visible during the run without a modal loop.
    window.show();
    window.btnRefreshClick();
    const bool ran = window.btnGoClick();
    // The window is a local object and is destroyed on return; close hides it first.
    window.close();
    return ran;
}

void TfrmAssignContractID::runFromUtilities(ContractAssignment::Table table, QWidget* parent) {
    TfrmAssignContractID window(table, parent);
    window.setRunByItself(true);
    // The rows are loaded before the modal loop starts, so the grid is already filled when
    // showEvent queues the go step.
    window.btnRefreshClick();
    platform().showModal(&window);
}

/*
 * Shows the tenants in the recycle bin in a grid over a Dataset on the main connection, keyed by
 * TenantID. Each show and each window activation refreshes the dataset and then sets whether
 * Restore and Delete are enabled. Both buttons act on the dataset's current row: its key and names
 * are read first, then the database change, the refresh and the button update run together inside
 * DbAction::run, and a message follows only when that run reports success.
 */
#include "people/tenant_recycle_bin_window.h"

#include "common/widgets/db_action.h"
#include "common/widgets/window_tool_bar.h"
#include "data/connections.h"
#include "data/dataset.h"
#include "data/db_error.h"
#include "people/tenant_records.h"
#include "platform/platform.h"
#include "property/dataset_grid_widget.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

TfrmTenantRecycleBin::TfrmTenantRecycleBin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTenantRecycleBin"));
    setWindowTitle(QStringLiteral("Tenant Recycle Bin"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_list = new Dataset(Connections::MainConnection, this);
    m_list->setSql(TenantRecords::recycleBinStatement());
    m_list->setKeyField(QStringLiteral("TenantID"));

    auto* toolBar = new WindowToolBar(this);
    m_btnClose = toolBar->addButton(QStringLiteral("&Close"), QStringLiteral("btnClose"));
    m_btnRestore = toolBar->addButton(QStringLiteral("&Restore"), QStringLiteral("btnRestore"));
    m_btnDelete = toolBar->addButton(QStringLiteral("&Delete"), QStringLiteral("btnDelete"));
    connect(m_btnClose, &QAction::triggered, this, &QDialog::reject);
    connect(m_btnRestore, &QAction::triggered, this, &TfrmTenantRecycleBin::btnRestoreClick);
    connect(m_btnDelete, &QAction::triggered, this, &TfrmTenantRecycleBin::btnDeleteClick);

    auto* caption =
        new QLabel(QStringLiteral("The following tenants have been sent to the Tenant Recycle Bin:"), this);
    caption->setObjectName(QStringLiteral("lblRecycleBin"));
    // TenantID is the dataset's key but is not one of the grid's four columns.
    m_grid = new DatasetGrid(m_list,
                             {{QStringLiteral("LastName"), QStringLiteral("Last Name")},
                              {QStringLiteral("FirstName"), QStringLiteral("First Name")},
                              {QStringLiteral("MiddleName"), QStringLiteral("Middle Name")},
                              {QStringLiteral("StudentID"), QStringLiteral("Student ID")}},
                             this);
    m_grid->setObjectName(QStringLiteral("grdRecycleBin"));
    m_grid->setColumnWidths({125, 125, 125});

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(caption);
    layout->addWidget(m_grid, 1);
    resize(560, 360);
    // Runs before any refresh, so the buttons follow the dataset's state until showEvent refreshes
    // it.
    EnableButtons();
}

TfrmTenantRecycleBin::~TfrmTenantRecycleBin() {
    // m_list was created before m_grid, so QObject deletes it first among the children; detaching
    // the model here keeps the grid from reaching a deleted dataset.
    m_grid->setModel(nullptr);
}

void TfrmTenantRecycleBin::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

bool TfrmTenantRecycleBin::event(QEvent* event) {
    // Refreshing on every activation picks up tenants sent to the bin or restored in other windows
    // meanwhile; on first show both showEvent and the activation can refresh.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void TfrmTenantRecycleBin::FormActivate() {
    DbAction::run([&] { m_list->refresh(); });
    // Runs whether or not the refresh succeeded, so the buttons always match the dataset as it now
    // stands.
    EnableButtons();
}

void TfrmTenantRecycleBin::EnableButtons() {
    // Closed and empty count the same: without a current row there is nothing to restore or
    // delete.
    const bool any = m_list->isOpen() && !m_list->isEmpty();
    m_btnRestore->setEnabled(any);
    m_btnDelete->setEnabled(any);
}

void TfrmTenantRecycleBin::btnRestoreClick() {
    if (!m_list->isOpen() || m_list->isEmpty())
        return;
    // The key and names are copied before the refresh below moves the current row, so the message
    // names the tenant that was restored.
    const qint64 tenantId = m_list->value(QStringLiteral("TenantID")).toLongLong();
    const QString first = m_list->text(QStringLiteral("FirstName"));
    const QString middle = m_list->text(QStringLiteral("MiddleName"));
    const QString last = m_list->text(QStringLiteral("LastName"));
    bool restored = false;
    // A false result from DbAction::run ends the method with no message of its own; restored stays
    // false when TenantRecords::restore reports no such tenant.
    if (!DbAction::run([&] {
            restored = TenantRecords::restore(tenantId);
            m_list->refresh();
            EnableButtons();
        }))
        return;
    if (!restored) {
        platform().showError(TenantRecords::notFoundMessage(tenantId));
        return;
    }
    platform().ask(Platform::Icon::Confirmation, TenantRecords::restoredMessage(first, middle, last),
                   Platform::Ok);
}

void TfrmTenantRecycleBin::btnDeleteClick() {
    if (!m_list->isOpen() || m_list->isEmpty())
        return;
    const qint64 tenantId = m_list->value(QStringLiteral("TenantID")).toLongLong();
    const QString name = TenantRecords::fullName(m_list->text(QStringLiteral("FirstName")),
                                                 m_list->text(QStringLiteral("MiddleName")),
                                                 m_list->text(QStringLiteral("LastName")));
    // Nothing changes in the database unless the user confirms.
    if (!platform().confirm(TenantRecords::permanentDeleteQuestion(name)))
        return;
    if (!DbAction::run([&] {
            TenantRecords::deletePermanently(tenantId);
            m_list->refresh();
            EnableButtons();
        }))
        return;
    platform().ask(Platform::Icon::Confirmation, TenantRecords::permanentlyDeletedMessage(name),
                   Platform::Ok);
}

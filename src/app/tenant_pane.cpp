#include "app/tenant_pane.h"

#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

TenantPane::TenantPane(TenantDatasets* tenants, QWidget* parent) : QWidget(parent), m_tenants(tenants) {
    setObjectName(QStringLiteral("pnlMain"));

    cboTenantList = new QComboBox(this);
    cboTenantList->setObjectName(QStringLiteral("cboTenantList"));
    for (int view = 0; view < TenantViewCount; ++view)
        cboTenantList->addItem(tenantViewText(view, programSettings().DisplayDays));
    cboRental = new QComboBox(this);
    cboRental->setObjectName(QStringLiteral("cboRental"));
    cboRental->addItem(QStringLiteral("All Rentals"));

    grdTenant = new QTableView(this);
    grdTenant->setObjectName(QStringLiteral("grdTenant"));
    grdTenant->setModel(tenants->sqlTenant->model());
    grdTenant->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdTenant->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdTenant->setSelectionMode(QAbstractItemView::SingleSelection);
    grdTenant->verticalHeader()->hide();

    auto pendingButton = [this](const QString& caption, const QString& name) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setEnabled(false); // the tenant commands come with the tenant subsystem
        return button;
    };
    btnExportTenants = pendingButton(QStringLiteral("Export"), QStringLiteral("btnExportTenants"));
    btnNewTenant = pendingButton(QStringLiteral("New"), QStringLiteral("btnNewTenant"));
    btnEditTenant = pendingButton(QStringLiteral("Edit"), QStringLiteral("btnEditTenant"));
    btnDeleteTenant = pendingButton(QStringLiteral("Delete"), QStringLiteral("btnDeleteTenant"));

    auto* selectors = new QGridLayout;
    selectors->addWidget(new QLabel(QStringLiteral("Tenants"), this), 0, 0);
    selectors->addWidget(cboTenantList, 0, 1, Qt::AlignLeft);
    selectors->addWidget(new QLabel(QStringLiteral("Rental"), this), 1, 0);
    selectors->addWidget(cboRental, 1, 1, Qt::AlignLeft);
    selectors->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnExportTenants, btnNewTenant, btnEditTenant, btnDeleteTenant})
        buttons->addWidget(button);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 0, 4);
    layout->addLayout(selectors);
    layout->addWidget(grdTenant, 1);
    layout->addLayout(buttons);
    setSelectorWidth(330);
    // Like the rest of the pane, the drop-downs are cut off rather than keep the splitter from moving.
    setMinimumWidth(MinimumWidth);
}

QString TenantPane::tenantViewText(int view, int displayDays) {
    const QString days = QString::number(displayDays);
    switch (view) {
    case 0:
        return QStringLiteral("All Tenants");
    case 1:
        return QStringLiteral("Tenants with Current Contracts");
    case 2:
        return QStringLiteral("Tenants with Future Contracts");
    case 3:
        return QStringLiteral("Tenants with Past Contracts");
    case 4:
        return QStringLiteral("Tenants with Contracts that Begin in the Next ") + days + QStringLiteral(" Days");
    case 5:
        return QStringLiteral("Tenants with Contracts that End in the Next ") + days + QStringLiteral(" Days");
    case 6:
        return QStringLiteral("Tenants with Contracts that Began in the Last ") + days + QStringLiteral(" Days");
    case 7:
        return QStringLiteral("Tenants with Contracts that Ended in the Last ") + days + QStringLiteral(" Days");
    default:
        return QString();
    }
}

void TenantPane::PopulateTenantComboBox() {
    for (int view = 4; view < TenantViewCount; ++view)
        cboTenantList->setItemText(view, tenantViewText(view, programSettings().DisplayDays));
}

void TenantPane::PopulateRentalComboBox() {
    const int selected = std::max(0, cboRental->currentIndex());
    QSqlQuery query = Sql::exec(Connections::main(),
                                Sql::lines({QStringLiteral("SELECT Building.Name, Unit.Name, Unit.UnitID"),
                                            QStringLiteral("FROM Building INNER JOIN Unit ON Building.BuildingID = "
                                                           "Unit.BuildingID"),
                                            QStringLiteral("WHERE Building.Unactive = 0"),
                                            QStringLiteral("ORDER BY Building.Name, Unit.Name;")}));
    const QSignalBlocker blocker(cboRental);
    cboRental->clear();
    m_rentalUnitIds.clear();
    cboRental->addItem(QStringLiteral("All Rentals"));
    while (query.next()) {
        cboRental->addItem(query.value(0).toString() + QStringLiteral(":  ") + query.value(1).toString());
        m_rentalUnitIds << query.value(2).toLongLong();
    }
    selectRental(selected);
}

void TenantPane::selectTenantView(int view) {
    cboTenantList->setCurrentIndex(view >= 0 && view < cboTenantList->count() ? view : 0);
}

void TenantPane::selectRental(int index) {
    cboRental->setCurrentIndex(index >= 0 && index < cboRental->count() ? index : 0);
}

void TenantPane::setSelectorWidth(int width) {
    cboTenantList->setFixedWidth(width);
    cboRental->setFixedWidth(width);
}

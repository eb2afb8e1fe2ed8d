#include "app/tenant_grid.h"

#include "app/tenant_grid_model.h"

#include <QHeaderView>
#include <QItemSelectionModel>

TenantGrid::TenantGrid(Dataset* tenantList, QWidget* parent)
    : QTableView(parent), m_model(new TenantGridModel(tenantList, this)) {
    setObjectName(QStringLiteral("grdTenant"));
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setColumnWidth(TenantGridModel::LastName, 125);
    setColumnWidth(TenantGridModel::FirstName, 125);
    setColumnWidth(TenantGridModel::MiddleName, 125);
    setColumnWidth(TenantGridModel::StudentID, 100);
    // A click on a heading sorts by that column; the list starts by last name.
    horizontalHeader()->setSortIndicator(TenantGridModel::LastName, Qt::AscendingOrder);
    setSortingEnabled(true);

    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TenantGrid::currentRowChanged);
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& item) {
        if (item.isValid())
            emit rowDoubleClicked();
    });
}

void TenantGrid::showTenantRow(int tenantRow) {
    const int row = m_model->gridRow(tenantRow);
    m_showing = true;
    if (row < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex target = m_model->index(row, TenantGridModel::LastName);
        selectionModel()->setCurrentIndex(target,
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(target);
    }
    m_showing = false;
}

int TenantGrid::firstTenantRow() const {
    return m_model->tenantRow(0);
}

void TenantGrid::keyboardSearch(const QString& search) {
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.column() != TenantGridModel::LastName) {
        m_showing = true;
        selectionModel()->setCurrentIndex(current.siblingAtColumn(TenantGridModel::LastName),
                                          QItemSelectionModel::NoUpdate);
        m_showing = false;
    }
    QTableView::keyboardSearch(search);
}

void TenantGrid::currentRowChanged(const QModelIndex& current) {
    if (m_showing || !current.isValid())
        return;
    emit tenantRowChosen(m_model->tenantRow(current.row()));
}

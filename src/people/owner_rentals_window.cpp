/*
 * Shows a read-only dialog of the rows of sqlOwnerProperties, titled with the first and last name
 * of sqlOwner's current row. The dataset is refreshed before the grid is built on it, and the tool
 * bar's Close button accepts the dialog.
 */
#include "people/owner_rentals_window.h"

#include "data/data_module.h"
#include "property/dataset_grid_widget.h"

#include <QToolBar>
#include <QVBoxLayout>

TfrmOwnerProperties::TfrmOwnerProperties(TfrmData& data, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOwnerProperties"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The title is read once here and does not follow later moves of sqlOwner.
    const TableCursor& owner = *data.sqlOwner;
    setWindowTitle(QStringLiteral("Rentals under management owned by ") +
                   owner.text(QStringLiteral("FirstName")) + QLatin1Char(' ') +
                   owner.text(QStringLiteral("LastName")));

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* close = bar->addAction(QStringLiteral("  &Close  "), this, &QDialog::accept);
    bar->widgetForAction(close)->setObjectName(QStringLiteral("tlbtnClose"));

    // Units may have changed since the owner list last moved.
    data.sqlOwnerProperties->refresh();
    // Each pair maps a dataset field to its column title, in column order.
    auto* grid = new DatasetGrid(data.sqlOwnerProperties,
                                 {{QStringLiteral("BuildingName"), QStringLiteral("Property")},
                                  {QStringLiteral("UnitName"), QStringLiteral("Unit")},
                                  {QStringLiteral("AddressLine1"), QStringLiteral("Address")},
                                  {QStringLiteral("AddressLine2"), QStringLiteral("Line 2")},
                                  {QStringLiteral("City"), QStringLiteral("City")},
                                  {QStringLiteral("State"), QStringLiteral("State")},
                                  {QStringLiteral("Zip"), QStringLiteral("Zip")}},
                                 this);
    grid->setObjectName(QStringLiteral("grdOwnerProperties"));
    grid->setColumnWidths({130, 90, 150, 80, 100, 50});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    // Stretch factor 1 gives the grid all extra height while the tool bar keeps its own.
    layout->addWidget(grid, 1);
    resize(720, 320);
}

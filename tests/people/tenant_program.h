/*
 * Gives the tenant tests the started program and the rows they start from. TenantProgram reaches
 * the main window's tenant datasets and browser. The TenantRows functions write or read rows
 * directly through the main connection with Sql, returning new ids or single values.
 * fillAndPressOk drives a dialog through its line edits and its OK button.
 */
#pragma once

// The running program for the tests of the tenant commands and the Notes
// page, and the rows those tests start from.

#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/tenant_datasets.h"
#include "people/tenant_views.h"
#include "support/running_program.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// The program started as main() starts it (after a TestEnvironment(false)) on
// an empty database, without showing the main window.
struct TenantProgram : RunningProgram {
    TenantProgram() : RunningProgram(QSize(1280, 1024), false) {}
    TenantDatasets* tenants() const { return main()->tenants(); }
    TenantBrowser* browser() const { return main()->tenantBrowser(); }

    // Rebuilds the tenant list and selects the tenant.
    void listAndSelect(qint64 tenantId) const {
        // Resets the browser's statement first and opens the list only when it is closed. If the
        // browser cannot select the tenant, the dataset's cursor is moved to it by TenantID
        // instead.
        browser()->SetTenantSQLStatement();
        if (!tenants()->sqlTenant->isOpen())
            TenantViews::openTenantList(*tenants(), QString(), std::nullopt);
        if (!browser()->selectTenant(tenantId))
            tenants()->sqlTenant->locate(QStringLiteral("TenantID"), tenantId);
    }
};

namespace TenantRows {

inline qint64 insertTenant(const QString& first, const QString& middle, const QString& last,
                           bool deleted = false) {
    return Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                       {{QStringLiteral("FirstName"), first},
                        {QStringLiteral("MiddleName"), middle},
                        {QStringLiteral("LastName"), last},
                        {QStringLiteral("Deleted"), deleted ? 1 : 0}});
}

// Writes an active building with one unit. The unit's id goes out through unitId, which must not
// be null, and the building's id is returned.
inline qint64 insertBuildingWithUnit(const QString& building, const QString& unit, qint64* unitId) {
    const qint64 buildingId =
        Sql::insert(Connections::main(), QStringLiteral("Building"),
                    {{QStringLiteral("Name"), building}, {QStringLiteral("Unactive"), 0}});
    *unitId = Sql::insert(Connections::main(), QStringLiteral("Unit"),
                          {{QStringLiteral("BuildingID"), buildingId}, {QStringLiteral("Name"), unit}});
    return buildingId;
}

// Each call adds its own building and unit, so a second contract for a tenant lands in a second
// building of the same name.
inline qint64 insertContract(qint64 tenantId, const QDate& begin, const QDate& end) {
    qint64 unitId = 0;
    const qint64 buildingId =
        insertBuildingWithUnit(QStringLiteral("Elm House"), QStringLiteral("1A"), &unitId);
    return Sql::insert(Connections::main(), QStringLiteral("Contract"),
                       {{QStringLiteral("TenantID"), tenantId},
                        {QStringLiteral("BuildingID"), buildingId},
                        {QStringLiteral("UnitID"), unitId},
                        {QStringLiteral("BedroomType"), 1},
                        {QStringLiteral("BeginDate"), SerialDate::toDb(begin)},
                        {QStringLiteral("EndDate"), SerialDate::toDb(end)}});
}

// Runs any scalar statement; a null or non-numeric result reads as 0.
inline int count(const QString& statement, const QVariantList& values = {}) {
    return Sql::scalar(Connections::main(), statement, values).toInt();
}

inline QVariant field(qint64 tenantId, const QString& name) {
    // The name is spliced into the statement as a column, so it must be a Tenant column; only the
    // id is bound.
    return Sql::scalar(Connections::main(),
                       QStringLiteral("SELECT %1 FROM Tenant WHERE TenantID = ?").arg(name), {tenantId});
}

} // namespace TenantRows

// Fills the named fields of a window (object name -> text) and presses its "&OK".
inline int fillAndPressOk(QDialog* window, const QList<QPair<QString, QString>>& fields) {
    for (const auto& [name, text] : fields) {
        auto* edit = window->findChild<QLineEdit*>(name);
        // A missing field fails the test and returns Rejected without pressing OK.
        if (!edit) {
            QTest::qFail(qPrintable(QStringLiteral("No field ") + name), __FILE__, __LINE__);
            return QDialog::Rejected;
        }
        // Selecting first makes the inserted text replace what the field held.
        edit->selectAll();
        edit->insert(text);
    }
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnOK")), Qt::LeftButton);
    // The result the dialog holds after the OK click.
    return window->result();
}

/*
 * Small shared checks: whether a building row is flagged inactive, the message for contracts on
 * such a property, and whether a list holds entered rows.
 */
#include "property/property_status.h"

#include "data/connections.h"
#include "data/dataset.h"
#include "data/sql.h"

bool PropertyIsInactive(qint64 buildingId) {
    QSqlQuery row = Sql::exec(Connections::main(),
                              QStringLiteral("SELECT * FROM Building WHERE BuildingID = ?"), {buildingId});
    // A building ID with no row counts as active, because next() fails before the flag is read.
    return row.next() && row.value(QStringLiteral("Unactive")).toInt() != 0;
}

QString InactivePropertyContractMessage() {
    return QStringLiteral(
        "This contract is on an inactive property.  To take any action with the contract, the "
        "property must be active.");
}

bool hasEnteredRows(const Dataset& rows) {
    return rows.rowCount() > 1 || (rows.rowCount() == 1 && !rows.text(QStringLiteral("Name")).isEmpty());
}

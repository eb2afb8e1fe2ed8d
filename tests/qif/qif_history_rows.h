#pragma once

#include "data/connections.h"
#include "data/sql.h"

// The number of rows of the QIF export history in the open main database.
inline int qifHistoryRows() {
    return Sql::scalar(Connections::main(), QStringLiteral("SELECT COUNT(*) FROM QIFExport")).toInt();
}

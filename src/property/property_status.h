#pragma once

#include <QString>
#include <QtGlobal>

class Dataset;

// True when the property is marked inactive (Building.Unactive). Contracts on
// an inactive property can be viewed but not acted on.
bool PropertyIsInactive(qint64 buildingId);
// What the user is told when acting on a contract of an inactive property.
QString InactivePropertyContractMessage();

// True when a list of properties or units holds something the user entered:
// more than one row, or one row with a name (a single unnamed row is the
// blank record a new database or an abandoned entry leaves).
bool hasEnteredRows(const Dataset& rows);

#pragma once

#include <QString>

class QWidget;

// Shows the contract chart of one unit modally (through the platform): every
// contract on the unit, captioned property name + ": " + unit name with the
// beds the unit supports; nothing excluded and no proposed period.
void ShowUnitContracts(qint64 unitId, const QString& propertyName, const QString& unitName, int beds,
                       QWidget* parent);

/*
 * Fills a unit-mode chart input with the unit's id, a caption of property and unit name, and the
 * bed count, then shows the contract chart modally; the function returns only when the chart
 * closes.
 */
#include "contracts/unit_contracts_ui.h"

#include "contracts/contract_chart_window.h"
#include "platform/platform.h"

void ShowUnitContracts(qint64 unitId, const QString& propertyName, const QString& unitName, int beds,
                       QWidget* parent) {
    ContractChartInput input;
    input.mode = ContractChartInput::Mode::Unit;
    input.unitId = unitId;
    input.unitCaption = propertyName + QStringLiteral(": ") + unitName;
    input.bedCount = beds;
    TfrmContractChart chart(input, parent);
    platform().showModal(&chart);
}

/*
 * Registers the Income/Expenses command, which opens the property expenses window modally on the
 * context's data module.
 */
#include "ledger/ledger_commands_ui.h"

#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "data/data_module.h"
#include "ledger/property_expenses_window.h"
#include "platform/platform.h"

void registerLedgerCommands(TenantContext& context) {
    context.commands().add(QStringLiteral("IncomeExpenses1"), QStringLiteral("&Income/Expenses"), [&context] {
        TfrmData* data = context.data();
        // Without a data module the command does nothing.
        if (!data)
            return;
        TfrmPropertyExpenses window(*data, context.window());
        platform().showModal(&window);
    });
}

#include "reports/cash_flow_commands_ui.h"

#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "data/data_module.h"
#include "platform/platform.h"
#include "reports/cash_flow_window.h"

// Adds the "IncomeStatement1" command. When data is available, it opens the cash flow window
// modally over the context's window and gives it a callback that shows the rentals window.
void registerCashFlowCommands(TenantContext& context) {
    context.commands().add(QStringLiteral("IncomeStatement1"), QStringLiteral("&Cash Flows"), [&context] {
        TfrmData* data = context.data();
        // With no data module the command does nothing.
        if (!data)
            return;
        TfrmCashFlow window(
            *data, [&context] { context.showRentalsWindow(); }, context.window());
        platform().showModal(&window);
    });
}

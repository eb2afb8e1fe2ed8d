/*
 * Registers the RentDue1 command, which builds a new Rent Due window each time it runs and shows
 * it modally over the context's window.
 */
#include "accounts/rent_due_commands_ui.h"

#include "accounts/rent_due_window.h"
#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "platform/platform.h"

void registerRentDueCommands(TenantContext& context) {
    context.commands().add(QStringLiteral("RentDue1"), QStringLiteral("&Rent Due Report"), [&context] {
        TfrmRentDue window(context, context.window());
        platform().showModal(&window);
    });
}

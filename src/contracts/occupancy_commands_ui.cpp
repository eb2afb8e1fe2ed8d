/*
 * Adds the "Occupancy1" command, which opens the occupancy window modally over the context's main
 * window, built on the shared data module.
 */
#include "contracts/occupancy_commands_ui.h"

#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "contracts/occupancy_window.h"
#include "data/data_module.h"
#include "platform/platform.h"

void registerOccupancyCommands(TenantContext& context) {
    context.commands().add(QStringLiteral("Occupancy1"), QStringLiteral("&Occupancy Data"), [&context] {
        TfrmData* data = context.data();
        // Without a data module there are no datasets to show, so the command does nothing.
        if (!data)
            return;
        TfrmOccupancy window(*data, context.window());
        platform().showModal(&window);
    });
}

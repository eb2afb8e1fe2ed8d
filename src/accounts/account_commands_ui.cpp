#include "accounts/account_commands_ui.h"

#include "accounts/rent_controller_ui.h"
#include "common/tenant_context.h"

void registerAccountCommands(TenantContext& context, RentPage& rentPage, AccountPage& accountPage) {
    new RentController(context, rentPage);
    // The account entries come with their own windows; the page keeps its inputs until then.
    Q_UNUSED(accountPage);
}

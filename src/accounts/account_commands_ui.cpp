#include "accounts/account_commands_ui.h"

#include "accounts/account_controller_ui.h"
#include "accounts/rent_controller_ui.h"
#include "common/tenant_context.h"

void registerAccountCommands(TenantContext& context, RentPage& rentPage, AccountPage& accountPage) {
    auto* rent = new RentController(context, rentPage);
    auto* account = new AccountController(context, accountPage);
    // A payment may record or delete account entries: the account list and its totals follow.
    QObject::connect(rent, &RentController::accountEntriesChanged, account,
                     [account] { account->reopenEntries(); });
}

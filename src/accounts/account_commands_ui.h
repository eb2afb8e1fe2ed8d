#pragma once

class AccountPage;
class RentPage;
class TenantContext;

// Registers the commands of the accounts folder and puts the Rent and
// Account pages to work. A new window of this folder (payments, account
// entries, deposits, reports) adds its command here.
void registerAccountCommands(TenantContext& context, RentPage& rentPage, AccountPage& accountPage);

#pragma once

class TenantContext;

// Registers the command of the property income and expenses: Edit >
// "&Income/Expenses" (tool button "Inc/Exp") opens the window of the
// expenses and miscellaneous income of a unit.
void registerLedgerCommands(TenantContext& context);

#pragma once

class TenantContext;

// Registers the Reports menu's "&Rent Due Report" (RentDue1, also the tool
// bar's "Rent Due"), which opens the "Rent Due" window.
void registerRentDueCommands(TenantContext& context);

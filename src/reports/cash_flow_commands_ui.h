#pragma once

class TenantContext;

// Registers the cash flow command: Reports > "&Cash Flows" (tool button
// "$ Flows") opens the cash flow window over the main window.
void registerCashFlowCommands(TenantContext& context);

#pragma once

class TenantContext;

// Registers the report commands of the property folder: "&Vacancy Data"
// (tool button "Vacancy") opens the vacancy report, building it first when
// needed, and "Contracts &For Sale" (tool button "For Sale") the list of
// contracts offered for sale.
void registerPropertyReportCommands(TenantContext& context);

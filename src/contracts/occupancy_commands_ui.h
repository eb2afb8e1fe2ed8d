#pragma once

class TenantContext;

// Registers the occupancy command of the contracts folder: "&Occupancy Data"
// (Reports menu, tool button "Occpncy") opens the Occupancy window over the
// main window.
void registerOccupancyCommands(TenantContext& context);

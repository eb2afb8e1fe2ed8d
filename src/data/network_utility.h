#pragma once

// The network configuration utility (marvane-dbconfig), installed beside the
// program, which changes where the database files are.
namespace NetworkUtility {

// Starts the utility on this program's data root; shows "Network
// configuration utility not found." when it cannot be started. False then.
bool start();

} // namespace NetworkUtility

#pragma once

#include "common/money.h"

// The whole rent of a contract over its term: the sum of its complex schedule,
// or for a simple contract the season's rent of every month it covers times
// the share of the month it covers (OccupancyFactor, with Round Rent). Shows
// "Error determining total rent - ContractID: " + id and gives 0 when the
// contract does not exist. Raises MoneyOverflow when the total is beyond what
// money can hold.
Money TotalRentCostByContract(qint64 contractId);

#pragma once

#include <QDate>

#include <vector>

// A contract's key and dates (serial day numbers), as the best-contract rule
// reads them. Contracts without a begin or an end date are never chosen.
struct ContractSpan {
    qint64 contractId = 0;
    double beginDate = 0;
    double endDate = 0;
};

// Which of a tenant's contracts a payment or an account entry belongs to when
// it names none of them: the contract covering most days of the rent period
// (the earliest beginning among equals), else the latest contract that ended
// before it, else the earliest that begins after it; 0 without any contract.
namespace BestContractRule {

qint64 forPeriod(const std::vector<ContractSpan>& contracts, int periodStart, int periodEnd);
// The only contract running on the day, else the best contract of the rent
// period of the day's month and year.
qint64 forDay(const std::vector<ContractSpan>& contracts, double day, int rentBeginDay);

} // namespace BestContractRule

// The tenant's contracts with both dates, in ContractID order.
std::vector<ContractSpan> ContractSpansOf(qint64 tenantId);

// The rule on the database with the program's rent begin day. Database
// failures raise DbError.
qint64 BestContract(qint64 tenantId, int month, int year);
qint64 BestContractByDate(qint64 tenantId, const QDate& date);

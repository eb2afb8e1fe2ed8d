/*
 * Answers contract questions for the editor, the pages and the documents, each function running
 * one SQL statement on the main connection and reading its rows. Dates go into the statement text
 * as serial day numbers, via day() or the serials of a RentPeriod that rentPeriod() builds from
 * the program's rent begin day. Some keys are written in as numbers and others are bound as named
 * values. SpaceAvailable builds on SampleDates, and HasContract on FirstContractRents; the other
 * functions stand alone.
 */
#include "contracts/contract_queries.h"

#include "accounts/rent_period.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"

#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace ContractQueries {

namespace {

// The serial-number text of a date, ready to be pasted into a WHERE clause.
QString day(const QDate& date) {
    return SerialDate::sqlText(date);
}

// Every period lookup here uses the RentBeginDay from the program settings, so changing that
// setting moves the period bounds of all of them.
RentPeriod rentPeriod(int year, int month) {
    return RentPeriod::of(year, month, programSettings().RentBeginDay);
}

} // namespace

// The four OR'd conditions cover every way two periods can share a day: the contract begins inside
// begin ... end, lies within it, spans all of it, or begins at or before begin and ends inside.
// For example, a proposed 3/1–5/31 against a contract of 1/1–3/15 matches the last condition. The
// inner join with Tenant drops contracts with no tenant row, and the excluded key is the only
// value bound by name.
Clash TenantHasCurrentContract(qint64 tenantId, const QDate& begin, const QDate& end,
                               qint64 excludedContract) {
    const QString t = QString::number(tenantId);
    const QString b = day(begin);
    const QString e = day(end);
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate"),
             QStringLiteral("FROM Tenant INNER JOIN Contract ON Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE (Contract.TenantID = ") + t + QStringLiteral(") AND ("),
             QStringLiteral("((Contract.BeginDate >= ") + b +
                 QStringLiteral(") AND (Contract.BeginDate <= ") + e + QStringLiteral(")) OR "),
             QStringLiteral("((Contract.BeginDate >= ") + b + QStringLiteral(") AND (Contract.EndDate <= ") +
                 e + QStringLiteral(")) OR "),
             QStringLiteral("((Contract.BeginDate <= ") + b + QStringLiteral(") AND (Contract.EndDate >= ") +
                 e + QStringLiteral(") AND (Contract.EndDate >= ") + b + QStringLiteral(")) OR "),
             QStringLiteral("((Contract.BeginDate <= ") + b + QStringLiteral(") AND (Contract.EndDate <= ") +
                 e + QStringLiteral(") AND (Contract.EndDate >= ") + b + QStringLiteral("))) AND "),
             QStringLiteral("(Contract.ContractID <>:ContractID)"),
             QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate;")}),
        {{QStringLiteral("ContractID"), excludedContract}});
    // Stays not found with empty dates when no row matches; otherwise it holds the earliest clash
    // by begin date, then end date.
    Clash clash;
    if (rows.next()) {
        clash.found = true;
        clash.contractId = rows.value(0).toLongLong();
        clash.begin = SerialDate::fromDb(rows.value(1));
        clash.end = SerialDate::fromDb(rows.value(2));
    }
    return clash;
}

// n counts the month steps from begin's month to end's. For 8/15/2004 – 5/15/2005 with
// rentBeginDay 1, n = (5 − 8) + 12 × 1 = 9, giving 8/15/2004, then 9/1/2004 through 4/1/2005, then
// 5/15/2005, which is 10 dates. When both dates fall in the same month, n is 0 and only begin is
// returned; when end's month comes before begin's, n is negative and the list is empty.
QList<QDate> SampleDates(const QDate& begin, const QDate& end, int rentBeginDay) {
    QList<QDate> dates;
    const int n = (end.month() - begin.month()) + 12 * (end.year() - begin.year());
    for (int k = 0; k <= n; ++k) {
        if (k == 0) {
            dates << begin;
        } else if (k == n) {
            dates << end;
        } else {
            // Stepping from the first of begin's month keeps addMonths from clamping on a short
            // month. qMin then clamps the day, so a rent begin day of 31 gives 2/28 or 2/29 in
            // February.
            const QDate month = QDate(begin.year(), begin.month(), 1).addMonths(k);
            dates << QDate(month.year(), month.month(), qMin(rentBeginDay, month.daysInMonth()));
        }
    }
    return dates;
}

int SpaceAvailable(qint64 unitId, int bedroomType, qint64 excludedContract, const QDate& begin,
                   const QDate& end, bool countByType) {
    // An empty sample list can only come from an end month before the begin month, and such a
    // period counts no beds.
    const QList<QDate> samples = SampleDates(begin, end, programSettings().RentBeginDay);
    if (samples.isEmpty())
        return 0;
    // The serials rise strictly, because each sample falls in a later month than the one before.
    // lower_bound and upper_bound below depend on that order.
    std::vector<double> sampleDays;
    sampleDays.reserve(size_t(samples.size()));
    for (const QDate& sample : samples)
        sampleDays.push_back(SerialDate::fromDate(sample));

    // One statement for the whole period: the other contracts on the unit
    // that hold a bed on any day from the first to the last sample date.
    QVariantMap values{{QStringLiteral("UnitID"), unitId}, {QStringLiteral("ContractID"), excludedContract}};
    // The final clause also closes the WHERE parenthesis. Without countByType, contracts of every
    // bedroom type on the unit count.
    QString last = QStringLiteral("(Contract.ContractID <>:ContractID));");
    if (countByType) {
        last =
            QStringLiteral("(Contract.ContractID <>:ContractID) AND (Contract.BedroomType=:BedroomType));");
        values.insert(QStringLiteral("BedroomType"), bedroomType);
    }
    // Fetches the contracts on the unit that overlap the span from the first sample to the last,
    // skipping tenants with Deleted set and the excluded contract.
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate"),
                    QStringLiteral("FROM Tenant INNER JOIN (Unit INNER JOIN Contract ON Unit.UnitID = "
                                   "Contract.UnitID) ON Tenant.TenantID = Contract.TenantID"),
                    QStringLiteral("WHERE ((Unit.UnitID =:UnitID) AND (Contract.BeginDate <= ") +
                        day(samples.last()) + QStringLiteral(") AND "),
                    QStringLiteral("(Contract.EndDate >= ") + day(samples.first()) +
                        QStringLiteral(") AND (Tenant.Deleted=0) AND ") + last}),
        values);

    // Each contract holds a bed on the sample dates from its begin to its end
    // date: counted as +1 at the first such sample and -1 after the last.
    std::vector<int> change(sampleDays.size() + 1, 0);
    // first is the earliest sample on or after the contract's begin, and afterLast is the first
    // sample after its end. With sample serials [10, 40, 70, 100], a contract of 35–75 gives
    // indexes 1 and 3, so it counts on 40 and 70. A contract of 45–60 gives 2 and 2 and is
    // skipped. change has one extra slot so that afterLast equal to the end index is still valid.
    while (rows.next()) {
        const double contractBegin = rows.value(1).toDouble();
        const double contractEnd = rows.value(2).toDouble();
        const auto first = std::lower_bound(sampleDays.begin(), sampleDays.end(), contractBegin);
        const auto afterLast = std::upper_bound(sampleDays.begin(), sampleDays.end(), contractEnd);
        if (first >= afterLast)
            continue; // lies wholly between two sample dates
        ++change[size_t(first - sampleDays.begin())];
        --change[size_t(afterLast - sampleDays.begin())];
    }
    // A running sum over change gives how many contracts hold a bed on each sample, and the result
    // is the largest of these. The extra last slot is never added in.
    int most = 0;
    int onSample = 0;
    for (size_t i = 0; i < sampleDays.size(); ++i) {
        onSample += change[i];
        most = qMax(most, onSample);
    }
    return most;
}

// An invalid rent period yields no rents without querying. Otherwise the first overlapping
// contract in begin, end and key order supplies SSRent and FWRent (columns 3 and 4).
std::optional<SeasonRents> FirstContractRents(int month, int year, qint64 tenantId) {
    const RentPeriod period = rentPeriod(year, month);
    if (!period.isValid())
        return std::nullopt;
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.ContractID, Contract.BeginDate, Contract.EndDate, "
                                   "Contract.SSRent, Contract.FWRent"),
                    QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE (Contract.TenantID =:TenantID) AND (Contract.BeginDate <= ") +
                        QString::number(period.endSerial) + QStringLiteral(") AND (Contract.EndDate >= ") +
                        QString::number(period.startSerial) + QStringLiteral(")"),
                    QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate, Contract.ContractID")}),
        {{QStringLiteral("TenantID"), tenantId}});
    if (!rows.next())
        return std::nullopt;
    return SeasonRents{Money::fromDb(rows.value(3)), Money::fromDb(rows.value(4))};
}

// Runs the same overlap query as FirstContractRents, so both always agree on whether a contract
// exists.
bool HasContract(int month, int year, qint64 tenantId) {
    return FirstContractRents(month, year, tenantId).has_value();
}

// Under the tenant filter, the WHERE has two branches: a contract with Complex=1 overlapping the
// period, or a ContractComplexRent row due within it. The LEFT JOIN keeps contracts that have no
// schedule rows, so they can still match the first branch. The result is true as soon as any row
// matches.
bool HasComplexContract(int month, int year, qint64 tenantId) {
    const RentPeriod period = rentPeriod(year, month);
    if (!period.isValid())
        return false;
    const QString first = QString::number(period.startSerial);
    const QString last = QString::number(period.endSerial);
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT DISTINCT(Contract.ContractID), Contract.BeginDate, Contract.EndDate, "
                            "Contract.SSRent, Contract.FWRent, Contract.Complex"),
             QStringLiteral("FROM Contract LEFT JOIN ContractComplexRent ON Contract.ContractID = "
                            "ContractComplexRent.ContractID"),
             QStringLiteral("WHERE (Contract.TenantID =:TenantID) AND ((Contract.BeginDate <= ") + last +
                 QStringLiteral(") AND (Contract.EndDate >= ") + first +
                 QStringLiteral(") AND (Contract.Complex=1)"),
             QStringLiteral("OR (ContractComplexRent.DueDate <= ") + last +
                 QStringLiteral(") AND (ContractComplexRent.DueDate >= ") + first + QStringLiteral("))"),
             QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate")}),
        {{QStringLiteral("TenantID"), tenantId}});
    return rows.next();
}

// The first query sorts by end date ascending, and the loop keeps the last row, which is the
// latest contract ending before the period starts. Only when that finds nothing does the second
// query take the earliest contract beginning after the period ends. An invalid period returns 0 at
// once.
qint64 NearestContractID(int year, int month, qint64 tenantId) {
    const RentPeriod period = rentPeriod(year, month);
    if (!period.isValid())
        return 0;
    const QSqlDatabase db = Connections::main();
    const QString t = QString::number(tenantId);
    // The latest contract that ended before the period...
    QSqlQuery before = Sql::exec(
        db,
        Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE Contract.TenantID=") + t +
                        QStringLiteral(" AND Contract.EndDate < ") + QString::number(period.startSerial),
                    QStringLiteral("ORDER BY Contract.EndDate, Contract.BeginDate, Contract.ContractID;")}));
    qint64 found = 0;
    while (before.next())
        found = before.value(QStringLiteral("ContractID")).toLongLong();
    if (found != 0)
        return found;
    // ...else the earliest that begins after it.
    QSqlQuery after = Sql::exec(
        db,
        Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE Contract.TenantID=") + t +
                        QStringLiteral(" AND Contract.BeginDate > ") + QString::number(period.endSerial),
                    QStringLiteral("ORDER BY Contract.BeginDate, Contract.EndDate, Contract.ContractID;")}));
    return after.next() ? after.value(QStringLiteral("ContractID")).toLongLong() : 0;
}

// Keys are joined in ascending order, so a tenant with contracts 12 and 7 gets "7, 12".
QString BuildContractString(qint64 tenantId) {
    QSqlQuery rows = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT *"), QStringLiteral("FROM Contract"),
                    QStringLiteral("WHERE (TenantID = ") + QString::number(tenantId) + QStringLiteral(")"),
                    QStringLiteral("ORDER BY ContractID")}));
    QStringList ids;
    while (rows.next())
        ids << QString::number(rows.value(QStringLiteral("ContractID")).toLongLong());
    return ids.join(QStringLiteral(", "));
}

// False both when the flag is 0 and when no row comes back, that is, when the contract is missing
// or its BuildingID matches no building.
bool UseFamilyContract(qint64 contractId) {
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Building.FamilyContract"),
             QStringLiteral("FROM Contract INNER JOIN Building ON Contract.BuildingID = Building.BuildingID"),
             QStringLiteral("WHERE (ContractID=:ContractID);")}),
        {{QStringLiteral("ContractID"), contractId}});
    return rows.next() && rows.value(0).toInt() != 0;
}

// The EXISTS clause and Unactive=0 make a property with no units, or an inactive one, return 0
// just like a missing contract.
qint64 ContractOwnerID(qint64 contractId) {
    QSqlQuery rows = Sql::execNamed(
        Connections::main(),
        Sql::lines(
            {QStringLiteral("SELECT Building.LandlordID"),
             QStringLiteral("FROM Contract INNER JOIN Building ON Contract.BuildingID = Building.BuildingID"),
             QStringLiteral("WHERE (Contract.ContractID=:ContractID) AND (Building.Unactive=0) AND EXISTS "
                            "(SELECT Unit.UnitID FROM Unit WHERE Unit.BuildingID = Building.BuildingID);")}),
        {{QStringLiteral("ContractID"), contractId}});
    return rows.next() ? rows.value(0).toLongLong() : 0;
}

} // namespace ContractQueries

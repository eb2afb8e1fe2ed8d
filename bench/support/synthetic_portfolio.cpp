/*
 * Generates a reproducible synthetic rental portfolio and caches it as a database file.
 * PortfolioWriter draws every value from one random generator seeded with the seed. It writes
 * owners, then each building with its units, beds, contracts, schedules, payments and fees, in a
 * fixed order through prepared Insert statements with explicit keys, so changing the order or
 * number of draws changes every later row. SyntheticPortfolio reads the command-line options and
 * derives today from the shape. It writes the file under a temporary name before renaming it, and
 * counts each table's rows for display.
 */
#include "support/synthetic_portfolio.h"

#include "common/money.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/db_error.h"
#include "data/sql.h"
#include "data/transaction.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Raised whenever the rows a seed gives change, so that cached files are rebuilt.
constexpr int GeneratorVersion = 3;

// Pools the generated rows pick from; their sizes and order feed into the random draws, so editing
// them changes what a seed produces.
const char* const FirstNames[] = {"Ada",   "Ben",   "Cleo", "Dmitri", "Elena", "Farid",  "Greta", "Hiro",
                                  "Ines",  "Jonah", "Kiri", "Leon",   "Mara",  "Nils",   "Olga",  "Pavel",
                                  "Quinn", "Rosa",  "Sven", "Talia",  "Uma",   "Viktor", "Wren",  "Xavi",
                                  "Yara",  "Zeno",  "Amir", "Bea",    "Cyrus", "Dara",   "Emil",  "Fay"};
const char* const LastNames[] = {"Abbot",  "Brandt", "Castell", "Dorsey",  "Ellery",    "Fennick", "Galloway",
                                 "Hartig", "Ibsen",  "Jessop",  "Kowal",   "Lindqvist", "Marsh",   "Nyberg",
                                 "Okafor", "Pryce",  "Quist",   "Rennick", "Stroud",    "Tamsin",  "Ulrich",
                                 "Vance",  "Whitby", "Yeats",   "Zoller",  "Ashby",     "Brook",   "Corrin"};
const char* const BuildingWords[] = {"Aspen",  "Birch", "Cedar", "Dogwood", "Elm",   "Fir",
                                     "Ginkgo", "Hazel", "Ivy",   "Juniper", "Larch", "Maple",
                                     "Oak",    "Pine",  "Rowan", "Spruce"};
const char* const BuildingKinds[] = {"Hall", "Court", "House", "Terrace", "Commons", "Lofts"};

// One rentable bed with the rents of its room kind.
struct Bed {
    qint64 buildingId;
    qint64 unitId;
    // Room size from 1 to 3; it selects which of the unit's rents the bed carries and is stored on
    // each contract.
    int bedroomType;
    Money ssRent;
    Money fwRent;
};

// What the later steps need from a written contract: the rents and fees for payments and late
// fees, and the installments of a complex contract.
struct ContractRow {
    qint64 id;
    qint64 tenantId;
    QDate begin;
    QDate end;
    Money ssRent;
    Money fwRent;
    bool complex;
    Money lateFee;
    Money dailyLateFee;
    // Filled by writeSchedule for complex contracts only; otherwise it stays empty.
    std::vector<std::pair<QDate, Money>> schedule;
};

// A prepared INSERT run once per row.
class Insert {
public:
    // One placeholder per field, so three fields give "?, ?, ?"; a failed prepare is thrown as
    // DbError.
    Insert(const QSqlDatabase& db, const QString& table, const QStringList& fields) : m_query(db) {
        const QString marks = QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "));
        if (!m_query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(table, fields.join(QStringLiteral(", ")), marks)))
            throw DbError(m_query.lastError().text());
    }
    void run(const QVariantList& values) {
        // Values bind by position, so they must come in the order of the fields given to the
        // constructor.
        for (int i = 0; i < values.size(); ++i)
            m_query.bindValue(i, values[i]);
        if (!m_query.exec())
            throw DbError(m_query.lastError().text());
    }

private:
    QSqlQuery m_query;
};

QVariant dateValue(const QDate& date) {
    return SerialDate::toDb(date);
}

// Writes every row of one portfolio with explicit keys, in one transaction.
class PortfolioWriter {
public:
    // Each table's INSERT is prepared once, here. Seeding m_random with the seed makes every later
    // draw reproducible.
    PortfolioWriter(const QSqlDatabase& db, quint32 seed, const PortfolioShape& shape, const QDate& today)
        : m_random(seed), m_shape(shape), m_today(today),
          m_landlord(db, QStringLiteral("Landlord"),
                     {"LandlordID", "TypeCode", "FirstName", "LastName", "SSBeginMonth", "FWBeginMonth"}),
          m_building(
              db, QStringLiteral("Building"),
              {"BuildingID", "Name", "LandlordID", "Unactive", "AddressLine1", "City", "State", "Zip"}),
          m_unit(db, QStringLiteral("Unit"),
                 {"UnitID", "BuildingID", "Name", "NumberOfSpaces", "SingleRooms", "DoubleRooms",
                  "TripleRooms", "SSRentSingle", "SSRentDouble", "SSRentTriple", "FWRentSingle",
                  "FWRentDouble", "FWRentTriple", "AddressLine1", "City", "State", "Zip"}),
          m_tenant(db, QStringLiteral("Tenant"),
                   {"TenantID", "FirstName", "LastName", "StudentID", "EMail", "CellPhone", "Deleted"}),
          m_contract(db, QStringLiteral("Contract"),
                     {"ContractID", "TenantID", "BuildingID", "UnitID", "BedroomType", "ContractDate",
                      "BeginDate", "EndDate", "SSRent", "FWRent", "Complex", "RentDueDay", "GracePeriodDays",
                      "LateFee", "DailyLateFee", "DepositPaid", "DepositPaidDate"}),
          m_schedule(db, QStringLiteral("ContractComplexRent"), {"ContractID", "DueDate", "RentAmount"}),
          m_payment(db, QStringLiteral("Payment"),
                    {"PaymentID", "TenantID", "ContractID", "MonthID", "Year", "PaymentTypeString",
                     "CheckDate", "ReceivedDate", "RentAmount", "PartialPayment", "IgnoreLateFee"}),
          m_fee(db, QStringLiteral("Fee"),
                {"TenantID", "ContractID", "PaymentID", "Date", "Description", "DeferredAmount",
                 "CreditAmount", "PaidAmount", "Retain"}) {}

    // Owners are written first because each building picks an owner id between 1 and the owner
    // count.
    void writeAll() {
        writeOwners();
        for (int b = 1; b <= m_shape.buildings; ++b)
            writeBuilding(b);
    }

    // The first academic year in which a property is let.
    int firstLetYear(qint64 buildingId) const {
        // Without gradual acquisition, every property is let from the first year.
        if (!m_shape.acquiredOverYears)
            return m_shape.firstYear;
        // Spreads properties over the years by id: with 10 buildings over 5 years, building 3
        // starts 1 year later and building 10 starts 4 years later. The offset stays below years
        // because id - 1 is below buildings.
        return m_shape.firstYear + int((buildingId - 1) * m_shape.years / m_shape.buildings);
    }

private:
    bool chance(double probability) { return m_random.generateDouble() < probability; }
    // Both ends are included: between(1, 3) gives 1, 2 or 3.
    int between(int lowest, int highest) { return lowest + int(m_random.bounded(highest - lowest + 1)); }
    template <typename T, std::size_t N> QString pick(const T (&list)[N]) {
        return QString::fromLatin1(list[m_random.bounded(int(N))]);
    }
    // A monthly rent near the base, in whole units of 5.
    Money rentNear(int base) {
        // Scales the base by a factor in [0.8, 1.3) and truncates to a multiple of 5: 560 at 0.9
        // gives 504, then 500.
        return Money::fromUnits(5 * qint64(base * (0.8 + 0.5 * m_random.generateDouble()) / 5));
    }

    void writeOwners() {
        for (int o = 1; o <= m_shape.owners; ++o) {
            int ss = 0;
            int fw = 0;
            // On average one owner in five gets a first begin month of 4 to 6; that owner's second
            // is then 0 or 8 to 9 with even odds.
            if (chance(0.2)) {
                ss = between(4, 6);
                fw = chance(0.5) ? 0 : between(8, 9);
            }
            m_landlord.run({o, chance(0.1) ? 3 : 2, pick(FirstNames), pick(LastNames), ss, fw});
        }
    }

    void writeBuilding(int number) {
        const qint64 buildingId = number;
        const QString street = QStringLiteral("%1 %2 Street").arg(between(1, 999)).arg(pick(BuildingWords));
        // The owner is an existing owner id; about 3% of properties are marked inactive. City,
        // state and zip are the same for every property.
        m_building.run({buildingId,
                        QStringLiteral("%1 %2 %3").arg(pick(BuildingWords), pick(BuildingKinds)).arg(number),
                        between(1, m_shape.owners), chance(0.03) ? 1 : 0, street, QStringLiteral("Provo"),
                        QStringLiteral("UT"), QStringLiteral("84604")});
        // One price level per property, in [0.8, 1.3), scales the base rents of all its units.
        const double priceLevel = 0.8 + 0.5 * m_random.generateDouble();
        for (int u = 0; u < m_shape.unitsPerBuilding; ++u)
            writeUnit(buildingId, u, street, priceLevel);
    }

    void writeUnit(qint64 buildingId, int index, const QString& street, double priceLevel) {
        // Unit ids run on across buildings instead of restarting per building.
        const qint64 unitId = ++m_unitId;
        std::vector<int> bedTypes; // one entry per bed: the size of its room
        int rooms[4] = {0, 0, 0, 0};
        // Splits the beds into rooms of 1 to 3, cutting the last room to what remains. For 4 beds
        // drawn as 3 then 2, that gives rooms[3] = 1, rooms[1] = 1 and bedTypes {3, 3, 3, 1}.
        while (int(bedTypes.size()) < m_shape.bedsPerUnit) {
            const int size = std::min(between(1, 3), m_shape.bedsPerUnit - int(bedTypes.size()));
            ++rooms[size];
            bedTypes.insert(bedTypes.end(), std::size_t(size), size);
        }
        Money fw[4];
        Money ss[4];
        // Base fall/winter rent per bed by room size; index 0 is unused.
        const int bases[4] = {0, 560, 430, 340};
        for (int type = 1; type <= 3; ++type) {
            fw[type] = rentNear(int(bases[type] * priceLevel));
            // Summer rent is 85% of the fall/winter rent's whole units, rounded down to a multiple
            // of 5: 560 gives 476, then 475.
            ss[type] = Money::fromUnits(5 * (fw[type].raw() / Money::Scale * 85 / 100 / 5));
        }
        // Four units per number: index 0 is 1A, 3 is 1D and 5 is 2B.
        const QString name = QStringLiteral("%1%2").arg(index / 4 + 1).arg(QChar(u'A' + index % 4));
        m_unit.run({unitId, buildingId, name, m_shape.bedsPerUnit, rooms[1], rooms[2], rooms[3], ss[1].toDb(),
                    ss[2].toDb(), ss[3].toDb(), fw[1].toDb(), fw[2].toDb(), fw[3].toDb(), street,
                    QStringLiteral("Provo"), QStringLiteral("UT"), QStringLiteral("84604")});
        for (int type : bedTypes)
            writeBedContracts({buildingId, unitId, type, ss[type], fw[type]});
    }

    qint64 newTenant() {
        // The student id and e-mail include the tenant id, so they differ per tenant. The phone
        // keeps only the last four digits, zero-padded: id 12345 gives 2345 and id 7 gives 0007.
        const qint64 id = ++m_tenantId;
        const QString first = pick(FirstNames);
        const QString last = pick(LastNames);
        m_tenant.run({id, first, last, QStringLiteral("S%1").arg(1000000 + id),
                      QStringLiteral("%1.%2%3@example.edu").arg(first.toLower(), last.toLower()).arg(id),
                      QStringLiteral("801-555-%1").arg(id % 10000, 4, 10, QLatin1Char('0')),
                      chance(0.01) ? 1 : 0});
        return id;
    }

    // The academic years of one bed: a fall/winter contract (sometimes for
    // twelve months) and often a summer one, renewed by the same tenant or let
    // to a new one.
    void writeBedContracts(const Bed& bed) {
        // Carries the sitting tenant across years so that a bed can be renewed; 0 means nobody is
        // sitting, which forces a new tenant.
        qint64 tenant = 0;
        for (int year = firstLetYear(bed.buildingId); year < m_shape.firstYear + m_shape.years; ++year) {
            bool twelveMonths = false;
            // About 93% of beds are let for fall/winter each year; otherwise the renewal chain is
            // broken.
            if (chance(0.93)) {
                // A sitting tenant renews with probability 0.55; because of short-circuiting, that
                // draw happens only when a tenant exists.
                tenant = tenant != 0 && chance(0.55) ? tenant : newTenant();
                twelveMonths = chance(0.3);
                const QDate begin = QDate(year, 8, 15).addDays(between(0, 17));
                // A twelve-month contract ends in August of the next year; the others end in May.
                const QDate end =
                    twelveMonths ? QDate(year + 1, 8, 10) : QDate(year + 1, 5, 10).addDays(between(0, 10));
                writeContract(bed, tenant, begin, end, chance(0.04));
            } else {
                tenant = 0;
            }
            // A summer contract is drawn only when no twelve-month contract already covers the
            // summer; summerPercent is a whole percentage.
            if (!twelveMonths && chance(m_shape.summerPercent / 100.0)) {
                tenant = tenant != 0 && chance(0.55) ? tenant : newTenant();
                const QDate begin = QDate(year + 1, 5, 22).addDays(between(0, 10));
                writeContract(bed, tenant, begin, QDate(year + 1, 8, 5).addDays(between(0, 8)), chance(0.03));
            }
        }
    }

    void writeContract(const Bed& bed, qint64 tenant, const QDate& begin, const QDate& end, bool complex) {
        // The contract id is taken before any child rows, so that schedules, payments and fees can
        // refer to it.
        ContractRow row{++m_contractId,
                        tenant,
                        begin,
                        end,
                        bed.ssRent,
                        bed.fwRent,
                        complex,
                        Money::fromUnits(chance(0.7) ? 25 : 35),
                        Money::fromCents(chance(0.6) ? 500 : 250),
                        {}};
        const int dueDayRoll = between(1, 100);
        // A roll of 1 to 90 gives due day 1, 91 to 97 gives day 5, and 98 to 100 gives day 31.
        const int rentDueDay = dueDayRoll <= 90 ? 1 : dueDayRoll <= 97 ? 5 : 31;
        // The contract date falls 20 to 90 days before the begin date and the deposit date 10 days
        // before it; the grace period is always 5.
        m_contract.run({row.id, tenant, bed.buildingId, bed.unitId, bed.bedroomType,
                        dateValue(begin.addDays(-between(20, 90))), dateValue(begin), dateValue(end),
                        row.ssRent.toDb(), row.fwRent.toDb(), complex ? 1 : 0, rentDueDay, 5,
                        row.lateFee.toDb(), row.dailyLateFee.toDb(), Money::fromUnits(300).toDb(),
                        dateValue(begin.addDays(-10))});
        // The schedule is filled before the payments, because expectedRent reads it.
        if (complex)
            writeSchedule(&row);
        writePayments(row);
        writeAccountEntries(row);
    }

    void writeSchedule(ContractRow* row) {
        // Months are counted as 30-day spans plus one: 270 days give 10.
        const int months = int(row->begin.daysTo(row->end) / 30) + 1;
        // A contract beginning in August or later is charged the fall/winter rent.
        const Money rent = row->begin.month() >= 8 ? row->fwRent : row->ssRent;
        // Ten months at 500 give 2500 at the begin date and, since 10 > 4, another 2500 in January
        // of the end year. Three months give a single installment of 500, because 3 / 2 is 1.
        row->schedule.push_back({row->begin, rent * (months / 2)});
        if (months > 4)
            row->schedule.push_back({QDate(row->end.year(), 1, 10), rent * (months - months / 2)});
        for (const auto& [due, amount] : row->schedule)
            m_schedule.run({row->id, dateValue(due), amount.toDb()});
    }

    // What the tenant is expected to pay for the month, as the generator estimates it.
    static Money expectedRent(const ContractRow& row, const QDate& month) {
        // The month's last day, so that a due date anywhere in the month counts.
        const QDate last(month.year(), month.month(), month.daysInMonth());
        // Complex contracts owe the installments due within the month; months without one come to
        // zero, and writePayments skips them.
        if (row.complex) {
            Money sum;
            for (const auto& [due, amount] : row.schedule)
                if (due >= month && due <= last)
                    sum += amount;
            return sum;
        }
        // Other contracts pay pro rata for the days covered: beginning on the 20th of a 31-day
        // month covers 12 days, so 12/31 of the rent.
        const QDate from = std::max(month, row.begin);
        const QDate to = std::min(last, row.end);
        const qint64 days = from.daysTo(to) + 1;
        // May to August use the summer rent; the other months use the fall/winter rent.
        const bool summer = month.month() >= 5 && month.month() < 9;
        return (summer ? row.ssRent : row.fwRent)
            .multipliedByRatio(days, month.daysInMonth())
            .roundedToCents();
    }

    void writePayments(const ContractRow& row) {
        // Runs from the begin month until the month's first day passes either the end date or
        // today.
        for (QDate month(row.begin.year(), row.begin.month(), 1); month <= row.end && month <= m_today;
             month = month.addMonths(1)) {
            const Money rent = expectedRent(row, month);
            if (rent.isZero())
                continue;
            // In the current month, 30% of rents are left unpaid.
            const bool currentMonth = month.year() == m_today.year() && month.month() == m_today.month();
            const double roll = m_random.generateDouble();
            if (currentMonth && roll > 0.7)
                continue; // not paid yet
            // Bands of one roll: below 0.6 a full payment, up to 0.86 two parts, up to 0.91 one
            // short partial payment, up to 0.95 a late payment with a fee, and above that nothing.
            if (roll < 0.6) {
                pay(row, month, rent, false, false, between(0, 6));
            } else if (roll < 0.86) {
                // The second part is the remainder, so the two parts add up exactly to the rent.
                const Money first = rent.multipliedByRatio(between(30, 70), 100).roundedToCents();
                pay(row, month, first, true, false, between(0, 4));
                pay(row, month, rent - first, chance(0.5), false, between(5, 12));
            } else if (roll < 0.91) {
                pay(row, month, rent.multipliedByRatio(between(50, 90), 100).roundedToCents(), true, false,
                    between(0, 8));
            } else if (roll < 0.95) {
                const int day = between(11, 24);
                const qint64 payment = pay(row, month, rent, false, true, day);
                // The base fee plus the daily fee for each day past 5: day 12 with 25 and 5.00
                // gives 25 + 7 × 5.00 = 60.
                const Money fee = row.lateFee + row.dailyLateFee * (day - 5);
                // The late fee refers to the payment it was charged on.
                m_fee.run({row.tenantId, row.id, payment, dateValue(month.addDays(day)),
                           QStringLiteral("Late fee for %1").arg(month.toString(QStringLiteral("MMMM yyyy"))),
                           fee.toDb(), Money().toDb(), Money().toDb(), 0});
            }
        }
    }

    qint64 pay(const ContractRow& row, const QDate& month, Money amount, bool partial, bool ignoreLateFee,
               int day) {
        const qint64 id = ++m_paymentId;
        const QVariant date = dateValue(month.addDays(day));
        // The check number is derived from the id and lies between 1000 and 9999; the check date
        // and received date are the same day, that many days after the first of the month.
        m_payment.run({id, row.tenantId, row.id, month.month(), month.year(),
                       QString::number(1000 + id % 9000), date, date, amount.toDb(), partial ? 1 : 0,
                       ignoreLateFee ? 1 : 0});
        return id;
    }

    void writeAccountEntries(const ContractRow& row) {
        // Only contracts ended by today get end-of-contract entries.
        if (row.end > m_today)
            return;
        if (chance(0.04)) {
            const Money charge = Money::fromUnits(between(50, 400));
            // Written with payment id 0, unlike the late fees, which name their payment.
            m_fee.run({row.tenantId, row.id, 0, dateValue(row.end.addDays(7)),
                       QStringLiteral("Carpet cleaning and repairs"), charge.toDb(), Money().toDb(),
                       Money().toDb(), chance(0.2) ? 1 : 0});
            // Half of these charges get a matching paid amount 30 days after the end.
            if (chance(0.5))
                m_fee.run({row.tenantId, row.id, 0, dateValue(row.end.addDays(30)),
                           QStringLiteral("Paid on account"), Money().toDb(), Money().toDb(), charge.toDb(),
                           0});
        }
        if (chance(0.02))
            m_fee.run({row.tenantId, row.id, 0, dateValue(row.end),
                       QStringLiteral("Credit for a broken heater"), Money().toDb(),
                       Money::fromUnits(between(20, 100)).toDb(), Money().toDb(), 0});
    }

    QRandomGenerator m_random;
    PortfolioShape m_shape;
    QDate m_today;
    Insert m_landlord, m_building, m_unit, m_tenant, m_contract, m_schedule, m_payment, m_fee;
    // The counters start at 0 and are pre-incremented, so every id begins at 1.
    qint64 m_unitId = 0;
    qint64 m_tenantId = 0;
    qint64 m_contractId = 0;
    qint64 m_paymentId = 0;
};

} // namespace

QString PortfolioShape::key() const {
    // Joins the shape's fields into one key, which names the cached file and identifies the shape.
    return QStringLiteral("o%1-b%2-u%3-k%4-y%5x%6-a%7-s%8")
        .arg(owners)
        .arg(buildings)
        .arg(unitsPerBuilding)
        .arg(bedsPerUnit)
        .arg(firstYear)
        .arg(years)
        .arg(acquiredOverYears ? 1 : 0)
        .arg(summerPercent);
}

SyntheticPortfolio::SyntheticPortfolio(quint32 seed, const PortfolioShape& shape)
    : m_seed(seed), m_shape(shape) {}

SyntheticPortfolio SyntheticPortfolio::fromArguments(int* argc, char** argv) {
    PortfolioShape shape = PortfolioShape::large();
    quint32 seed = 2008;
    int kept = 1;
    for (int i = 1; i < *argc; ++i) {
        const QByteArray argument(argv[i]);
        // Any value other than "small" selects the large shape.
        if (argument.startsWith("--portfolio="))
            shape = argument.mid(12) == "small" ? PortfolioShape::small() : PortfolioShape::large();
        else if (argument.startsWith("--seed="))
            seed = argument.mid(7).toUInt();
        else
            argv[kept++] = argv[i];
    }
    *argc = kept;
    return SyntheticPortfolio(seed, shape);
}

QString SyntheticPortfolio::shapeName() const {
    // Shapes are recognized by key; any other shape is shown as its key.
    if (m_shape.key() == PortfolioShape::large().key())
        return QStringLiteral("large");
    if (m_shape.key() == PortfolioShape::small().key())
        return QStringLiteral("small");
    return m_shape.key();
}

QDate SyntheticPortfolio::today() const {
    // A fixed autumn day in the last year of the portfolio, so payments and ended contracts depend
    // only on the shape.
    return QDate(m_shape.firstYear + m_shape.years - 1, 10, 15);
}

void SyntheticPortfolio::write(const QString& path) const {
    // Removes any earlier file and its -wal and -shm side files, so writing starts from an empty
    // database.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
    const QString connection = QStringLiteral("synthetic_portfolio_%1").arg(m_seed);
    {
        QSqlDatabase db = Connections::openDatabase(Schema::DatabaseKind::Main, connection, path);
        // No durability is needed while generating: an interrupted write leaves only a .part file,
        // which the next call rewrites.
        Sql::exec(db, QStringLiteral("PRAGMA synchronous = OFF"));
        Transaction transaction(db);
        PortfolioWriter(db, m_seed, m_shape, today()).writeAll();
        transaction.commit();
    }
    Connections::closeDatabase(connection);
}

QString SyntheticPortfolio::cachedDatabase(const QString& folder, bool* built) const {
    // Named after the schema too: a file is never upgraded in place, so
    // programs of another schema version keep their own.
    const QString path = QStringLiteral("%1/marvane-portfolio-v%2-d%3-s%4-%5.sdb")
                             .arg(folder)
                             .arg(GeneratorVersion)
                             .arg(Schema::latestVersion(Schema::DatabaseKind::Main))
                             .arg(m_seed)
                             .arg(m_shape.key());
    if (built)
        *built = false;
    // An existing file is reused as it is, and built stays false.
    if (QFileInfo::exists(path))
        return path;
    // Written under another name and renamed at the end, so that an
    // interrupted run never leaves a half-written file behind.
    const QString partial = path + QStringLiteral(".part");
    write(partial);
    // The partial database's side files are removed, so only the finished file remains under the
    // final name.
    QFile::remove(partial + QStringLiteral("-wal"));
    QFile::remove(partial + QStringLiteral("-shm"));
    if (!QFile::rename(partial, path))
        throw DbError(QStringLiteral("Unable to rename \"%1\" to \"%2\".").arg(partial, path));
    if (built)
        *built = true;
    return path;
}

QString SyntheticPortfolio::announcedDatabase(const QString& folder) const {
    QElapsedTimer generation;
    generation.start();
    bool built = false;
    // The timer covers either the generation or just the lookup of an existing file.
    const QString database = cachedDatabase(folder, &built);
    std::printf("Portfolio %s (seed %u): %s, %s in %.1f s\n", qPrintable(shapeName()), m_seed,
                qPrintable(database), built ? "generated" : "reused", double(generation.elapsed()) / 1000);
    return database;
}

void SyntheticPortfolio::printCounts(const QSqlDatabase& db) const {
    const Counts counts = count(db);
    std::printf("%lld owners, %lld properties, %lld units, %lld tenants, %lld contracts, %lld schedule rows, "
                "%lld payments, %lld account entries; today %s\n",
                counts.owners, counts.buildings, counts.units, counts.tenants, counts.contracts,
                counts.scheduleRows, counts.payments, counts.accountEntries,
                qPrintable(today().toString(Qt::ISODate)));
}

SyntheticPortfolio::Counts SyntheticPortfolio::count(const QSqlDatabase& db) {
    // Counts one table's rows; the table names passed below are fixed literals.
    auto rows = [&db](const char* table) {
        return Sql::scalar(db, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)))
            .toLongLong();
    };
    Counts counts;
    counts.owners = rows("Landlord");
    counts.buildings = rows("Building");
    counts.units = rows("Unit");
    counts.tenants = rows("Tenant");
    counts.contracts = rows("Contract");
    counts.scheduleRows = rows("ContractComplexRent");
    counts.payments = rows("Payment");
    counts.accountEntries = rows("Fee");
    return counts;
}

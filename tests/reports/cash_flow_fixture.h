#pragma once

// The books behind the cash flow tests, written straight into the main
// database of the test environment: owners with their agreements, properties
// with units, contracts, rent payments, account entries, deposits, expenses
// and miscellaneous income.

#include "common/money.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace CashFlowFixture {

inline Money money(const char* decimal) {
    return *Money::fromDecimalString(QLatin1String(decimal));
}

inline QVariant day(int year, int month, int dayOfMonth) {
    return SerialDate::toDb(QDate(year, month, dayOfMonth));
}

// An owner (TypeCode 2) with the agreement's fields given (FeePerMonth,
// ManagerRetainsRent, FeePerRent as a fraction, ...).
inline qint64 addOwner(const QString& firstName, const QString& lastName, const QVariantMap& agreement = {}) {
    QVariantMap row = agreement;
    row.insert(QStringLiteral("TypeCode"), 2);
    row.insert(QStringLiteral("FirstName"), firstName);
    row.insert(QStringLiteral("LastName"), lastName);
    row.insert(QStringLiteral("Address1"), QStringLiteral("12 Elm Street"));
    row.insert(QStringLiteral("City"), QStringLiteral("Springfield"));
    row.insert(QStringLiteral("State"), QStringLiteral("IL"));
    row.insert(QStringLiteral("Zip"), QStringLiteral("62701"));
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"), row);
}

inline qint64 addBuilding(const QString& name, qint64 ownerId, bool inactive = false) {
    return Sql::insert(Connections::main(), QStringLiteral("Building"),
                       {{QStringLiteral("Name"), name},
                        {QStringLiteral("LandlordID"), ownerId},
                        {QStringLiteral("Unactive"), inactive ? 1 : 0}});
}

// A unit with its rooms and the fall/winter and spring/summer rent per person
// of each room kind (single, double, triple).
struct Rooms {
    int single = 0;
    int doubles = 0;
    int triple = 0;
    const char* fwSingle = "0";
    const char* fwDouble = "0";
    const char* fwTriple = "0";
    const char* ssSingle = "0";
    const char* ssDouble = "0";
    const char* ssTriple = "0";
};

inline qint64 addUnit(qint64 buildingId, const QString& name, const Rooms& rooms = {}) {
    return Sql::insert(Connections::main(), QStringLiteral("Unit"),
                       {{QStringLiteral("BuildingID"), buildingId},
                        {QStringLiteral("Name"), name},
                        {QStringLiteral("SingleRooms"), rooms.single},
                        {QStringLiteral("DoubleRooms"), rooms.doubles},
                        {QStringLiteral("TripleRooms"), rooms.triple},
                        {QStringLiteral("FWRentSingle"), money(rooms.fwSingle).toDb()},
                        {QStringLiteral("FWRentDouble"), money(rooms.fwDouble).toDb()},
                        {QStringLiteral("FWRentTriple"), money(rooms.fwTriple).toDb()},
                        {QStringLiteral("SSRentSingle"), money(rooms.ssSingle).toDb()},
                        {QStringLiteral("SSRentDouble"), money(rooms.ssDouble).toDb()},
                        {QStringLiteral("SSRentTriple"), money(rooms.ssTriple).toDb()}});
}

inline qint64 addTenant(const QString& firstName, const QString& lastName) {
    return Sql::insert(Connections::main(), QStringLiteral("Tenant"),
                       {{QStringLiteral("FirstName"), firstName}, {QStringLiteral("LastName"), lastName}});
}

// A contract of a unit at one rent in both seasons; `extra` adds fields
// (deposits, ...).
inline qint64 addContract(qint64 tenantId, qint64 buildingId, qint64 unitId, const QDate& begin,
                          const QDate& end, const char* rent, int bedroomType = 1,
                          const QVariantMap& extra = {}) {
    QVariantMap row = extra;
    row.insert(QStringLiteral("TenantID"), tenantId);
    row.insert(QStringLiteral("BuildingID"), buildingId);
    row.insert(QStringLiteral("UnitID"), unitId);
    row.insert(QStringLiteral("BedroomType"), bedroomType);
    row.insert(QStringLiteral("BeginDate"), SerialDate::toDb(begin));
    row.insert(QStringLiteral("EndDate"), SerialDate::toDb(end));
    row.insert(QStringLiteral("SSRent"), money(rent).toDb());
    row.insert(QStringLiteral("FWRent"), money(rent).toDb());
    row.insert(QStringLiteral("RentDueDay"), 1);
    return Sql::insert(Connections::main(), QStringLiteral("Contract"), row);
}

inline QVariantMap depositPaid(const char* amount, const QDate& paid) {
    return {{QStringLiteral("DepositPaid"), money(amount).toDb()},
            {QStringLiteral("DepositPaidDate"), SerialDate::toDb(paid)}};
}

inline QVariantMap depositReturned(const char* paid, const char* returned, const QDate& on) {
    return {{QStringLiteral("DepositPaid"), money(paid).toDb()},
            {QStringLiteral("DepositReturned"), money(returned).toDb()},
            {QStringLiteral("DepositReturnedDate"), SerialDate::toDb(on)},
            {QStringLiteral("DepositReturnedCheckNumber"), QStringLiteral("R1")}};
}

inline qint64 addPayment(qint64 tenantId, qint64 contractId, int month, int year, const char* rent,
                         const QDate& checkDate, const char* utilities = "0") {
    return Sql::insert(Connections::main(), QStringLiteral("Payment"),
                       {{QStringLiteral("TenantID"), tenantId},
                        {QStringLiteral("ContractID"), contractId},
                        {QStringLiteral("MonthID"), month},
                        {QStringLiteral("Year"), year},
                        {QStringLiteral("PaymentTypeString"), QStringLiteral("Check")},
                        {QStringLiteral("CheckDate"), SerialDate::toDb(checkDate)},
                        {QStringLiteral("RentAmount"), money(rent).toDb()},
                        {QStringLiteral("UtilitiesAmount"), money(utilities).toDb()},
                        {QStringLiteral("Comments"), QString()}});
}

// An account entry paid on the date; `retained` when the manager keeps it.
inline qint64 addPaidEntry(qint64 tenantId, qint64 contractId, const char* paid, const QDate& date,
                           bool retained = false) {
    return Sql::insert(Connections::main(), QStringLiteral("Fee"),
                       {{QStringLiteral("TenantID"), tenantId},
                        {QStringLiteral("ContractID"), contractId},
                        {QStringLiteral("Date"), SerialDate::toDb(date)},
                        {QStringLiteral("Description"), QStringLiteral("Cleaning")},
                        {QStringLiteral("PaidAmount"), money(paid).toDb()},
                        {QStringLiteral("Retain"), retained ? 1 : 0},
                        {QStringLiteral("PaidFromDeposit"), 0}});
}

inline qint64 addExpense(qint64 unitId, int category, const char* amount, const QDate& date,
                         const QString& payee = QStringLiteral("Ace Repairs")) {
    return Sql::insert(Connections::main(), QStringLiteral("Expense"),
                       {{QStringLiteral("UnitID"), unitId},
                        {QStringLiteral("ExpenseCategoryID"), category},
                        {QStringLiteral("Date"), SerialDate::toDb(date)},
                        {QStringLiteral("Payee"), payee},
                        {QStringLiteral("Description"), QStringLiteral("Work")},
                        {QStringLiteral("Amount"), money(amount).toDb()}});
}

inline qint64 addIncome(qint64 unitId, int category, const char* amount, const QDate& date) {
    return Sql::insert(Connections::main(), QStringLiteral("Income"),
                       {{QStringLiteral("UnitID"), unitId},
                        {QStringLiteral("IncomeCategoryID"), category},
                        {QStringLiteral("Date"), SerialDate::toDb(date)},
                        {QStringLiteral("Payor"), QStringLiteral("Coin Co")},
                        {QStringLiteral("Description"), QStringLiteral("Machines")},
                        {QStringLiteral("Amount"), money(amount).toDb()}});
}

// Expense categories with a meaning of their own, and two ordinary ones.
constexpr int ManagementFees = 11;
constexpr int Utilities = 17;
constexpr int Repairs = 14;
constexpr int Laundry = 2;
constexpr int Parking = 3;

// March 2005 at two properties of two owners.
//
// Ann Owner keeps everything and pays 50.00 a month, 10.00 a unit, 8 % of the
// rent and 10 % of the other receipts. Aspen Hall: 1A (2 private rooms at
// 400.00, 1 double at 300.00 a person) and 1B (1 private at 450.00). Carl
// (1A, 500.00) pays March with 30.00 utilities on 2 March and a 40.00 entry;
// Dana (1B, 450.00) pays February on 3 March, 400.00 of March on 5 March, a
// 25.00 entry the manager keeps, and a deposit of 200.00 on 1 March. Laundry
// brings 75.00; repairs cost 120.00 and utilities 60.00.
//
// Bob Landlord leaves utilities and property expenses with the manager and
// pays 25.00 a property, 5.00 a bedroom and 5 % of the rent. Birch Court: 2A
// (1 private room at 500.00, 1 triple at 200.00 a person). Eve (500.00) pays
// March with 20.00 utilities on 1 March and April on 28 March; Gus (triple,
// 200.00) pays March on 4 March, a 30.00 entry and a deposit of 150.00; Frank,
// gone since February, gets 350.00 of his 400.00 deposit back on 15 March.
// Parking brings 20.00; a recorded management service costs 15.00 and
// utilities 80.00.
struct TwoOwners {
    qint64 ann = 0;
    qint64 bob = 0;
    qint64 aspen = 0;
    qint64 birch = 0;
    qint64 unit1A = 0;
    qint64 unit1B = 0;
    qint64 unit2A = 0;
    qint64 carl = 0;
    qint64 eve = 0;
};

inline TwoOwners seedTwoOwners() {
    TwoOwners books;
    const QDate yearBegin(2005, 1, 1);
    const QDate yearEnd(2005, 12, 31);
    books.ann = addOwner(QStringLiteral("Ann"), QStringLiteral("Owner"),
                         {{QStringLiteral("FeePerMonth"), money("50").toDb()},
                          {QStringLiteral("FeePerUnit"), money("10").toDb()},
                          {QStringLiteral("FeePerRent"), 0.08},
                          {QStringLiteral("FeePerOther"), 0.1}});
    books.bob = addOwner(QStringLiteral("Bob"), QStringLiteral("Landlord"),
                         {{QStringLiteral("FeePerProperty"), money("25").toDb()},
                          {QStringLiteral("FeePerBedroom"), money("5").toDb()},
                          {QStringLiteral("FeePerRent"), 0.05},
                          {QStringLiteral("ManagerRetainsUtilities"), 1},
                          {QStringLiteral("ManagerRetainsExpenses"), 1}});

    books.aspen = addBuilding(QStringLiteral("Aspen Hall"), books.ann);
    books.unit1A =
        addUnit(books.aspen, QStringLiteral("1A"), {2, 1, 0, "400", "300", "0", "350", "250", "0"});
    books.unit1B = addUnit(books.aspen, QStringLiteral("1B"), {1, 0, 0, "450", "0", "0", "400", "0", "0"});
    books.carl = addTenant(QStringLiteral("Carl"), QStringLiteral("Cole"));
    const qint64 carlContract = addContract(books.carl, books.aspen, books.unit1A, yearBegin, yearEnd, "500",
                                            1, depositPaid("300", QDate(2004, 12, 20)));
    addPayment(books.carl, carlContract, 3, 2005, "500", QDate(2005, 3, 2), "30");
    addPaidEntry(books.carl, carlContract, "40", QDate(2005, 3, 10));
    const qint64 dana = addTenant(QStringLiteral("Dana"), QStringLiteral("Dunn"));
    const qint64 danaContract = addContract(dana, books.aspen, books.unit1B, yearBegin, yearEnd, "450", 1,
                                            depositPaid("200", QDate(2005, 3, 1)));
    addPayment(dana, danaContract, 2, 2005, "450", QDate(2005, 3, 3));
    addPayment(dana, danaContract, 3, 2005, "400", QDate(2005, 3, 5));
    addPaidEntry(dana, danaContract, "25", QDate(2005, 3, 11), true);
    addIncome(books.unit1A, Laundry, "75", QDate(2005, 3, 20));
    addIncome(books.unit1A, Laundry, "999", QDate(2005, 4, 1));
    addExpense(books.unit1A, Repairs, "120", QDate(2005, 3, 12));
    addExpense(books.unit1B, Utilities, "60", QDate(2005, 3, 14), QStringLiteral("City Power"));

    books.birch = addBuilding(QStringLiteral("Birch Court"), books.bob);
    books.unit2A =
        addUnit(books.birch, QStringLiteral("2A"), {1, 0, 1, "500", "0", "200", "450", "0", "180"});
    books.eve = addTenant(QStringLiteral("Eve"), QStringLiteral("Egan"));
    const qint64 eveContract = addContract(books.eve, books.birch, books.unit2A, yearBegin, yearEnd, "500");
    addPayment(books.eve, eveContract, 3, 2005, "500", QDate(2005, 3, 1), "20");
    addPayment(books.eve, eveContract, 4, 2005, "500", QDate(2005, 3, 28));
    const qint64 gus = addTenant(QStringLiteral("Gus"), QStringLiteral("Gray"));
    const qint64 gusContract = addContract(gus, books.birch, books.unit2A, yearBegin, QDate(2005, 6, 30),
                                           "200", 3, depositPaid("150", QDate(2005, 3, 2)));
    addPayment(gus, gusContract, 3, 2005, "200", QDate(2005, 3, 4));
    addPaidEntry(gus, gusContract, "30", QDate(2005, 3, 20));
    const qint64 frank = addTenant(QStringLiteral("Frank"), QStringLiteral("Fox"));
    addContract(frank, books.birch, books.unit2A, QDate(2004, 9, 1), QDate(2005, 2, 28), "500", 1,
                depositReturned("400", "350", QDate(2005, 3, 15)));
    addIncome(books.unit2A, Parking, "20", QDate(2005, 3, 31));
    addExpense(books.unit2A, ManagementFees, "15", QDate(2005, 3, 9), QStringLiteral("Key Services"));
    addExpense(books.unit2A, Utilities, "80", QDate(2005, 3, 25), QStringLiteral("City Power"));
    return books;
}

} // namespace CashFlowFixture

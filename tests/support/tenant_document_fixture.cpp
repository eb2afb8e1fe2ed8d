/*
 * Writes the fixed tenant books through Sql::insert on the main connection, so a test must have
 * that connection open first. create() inserts in dependency order: landlords, building, unit,
 * tenant, contracts, then payments and fees, because each row stores ids returned by earlier
 * inserts. The add helpers are public so tests can add rows of the same shape; each returns the
 * new row's id and fills the columns it takes no parameter for with fixed values.
 */
#include "support/tenant_document_fixture.h"

#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"

namespace {

// Whole money units: units(25) is a Money of 25 units, stored through toDb() like every amount
// here.
Money units(qint64 amount) {
    return Money::fromUnits(amount);
}

// Every row goes to Connections::main(); the return value is the inserted row's id.
qint64 insert(const QString& table, const QVariantMap& values) {
    return Sql::insert(Connections::main(), table, values);
}

} // namespace

// Only the three names vary; address, phones, e-mail, student id and school are the same for every
// tenant, and an omitted middle name is stored as the default QString.
qint64 TenantDocumentFixture::addTenant(const QString& first, const QString& last, const QString& middle) {
    return insert(QStringLiteral("Tenant"),
                  {{QStringLiteral("FirstName"), first},
                   {QStringLiteral("MiddleName"), middle},
                   {QStringLiteral("LastName"), last},
                   {QStringLiteral("AddressLine1"), QStringLiteral("9 Home Rd")},
                   {QStringLiteral("City"), QStringLiteral("Boone")},
                   {QStringLiteral("State"), QStringLiteral("IA")},
                   {QStringLiteral("Zip"), QStringLiteral("50036")},
                   {QStringLiteral("PhoneNumber"), QStringLiteral("(515) 555-0111")},
                   {QStringLiteral("CellPhone"), QStringLiteral("(515) 555-0199")},
                   {QStringLiteral("EMail"), QStringLiteral("tenant@example.com")},
                   {QStringLiteral("StudentID"), QStringLiteral("S-1234")},
                   {QStringLiteral("School"), QStringLiteral("Ames College")}});
}

qint64 TenantDocumentFixture::addContract(qint64 tenantId, qint64 buildingId, qint64 unitId,
                                          const QDate& begin, const QDate& end, Money ssRent, Money fwRent) {
    // Dates go through SerialDate::toDb and amounts through Money::toDb. The contract date is 30
    // days before begin, with QDate::addDays crossing month and year ends. Due day 1, a 5-day
    // grace period, a late fee of 25 and a daily late fee of 1 are the same for every contract,
    // and no deposit is written.
    return insert(QStringLiteral("Contract"),
                  {{QStringLiteral("TenantID"), tenantId},
                   {QStringLiteral("BuildingID"), buildingId},
                   {QStringLiteral("UnitID"), unitId},
                   {QStringLiteral("BedroomType"), 1},
                   {QStringLiteral("ContractDate"), SerialDate::toDb(begin.addDays(-30))},
                   {QStringLiteral("BeginDate"), SerialDate::toDb(begin)},
                   {QStringLiteral("EndDate"), SerialDate::toDb(end)},
                   {QStringLiteral("SSRent"), ssRent.toDb()},
                   {QStringLiteral("FWRent"), fwRent.toDb()},
                   {QStringLiteral("RentDueDay"), 1},
                   {QStringLiteral("GracePeriodDays"), 5},
                   {QStringLiteral("LateFee"), units(25).toDb()},
                   {QStringLiteral("DailyLateFee"), units(1).toDb()}});
}

qint64 TenantDocumentFixture::addPayment(qint64 tenantId, qint64 contractId, int month, int year,
                                         Money amount, bool partial, const QString& check,
                                         const QDate& paid) {
    // The check string fills both the payment type and check number columns, and the paid date
    // fills both the check and received dates; partial is stored as 1 or 0. Several rows may share
    // a month and year, which create() uses for a split month.
    return insert(QStringLiteral("Payment"), {{QStringLiteral("TenantID"), tenantId},
                                              {QStringLiteral("ContractID"), contractId},
                                              {QStringLiteral("MonthID"), month},
                                              {QStringLiteral("Year"), year},
                                              {QStringLiteral("RentAmount"), amount.toDb()},
                                              {QStringLiteral("PartialPayment"), partial ? 1 : 0},
                                              {QStringLiteral("PaymentTypeString"), check},
                                              {QStringLiteral("CheckNumber"), check},
                                              {QStringLiteral("CheckDate"), SerialDate::toDb(paid)},
                                              {QStringLiteral("ReceivedDate"), SerialDate::toDb(paid)}});
}

qint64 TenantDocumentFixture::addFee(qint64 tenantId, qint64 contractId, const QDate& date,
                                     const QString& description, Money charge, Money credit, Money paid) {
    // The charge goes to DeferredAmount, the credit to CreditAmount and the paid sum to
    // PaidAmount; callers pass Money() for a part that does not apply.
    return insert(QStringLiteral("Fee"), {{QStringLiteral("TenantID"), tenantId},
                                          {QStringLiteral("ContractID"), contractId},
                                          {QStringLiteral("Date"), SerialDate::toDb(date)},
                                          {QStringLiteral("Description"), description},
                                          {QStringLiteral("DeferredAmount"), charge.toDb()},
                                          {QStringLiteral("CreditAmount"), credit.toDb()},
                                          {QStringLiteral("PaidAmount"), paid.toDb()}});
}

TenantDocumentFixture TenantDocumentFixture::create() {
    TenantDocumentFixture f;
    // TypeCode 1 marks the row kept as managerId and TypeCode 2 the one kept as ownerId; only the
    // owner is linked to the building, through LandlordID.
    f.managerId =
        insert(QStringLiteral("Landlord"), {{QStringLiteral("TypeCode"), 1},
                                            {QStringLiteral("FirstName"), QStringLiteral("Mia")},
                                            {QStringLiteral("LastName"), QStringLiteral("Moss")},
                                            {QStringLiteral("PhoneNumber"), QStringLiteral("(515) 555-0100")},
                                            {QStringLiteral("Address1"), QStringLiteral("200 Main St")},
                                            {QStringLiteral("City"), QStringLiteral("Ames")},
                                            {QStringLiteral("State"), QStringLiteral("IA")},
                                            {QStringLiteral("Zip"), QStringLiteral("50011")},
                                            {QStringLiteral("EMail"), QStringLiteral("mia@example.com")}});
    f.ownerId = insert(QStringLiteral("Landlord"),
                       {{QStringLiteral("TypeCode"), 2},
                        {QStringLiteral("FirstName"), QStringLiteral("Olaf")},
                        {QStringLiteral("LastName"), QStringLiteral("Owens")},
                        {QStringLiteral("PhoneNumber"), QStringLiteral("(515) 555-0177")}});
    f.buildingId =
        insert(QStringLiteral("Building"), {{QStringLiteral("Name"), QStringLiteral("Maple Court")},
                                            {QStringLiteral("LandlordID"), f.ownerId},
                                            {QStringLiteral("Unactive"), 0}});
    f.unitId =
        insert(QStringLiteral("Unit"), {{QStringLiteral("BuildingID"), f.buildingId},
                                        {QStringLiteral("Name"), QStringLiteral("2B")},
                                        {QStringLiteral("PhoneNumber"), QStringLiteral("(515) 555-0123")},
                                        {QStringLiteral("AddressLine1"), QStringLiteral("5 Maple Ave")},
                                        {QStringLiteral("AddressLine2"), QStringLiteral("Unit 2B")},
                                        {QStringLiteral("City"), QStringLiteral("Ames")},
                                        {QStringLiteral("State"), QStringLiteral("IA")},
                                        {QStringLiteral("Zip"), QStringLiteral("50010")},
                                        {QStringLiteral("NumberOfSpaces"), 4},
                                        {QStringLiteral("ParkingSpaces"), 2}});
    // The names carry quotes and braces, stored exactly as given.
    f.tenantId = addTenant(FirstName, LastName, MiddleName);
    // Both contracts share tenant, building, unit and rents, 500 in SSRent and 450 in FWRent; only
    // their dates differ.
    f.endedContract = addContract(f.tenantId, f.buildingId, f.unitId, QDate(2004, 11, 1), QDate(2004, 12, 31),
                                  units(500), units(450));
    // addContract takes no deposit, so the ended contract gets 200 paid and 50 returned through a
    // separate update keyed on ContractID.
    Sql::update(Connections::main(), QStringLiteral("Contract"), QStringLiteral("ContractID"),
                f.endedContract,
                {{QStringLiteral("DepositPaid"), units(200).toDb()},
                 {QStringLiteral("DepositReturned"), units(50).toDb()}});
    f.currentContract = addContract(f.tenantId, f.buildingId, f.unitId, QDate(2005, 1, 1),
                                    QDate(2005, 12, 31), units(500), units(450));

    // Two full 450 payments, months 11 and 12 of the earlier year, go to the ended contract; every
    // later payment goes to the current one.
    addPayment(f.tenantId, f.endedContract, 11, 2004, units(450), false, QStringLiteral("2001"),
               QDate(2004, 11, 3));
    addPayment(f.tenantId, f.endedContract, 12, 2004, units(450), false, QStringLiteral("2002"),
               QDate(2004, 12, 2));
    addPayment(f.tenantId, f.currentContract, 1, 2005, units(450), false, QStringLiteral("1001"),
               QDate(2005, 1, 3));
    addPayment(f.tenantId, f.currentContract, 2, 2005, units(450), false, QStringLiteral("1002"),
               QDate(2005, 2, 1));
    // Month 3 gets two partial rows of 200 and 100, 300 in all; the first row's id is kept as
    // marchFirstPayment so that tests can address that single row.
    f.marchFirstPayment = addPayment(f.tenantId, f.currentContract, 3, 2005, units(200), true,
                                     QStringLiteral("1003"), QDate(2005, 3, 5));
    addPayment(f.tenantId, f.currentContract, 3, 2005, units(100), true, QStringLiteral("1004"),
               QDate(2005, 3, 20));
    // Month 5 is paid 500, the SSRent amount; months 4 and 6 get no payment rows.
    addPayment(f.tenantId, f.currentContract, 5, 2005, units(500), false, QStringLiteral("1005"),
               QDate(2005, 5, 2));

    // A late-fee entry with a charge of 25 and nothing credited or paid.
    addFee(f.tenantId, f.currentContract, QDate(2005, 3, 10), QStringLiteral("Late fee for March 2005"),
           units(25), Money(), Money());
    // A credit of 40 with 10 paid on the same entry; the description keeps literal braces.
    addFee(f.tenantId, f.currentContract, QDate(2005, 4, 2), QStringLiteral("Carpet {cleaning} refund"),
           Money(), units(40), units(10));
    // A charge of 60 paid in full on the same entry, so the entry nets to zero.
    addFee(f.tenantId, f.currentContract, QDate(2005, 4, 20), QStringLiteral("Key replacement"), units(60),
           Money(), units(60));
    return f;
}

/*
 * Describes the tables of the three database kinds as lists of typed fields, each tagged with the
 * upgrade step that brings it, and turns that description into SQL for SQLite or PostgreSQL.
 * tables() builds each kind's list once and hands out references; findTable and fieldType look
 * names up case-insensitively in them. upgradeStatements returns the statements of one step. Step
 * 1 creates every table with only its step-1 fields, plus triggers, indexes and seed rows for the
 * main kind. Step 3 adds indexes, and steps 2 and 4 add the fields tagged with them, so running
 * steps 1 to latestVersion in order gives every database the same columns.
 */
#include "data/schema.h"

#include "common/regional.h"

#include <algorithm>

namespace Schema {

namespace {

using T = FieldType;

// The upgrade step that gives every main table with a key of its own a row
// version.
constexpr int RowVersionStep = 2;
// The step that indexes payments by month and schedule rows by due date.
constexpr int MonthIndexStep = 3;
// The step that gives contracts an optional annual interest rate on the
// deposit.
constexpr int DepositInterestStep = 4;
// The highest step of any kind; upgradeStatements returns nothing for a version above it, so a new
// step needs this constant raised as well as its own tagged fields or case.
constexpr int LatestVersion = DepositInterestStep;

// Shared by Building and Unit through join, so both tables get these columns in this order; a
// change here changes both.
const std::vector<Field> BuildingRoomsAndRents = {
    {"SingleRooms", T::Integer},   {"DoubleRooms", T::Integer},   {"TripleRooms", T::Integer},
    {"SSRentSingle", T::Money},    {"SSRentDouble", T::Money},    {"SSRentTriple", T::Money},
    {"FWRentSingle", T::Money},    {"FWRentDouble", T::Money},    {"FWRentTriple", T::Money},
    {"BathroomCount", T::Integer}, {"ParkingSpaces", T::Integer},
};

// Boolean flags shared by Building and Unit; booleans are stored as INTEGER NOT NULL DEFAULT 0 on
// either engine.
const std::vector<Field> Features = {
    {"WasherDryer", T::Boolean}, {"Microwave", T::Boolean},       {"Disposal", T::Boolean},
    {"Storage", T::Boolean},     {"AirConditioning", T::Boolean}, {"Dishwasher", T::Boolean},
    {"Laundry", T::Boolean},     {"CoveredParking", T::Boolean},  {"Pool", T::Boolean},
    {"Spa", T::Boolean},
};

// Shared by Building and Unit; Contract spells the same nine flags out in its own list, so a new
// utility has to be added there separately.
const std::vector<Field> Utilities = {
    {"Gas", T::Boolean},      {"Electricity", T::Boolean}, {"Water", T::Boolean},
    {"Garbage", T::Boolean},  {"Sewer", T::Boolean},       {"Telephone", T::Boolean},
    {"Internet", T::Boolean}, {"Cable", T::Boolean},       {"UtilitiesTenant", T::Boolean},
};

// Concatenates the parts in the given order, and the table's column order follows it; duplicate
// names are not checked.
std::vector<Field> join(std::initializer_list<std::vector<Field>> parts) {
    std::vector<Field> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Step-1 field lists of the main database. A table with no Key field, such as BedroomType, Month
// or the category tables, gets no RowVersion from withRowVersions, and on PostgreSQL createTable
// adds a rowid column to it.
std::vector<Table> mainTables() {
    return {
        {"Tenant",
         {{"TenantID", T::Key},
          {"FirstName", T::Text},
          {"MiddleName", T::Text},
          {"LastName", T::Text},
          {"StudentID", T::Text},
          {"PhoneNumber", T::Text},
          {"AddressLine1", T::Text},
          {"AddressLine2", T::Text},
          {"City", T::Text},
          {"State", T::Text},
          {"Zip", T::Text},
          {"EMail", T::Text},
          {"WorkPhone", T::Text},
          {"OtherPhone", T::Text},
          {"CellPhone", T::Text},
          {"School", T::Text},
          {"Deleted", T::Boolean}}},
        {"TenantNote",
         {{"TenantNoteID", T::Key},
          {"TenantID", T::Integer},
          {"Date", T::Date},
          {"Summary", T::Text},
          {"Notes", T::Memo}}},
        {"Landlord",
         {{"LandlordID", T::Key},
          {"TypeCode", T::Integer},
          {"FirstName", T::Text},
          {"MiddleName", T::Text},
          {"LastName", T::Text},
          {"PhoneNumber", T::Text},
          {"Address1", T::Text},
          {"Address2", T::Text},
          {"City", T::Text},
          {"State", T::Text},
          {"Zip", T::Text},
          {"EMail", T::Text},
          {"SSBeginMonth", T::Integer},
          {"FWBeginMonth", T::Integer},
          {"FeePerMonth", T::Money},
          {"FeePerProperty", T::Money},
          {"FeePerUnit", T::Money},
          {"FeePerBedroom", T::Money},
          {"FeePerRental", T::Money},
          {"FeePerRent", T::Real},
          {"FeePerOther", T::Real},
          {"ManagerRetainsRent", T::Boolean},
          {"ManagerRetainsUtilities", T::Boolean},
          {"ManagerRetainsDeposits", T::Boolean},
          {"ManagerRetainsFees", T::Boolean},
          {"ManagerRetainsExpenses", T::Boolean},
          {"ManagerRetainsManagementFees", T::Boolean},
          {"UseSpecificContact", T::Boolean},
          {"ContactName", T::Text},
          {"ContactAddress", T::Text},
          {"ContactPhone", T::Text}}},
        {"Building", join({{{"BuildingID", T::Key},
                            {"Name", T::Text},
                            {"LandlordID", T::Integer},
                            {"Unactive", T::Boolean},
                            {"FamilyContract", T::Boolean},
                            {"PhoneNumber", T::Text},
                            {"AddressLine1", T::Text},
                            {"AddressLine2", T::Text},
                            {"City", T::Text},
                            {"State", T::Text},
                            {"Zip", T::Text}},
                           BuildingRoomsAndRents,
                           Features,
                           Utilities,
                           {{"LoanInstitution", T::Text},
                            {"LoanNumber", T::Text},
                            {"LoanBalance", T::Money},
                            {"LoanOriginationDate", T::Date},
                            {"LoanInterestRate", T::Real},
                            {"LoanTerm", T::Integer}}})},
        {"Unit", join({{{"UnitID", T::Key},
                        {"BuildingID", T::Integer},
                        {"Name", T::Text},
                        {"PhoneNumber", T::Text},
                        {"AddressLine1", T::Text},
                        {"AddressLine2", T::Text},
                        {"City", T::Text},
                        {"State", T::Text},
                        {"Zip", T::Text},
                        {"NumberOfSpaces", T::Integer}},
                       BuildingRoomsAndRents,
                       Features,
                       Utilities,
                       {{"FamilyContract", T::Boolean}, {"Notes", T::Memo}}})},
        {"BedroomType", {{"BedroomTypeID", T::Integer}, {"Name", T::Text}}},
        {"VacantUnit",
         {{"VacantUnitID", T::Key},
          {"UnitID", T::Integer},
          {"Month", T::Integer},
          {"Year", T::Integer},
          {"AvailableSpaces", T::Integer},
          {"Address", T::Text},
          {"PhoneNumber", T::Text},
          {"BedroomCount", T::Integer},
          {"BathroomCount", T::Integer},
          {"MaximumOccupancy", T::Integer},
          {"AmenitiesList", T::Text},
          {"UtilitiesList", T::Text}}},
        {"VacantSpace",
         {{"VacantUnitID", T::Integer},
          {"BedroomTypeID", T::Integer},
          {"SSRent", T::Money},
          {"FWRent", T::Money},
          {"VacancyDate", T::Text},
          {"VacancyUntilDate", T::Text}}},
        {"Vacancy", {{"NeedUpdate", T::Boolean}, {"UpdateInProgress", T::Boolean}}},
        {"UnitMaintenance",
         {{"UnitID", T::Integer},
          {"DateReported", T::Date},
          {"DateResolved", T::Date},
          {"Problem", T::Memo},
          {"Solution", T::Memo},
          {"Cost", T::Money}}},
        {"Contract",
         {{"ContractID", T::Key},
          {"TenantID", T::Integer},
          {"BuildingID", T::Integer},
          {"UnitID", T::Integer},
          {"BedroomType", T::Integer},
          {"ContractDate", T::Date},
          {"BeginDate", T::Date},
          {"EndDate", T::Date},
          {"SSRent", T::Money},
          {"FWRent", T::Money},
          {"Complex", T::Boolean},
          {"RentDueDay", T::Integer},
          {"GracePeriodDays", T::Integer},
          {"LateFee", T::Money},
          {"DailyLateFee", T::Money},
          {"ProvideOffStreetParking", T::Boolean},
          {"Gas", T::Boolean},
          {"Electricity", T::Boolean},
          {"Water", T::Boolean},
          {"Garbage", T::Boolean},
          {"Sewer", T::Boolean},
          {"Telephone", T::Boolean},
          {"Internet", T::Boolean},
          {"Cable", T::Boolean},
          {"UtilitiesTenant", T::Boolean},
          {"DepositPaid", T::Money},
          {"DepositPaidDate", T::Date},
          {"DepositCheckNumber", T::Text},
          {"DepositReturned", T::Money},
          {"DepositReturnedDate", T::Date},
          {"DepositReturnedCheckNumber", T::Text},
          {"DepositCarryover", T::Boolean},
          {"ReturnedRent", T::Money},
          {"CheckoutDate", T::Date},
          // Annual interest on the deposit in percent (1.5 is 1.5 %); empty: none.
          {"DepositInterestRate", T::Real, DepositInterestStep},
          {"ForSale", T::Boolean},
          {"ForSaleComment", T::Text},
          {"HasBeenViewed", T::Boolean},
          {"TransferredFromTenantID", T::Integer}}},
        {"ContractComplexRent", {{"ContractID", T::Integer}, {"DueDate", T::Date}, {"RentAmount", T::Money}}},
        {"Month", {{"MonthID", T::Integer}, {"Name", T::Text}, {"Abbreviation", T::Text}}},
        {"Payment",
         {{"PaymentID", T::Key},
          {"TenantID", T::Integer},
          {"ContractID", T::Integer},
          {"MonthID", T::Integer},
          {"Year", T::Integer},
          {"CheckNumber", T::Text},
          {"PaymentTypeString", T::Text},
          {"CheckDate", T::Date},
          {"ReceivedDate", T::Date},
          {"RentAmount", T::Money},
          {"UtilitiesAmount", T::Money},
          {"Comments", T::Memo},
          {"PartialPayment", T::Boolean},
          {"IgnoreLateFee", T::Boolean},
          {"RentReturned", T::Money},
          {"RentReturnedDate", T::Date}}},
        {"Fee",
         {{"FeeID", T::Key},
          {"TenantID", T::Integer},
          {"ContractID", T::Integer},
          {"PaymentID", T::Integer},
          {"Date", T::Date},
          {"Description", T::Memo},
          {"DeferredAmount", T::Money},
          {"CreditAmount", T::Money},
          {"PaidAmount", T::Money},
          {"Retain", T::Boolean},
          {"PaidFromDeposit", T::Boolean}}},
        {"Expense",
         {{"ExpenseID", T::Key},
          {"UnitID", T::Integer},
          {"ExpenseCategoryID", T::Integer},
          {"Date", T::Date},
          {"Payee", T::Text},
          {"Description", T::Text},
          {"Amount", T::Money}}},
        {"ExpenseCategory", {{"ExpenseCategoryID", T::Integer}, {"Description", T::Text}}},
        {"Income",
         {{"IncomeID", T::Key},
          {"UnitID", T::Integer},
          {"IncomeCategoryID", T::Integer},
          {"Date", T::Date},
          {"Payor", T::Text},
          {"Description", T::Text},
          {"Amount", T::Money}}},
        {"IncomeCategory", {{"IncomeCategoryID", T::Integer}, {"Description", T::Text}}},
        {"IncomeStatement",
         {{"IncomeStatementID", T::Key},
          {"BuildingID", T::Integer},
          {"Year", T::Integer},
          {"OtherIncome", T::Money},
          {"MortgageInterest", T::Money},
          {"MortgagePrincipal", T::Money},
          {"MortgageInsurance", T::Money},
          {"HazardInsurance", T::Money},
          {"PropertyTax", T::Money},
          {"Depreciation", T::Money},
          {"OtherExpense", T::Money},
          {"IncomeTaxRate", T::Real},
          {"InterestRate", T::Real},
          {"MortgageBalance", T::Money},
          {"MonthlyPayment", T::Money},
          {"PropertyValue", T::Money},
          {"PropertyImprovements", T::Money},
          {"LandValue", T::Money},
          {"MortgageAsOfDate", T::Date}}},
        {"QIFExport",
         {{"ExportDate", T::Date},
          {"TimePeriod", T::Text},
          {"PropertyName", T::Text},
          {"DataIncluded", T::Text},
          {"ExportedTo", T::Text},
          {"TransactionCount", T::Text},
          {"BeginDate", T::Date},
          {"EndDate", T::Date}}},
        {"HOA",
         {{"HOAID", T::Key},
          {"Name", T::Text},
          {"ContactName", T::Text},
          {"ContactAddress", T::Text},
          {"ContactCity", T::Text},
          {"ContactState", T::Text},
          {"ContactZip", T::Text},
          {"ContactPhone", T::Text},
          {"ContactEMail", T::Text},
          {"CheckName", T::Text}}},
        {"HOAMember",
         {{"HOAMemberID", T::Key},
          {"FirstName", T::Text},
          {"MiddleName", T::Text},
          {"LastName", T::Text},
          {"Address", T::Text},
          {"City", T::Text},
          {"State", T::Text},
          {"Zip", T::Text},
          {"Phone", T::Text},
          {"WorkPhone", T::Text},
          {"CellPhone", T::Text},
          {"EMail", T::Text}}},
        {"HOAProperty",
         {{"HOAPropertyID", T::Key},
          {"HOAID", T::Integer},
          {"HOAMemberID", T::Integer},
          {"Name", T::Text},
          {"Address", T::Text},
          {"City", T::Text},
          {"State", T::Text},
          {"Zip", T::Text},
          {"Phone", T::Text},
          {"Dues", T::Money}}},
        {"HOATransaction",
         {{"HOATransactionID", T::Key},
          {"HOAMemberID", T::Integer},
          {"HOAPropertyID", T::Integer},
          {"Category", T::Integer},
          {"TransactionDate", T::Date},
          {"Description", T::Text},
          {"Amount", T::Money}}},
        {"HOACategory", {{"HOACategoryID", T::Integer}, {"Name", T::Text}}},
        {"HOAIncome",
         {{"HOAID", T::Integer},
          {"TypeCode", T::Integer},
          {"Date", T::Date},
          {"Payee", T::Text},
          {"Description", T::Text},
          {"Amount", T::Money}}},
    };
}

// Every table with a key of its own gets RowVersion, added by its own step.
std::vector<Table> withRowVersions(std::vector<Table> list) {
    // RowVersion is appended after the table's own fields and tagged with step 2. createTable
    // therefore leaves it out, and step 2's ALTER TABLE adds it to new and upgraded databases
    // alike.
    for (Table& table : list) {
        if (hasKey(table))
            table.fields.push_back({"RowVersion", T::RowVersion, RowVersionStep});
    }
    return list;
}

// SystemInfo holds a single DataVersion row, inserted as 1 by step 1 of the Info kind.
std::vector<Table> infoTables() {
    return {{"SystemInfo", {{"DataVersion", T::Integer}}}};
}

// Cache tables have no Key field and do not pass through withRowVersions, so they never get
// RowVersion; on PostgreSQL each gets the rowid column instead. TenantID is Text in
// RentReceiptCache but Integer in RentDueCache.
std::vector<Table> cacheTables() {
    return {
        {"RentDueCache",
         {{"TenantID", T::Integer},
          {"ContractID", T::Integer},
          {"Month", T::Integer},
          {"Year", T::Integer},
          {"LastName", T::Text},
          {"FirstName", T::Text},
          {"MonthName", T::Text},
          {"Rent", T::Money},
          {"Paid", T::Money},
          {"Due", T::Money},
          {"LateFee", T::Money}}},
        {"RentReceiptCache",
         {{"TenantID", T::Text},
          {"FirstName", T::Text},
          {"LastName", T::Text},
          {"Unit", T::Text},
          {"Period", T::Text},
          {"RentExpected", T::Money},
          {"Adjustment", T::Money},
          {"RentPaid", T::Money},
          {"UtilitiesPaid", T::Money},
          {"CheckNumber", T::Text},
          {"CheckDate", T::Date},
          {"Comments", T::Text},
          {"CurrentTenant", T::Boolean},
          {"RentMarked", T::Boolean}}},
    };
}

// How each engine stores a field type. On a server money is BIGINT
// ten-thousandths, serial days DOUBLE PRECISION and keys identity columns;
// booleans stay 0 and 1 on both.
QString columnType(FieldType type, Engine engine) {
    // Only PostgreSQL counts as a server; every other engine gets the SQLite types.
    const bool server = engine == Engine::PostgreSQL;
    switch (type) {
    case T::Key:
        // On SQLite, INTEGER PRIMARY KEY makes the column the rowid, and AUTOINCREMENT keeps
        // deleted keys from being handed out again. On PostgreSQL, BY DEFAULT still lets an insert
        // supply its own key value.
        return server ? QStringLiteral("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY")
                      : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    case T::Integer:
        return QStringLiteral("INTEGER");
    case T::Text:
    case T::Memo:
        return QStringLiteral("TEXT");
    case T::Money:
    case T::RowVersion:
        // DEFAULT 0 lets these NOT NULL columns be added by ALTER TABLE to tables that already
        // hold rows, whose RowVersion then starts at 0. Example: LateFee on PostgreSQL becomes
        // LateFee BIGINT NOT NULL DEFAULT 0, and 12.50 is stored there as 125000.
        return server ? QStringLiteral("BIGINT NOT NULL DEFAULT 0")
                      : QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    case T::Real:
    case T::Date:
        // Dates share the real-number type because they are kept as serial day numbers rather than
        // text.
        return server ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case T::Boolean:
        return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    }
    // Reached only for a value outside the enum, which leaves the column without a type.
    return QString();
}

QString columnDefinition(const Field& field, Engine engine) {
    // Example: {"Year", Integer} gives Year INTEGER on either engine; the name is written
    // unquoted, exactly as in the list.
    return QString::fromLatin1(field.name) + QLatin1Char(' ') + columnType(field.type, engine);
}

// The table as the first step creates it: the fields added by later steps
// come with those steps, so that new and upgraded databases end up alike.
QString createTable(const Table& table, Engine engine) {
    QStringList columns;
    for (const Field& field : table.fields)
        if (field.since == 1)
            columns << columnDefinition(field, engine);
    // SQLite gives each table a hidden rowid, and on PostgreSQL a table without a Key field gets
    // an explicit rowid identity key in its place. Example: BedroomType on PostgreSQL gets
    // BedroomTypeID INTEGER, then Name TEXT, then this rowid column.
    if (engine == Engine::PostgreSQL && !hasKey(table))
        columns << QStringLiteral("rowid INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)")
        .arg(QString::fromLatin1(table.name), columns.join(QStringLiteral(",\n  ")));
}

QString quoted(const QString& text) {
    QString escaped = text;
    // Doubles every single quote before wrapping the text in quotes, so it's becomes 'it''s' and
    // stays one SQL literal.
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

// Insert statements for the fixed lookup rows of a new main database, run after its tables exist.
QStringList mainSeedRows() {
    QStringList rows;
    // Month names and abbreviations for months 1 to 12 are taken from Regional when these
    // statements are built; they are not fixed in this file.
    for (int month = 1; month <= 12; ++month)
        rows << QStringLiteral("INSERT INTO Month (MonthID, Name, Abbreviation) VALUES (%1, %2, %3)")
                    .arg(month)
                    .arg(quoted(Regional::monthName(month)), quoted(Regional::monthAbbreviation(month)));
    const QStringList bedroomTypes = {QStringLiteral("No Bedrooms"), QStringLiteral("Single"),
                                      QStringLiteral("Double"), QStringLiteral("Triple")};
    // BedroomTypeID is the list position, from 0 for No Bedrooms through 3 for Triple.
    for (int type = 0; type < bedroomTypes.size(); ++type)
        rows << QStringLiteral("INSERT INTO BedroomType (BedroomTypeID, Name) VALUES (%1, %2)")
                    .arg(type)
                    .arg(quoted(bedroomTypes[type]));
    // The expense lines of the federal schedule for rental income.
    const QStringList expenseCategories = {QStringLiteral("Advertising"),
                                           QStringLiteral("Auto and Travel"),
                                           QStringLiteral("Cleaning and Maintenance"),
                                           QStringLiteral("Commissions"),
                                           QStringLiteral("Insurance"),
                                           QStringLiteral("Legal and Other Professional Fees"),
                                           QStringLiteral("Management Fees"),
                                           QStringLiteral("Mortgage Interest"),
                                           QStringLiteral("Other Interest"),
                                           QStringLiteral("Repairs"),
                                           QStringLiteral("Supplies"),
                                           QStringLiteral("Taxes"),
                                           QStringLiteral("Utilities"),
                                           QStringLiteral("Depreciation")};
    // Keys start at 5 and follow list order: Advertising is 5, and Depreciation, the fourteenth,
    // is 18.
    for (int i = 0; i < expenseCategories.size(); ++i)
        rows << QStringLiteral("INSERT INTO ExpenseCategory (ExpenseCategoryID, Description) VALUES (%1, %2)")
                    .arg(i + 5)
                    .arg(quoted(expenseCategories[i]));
    const QStringList incomeCategories = {QStringLiteral("Application Fees"), QStringLiteral("Laundry"),
                                          QStringLiteral("Parking"), QStringLiteral("Vending"),
                                          QStringLiteral("Other Income")};
    // Keys 1 to 5 in list order: Application Fees is 1 and Other Income is 5.
    for (int i = 0; i < incomeCategories.size(); ++i)
        rows << QStringLiteral("INSERT INTO IncomeCategory (IncomeCategoryID, Description) VALUES (%1, %2)")
                    .arg(i + 1)
                    .arg(quoted(incomeCategories[i]));
    // Keys follow the alphabetical order of the names: 1 dues, 2 other charges.
    const QStringList hoaCategories = {QStringLiteral("Dues"), QStringLiteral("Other Charges"),
                                       QStringLiteral("Payment"), QStringLiteral("Special Assessment")};
    // Continuing that order, Payment is 3 and Special Assessment is 4.
    for (int i = 0; i < hoaCategories.size(); ++i)
        rows << QStringLiteral("INSERT INTO HOACategory (HOACategoryID, Name) VALUES (%1, %2)")
                    .arg(i + 1)
                    .arg(quoted(hoaCategories[i]));
    // The single Vacancy row starts with NeedUpdate 1 and UpdateInProgress 0.
    rows << QStringLiteral("INSERT INTO Vacancy (NeedUpdate, UpdateInProgress) VALUES (1, 0)");
    return rows;
}

// Removing a property removes its units, a unit its contracts, a contract its
// schedule rows, and a stored vacancy row its spaces. Payments and account
// entries are financial history and stay.
QStringList sqliteTriggers() {
    // Deletes chain from table to table: removing a building removes its units here. Each unit's
    // deletion then fires UnitDeleteContracts, whose deletions fire ContractDeleteSchedule in
    // turn.
    return {
        QStringLiteral("CREATE TRIGGER BuildingDeleteUnits AFTER DELETE ON Building BEGIN\n"
                       "  DELETE FROM Unit WHERE BuildingID = OLD.BuildingID;\nEND"),
        QStringLiteral("CREATE TRIGGER UnitDeleteContracts AFTER DELETE ON Unit BEGIN\n"
                       "  DELETE FROM Contract WHERE UnitID = OLD.UnitID;\nEND"),
        QStringLiteral("CREATE TRIGGER ContractDeleteSchedule AFTER DELETE ON Contract BEGIN\n"
                       "  DELETE FROM ContractComplexRent WHERE ContractID = OLD.ContractID;\nEND"),
        QStringLiteral("CREATE TRIGGER VacantUnitDeleteSpaces AFTER DELETE ON VacantUnit BEGIN\n"
                       "  DELETE FROM VacantSpace WHERE VacantUnitID = OLD.VacantUnitID;\nEND"),
    };
}

// The same cascades on a server: a trigger function per cascade.
QStringList serverTriggers() {
    // Each cascade has a trigger name, a table and the DELETE run for each removed row; the names
    // match the SQLite triggers.
    struct Cascade {
        const char* name;
        const char* table;
        const char* statement;
    };
    const Cascade cascades[] = {
        {"BuildingDeleteUnits", "Building", "DELETE FROM Unit WHERE BuildingID = OLD.BuildingID"},
        {"UnitDeleteContracts", "Unit", "DELETE FROM Contract WHERE UnitID = OLD.UnitID"},
        {"ContractDeleteSchedule", "Contract",
         "DELETE FROM ContractComplexRent WHERE ContractID = OLD.ContractID"},
        {"VacantUnitDeleteSpaces", "VacantUnit",
         "DELETE FROM VacantSpace WHERE VacantUnitID = OLD.VacantUnitID"},
    };
    QStringList statements;
    for (const Cascade& cascade : cascades) {
        // Each pair is emitted function first, because the trigger that follows calls it. Example:
        // BuildingDeleteUnits gives a function BuildingDeleteUnits() holding the DELETE, plus a
        // trigger of the same name on Building. It returns OLD as a plpgsql trigger function must
        // return a row, though an AFTER trigger's return value is ignored.
        statements << QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS $$\n"
                                     "BEGIN\n  %2;\n  RETURN OLD;\nEND\n$$")
                          .arg(QLatin1String(cascade.name), QLatin1String(cascade.statement));
        // FOR EACH ROW is needed so that OLD refers to each deleted row inside the function.
        statements << QStringLiteral(
                          "CREATE TRIGGER %1 AFTER DELETE ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                          .arg(QLatin1String(cascade.name), QLatin1String(cascade.table));
    }
    return statements;
}

QStringList mainTriggers(Engine engine) {
    return engine == Engine::PostgreSQL ? serverTriggers() : sqliteTriggers();
}

// Created at step 1. Each index leads with a column that refers to a parent row, followed by a
// date or month column where one is listed.
QStringList mainIndexes() {
    return {
        QStringLiteral("CREATE INDEX TenantNoteTenant ON TenantNote (TenantID, Date)"),
        QStringLiteral("CREATE INDEX UnitBuilding ON Unit (BuildingID)"),
        QStringLiteral("CREATE INDEX ContractTenant ON Contract (TenantID, BeginDate)"),
        QStringLiteral("CREATE INDEX ContractUnit ON Contract (UnitID, BeginDate)"),
        QStringLiteral(
            "CREATE INDEX ContractComplexRentContract ON ContractComplexRent (ContractID, DueDate)"),
        QStringLiteral("CREATE INDEX PaymentTenant ON Payment (TenantID, Year, MonthID)"),
        QStringLiteral("CREATE INDEX PaymentContract ON Payment (ContractID, Year, MonthID)"),
        QStringLiteral("CREATE INDEX FeeTenant ON Fee (TenantID, Date)"),
        QStringLiteral("CREATE INDEX FeeContract ON Fee (ContractID)"),
        QStringLiteral("CREATE INDEX ExpenseUnit ON Expense (UnitID, Date)"),
        QStringLiteral("CREATE INDEX IncomeUnit ON Income (UnitID, Date)"),
        QStringLiteral("CREATE INDEX VacantSpaceUnit ON VacantSpace (VacantUnitID)"),
        QStringLiteral("CREATE INDEX HOATransactionMember ON HOATransaction (HOAMemberID, TransactionDate)"),
    };
}

// Step 2: the rent of a month picks payments by month and schedule rows by
// due date; without these indexes each pick scanned the whole table. (Plain
// indexes on the contract dates are left out on purpose: without statistics
// of the value ranges SQLite takes them for the tenant views too, where a
// view of past contracts then reads twice as slowly as through the tenants.)
QStringList monthAndDateIndexes() {
    return {
        QStringLiteral("CREATE INDEX PaymentMonth ON Payment (Year, MonthID)"),
        QStringLiteral("CREATE INDEX ContractComplexRentDue ON ContractComplexRent (DueDate)"),
    };
}

// One CREATE TABLE per table in list order; no foreign key constraints are declared, so the order
// imposes nothing.
QStringList createAll(const std::vector<Table>& list, Engine engine) {
    QStringList statements;
    for (const Table& table : list)
        statements << createTable(table, engine);
    return statements;
}

QStringList addedColumns(const std::vector<Table>& list, int version, Engine engine) {
    QStringList statements;
    for (const Table& table : list)
        for (const Field& field : table.fields)
            if (field.since == version)
                statements << QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                  .arg(QLatin1String(table.name), columnDefinition(field, engine));
    return statements;
}

} // namespace

const std::vector<Table>& tables(DatabaseKind kind) {
    // Built once, on the first call; these function-local statics live for the rest of the
    // program, so the references returned here and the pointers findTable returns stay valid.
    static const std::vector<Table> main = withRowVersions(mainTables());
    static const std::vector<Table> info = infoTables();
    static const std::vector<Table> cache = cacheTables();
    switch (kind) {
    case DatabaseKind::Main:
        return main;
    case DatabaseKind::Info:
        return info;
    case DatabaseKind::Cache:
        return cache;
    }
    // Reached only for a value outside the enum.
    return main;
}

const Table* findTable(DatabaseKind kind, const QString& name) {
    // Compares names case-insensitively and returns the first table with the name, or nullptr when
    // none matches.
    for (const Table& table : tables(kind))
        if (name.compare(QLatin1String(table.name), Qt::CaseInsensitive) == 0)
            return &table;
    return nullptr;
}

FieldType fieldType(const QString& table, const QString& field) {
    // Kinds are searched in the order Main, Info, Cache. A table found without the field lets the
    // search go on to the next kind, and an unknown table or field reads as Text, so isMoneyField
    // and isDateField are false for it.
    for (DatabaseKind kind : {DatabaseKind::Main, DatabaseKind::Info, DatabaseKind::Cache}) {
        if (const Table* found = findTable(kind, table)) {
            for (const Field& candidate : found->fields)
                if (field.compare(QLatin1String(candidate.name), Qt::CaseInsensitive) == 0)
                    return candidate.type;
        }
    }
    return FieldType::Text;
}

bool isMoneyField(const QString& table, const QString& field) {
    return fieldType(table, field) == FieldType::Money;
}

bool isDateField(const QString& table, const QString& field) {
    return fieldType(table, field) == FieldType::Date;
}

bool hasRowVersion(const QString& table) {
    // True only where the field named RowVersionField has the RowVersion type, a type that only
    // withRowVersions assigns.
    return fieldType(table, RowVersionField) == FieldType::RowVersion;
}

int applicationId(DatabaseKind kind) {
    switch (kind) {
    case DatabaseKind::Main:
        return 0x4D52564D; // "MRVM"
    case DatabaseKind::Info:
        return 0x4D525649; // "MRVI"
    case DatabaseKind::Cache:
        return 0x4D525643; // "MRVC"
    }
    // Reached only for a value outside the enum.
    return 0;
}

int latestVersion(DatabaseKind) {
    // The kind is ignored because all kinds share one step numbering, and a step with nothing for
    // a kind yields an empty list for it.
    return LatestVersion;
}

bool hasKey(const Table& table) {
    // A table counts as keyed when any of its fields has type Key. That decides whether it gets
    // RowVersion and whether it gets the PostgreSQL rowid column.
    return std::any_of(table.fields.begin(), table.fields.end(),
                       [](const Field& field) { return field.type == T::Key; });
}

QStringList upgradeStatements(DatabaseKind kind, int version, Engine engine) {
    // Versions outside 1 to LatestVersion, such as 0 or 5, give no statements.
    if (version < 1 || version > LatestVersion)
        return {};
    // Step 3 adds only indexes, and only to the main kind; it is checked before the column step,
    // so tagged fields are never looked up for it.
    if (version == MonthIndexStep)
        return kind == DatabaseKind::Main ? monthAndDateIndexes() : QStringList{};
    // Steps 2 and 4 add the fields tagged with them; Info and Cache have no such fields, so they
    // get empty lists.
    if (version > 1)
        return addedColumns(tables(kind), version, engine);
    switch (kind) {
    case DatabaseKind::Main:
        // Tables come first because the triggers, indexes and seed inserts refer to them, and the
        // seed rows come last.
        return createAll(tables(kind), engine) + mainTriggers(engine) + mainIndexes() + mainSeedRows();
    case DatabaseKind::Info:
        return createAll(tables(kind), engine) +
               QStringList{QStringLiteral("INSERT INTO SystemInfo (DataVersion) VALUES (1)")};
    case DatabaseKind::Cache:
        // Cache tables get no seed rows, triggers or indexes.
        return createAll(tables(kind), engine);
    }
    return {};
}

} // namespace Schema

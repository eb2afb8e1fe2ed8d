/*
 * Fills the placeholders of a rental contract form from one contract's database row and writes the
 * form's RTF template with them. read() loads the contract joined with its building, unit, bedroom
 * type and tenant, looks up the building's owner, and appends name/value pairs to m_keys in a
 * fixed order. It also picks the template name from the begin year and the building's
 * family-contract flag. document() wraps a copy of the form in a ReportDocument whose build
 * callback runs write() later. write() requires the template file to exist, hands every pair to a
 * TVornReport and emits the template snippet.
 */
#include "reports/contract_form_document.h"

#include "accounts/contract_total_cost.h"
#include "common/regional.h"
#include "common/serial_date.h"
#include "common/text_helpers.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/season.h"
#include "data/sql.h"
#include "reports/report_error.h"
#include "reports/report_output.h"
#include "reports/vorn_report.h"

#include <QFileInfo>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <array>

namespace {

// X ticks a box on the form. Blank fills an unticked utility box with a single space, while the
// unticked parking box gets an empty string instead.
const QString X = QStringLiteral("x");
const QString Blank = QStringLiteral(" ");

// The utility keys of the form and the contract fields they mark, in order
// ("ELECTRICTY" is the key the forms were written with).
const std::array<std::pair<const char*, const char*>, 8> Utilities = {{{"GAS", "Gas"},
                                                                       {"ELECTRICTY", "Electricity"},
                                                                       {"WATER", "Water"},
                                                                       {"GARBAGE", "Garbage"},
                                                                       {"SEWER", "Sewer"},
                                                                       {"TELEPHONE", "Telephone"},
                                                                       {"INTERNET", "Internet"},
                                                                       {"CABLE", "Cable"}}};

// An amount in fixed notation with two decimals, without grouping or currency.
QString fixedAmount(Money amount) {
    // The plain string is assumed to use '.', which is swapped for the system decimal point; for
    // example "12.50" becomes "12,50" where the locale's decimal point is a comma.
    return amount.toPlainString().replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// Returns an empty record when no contract has this id, which read() turns into no form at all.
// The LEFT JOINs keep the contract row when its building, unit, bedroom type or tenant is missing;
// the joined columns are then null and read back as empty text or zero.
QSqlRecord contractRecord(qint64 contractId) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines(
            {QStringLiteral(
                 "SELECT Contract.*, Building.Name AS BuildingName, Building.LandlordID AS "
                 "BuildingLandlordID, "
                 "Building.FamilyContract AS BuildingFamilyContract, Unit.Name AS UnitName, "
                 "Unit.AddressLine1 "
                 "AS UnitAddressLine1, Unit.AddressLine2 AS UnitAddressLine2, Unit.City AS UnitCity, "
                 "Unit.NumberOfSpaces AS UnitNumberOfSpaces, Unit.ParkingSpaces AS UnitParkingSpaces, "
                 "BedroomType.Name AS BedroomTypeName, Tenant.FirstName AS TenantFirstName, "
                 "Tenant.MiddleName "
                 "AS TenantMiddleName, Tenant.LastName AS TenantLastName, Tenant.AddressLine1 AS "
                 "TenantAddressLine1, Tenant.AddressLine2 AS TenantAddressLine2, Tenant.City AS TenantCity, "
                 "Tenant.State AS TenantState, Tenant.Zip AS TenantZip, Tenant.PhoneNumber AS "
                 "TenantPhoneNumber, "
                 "Tenant.EMail AS TenantEMail, Tenant.StudentID AS TenantStudentID, Tenant.School AS "
                 "TenantSchool"),
             QStringLiteral(
                 "FROM (((Contract LEFT JOIN Building ON Contract.BuildingID = Building.BuildingID) "
                 "LEFT JOIN Unit ON Unit.UnitID = Contract.UnitID) LEFT JOIN BedroomType ON "
                 "BedroomType.BedroomTypeID = Contract.BedroomType) LEFT JOIN Tenant ON "
                 "Tenant.TenantID = Contract.TenantID"),
             QStringLiteral("WHERE Contract.ContractID = ?")}),
        {contractId});
    return query.next() ? query.record() : QSqlRecord();
}

// found stays false when no landlord row matched, and every text field is then empty.
struct Owner {
    bool found = false;
    QString name;
    QString phone;
    bool useSpecificContact = false;
    QString contactName;
    QString contactAddress;
    QString contactPhone;
};

// The owner of the contract's property among the owners (TypeCode 2 or 3).
Owner ownerOf(qint64 landlordId) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT FirstName, MiddleName, LastName, PhoneNumber, UseSpecificContact, "
                                   "ContactName, ContactAddress, ContactPhone"),
                    QStringLiteral("FROM Landlord"),
                    QStringLiteral("WHERE LandlordID = ? AND (TypeCode = 2 OR TypeCode = 3)")}),
        {landlordId});
    Owner owner;
    // A wrong id, or a landlord whose TypeCode is neither 2 nor 3, leaves found false.
    if (!query.next())
        return owner;
    auto text = [&query](int column) { return query.value(column).toString(); };
    owner.found = true;
    // Both blanks always, as the forms were filled in from the start.
    owner.name = text(0) + QLatin1Char(' ') + text(1) + QLatin1Char(' ') + text(2);
    owner.phone = text(3);
    // Any nonzero value counts as set; a null converts to 0 and falls back to the program's
    // contact.
    owner.useSpecificContact = query.value(4).toInt() != 0;
    owner.contactName = text(5);
    owner.contactAddress = text(6);
    owner.contactPhone = text(7);
    return owner;
}

// Joins each due date and its rent as "<date>-<amount>", earliest first, with ";   " between
// entries. It returns an empty string when the contract has no such rows.
QString paymentScheduleOfComplex(qint64 contractId) {
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT DueDate, RentAmount"), QStringLiteral("FROM ContractComplexRent"),
                    QStringLiteral("WHERE ContractID = ?"), QStringLiteral("ORDER BY DueDate")}),
        {contractId});
    QStringList parts;
    while (query.next())
        parts << Regional::formatShortDate(SerialDate::fromDb(query.value(0))) + QLatin1Char('-') +
                     Money::fromDb(query.value(1)).toCurrencyString();
    return parts.join(QStringLiteral(";   "));
}

} // namespace

// The number followed by TextHelpers' ordinal suffix for it; read() uses it for dates and the rent
// due day.
QString ContractFormDocument::dayWithSuffix(int day) {
    return QString::number(day) + TextHelpers::ordinalSuffix(day);
}

// Strips trailing zeros and then a bare decimal point: "850.00" gives "850." and then "850",
// "12.50" gives "12.5", and "0.00" gives "0".
QString ContractFormDocument::shortestAmount(Money amount) {
    QString text = amount.toDecimalString();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// Worked example, with SS beginning in 6 and FW in 9: monthBeforeSS is 5, so the result reads
// "June - August: $a per month;   September - May: $b per month.". A summer season of one month
// (FW starting right after SS) shows that month alone. With SS in January, monthBeforeSS wraps to
// 12.
QString ContractFormDocument::seasonSchedule(int ssBeginMonth, int fwBeginMonth, Money ssRent, Money fwRent) {
    const int monthBeforeSS = ssBeginMonth == 1 ? 12 : ssBeginMonth - 1;
    QString text = Regional::monthName(ssBeginMonth);
    if (fwBeginMonth != ssBeginMonth + 1)
        text += QStringLiteral(" - ") + Regional::monthName(fwBeginMonth - 1);
    text += QStringLiteral(": $") + shortestAmount(ssRent) + QStringLiteral(" per month;   ") +
            Regional::monthName(fwBeginMonth);
    if (monthBeforeSS != fwBeginMonth)
        text += QStringLiteral(" - ") + Regional::monthName(monthBeforeSS);
    return text + QStringLiteral(": $") + shortestAmount(fwRent) + QStringLiteral(" per month.");
}

// Wraps the name in TVornReport's placeholder form and appends it. Order is kept, and a repeated
// name is appended again rather than replaced.
void ContractFormDocument::add(const QString& name, const QString& value) {
    m_keys.append({TVornReport::placeholder(name), value});
}

// Returns nullopt only when the contract row is missing. An unknown owner still yields a form,
// with empty owner fields and entries in m_problems.
std::optional<ContractFormDocument> ContractFormDocument::read(qint64 contractId,
                                                               const ReportValues::ManagerBlock& manager) {
    const QSqlRecord c = contractRecord(contractId);
    if (c.isEmpty())
        return std::nullopt;
    auto text = [&c](const char* field) { return c.value(QLatin1String(field)).toString(); };
    auto flag = [&c](const char* field) { return c.value(QLatin1String(field)).toInt() != 0; };
    auto date = [&c](const char* field) { return SerialDate::fromDb(c.value(QLatin1String(field))); };
    auto money = [&c](const char* field) { return Money::fromDb(c.value(QLatin1String(field))); };
    const ProgramSettings& settings = programSettings();

    ContractFormDocument form;
    const QDate begin = date("BeginDate");
    // Clamps the year into 2000..LatestYear: a 1998 begin gives 2000, and a 2015 begin with
    // LatestYear 2012 gives 2012. A null begin date has year 0 in Qt, so it also gives 2000.
    form.m_year = begin.year() < 2000 ? 2000 : std::min(begin.year(), settings.LatestYear);
    form.m_generic = flag("BuildingFamilyContract");
    // Family-contract buildings use no version code, so the template for 2010 is "Contract2010"
    // and the name "Contract 2010 for …". Otherwise a code V gives "ContractV2010" and "V Contract
    // 2010 for …".
    const QString code = form.m_generic ? QString() : settings.VersionCode;
    form.m_templateName = QStringLiteral("Contract") + code + QString::number(form.m_year);
    const QString tenantName = text("TenantFirstName") + QLatin1Char(' ') + text("TenantLastName");
    form.m_documentName = (code.isEmpty() ? QString() : code + QLatin1Char(' ')) +
                          QStringLiteral("Contract ") + QString::number(form.m_year) +
                          QStringLiteral(" for ") + ReportOutput::namePart(tenantName);

    // Each date fills three keys, prefix + DAY, MONTH and YEAR, for example CONTRACTDAY. A null or
    // invalid date fills all three with empty strings.
    auto addDate = [&form](const QString& prefix, const QDate& day) {
        form.add(prefix + QStringLiteral("DAY"), day.isValid() ? dayWithSuffix(day.day()) : QString());
        form.add(prefix + QStringLiteral("MONTH"),
                 day.isValid() ? Regional::monthName(day.month()) : QString());
        form.add(prefix + QStringLiteral("YEAR"), day.isValid() ? QString::number(day.year()) : QString());
    };
    addDate(QStringLiteral("CONTRACT"), date("ContractDate"));

    form.add(
        QStringLiteral("TENANTFULLNAME"),
        ReportValues::personName(text("TenantFirstName"), text("TenantMiddleName"), text("TenantLastName")));
    form.add(QStringLiteral("TENANTADDRESS"),
             ReportValues::addressLine(text("TenantAddressLine1"), text("TenantAddressLine2")) +
                 QStringLiteral(", ") + text("TenantCity") + QStringLiteral(", ") + text("TenantState") +
                 QStringLiteral(", ") + text("TenantZip"));
    form.add(QStringLiteral("TENANTPHONE"), text("TenantPhoneNumber"));
    form.add(QStringLiteral("TENANTEMAIL"), text("TenantEMail"));
    form.add(QStringLiteral("TENANTID"), text("TenantStudentID"));
    form.add(QStringLiteral("TENANTSCHOOL"), text("TenantSchool"));

    // Kept as text only for the message recorded when the owner is not found.
    const QString landlordId = text("BuildingLandlordID");
    const Owner owner = ownerOf(c.value(QStringLiteral("BuildingLandlordID")).toLongLong());
    // The manager's address stands in for the landlord address, the agent address and the
    // rent-paid-to address alike.
    const QString managerAddress = manager.address + QStringLiteral(", ") + manager.cityStateZip;
    form.add(QStringLiteral("LANDLORDNAME"), owner.name);
    form.add(QStringLiteral("LANDLORDPHONE"), owner.phone);
    form.add(QStringLiteral("LANDLORDAGENTNAME"), manager.name);
    form.add(QStringLiteral("LANDLORDADDRESS"), managerAddress);
    form.add(QStringLiteral("LANDLORDAGENTADDRESS"), managerAddress);
    form.add(QStringLiteral("LANDLORDAGENTPHONE"), manager.phoneNumber);
    form.add(QStringLiteral("LANDLORDEMAIL"), manager.email);

    // The owner's own contact details are used only when the owner row asks for them; otherwise
    // the program settings supply all three.
    const QStringList contact =
        owner.useSpecificContact
            ? QStringList{owner.contactName, owner.contactAddress, owner.contactPhone}
            : QStringList{settings.ContactName, settings.ContactAddress, settings.ContactPhone};
    const QStringList contactKeys = {QStringLiteral("CONTACTNAME"), QStringLiteral("CONTACTADDRESS"),
                                     QStringLiteral("CONTACTPHONE")};
    form.m_ownerId = c.value(QStringLiteral("BuildingLandlordID")).toLongLong();
    // From 2003 the school asks for a secondary contact on the forms of its approved units.
    form.m_asksForSecondaryContact =
        owner.found && form.m_year > 2002 && !form.m_generic && settings.isVizEdition() &&
        std::any_of(contact.begin(), contact.end(), [](const QString& part) { return part.isEmpty(); });
    // When the owner is missing, each of the three contact keys is filled empty and the same
    // problem line is recorded once per key.
    for (int at = 0; at < contactKeys.size(); ++at) {
        if (!owner.found)
            form.m_problems << QStringLiteral("Could not find owner ") + landlordId;
        form.add(contactKeys.at(at), owner.found ? contact.at(at) : QString());
    }

    form.add(QStringLiteral("COMMONLYKNOWNAS"),
             text("BuildingName") + QStringLiteral(": ") + text("UnitName"));
    form.add(QStringLiteral("RENTALADDRESS"),
             ReportValues::addressLine(text("UnitAddressLine1"), text("UnitAddressLine2")));
    form.add(QStringLiteral("RENTALCITY"), text("UnitCity"));
    form.add(QStringLiteral("BRIEFDESCRIPTION"), text("UnitName"));
    form.add(QStringLiteral("MAXOCCUPANCY"), text("UnitNumberOfSpaces"));
    form.add(QStringLiteral("MAXIMUMOCCUPANCY"), text("UnitNumberOfSpaces"));
    form.add(QStringLiteral("OFFSTREETPARKINGSPACES"), text("UnitParkingSpaces"));
    form.add(QStringLiteral("BEDROOMRENTED"), text("BedroomTypeName"));
    addDate(QStringLiteral("CONTRACTBEGIN"), begin);
    const bool parking = flag("ProvideOffStreetParking");
    form.add(QStringLiteral("PROVIDESOFFSTREETPARKING"), parking ? X : QString());
    form.add(QStringLiteral("NOOFFSTREETPARKING"), parking ? QString() : X);
    form.add(QStringLiteral("A"), X);
    addDate(QStringLiteral("CONTRACTEND"), date("EndDate"));
    // The total cost comes from the contract's own calculation, not from the season rents below.
    form.add(QStringLiteral("TOTALRENT"), TotalRentCostByContract(contractId).toNumberString());
    for (const char* empty :
         {"MONTHLYRENT", "B", "MONTHBYMONTHBEGINDAY", "MONTHBYMONTHRENT", "MONTHBYMONTHDUEDAY"})
        form.add(QLatin1String(empty), QString());
    // A contract without a rent due day owes its rent on the 1st.
    form.add(QStringLiteral("RENTDUEDAY"),
             dayWithSuffix(std::max(1, c.value(QStringLiteral("RentDueDay")).toInt())));
    // Complex contracts list their individual rent rows. Others get the two-season summary built
    // from the contract's SS and FW begin months and rents.
    form.add(QStringLiteral("RENTPAYMENTSCHEDULE"),
             flag("Complex")
                 ? paymentScheduleOfComplex(contractId)
                 : seasonSchedule(
                       Season::SeasonBeginMonth(contractId, Season::IdKind::Contract, QStringLiteral("SS")),
                       Season::SeasonBeginMonth(contractId, Season::IdKind::Contract, QStringLiteral("FW")),
                       money("SSRent"), money("FWRent")));
    form.add(QStringLiteral("RENTPAIDTO"), manager.name);
    form.add(QStringLiteral("RENTPAIDTOADDRESS"), managerAddress);
    // A null grace period converts to 0, so the form then shows "0".
    form.add(QStringLiteral("GRACEPERIODDAYS"),
             QString::number(c.value(QStringLiteral("GracePeriodDays")).toInt()));
    form.add(QStringLiteral("LATEFEE"), fixedAmount(money("LateFee")));
    form.add(QStringLiteral("DAILYLATEFEE"), fixedAmount(money("DailyLateFee")));

    // The school's newer forms ask which utilities the tenant pays.
    const bool tenantMarks =
        begin.year() > 2012 && form.m_templateName.contains(QStringLiteral("VIZ")) && flag("UtilitiesTenant");
    // With tenantMarks the marks are inverted: a utility the contract includes gets Blank and one
    // it leaves out gets X. Otherwise an included utility gets X. The test uses the unclamped
    // begin year and needs "VIZ" in the template name, which only a non-generic form with such a
    // version code has.
    for (const auto& [name, field] : Utilities) {
        const bool included = flag(field);
        form.add(QLatin1String(name), tenantMarks ? (included ? Blank : X) : (included ? X : Blank));
    }
    // The landlord/tenant pair is only filled on forms that don't mark utilities per tenant; on
    // those forms both keys are never added.
    if (!tenantMarks) {
        const bool tenantPays = flag("UtilitiesTenant");
        form.add(QStringLiteral("UTILLANDLORD"), tenantPays ? Blank : X);
        form.add(QStringLiteral("UTILTENANT"), tenantPays ? X : Blank);
    }
    addDate(QStringLiteral("DEPOSIT"), date("DepositPaidDate"));
    form.add(QStringLiteral("DEPOSITAMOUNT"), fixedAmount(money("DepositPaid")));
    return form;
}

// Fixed prompt text; each "\r" is a line break, so the pair leaves an empty line between the two
// paragraphs.
QString ContractFormDocument::secondaryContactQuestion() {
    return QStringLiteral(
        "As of the year 2003, VIZ Off Campus Housing requires property managers to supply a secondary "
        "contact for VIZ approved units.\r\rNo secondary contact has been provided for the rental under "
        "contract.  Would you like to enter it now?");
}

// The path comes from a TVornReport built without an output, used only to resolve the snippet
// name.
QString ContractFormDocument::templatePath() const {
    return TVornReport().snippetPath(m_templateName);
}

bool ContractFormDocument::templateExists() const {
    return QFileInfo::exists(templatePath());
}

QString ContractFormDocument::documentName() const {
    return m_documentName;
}

// The lambda holds its own copy of the form, so the returned document stays usable after this
// object is gone. A missing template only shows up as a ReportError when build is called.
ReportDocument ContractFormDocument::document() const {
    ReportDocument document;
    document.name = m_documentName;
    document.kind = ReportDocument::Kind::RtfContract;
    const ContractFormDocument copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

// Checks for the template before anything is written, so a missing file leaves the output
// untouched. The pairs then go to the report in the order read() added them, and only afterwards
// is the snippet emitted.
void ContractFormDocument::write(QIODevice& output) const {
    if (!templateExists())
        throw ReportError(QStringLiteral("Could not find contract template: ") + templatePath());
    TVornReport report(&output);
    for (const auto& [name, value] : m_keys)
        report.Add(name, value);
    report.EmitSnippet(m_templateName);
}

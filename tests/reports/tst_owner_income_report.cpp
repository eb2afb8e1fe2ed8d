/*
 * Seeds two owners with CashFlowFixture, computes cash-flow reports for March 2005, writes them
 * with OwnerIncomeReport into an in-memory buffer and inspects the RTF. sectionTitles and
 * summaryItems pull text out of the raw RTF by matching the exact control-word run written before
 * each title or caption. A change in that formatting therefore makes them return fewer matches.
 * setAgreement switches all six ManagerRetains columns of one owner together. init gives each test
 * a fresh TestEnvironment, and cleanup turns ShowPotentialIncome off again before dropping the
 * environment, because one test turns it on.
 */
#include "cash_flow_fixture.h"

#include "data/program_settings.h"
#include "reports/owner_income_report.h"
#include "reports/report_output.h"
#include "support/libreoffice_text.h"
#include "support/test_environment.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

using namespace CashFlowFixture;
using Filter = CashFlowSelection::Filter;

// The owner's monthly income report: the summary lines and detail sections
// the agreement leaves with the owner, the potential income only when the
// setting shows it, the opener of each filter, the owner lookup, and the
// document as LibreOffice shows it.
class TestOwnerIncomeReport : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void sectionsFollowTheAgreement_data();
    void sectionsFollowTheAgreement();
    void potentialIncomeOnlyWhenShown();
    void openerOfAllProperties();
    void ownerLookupMessages();
    void documentName();
    void opensInLibreOffice();

private:
    // Created in init and reset in cleanup, so every test starts from a fresh environment.
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// The same manager block is passed to every report built here.
const ReportValues::ManagerBlock Manager{QStringLiteral("Hill Management"), QStringLiteral("555-0100"),
                                         QStringLiteral("1 Main St"),
                                         QStringLiteral("Springfield, IL 62701")};

// listed is the name the report is made for. Decoding as Latin-1 maps each byte to one character,
// so ASCII searches and regex positions follow the RTF bytes.
QString build(const CashFlowReport& report, const QString& listed = QStringLiteral("Aspen Hall")) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    OwnerIncomeReport(report, listed, Manager).write(buffer);
    return QString::fromLatin1(buffer.data());
}

// The titles of the detail sections, in order.
QStringList sectionTitles(const QString& rtf) {
    // Each doubled backslash here matches one literal backslash in the RTF. The capture stops at
    // the next backslash, so a title containing an escaped character would not match.
    static const QRegularExpression title(
        QStringLiteral("\\\\keepn\\\\sb360\\\\sa120\\\\f0\\\\fs24\\\\b\\\\cf1 ([^\\\\]+)\\\\par"));
    QStringList titles;
    for (const QRegularExpressionMatch& match : title.globalMatch(rtf))
        titles << match.captured(1);
    return titles;
}

// The captions of the summary's lines above the totals, in order.
QStringList summaryItems(const QString& rtf) {
    // Captures the text of each table cell written with exactly this run of control words.
    static const QRegularExpression item(QStringLiteral("\\\\intbl\\\\f0\\\\fs20 ([^\\\\]+)\\\\cell"));
    QStringList items;
    for (const QRegularExpressionMatch& match : item.globalMatch(rtf))
        items << match.captured(1);
    return items;
}

void setAgreement(qint64 ownerId, bool retainsAll) {
    // One flag sets all six retained columns, for example 1 for every column when retainsAll is
    // true.
    const int flag = retainsAll ? 1 : 0;
    Sql::exec(
        Connections::main(),
        QStringLiteral("UPDATE Landlord SET ManagerRetainsRent = ?, ManagerRetainsUtilities = ?, "
                       "ManagerRetainsDeposits = ?, ManagerRetainsFees = ?, ManagerRetainsExpenses = ?, "
                       "ManagerRetainsManagementFees = ? WHERE LandlordID = ?"),
        {flag, flag, flag, flag, flag, flag, ownerId});
}

// Every test here reports on March 2005.
CashFlowReport march(Filter filter, qint64 id) {
    return CashFlowReport::compute(CashFlowSelection::ofMonth(filter, id, 3, 2005));
}

} // namespace

void TestOwnerIncomeReport::init() {
    m_env = std::make_unique<TestEnvironment>();
}

void TestOwnerIncomeReport::cleanup() {
    // Reset here because programSettings() outlives the per-test environment, and
    // potentialIncomeOnlyWhenShown turns the setting on.
    programSettings().ShowPotentialIncome = false;
    m_env.reset();
}

void TestOwnerIncomeReport::sectionsFollowTheAgreement_data() {
    // Each row gives the agreement and utilities setup, then the expected detail section titles
    // and summary captions in order. When everything is retained, only Miscellaneous Income keeps
    // a section. With no utilities collected, "Utilities Collected" drops from both lists while
    // "Utilities Paid" stays.
    QTest::addColumn<bool>("retainsAll");
    QTest::addColumn<bool>("utilitiesPaidByTenants");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("nothing retained")
        << false << true
        << QStringList{"Rent",
                       "Utilities Collected",
                       "Other Receipts",
                       "Deposits Received",
                       "Miscellaneous Income",
                       "Management Services",
                       "Utilities Paid",
                       "Property Expenses",
                       "Deposits Refunded"}
        << QStringList{"Total Expected Rent", "Adjustments",          "Rent Collected",
                       "Utilities Collected", "Other Receipts",       "Withheld from Deposits",
                       "Deposits Received",   "Miscellaneous Income", "Management Services",
                       "Utilities Paid",      "Property Expenses",    "Deposits Refunded"};
    QTest::newRow("everything retained")
        << true << true << QStringList{"Miscellaneous Income"}
        << QStringList{"Total Expected Rent", "Adjustments", "Miscellaneous Income"};
    QTest::newRow("no utilities collected")
        << false << false << QStringList{"Rent",
                                         "Other Receipts",
                                         "Deposits Received",
                                         "Miscellaneous Income",
                                         "Management Services",
                                         "Utilities Paid",
                                         "Property Expenses",
                                         "Deposits Refunded"}
        << QStringList{
               "Total Expected Rent",    "Adjustments",       "Rent Collected",       "Other Receipts",
               "Withheld from Deposits", "Deposits Received", "Miscellaneous Income", "Management Services",
               "Utilities Paid",         "Property Expenses", "Deposits Refunded"};
}

void TestOwnerIncomeReport::sectionsFollowTheAgreement() {
    QFETCH(bool, retainsAll);
    QFETCH(bool, utilitiesPaidByTenants);
    QFETCH(QStringList, sections);
    QFETCH(QStringList, items);
    const TwoOwners books = seedTwoOwners();
    // Only the owner with the ann id gets the new agreement before the Aspen Hall report is
    // computed.
    setAgreement(books.ann, retainsAll);
    if (!utilitiesPaidByTenants)
        Sql::exec(Connections::main(), QStringLiteral("UPDATE Payment SET UtilitiesAmount = 0"));
    const QString rtf = build(march(Filter::ByProperty, books.aspen));
    QCOMPARE(sectionTitles(rtf), sections);
    QCOMPARE(summaryItems(rtf), items);
    // A complete document ends with the closing brace of its outer RTF group.
    QVERIFY(rtf.trimmed().endsWith(QLatin1Char('}')));
}

void TestOwnerIncomeReport::potentialIncomeOnlyWhenShown() {
    const TwoOwners books = seedTwoOwners();
    // With the setting at its default of off, the line is absent.
    QVERIFY(
        !build(march(Filter::ByProperty, books.aspen)).contains(QLatin1String("Potential Rental Income")));
    programSettings().ShowPotentialIncome = true;
    const QString rtf = build(march(Filter::ByProperty, books.aspen));
    QVERIFY(rtf.contains(QLatin1String("Potential Rental Income")));
    // The fixture's potential rent for March appears as this amount.
    QVERIFY(rtf.contains(QLatin1String("$1,850.00")));
}

void TestOwnerIncomeReport::openerOfAllProperties() {
    const TwoOwners books = seedTwoOwners();
    // The AllProperties filter takes id 0. Its opener names no property even though a listed name
    // is passed.
    const QString rtf = build(march(Filter::AllProperties, 0), QStringLiteral("Aspen Hall"));
    QVERIFY(rtf.contains(QLatin1String("income and expenses of properties under management for March 2005")));
    const QString byProperty = build(march(Filter::ByProperty, books.aspen));
    QVERIFY(byProperty.contains(QLatin1String("income and expenses of Aspen Hall for March 2005")));
}

// A property without an owner of record, or one that is not an active
// property with units: the document goes without the owner.
void TestOwnerIncomeReport::ownerLookupMessages() {
    const TwoOwners books = seedTwoOwners();
    // Owner id 999 matches no owner row, so the lookup gives a warning and the report leaves out
    // the owner's address.
    const qint64 orphan = addBuilding(QStringLiteral("Cedar Row"), 999);
    addUnit(orphan, QStringLiteral("3A"));
    const CashFlowReport report = march(Filter::ByProperty, orphan);
    const OwnerIncomeReport::LookupMessage missingOwner = OwnerIncomeReport::lookupMessage(report.scope());
    QCOMPARE(missingOwner.icon, Platform::Icon::Warning);
    QCOMPARE(missingOwner.text,
             QStringLiteral("This property does not have an owner assigned. (Owner ID#999 not "
                            "found.)\r\rOwner information will not be included in this report."));
    QVERIFY(!build(report, QStringLiteral("Cedar Row")).contains(QLatin1String("12 Elm Street")));

    // A building with an owner but no units. The lookup reports it as not found with an error
    // icon.
    const qint64 empty = addBuilding(QStringLiteral("Dune House"), books.ann);
    const OwnerIncomeReport::LookupMessage noProperty =
        OwnerIncomeReport::lookupMessage(march(Filter::ByProperty, empty).scope());
    QCOMPARE(noProperty.icon, Platform::Icon::Error);
    QCOMPARE(noProperty.text,
             QStringLiteral("The selected property was not found. (Property ID#%1 not found.)").arg(empty));
    // A property with a known owner gives no message, and its report includes the owner address.
    QVERIFY(OwnerIncomeReport::lookupMessage(march(Filter::ByProperty, books.aspen).scope()).text.isEmpty());
    QVERIFY(build(march(Filter::ByProperty, books.aspen)).contains(QLatin1String("12 Elm Street")));
}

void TestOwnerIncomeReport::documentName() {
    const TwoOwners books = seedTwoOwners();
    const OwnerIncomeReport report(march(Filter::ByOwner, books.bob), QStringLiteral("Bob Landlord"),
                                   Manager);
    // The name is built as "Income Report for " + listed + " " + the month and year.
    QCOMPARE(report.documentName(), QStringLiteral("Income Report for Bob Landlord March 2005"));
    QCOMPARE(report.document().kind, ReportDocument::Kind::RtfReport);
}

// What the owner reads: name, month, the net and the details in order.
void TestOwnerIncomeReport::opensInLibreOffice() {
    if (!LibreOfficeText::available())
        QSKIP("LibreOffice is not installed (scripts/setup.sh installs it).");
    const TwoOwners books = seedTwoOwners();
    const CashFlowReport report = march(Filter::ByOwner, books.bob);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    OwnerIncomeReport(report, QStringLiteral("Bob Landlord"), Manager).write(buffer);
    QString error;
    const QStringList texts =
        LibreOfficeText::documentsToText(QList<QByteArray>{buffer.data()}, QStringLiteral("rtf"), &error);
    // value(0) is a null string when the list is empty, so a failed conversion fails here with
    // LibreOffice's error.
    QVERIFY2(!texts.value(0).isNull(), qPrintable(error));
    const QString text = texts.first();
    // at moves past each match, so each part must appear after the one before it. The net check
    // follows from the totals: $950.00 inflows minus $485.00 outflows gives $465.00.
    int at = 0;
    for (const QString& part :
         {QStringLiteral("Bob Landlord"), QStringLiteral("12 Elm Street"),
          QStringLiteral("Springfield, IL 62701"), QStringLiteral("Owner Income Report"),
          QStringLiteral("March 2005"), QStringLiteral("Total Inflows"), QStringLiteral("$950.00"),
          QStringLiteral("Total Outflows"), QStringLiteral("$485.00"), QStringLiteral("Net Cash Flow"),
          QStringLiteral("$465.00"), QStringLiteral("Eve Egan"), QStringLiteral("Deposits Refunded"),
          QStringLiteral("Frank Fox")}) {
        const int found = int(text.indexOf(part, at));
        QVERIFY2(found >= 0,
                 qPrintable(
                     QStringLiteral("\"%1\" missing after position %2 in:\n%3").arg(part).arg(at).arg(text)));
        at = found + int(part.size());
    }
}

MARVANE_TEST_MAIN(TestOwnerIncomeReport)
#include "tst_owner_income_report.moc"

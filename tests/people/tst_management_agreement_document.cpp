/*
 * Unit tests for the management agreement document, run against one-line marker snippets.
 * useMarkerSnippets writes a .stf file for each snippet that prints its placeholders separated by
 * "|". It points TemplateDirectory at those files and fixes the printed date. documentLines builds
 * the document and splits it into CRLF lines, so each snippet shows as one comparable line. The
 * tests check four things: which fee snippets follow from the terms, which units are listed for
 * the owner from the database, how file names are cleaned, and that percentages convert exactly to
 * fractions and back.
 */
#include "data/connections.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "people/management_agreement_document.h"
#include "people/management_agreement_terms.h"
#include "reports/report_output.h"
#include "reports/report_values.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

// QTest::addColumn and QFETCH can carry ManagementAgreementTerms only once it is a declared
// metatype.
Q_DECLARE_METATYPE(ManagementAgreementTerms)

// The agreement document: which snippets it emits in which order with which
// values, the units of the owner's active properties, the file name, and the
// rates kept as fractions. The snippets here are one-line markers that print
// their keys, so every value and every Clear shows in the output.
class TestManagementAgreementDocument : public QObject {
    Q_OBJECT
private slots:
    void snippetsFollowTheTerms_data();
    void snippetsFollowTheTerms();
    void unitsOfTheOwnersActiveProperties_data();
    void unitsOfTheOwnersActiveProperties();
    void fileNameWithoutUnsafeCharacters_data();
    void fileNameWithoutUnsafeCharacters();
    void ratesConvertExactly_data();
    void ratesConvertExactly();

private:
    static void useMarkerSnippets(TestEnvironment& env);
    static QStringList documentLines(const ManagementAgreementDocument& document);
};

namespace {
// Owner fields in the order name, street address, city-state-zip, matching the Opener marker.
const ManagementAgreementDocument::Owner AnnAmes = {
    QStringLiteral("Ann Ames"), QStringLiteral("1 Elm St Apt 2"), QStringLiteral("Ames, IA 50010")};
// Manager fields in the order name, phone, address, city-state-zip, matching the Closer marker.
const ReportValues::ManagerBlock MiaMoss = {QStringLiteral("Mia Moss"), QStringLiteral("555-0100"),
                                            QStringLiteral("200 Main St"), QStringLiteral("Ames, IA 50011")};

// These are the first lines whenever the single unit Maple/1 is passed. The Header's Property
// placeholder comes out empty, and the date comes from setProgramStartDate in useMarkerSnippets.
const QStringList OpeningLines = {
    QStringLiteral("Header|Mia Moss|"),
    QStringLiteral("Opener|March 5, 2004|Ann Ames|1 Elm St Apt 2|Ames, IA 50010|Mia Moss"),
    QStringLiteral("Unit|Maple|1|3 Maple Ave, Ames, IA 50010")};
const QString ClosingLine = QStringLiteral("Closer|Mia Moss|555-0100|200 Main St|Ames, IA 50011");

// Hundredths of a percent at the terms' percent scale; for example, 1000 prints as "10.00%" and
// 850 as "8.50%".
ScaledDecimal percent(qint64 hundredths) {
    return ScaledDecimal(hundredths, ManagementAgreementTerms::PercentPlaces);
}

// The fixed type and name fields are inserted after the extras, so they win over any same keys in
// more.
qint64 addLandlord(int typeCode, const QString& first, const QString& last, const QVariantMap& more = {}) {
    QVariantMap values = more;
    values.insert(QStringLiteral("TypeCode"), typeCode);
    values.insert(QStringLiteral("FirstName"), first);
    values.insert(QStringLiteral("LastName"), last);
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"), values);
}

// The table stores the flag inverted: an active property gets Unactive 0.
qint64 addProperty(const QString& name, qint64 owner, bool active) {
    return Sql::insert(Connections::main(), QStringLiteral("Building"),
                       {{QStringLiteral("Name"), name},
                        {QStringLiteral("LandlordID"), owner},
                        {QStringLiteral("Unactive"), active ? 0 : 1}});
}

void addUnit(qint64 property, const QString& name, const QString& line1, const QString& line2) {
    Sql::insert(Connections::main(), QStringLiteral("Unit"),
                {{QStringLiteral("BuildingID"), property},
                 {QStringLiteral("Name"), name},
                 {QStringLiteral("AddressLine1"), line1},
                 {QStringLiteral("AddressLine2"), line2},
                 {QStringLiteral("City"), QStringLiteral("Ames")},
                 {QStringLiteral("State"), QStringLiteral("IA")},
                 {QStringLiteral("Zip"), QStringLiteral("50010")}});
}
} // namespace

// The Terms marker has six "A/B" pairs, one per term row, so the output shows which side of each
// row gets the X. In the data rows, a retained row prints "X/" and any other prints "/X". The
// pairs are followed by the two begin months and the owner name.
void TestManagementAgreementDocument::useMarkerSnippets(TestEnvironment& env) {
    const QString folder = env.path(QStringLiteral("markers/"));
    QVERIFY(QDir().mkpath(folder));
    QStringList terms = {QStringLiteral("Terms")};
    for (int row = 1; row <= 6; ++row)
        terms << QStringLiteral("[$A%1$]/[$B%1$]").arg(row);
    terms << QStringLiteral("[$SSBeginMonth$]") << QStringLiteral("[$FWBeginMonth$]")
          << QStringLiteral("[$OwnerName$]");
    const QList<std::pair<QString, QString>> snippets = {
        {QStringLiteral("Header"), QStringLiteral("Header|[$ManagerName$]|[$Property$]")},
        {QStringLiteral("ManagementAgreementOpener"),
         QStringLiteral(
             "Opener|[$TodaysDate$]|[$OwnerName$]|[$OwnerAddress$]|[$OwnerCityStateZip$]|[$ManagerName$]")},
        {QStringLiteral("ManagementAgreementPropertiesTable"),
         QStringLiteral("Unit|[$PropertyName$]|[$UnitName$]|[$UnitAddress$]")},
        {QStringLiteral("ManagementAgreementTerms"), terms.join(QLatin1Char('|'))},
        {QStringLiteral("ManagementAgreementFeePerMonth"), QStringLiteral("FeePerMonth|[$FeePerMonth$]")},
        {QStringLiteral("ManagementAgreementFeePerProperty"),
         QStringLiteral("FeePerProperty|[$FeePerProperty$]")},
        {QStringLiteral("ManagementAgreementFeePerUnit"), QStringLiteral("FeePerUnit|[$FeePerUnit$]")},
        {QStringLiteral("ManagementAgreementFeePerBedroom"),
         QStringLiteral("FeePerBedroom|[$FeePerBedroom$]")},
        {QStringLiteral("ManagementAgreementFeePerRental"), QStringLiteral("FeePerRental|[$FeePerRental$]")},
        {QStringLiteral("ManagementAgreementFeePerRent"),
         QStringLiteral("FeePerRent|[$FeePerRent$]|[$OwnerName$]")},
        {QStringLiteral("ManagementAgreementFeePerOther"), QStringLiteral("FeePerOther|[$FeePerOther$]")},
        {QStringLiteral("ManagementAgreementFeeNone"), QStringLiteral("FeeNone|[$OwnerName$]")},
        {QStringLiteral("ManagementAgreementCloser"),
         QStringLiteral(
             "Closer|[$ManagerName$]|[$ManagerPhoneNumber$]|[$ManagerAddress$]|[$ManagerCityStateZip$]")}};
    // Each snippet goes to "<name>.stf" as UTF-8 text ending in CRLF, the line ending
    // documentLines splits on.
    for (const auto& [name, line] : snippets) {
        QFile file(folder + name + QStringLiteral(".stf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(line.toUtf8() + "\r\n");
    }
    // Setting TemplateDirectory makes the document read these markers instead of the real
    // snippets. The fixed start date makes TodaysDate print "March 5, 2004".
    programSettings().TemplateDirectory = folder;
    ReportValues::setProgramStartDate(QDate(2004, 3, 5));
}

// Splitting on CRLF leaves one empty element after the final line ending; it is dropped so the
// expected lists need no trailing empty string.
QStringList TestManagementAgreementDocument::documentLines(const ManagementAgreementDocument& document) {
    const QByteArray bytes = ReportOutput::buildToBytes(document.document());
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Each row gives the terms, the single expected Terms line, and the fee lines expected between it
// and the closer.
void TestManagementAgreementDocument::snippetsFollowTheTerms_data() {
    QTest::addColumn<ManagementAgreementTerms>("terms");
    QTest::addColumn<QString>("termsLine");
    QTest::addColumn<QStringList>("feeLines");

    // Nothing is retained, so all six rows print "/X". The only fee is the rent percentage, so the
    // only fee line is FeePerRent.
    ManagementAgreementTerms rentOnly;
    rentOnly.ssBeginMonth = 5;
    rentOnly.fwBeginMonth = 9;
    rentOnly.feePerRentPercent = percent(1000);
    QTest::newRow("only a rent percentage of 10")
        << rentOnly << "Terms|/X|/X|/X|/X|/X|/X|May|September|Ann Ames"
        << QStringList{QStringLiteral("FeePerRent|10.00%|[$OwnerName$]")};

    // Only Rent and PropertyExpenses are retained, and they land in rows 1 and 6 as "X/". With no
    // fee or percentage set, FeeNone replaces every fee line.
    ManagementAgreementTerms none;
    none.ssBeginMonth = 3;
    none.fwBeginMonth = 10;
    none.retainedByManager[ManagementAgreementTerms::Rent] = true;
    none.retainedByManager[ManagementAgreementTerms::PropertyExpenses] = true;
    QTest::newRow("no fee") << none << "Terms|X/|/X|/X|/X|/X|X/|March|October|Ann Ames"
                            << QStringList{QStringLiteral("FeeNone|Ann Ames")};

    // Every fee is set, and the lines follow a fixed order: month, property, unit, bedroom,
    // rental, rent percent, other percent. The raw amount 1234567 prints rounded to cents as
    // "$123.46".
    ManagementAgreementTerms every;
    every.ssBeginMonth = 5;
    every.fwBeginMonth = 9;
    every.retainedByManager.fill(true);
    every.fees = {Money::fromUnits(50), Money::fromCents(500), Money::fromCents(250), Money::fromCents(125),
                  Money::fromRaw(1234567)};
    every.feePerRentPercent = percent(850);
    every.feePerOtherPercent = percent(150);
    QTest::newRow("every fee in order")
        << every << "Terms|X/|X/|X/|X/|X/|X/|May|September|Ann Ames"
        << QStringList{
               QStringLiteral("FeePerMonth|$50.00"),   QStringLiteral("FeePerProperty|$5.00"),
               QStringLiteral("FeePerUnit|$2.50"),     QStringLiteral("FeePerBedroom|$1.25"),
               QStringLiteral("FeePerRental|$123.46"), QStringLiteral("FeePerRent|8.50%|[$OwnerName$]"),
               QStringLiteral("FeePerOther|1.50%")};

    // A raw amount of 1 still emits the bedroom line even though it prints as "$0.00", so any
    // nonzero amount counts as a fee.
    ManagementAgreementTerms moneyOnly;
    moneyOnly.ssBeginMonth = 5;
    moneyOnly.fwBeginMonth = 9;
    moneyOnly.fees[ManagementAgreementTerms::PerBedroom] = Money::fromRaw(1);
    QTest::newRow("the smallest amount counts")
        << moneyOnly << "Terms|/X|/X|/X|/X|/X|/X|May|September|Ann Ames"
        << QStringList{QStringLiteral("FeePerBedroom|$0.00")};
}

void TestManagementAgreementDocument::snippetsFollowTheTerms() {
    QFETCH(ManagementAgreementTerms, terms);
    QFETCH(QString, termsLine);
    QFETCH(QStringList, feeLines);
    TestEnvironment env(false);
    useMarkerSnippets(env);
    // Built from literal values only, so no database rows are involved.
    const ManagementAgreementDocument document(
        terms, AnnAmes,
        {{QStringLiteral("Maple"), QStringLiteral("1"), QStringLiteral("3 Maple Ave, Ames, IA 50010")}},
        MiaMoss);

    // The expected document is the three opening lines, then the terms line, the fee lines and the
    // closer, in that order.
    const QStringList expected = OpeningLines + QStringList{termsLine} + feeLines + QStringList{ClosingLine};
    QCOMPARE(documentLines(document), expected);
}

// With units, Birch comes before Maple and Maple's unit 1 before 2, even though unit 2 is inserted
// first. Unit address lines are joined with a space before ", city, state zip". Without active
// units, one "No properties entered" row with empty unit and address stands in.
void TestManagementAgreementDocument::unitsOfTheOwnersActiveProperties_data() {
    QTest::addColumn<bool>("withUnits");
    QTest::addColumn<QStringList>("unitLines");
    QTest::newRow("units of active properties, by property and unit")
        << true
        << QStringList{QStringLiteral("Unit|Birch|A|9 Birch Rd, Ames, IA 50010"),
                       QStringLiteral("Unit|Maple|1|3 Maple Ave Apt 1, Ames, IA 50010"),
                       QStringLiteral("Unit|Maple|2|5 Maple Ave, Ames, IA 50010")};
    QTest::newRow("no unit in an active property")
        << false << QStringList{QStringLiteral("Unit|No properties entered||")};
}

void TestManagementAgreementDocument::unitsOfTheOwnersActiveProperties() {
    QFETCH(bool, withUnits);
    QFETCH(QStringList, unitLines);
    TestEnvironment env;
    useMarkerSnippets(env);
    addLandlord(1, QStringLiteral("Mia"), QStringLiteral("Moss"),
                {{QStringLiteral("PhoneNumber"), QStringLiteral("555-0100")},
                 {QStringLiteral("Address1"), QStringLiteral("200 Main St")},
                 {QStringLiteral("City"), QStringLiteral("Ames")},
                 {QStringLiteral("State"), QStringLiteral("IA")},
                 {QStringLiteral("Zip"), QStringLiteral("50011")}});
    const qint64 owner = addLandlord(2, QStringLiteral("Ann"), QStringLiteral("Ames"),
                                     {{QStringLiteral("MiddleName"), QStringLiteral("Beth")},
                                      {QStringLiteral("Address1"), QStringLiteral("1 Elm St")},
                                      {QStringLiteral("City"), QStringLiteral("Ames")},
                                      {QStringLiteral("State"), QStringLiteral("IA")},
                                      {QStringLiteral("Zip"), QStringLiteral("50010")}});
    const qint64 other = addLandlord(2, QStringLiteral("Carl"), QStringLiteral("Cole"));
    // Oak belongs to the owner but is inactive, and Elm is active but belongs to another landlord.
    // Neither may be listed.
    addUnit(addProperty(QStringLiteral("Oak"), owner, false), QStringLiteral("1"), QStringLiteral("7 Oak St"),
            {});
    addUnit(addProperty(QStringLiteral("Elm"), other, true), QStringLiteral("1"), QStringLiteral("1 Elm St"),
            {});
    if (withUnits) {
        const qint64 maple = addProperty(QStringLiteral("Maple"), owner, true);
        addUnit(maple, QStringLiteral("2"), QStringLiteral("5 Maple Ave"), {});
        addUnit(maple, QStringLiteral("1"), QStringLiteral("3 Maple Ave"), QStringLiteral("Apt 1"));
        addUnit(addProperty(QStringLiteral("Birch"), owner, true), QStringLiteral("A"),
                QStringLiteral("9 Birch Rd"), {});
    }
    TfrmData& data = *env.data();
    data.sqlManager->refresh();
    data.sqlOwner->refresh();
    QVERIFY(data.sqlOwner->locate(QStringLiteral("LandlordID"), owner));

    // Every part comes from the current records. The owner name includes the middle name, and with
    // no fees stored the terms yield all "/X", May, September and FeeNone.
    const ManagementAgreementDocument document(ManagementAgreementTerms::ofCurrentOwner(*data.sqlOwner),
                                               ManagementAgreementDocument::ownerOf(*data.sqlOwner),
                                               ManagementAgreementDocument::unitsOf(*data.sqlOwnerProperties),
                                               ReportValues::managerBlock(*data.sqlManager));
    const QStringList expected =
        QStringList{QStringLiteral("Header|Mia Moss|"),
                    QStringLiteral("Opener|March 5, 2004|Ann Beth Ames|1 Elm St|Ames, IA 50010|Mia Moss")} +
        unitLines +
        QStringList{QStringLiteral("Terms|/X|/X|/X|/X|/X|/X|May|September|Ann Beth Ames"),
                    QStringLiteral("FeeNone|Ann Beth Ames"), ClosingLine};
    QCOMPARE(documentLines(document), expected);
}

// Cleaning drops backslash, slash, colon, star, question mark, double quote, angle brackets, pipe
// and hash, and keeps spaces. For example, "A\n/n:a*?\"<J>| #1" becomes "AnnaJ 1".
void TestManagementAgreementDocument::fileNameWithoutUnsafeCharacters_data() {
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("name");
    QTest::newRow("slash and question mark") << "Ann/Marie O?Hara"
                                             << "Management Agreement with AnnMarie OHara";
    QTest::newRow("every unsafe character") << "A\\n/n:a*?\"<J>| #1"
                                            << "Management Agreement with AnnaJ 1";
    QTest::newRow("plain") << "Ann Beth Ames"
                           << "Management Agreement with Ann Beth Ames";
}

void TestManagementAgreementDocument::fileNameWithoutUnsafeCharacters() {
    QFETCH(QString, owner);
    QFETCH(QString, name);
    TestEnvironment env(false);
    QCOMPARE(ManagementAgreementDocument::documentName(owner), name);
    // The document's own name must match documentName for the owner, whatever the other inputs.
    const ManagementAgreementDocument document(ManagementAgreementTerms(), {owner, {}, {}}, {}, {});
    QCOMPARE(document.document().name, name);
    QCOMPARE(document.document().kind, ReportDocument::Kind::RtfReport);
}

// Each row pairs a percentage in hundredths with the exact double fraction; for example, 850 gives
// 0.085.
void TestManagementAgreementDocument::ratesConvertExactly_data() {
    QTest::addColumn<qint64>("hundredths");
    QTest::addColumn<double>("fraction");
    QTest::newRow("8.5 %") << qint64(850) << 0.085;
    QTest::newRow("8 %") << qint64(800) << 0.08;
    QTest::newRow("12.25 %") << qint64(1225) << 0.1225;
    QTest::newRow("0.33 %") << qint64(33) << 0.0033;
    QTest::newRow("0 %") << qint64(0) << 0.0;
}

void TestManagementAgreementDocument::ratesConvertExactly() {
    QFETCH(qint64, hundredths);
    QFETCH(double, fraction);
    // The plain == demands an exact double match, not QCOMPARE's fuzzy one. Converting back must
    // restore the same hundredths at two places.
    QVERIFY(ManagementAgreementTerms::fractionOf(percent(hundredths)) == fraction);
    QCOMPARE(ManagementAgreementTerms::percentOf(fraction).units(), hundredths);
    QCOMPARE(ManagementAgreementTerms::percentOf(fraction).places(), 2);
}

// The test project's own macro provides main for this class.
MARVANE_TEST_MAIN(TestManagementAgreementDocument)
#include "tst_management_agreement_document.moc"

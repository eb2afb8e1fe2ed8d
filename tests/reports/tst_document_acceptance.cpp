/*
 * Builds two management agreements from the template snippets through TVornReport and converts
 * both RTF byte arrays to plain text with LibreOffice. The build helper replays the agreement's
 * snippet order: header, opener, a property table with one row per unit, the retained/paid grid
 * and terms, one snippet per charged fee or the no-fee snippet, and the closer with the manager
 * block. The values contain braces, backslashes, accents and a character outside the Basic
 * Multilingual Plane. The assertions therefore catch a value that turns into a leftover
 * placeholder, a raw RTF control word or altered text.
 */
#include "reports/report_output.h"
#include "reports/report_values.h"
#include "reports/vorn_report.h"
#include "support/libreoffice_text.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QTest>

// Documents built from the shipped snippets open in LibreOffice and show
// their values exactly, in order. Each test is one LibreOffice run.
class TestDocumentAcceptance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void agreementShowsEveryValueExactly();
    void delimitedReportOpensInTheSpreadsheet();

private:
    // The inputs of one agreement. Each units row must hold at least three strings, because the
    // table callback reads positions 0, 1 and 2. The fees list lines up by index with FeeSnippets
    // and FeeKeys.
    struct Agreement {
        QString owner;
        QString ownerAddress;
        QString ownerCityStateZip;
        QList<QStringList> units; // property, unit, address
        QStringList fees;         // the seven fee texts, empty when not charged
    };
    static QByteArray build(const Agreement& agreement, const ReportValues::ManagerBlock& manager);
    static void verifyInOrder(const QString& text, const QStringList& parts);
};

namespace {
// FeeSnippets and FeeKeys are parallel lists. Index i of each pairs with agreement.fees[i]; for
// example, index 5 emits ManagementAgreementFeePerRent with [$FeePerRent$] set to fees[5].
const QStringList FeeSnippets = {
    QStringLiteral("ManagementAgreementFeePerMonth"),  QStringLiteral("ManagementAgreementFeePerProperty"),
    QStringLiteral("ManagementAgreementFeePerUnit"),   QStringLiteral("ManagementAgreementFeePerBedroom"),
    QStringLiteral("ManagementAgreementFeePerRental"), QStringLiteral("ManagementAgreementFeePerRent"),
    QStringLiteral("ManagementAgreementFeePerOther")};
const QStringList FeeKeys = {QStringLiteral("[$FeePerMonth$]"),  QStringLiteral("[$FeePerProperty$]"),
                             QStringLiteral("[$FeePerUnit$]"),   QStringLiteral("[$FeePerBedroom$]"),
                             QStringLiteral("[$FeePerRental$]"), QStringLiteral("[$FeePerRent$]"),
                             QStringLiteral("[$FeePerOther$]")};
} // namespace

void TestDocumentAcceptance::initTestCase() {
    // Skipping here skips every test in the class, since each one needs a LibreOffice run.
    if (!LibreOfficeText::available())
        QSKIP("LibreOffice is not installed (scripts/setup.sh installs it).");
}

// The management agreement's snippets in the order the agreement emits them.
QByteArray TestDocumentAcceptance::build(const Agreement& agreement,
                                         const ReportValues::ManagerBlock& manager) {
    ReportDocument document;
    document.name = QStringLiteral("Management Agreement with ") + ReportOutput::namePart(agreement.owner);
    // The lambda captures agreement and manager by reference. buildToBytes returns the finished
    // bytes from inside this function, so both are still alive when the lambda runs.
    document.build = [&](QIODevice& output) {
        TVornReport report(&output);
        report.Add(QStringLiteral("[$ManagerName$]"), manager.name);
        // An agreement covers no single property, so the header's property value is given as
        // empty.
        report.Add(QStringLiteral("[$Property$]"), QString());
        report.EmitSnippet(QStringLiteral("Header.stf"));

        // Clear starts a fresh key set. That is why [$ManagerName$] and [$OwnerName$] are added
        // again for the opener and the terms.
        report.Clear();
        report.Add(QStringLiteral("[$TodaysDate$]"), ReportValues::todaysDate());
        report.Add(QStringLiteral("[$OwnerName$]"), agreement.owner);
        report.Add(QStringLiteral("[$OwnerAddress$]"), agreement.ownerAddress);
        report.Add(QStringLiteral("[$OwnerCityStateZip$]"), agreement.ownerCityStateZip);
        report.Add(QStringLiteral("[$ManagerName$]"), manager.name);
        report.EmitSnippet(QStringLiteral("ManagementAgreementOpener.stf"));

        // The callback runs once per unit with the row index and fills that row's three keys. With
        // two units it runs for rows 0 and 1, which gives the two data rows checked later.
        report.EmitTable(QStringLiteral("ManagementAgreementPropertiesTable.stf"),
                         int(agreement.units.size()), [&](int row) {
                             report.Add(QStringLiteral("[$PropertyName$]"), agreement.units.at(row).at(0));
                             report.Add(QStringLiteral("[$UnitName$]"), agreement.units.at(row).at(1));
                             report.Add(QStringLiteral("[$UnitAddress$]"), agreement.units.at(row).at(2));
                         });

        report.Clear();
        // Odd rows mark column A and even rows mark column B. For example, row 1 gives A1="X" and
        // B1="", while row 2 gives A2="" and B2="X".
        for (int row = 1; row <= 6; ++row) {
            const bool retained = row % 2 == 1;
            report.Add(QStringLiteral("[$A%1$]").arg(row), retained ? QStringLiteral("X") : QString());
            report.Add(QStringLiteral("[$B%1$]").arg(row), retained ? QString() : QStringLiteral("X"));
        }
        report.Add(QStringLiteral("[$SSBeginMonth$]"), QStringLiteral("May"));
        report.Add(QStringLiteral("[$FWBeginMonth$]"), QStringLiteral("September"));
        report.Add(QStringLiteral("[$OwnerName$]"), agreement.owner);
        report.EmitSnippet(QStringLiteral("ManagementAgreementTerms.stf"));

        bool anyFee = false;
        for (qsizetype fee = 0; fee < FeeSnippets.size(); ++fee) {
            // value() returns an empty string past the end of the list, so a fees list shorter
            // than seven entries, or an empty one, simply charges nothing for the missing indexes.
            if (agreement.fees.value(fee).isEmpty())
                continue;
            anyFee = true;
            report.Clear();
            report.Add(FeeKeys.at(fee), agreement.fees.at(fee));
            report.EmitSnippet(FeeSnippets.at(fee));
        }
        // Reached only when all seven fee texts are empty, as for the noFees agreement.
        if (!anyFee)
            report.EmitSnippet(QStringLiteral("ManagementAgreementFeeNone.stf"));

        report.Clear();
        // The closer needs only the manager's keys, so the owner keys are cleared first.
        ReportValues::addManagerBlock(report, manager);
        report.EmitSnippet(QStringLiteral("ManagementAgreementCloser.stf"));
    };
    return ReportOutput::buildToBytes(document);
}

void TestDocumentAcceptance::verifyInOrder(const QString& text, const QStringList& parts) {
    // missingInOrder returns an empty string when every part appears in order, and otherwise a
    // description that becomes the failure message.
    const QString missing = LibreOfficeText::missingInOrder(text, parts);
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestDocumentAcceptance::agreementShowsEveryValueExactly() {
    TestEnvironment env(false);
    // Fixing the start date makes todaysDate() produce "March 5, 2004", the text expected right
    // after the manager's name.
    ReportValues::setProgramStartDate(QDate(2004, 3, 5));
    const ReportValues::ManagerBlock manager = {
        QStringLiteral("Zoë Ångström-O'Brien"), QStringLiteral("(515) 555-0100"),
        QStringLiteral("200 Main St Suite {4}"), QStringLiteral("Ames, IA 50010")};
    // This code point lies outside the Basic Multilingual Plane, so it takes two UTF-16 units in
    // the QString.
    const QString house = QString::fromUcs4(U"\U0001F3E0");
    Agreement charged;
    charged.owner = QStringLiteral("José {Jr} Ñúñez");
    charged.ownerAddress = QStringLiteral("12 Rue de l'Église \\ Bât. B");
    charged.ownerCityStateZip = QStringLiteral("Zürich, ZH 8001");
    charged.units = {{QStringLiteral("Maple {North}"), QStringLiteral("1\\A"),
                      QStringLiteral("5 Crème Ct, Ames, IA 50010")},
                     {QStringLiteral("Maple {North}"), QStringLiteral("2 ") + house,
                      QStringLiteral("7 C:\\Temp\\{draft} Way, Ames, IA 50010")}};
    // Only indexes 0, 5 and 6 are set. The agreement therefore emits the per-month, per-rent and
    // per-other snippets in that order, which matches the three fee lines expected below.
    charged.fees = {
        QStringLiteral("$50.00"), QString(), QString(), QString(), QString(), QStringLiteral("8.00%"),
        QStringLiteral("1.50%")};
    Agreement noFees;
    noFees.owner = QStringLiteral("Ana \\ Ärger");
    noFees.ownerAddress = QStringLiteral("1 Elm St");
    noFees.ownerCityStateZip = QStringLiteral("Ames, IA 50010");
    // A placeholder row with an empty unit and address. It should come out as the name followed by
    // two empty cells, one per line.
    noFees.units = {{QStringLiteral("No properties entered"), QString(), QString()}};

    QString error;
    // Returns one text per input document, in input order. On failure it fills error.
    const QStringList texts = LibreOfficeText::documentsToText(
        {build(charged, manager), build(noFees, manager)}, QStringLiteral("rtf"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(texts.size(), 2);
    for (const QString& text : texts) {
        QVERIFY2(!text.contains(QStringLiteral("[$")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("\\u")) && !text.contains(QStringLiteral("rtf1")),
                 qPrintable(text));
    }

    // Table cells come out one per line, so each three-cell row is expected as three lines.
    verifyInOrder(texts.at(0),
                  {manager.name,
                   QStringLiteral("March 5, 2004"),
                   charged.owner,
                   charged.ownerAddress,
                   charged.ownerCityStateZip,
                   QStringLiteral("Property Management Agreement"),
                   QStringLiteral("This agreement is made between ") + charged.owner +
                       QStringLiteral(" (the Owner) and ") + manager.name + QStringLiteral(" (the Manager)."),
                   QStringLiteral("Property\nUnit\nAddress\n"),
                   QStringLiteral("Maple {North}\n1\\A\n5 Crème Ct, Ames, IA 50010\n"),
                   QStringLiteral("Maple {North}\n2 ") + house +
                       QStringLiteral("\n7 C:\\Temp\\{draft} Way, Ames, IA 50010\n"),
                   QStringLiteral("first day of May."),
                   QStringLiteral("first day of September."),
                   QStringLiteral("Rent\n\nX\n"),
                   QStringLiteral("Utilities\nX\n\n"),
                   QStringLiteral("Property Expenses\nX\n\n"),
                   charged.owner + QStringLiteral(" will be charged the sum of the following fees"),
                   QStringLiteral("$50.00\nper month as a standard management fee\n"),
                   QStringLiteral("8.00%\nof all rent collected\n"),
                   QStringLiteral("1.50%\nof all other amounts (fees, etc.) collected\n"),
                   QStringLiteral("Agreed and accepted:"),
                   manager.name + QStringLiteral(", Manager, date"),
                   manager.name,
                   manager.address + QStringLiteral(", ") + manager.cityStateZip,
                   manager.phoneNumber});
    // The no-fee wording must not appear when fees are charged.
    QVERIFY(!texts.at(0).contains(QStringLiteral("will not be charged")));

    verifyInOrder(texts.at(1),
                  {manager.name, noFees.owner, QStringLiteral("Property\nUnit\nAddress\n"),
                   QStringLiteral("No properties entered\n\n\n"),
                   noFees.owner + QStringLiteral(" will be charged"),
                   QStringLiteral("None. ") + noFees.owner +
                       QStringLiteral(" will not be charged any fee for property management services."),
                   QStringLiteral("Agreed and accepted:")});
    // Likewise, no fee snippet text may appear when nothing is charged.
    QVERIFY(!texts.at(1).contains(QStringLiteral("per month")));
}

// Writes a tab-separated, CRLF-terminated UTF-8 file. The check is that LibreOffice keeps every
// cell as typed: the embedded quote, "$1,234.50", the date, "-5", the leading zeros of "0012" and
// the empty first cell.
void TestDocumentAcceptance::delimitedReportOpensInTheSpreadsheet() {
    TestEnvironment env(false);
    const QString path = env.path(QStringLiteral("Owner List.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("Name\tRent\tDate\r\nJosé {Jr} \"Q\"\t$1,234.50\t6/15/2005\r\n\t-5\t0012\r\n")
                   .toUtf8());
    file.close();

    QString error;
    const QList<QList<QStringList>> tables = LibreOfficeText::delimitedToCells({path}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(tables.size(), 1);
    const QList<QStringList> expected = {
        {QStringLiteral("Name"), QStringLiteral("Rent"), QStringLiteral("Date")},
        {QStringLiteral("José {Jr} \"Q\""), QStringLiteral("$1,234.50"), QStringLiteral("6/15/2005")},
        {QString(), QStringLiteral("-5"), QStringLiteral("0012")}};
    QCOMPARE(tables.first(), expected);
}

MARVANE_TEST_MAIN(TestDocumentAcceptance)
#include "tst_document_acceptance.moc"

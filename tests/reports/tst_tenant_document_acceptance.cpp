/*
 * Checks the finished tenant documents end to end through LibreOffice. initTestCase builds the
 * TenantDocumentFixture books once with a fixed start day and makes the statement, rent history,
 * account report, rent receipt and contract form as RTF bytes. It converts all five to text in one
 * LibreOffice call and stores each text in m_texts under its DocumentNames entry.
 * documentShowsItsValues looks one text up per data row, rejects leftover placeholders or raw RTF,
 * and uses verifyInOrder to find the expected phrases in order. documentAsPdfReadsTheSame instead
 * writes the statement through OutputReport with PDF output switched on and reads it back with
 * pdftotext.
 */
#include "data/program_settings.h"
#include "reports/account_report_document.h"
#include "reports/contract_form_document.h"
#include "reports/rent_history_document.h"
#include "reports/rent_receipt_document.h"
#include "reports/report_output.h"
#include "reports/report_output_ui.h"
#include "reports/tenant_statement_document.h"
#include "support/libreoffice_text.h"
#include "support/tenant_document_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

// The tenant documents built from the shipped snippets open in LibreOffice
// and show the names, dates and amounts of the books of TenantDocumentFixture
// (a tenant named José "Bo" {Jr}) in order; a document made as PDF is a PDF
// that reads the same.
class TestTenantDocumentAcceptance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void documentShowsItsValues_data();
    void documentShowsItsValues();
    void documentAsPdfReadsTheSame();

private:
    static void verifyInOrder(const QString& text, const QStringList& parts);
    static QStringList statementPhrases();
    QMap<QString, QString> m_texts; // document -> its text in LibreOffice
};

namespace {

enum { Statement, RentHistory, AccountReport, Receipt, ContractForm };
// Must keep the order of the documents list in initTestCase, because the converted texts are
// paired with these names by index.
const QStringList DocumentNames = {"tenant statement", "rent history", "account report", "rent receipt",
                                   "contract form"};

// Runs pdftotext with "-" as output so the text arrives on standard output, read as UTF-8 to match
// the -enc argument; a run that does not finish within 60 seconds gives an empty string, which
// fails every phrase check.
QString pdfToText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(60000))
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

} // namespace

void TestTenantDocumentAcceptance::initTestCase() {
    // QSKIP in initTestCase skips every test function of the class.
    if (!LibreOfficeText::available())
        QSKIP("LibreOffice is not installed (scripts/setup.sh installs it).");
    TestEnvironment env;
    // Fixes the day the documents print as today, matching the dates in the expected phrases.
    ReportValues::setProgramStartDate(QDate(2005, 6, 15));
    // The contact name appears in the contract form's expected phrases.
    programSettings().ContactName = QStringLiteral("Dora Day");
    const TenantDocumentFixture books = TenantDocumentFixture::create();
    // One manager block feeds the tenant subject, the receipt and the contract form, so all of
    // them show the same manager.
    const ReportValues::ManagerBlock manager = ReportValues::firstManager();
    const TenantDocumentSubject tenant =
        TenantDocumentSubject::read(books.tenantId, {}, QStringLiteral("Maple Court"), manager);
    // Same order as DocumentNames; the first three come from the tenant subject, the receipt from
    // the fixture's payment and the form from its current contract.
    const QList<ReportDocument> documents = {
        TenantStatementDocument(tenant, true).document(), RentHistoryDocument(tenant, true).document(),
        AccountReportDocument(tenant, true).document(),
        RentReceiptDocument::read(books.marchFirstPayment, manager)->document(),
        ContractFormDocument::read(books.currentContract, manager)->document()};
    QList<QByteArray> bytes;
    for (const ReportDocument& document : documents)
        bytes << ReportOutput::buildToBytes(document);
    QString error;
    // All documents go to LibreOffice in one call; the size check below confirms one text per
    // document before they are paired by index.
    const QStringList texts = LibreOfficeText::documentsToText(bytes, QStringLiteral("rtf"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(texts.size(), DocumentNames.size());
    // LibreOffice reads each blank of a run of blanks as a six-per-em space
    // followed by a blank; the document holds plain blanks.
    const QString sixPerEmBlank = QString(QChar(0x2006)) + QLatin1Char(' ');
    // Replacing each pair keeps the count of blanks: a run of two reads as two pairs and becomes
    // two blanks again, which the contract form's phrases with double and triple blanks depend on.
    for (int at = 0; at < texts.size(); ++at)
        m_texts.insert(DocumentNames.at(at),
                       QString(texts.at(at)).replace(sixPerEmBlank, QStringLiteral(" ")));
}

// Each part is searched from just past the end of the previous match, so phrases must appear in
// the given order without overlapping: in "abcab" the parts "b" then "a" match at 1 and 3. QFAIL
// returns only from this helper, but the running test is already marked failed.
void TestTenantDocumentAcceptance::verifyInOrder(const QString& text, const QStringList& parts) {
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        if (at < 0)
            QFAIL(qPrintable(
                QStringLiteral("\"%1\" not found after position %2 in:\n%3").arg(part).arg(from).arg(text)));
        from = at + part.size();
    }
}

// Phrases joined by newlines must occur as consecutive lines of the converted text, such as a
// month followed by its amounts. The totals agree: the rent due of $1,355.00 less the total
// balance of $25.00 gives the amount due of $1,330.00.
QStringList TestTenantDocumentAcceptance::statementPhrases() {
    const QString name = TenantDocumentFixture::fullName();
    return {"Mia Moss",
            "Maple Court",
            "June 15, 2005",
            name,
            "5 Maple Ave Unit 2B",
            "Ames, IA 50010",
            "Tenant Statement",
            "Nov 2004\n$450.00\n$450.00\n$0.00\n11/3/2004\n$450.00\n2001\n",
            "Mar 2005\n$450.00\n$300.00\n$150.00\n3/5/2005\n$200.00\n1003\n",
            "\n\n\n\n3/20/2005\n$100.00\n1004\n",
            "Mar 2005\nLate Fee\n\n$126.00\n",
            "Jun 2005\n$500.00\n$0.00\n$500.00\n",
            "Total\n$3,700.00\n$2,600.00\n$1,355.00\n\n$2,600.00\n",
            "4/2/2005\n$0.00\n$40.00\n$10.00\nCarpet {cleaning} refund\n",
            "Total Balance - $25.00",
            "Total Rent Due\n$1,355.00\n",
            "Total Amount Due\n$1,330.00\n",
            "Please pay the total amount due",
            "(515) 555-0100"};
}

void TestTenantDocumentAcceptance::documentShowsItsValues_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QStringList>("phrases");
    const QString name = TenantDocumentFixture::fullName();
    // Each row gives the key into m_texts and the phrases in the order they must appear.
    QTest::newRow("tenant statement") << "tenant statement" << statementPhrases();
    QTest::newRow("rent history") << "rent history"
                                  << QStringList{
                                         "Mia Moss",
                                         "Maple Court",
                                         "June 15, 2005",
                                         name,
                                         "Rent History",
                                         "Dec 2004\n$450.00\n$450.00\n$0.00\n12/2/2004\n$450.00\n2002\n",
                                         "Apr 2005\n$450.00\n$0.00\n$450.00\n",
                                         "Total\n$3,700.00\n$2,600.00\n$1,100.00\n\n$2,600.00\n",
                                         "200 Main St, Ames, IA 50011"};
    // Credits of $40.00, $10.00 and $150.00 total $200.00; against debits of $1,125.00 the balance
    // is 200 - 1,125 = -925, formatted through Money so its sign follows the currency format.
    QTest::newRow("account report") << "account report"
                                    << QStringList{"Mia Moss",
                                                   name,
                                                   "Account Report",
                                                   "Credits",
                                                   "4/2/2005\nCarpet {cleaning} refund\n$40.00\n",
                                                   "4/2/2005\nCarpet {cleaning} refund\n$10.00\n",
                                                   "\nRetained Deposit\n$150.00\n",
                                                   "$200.00",
                                                   "Debits",
                                                   "3/10/2005\nLate fee for March 2005\n$25.00\n",
                                                   "3/1/2005\nUnpaid rent for March 2005\n$150.00\n",
                                                   "6/1/2005\nUnpaid rent for June 2005\n$500.00\n",
                                                   "$1,125.00",
                                                   Money::fromUnits(-925).toCurrencyString(),
                                                   "balance due"};
    QTest::newRow("rent receipt") << "rent receipt"
                                  << QStringList{"Mia Moss",
                                                 "Rent Receipt",
                                                 "June 15, 2005",
                                                 name,
                                                 "5 Maple Ave Unit 2B",
                                                 "Received from " + name +
                                                     " the sum of $200.00 for the rent of March 2005.",
                                                 "$200.00",
                                                 "1003",
                                                 "3/5/2005",
                                                 "March 2005",
                                                 "Maple Court",
                                                 "2B",
                                                 "Mia Moss, Manager"};
    // The contract form's phrases keep the double and triple blanks restored in initTestCase.
    QTest::newRow("contract form")
        << "contract form"
        << QStringList{"Made on the 2nd day of December, 2004",
                       "Olaf  Owens",
                       "Mia Moss",
                       name,
                       "9 Home Rd, Boone, IA, 50036",
                       "Dora Day",
                       "Maple Court: 2B",
                       "5 Maple Ave Unit 2B",
                       "1st day of January, 2005",
                       "31st day of December, 2005",
                       "$5,600.00",
                       "May - August: $500 per month;   September - April: $450 per month.",
                       "late fee of $25.00 and $1.00"};
}

void TestTenantDocumentAcceptance::documentShowsItsValues() {
    QFETCH(QString, document);
    QFETCH(QStringList, phrases);
    const QString text = m_texts.value(document);
    // An empty text means no document under that name was converted.
    QVERIFY2(!text.isEmpty(), qPrintable(document));
    QVERIFY2(!text.contains(QStringLiteral("[$")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("\\u")) && !text.contains(QStringLiteral("rtf1")),
             qPrintable(text));
    verifyInOrder(text, phrases);
}

// With "Documents As PDF" the report output procedure makes a PDF and opens it
// in the desktop's PDF viewer; the RTF editor is not needed.
void TestTenantDocumentAcceptance::documentAsPdfReadsTheSame() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext is not installed (scripts/setup.sh installs poppler-utils).");
    TestEnvironment env;
    ReportValues::setProgramStartDate(QDate(2005, 6, 15));
    // Set before OutputReport runs, so the statement is written as PDF.
    programSettings().DocumentsAsPdf = true;
    const TenantDocumentFixture books = TenantDocumentFixture::create();
    const TenantDocumentSubject tenant = TenantDocumentSubject::read(
        books.tenantId, {}, QStringLiteral("Maple Court"), ReportValues::firstManager());
    // The document is opened through the platform rather than handed to the RTF editor, so the
    // launch list stays empty.
    QCOMPARE(OutputReport(TenantStatementDocument(tenant, true).document()), ReportOutcome::Opened);
    // The file name joins the document title, the tenant name and the start date written with
    // dots, inside the report directory.
    const QString path =
        ReportOutput::reportDirectory() + QStringLiteral("Tenant Statement for José {Jr} as of "
                                                         "6.15.2005.pdf");
    QCOMPARE(env.platform.openedDocuments, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(env.platform.launches.isEmpty());
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // The first five bytes must be the PDF header, so the file is a real PDF and not RTF under a
    // .pdf name.
    QVERIFY(pdf.read(5) == "%PDF-");

    const QString text = pdfToText(path);
    // Only containment is checked here, not order.
    for (const QString& phrase :
         {QStringLiteral("Mia Moss"), TenantDocumentFixture::fullName(), QStringLiteral("Tenant Statement"),
          QStringLiteral("June 15, 2005"), QStringLiteral("Carpet {cleaning} refund"),
          QStringLiteral("$1,355.00"), QStringLiteral("$1,330.00"), QStringLiteral("Total Balance - $25.00")})
        QVERIFY2(text.contains(phrase), qPrintable(phrase + QStringLiteral(" not in:\n") + text));
}

MARVANE_TEST_MAIN(TestTenantDocumentAcceptance)
#include "tst_tenant_document_acceptance.moc"

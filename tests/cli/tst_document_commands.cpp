/*
 * Runs marvane-cli against the books of TenantDocumentFixture and checks what it prints and
 * writes. rent-due must print one JSON object with the month's period, its total and one row per
 * tenant. Each document kind must write an RTF file whose path, name and byte count the JSON
 * reports. A refusal must print nothing on standard output, exactly one line on standard error,
 * and leave no output file. init builds a fresh environment and fixture before each test, so
 * placeholder tokens in the data rows (PAYMENT, TENANT, ENDED, OTHER) are replaced with the ids
 * made there just before the command runs.
 */
#include "support/cli_runner.h"
#include "support/tenant_document_fixture.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// marvane-cli's document and rent-due commands run as a program on the books
// of TenantDocumentFixture (today 15 June 2005): the documents written to
// their file, the monthly rent due list as JSON, and the refusals.
class TestDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rentDuePrintsTheMonthlyList();
    void documentWritesItsFile_data();
    void documentWritesItsFile();
    void refusals_data();
    void refusals();
    void documentAsPdf();
    void helpSaysDocumentsWriteTheirFile();

private:
    // Puts the data directory and a fixed --today in front of every command's own arguments, so
    // amounts due and "as of" dates in the expected output do not depend on the clock.
    QStringList command(const QStringList& arguments) const {
        return QStringList{QStringLiteral("--data-dir"), m_env->dataRoot(), QStringLiteral("--today"),
                           QStringLiteral("2005-06-15")} +
               arguments;
    }
    // Output names resolve under the environment's path; refusals resolves x.rtf the same way, so
    // its final existence check looks exactly where the CLI was told to write.
    QString out(const QString& name) const { return m_env->path(name); }
    // Gives an empty array when the file cannot be opened, so a missing output fails the size and
    // content checks instead of stopping the test.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Held by pointer so init can build a new environment before each test and cleanup can destroy
    // it after, rather than one environment living for the whole class.
    std::unique_ptr<TestEnvironment> m_env;
    TenantDocumentFixture m_books;
};

void TestDocumentCommands::init() {
    m_env = std::make_unique<TestEnvironment>();
    // Runs after the new environment exists; the ids it returns are what the placeholder tokens in
    // the data rows become.
    m_books = TenantDocumentFixture::create();
}

void TestDocumentCommands::cleanup() {
    // Drops the environment after every test; m_books is simply overwritten by the next init.
    m_env.reset();
}

void TestDocumentCommands::rentDuePrintsTheMonthlyList() {
    // June has one tenant with 500.0000 due; amounts come back as strings with four decimals, not
    // as JSON numbers.
    const CliRun run = CliRun::run(command({"rent-due", "--month", "6", "--year", "2005"}));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QJsonObject json = run.json();
    QCOMPARE(json.value("periodStart").toString(), QStringLiteral("2005-06-01"));
    QCOMPARE(json.value("periodEnd").toString(), QStringLiteral("2005-06-30"));
    QCOMPARE(json.value("totalRentDue").toString(), QStringLiteral("500.0000"));
    const QJsonArray tenants = json.value("tenants").toArray();
    QCOMPARE(tenants.size(), 1);
    const QJsonObject tenant = tenants.first().toObject();
    QCOMPARE(tenant.value("tenantId").toInteger(), m_books.tenantId);
    QCOMPARE(tenant.value("contractId").toInteger(), m_books.currentContract);
    // Braces and the accented letter must come through the JSON unchanged.
    QCOMPARE(tenant.value("tenantName").toString(), QStringLiteral("{Jr}, José"));
    QCOMPARE(tenant.value("rentDue").toString(), QStringLiteral("500.0000"));
    QCOMPARE(tenant.value("property").toString(), QStringLiteral("Maple Court"));
    QCOMPARE(tenant.value("unit").toString(), QStringLiteral("2B"));
    QCOMPARE(tenant.value("bedroom").toString(), QStringLiteral("Single"));

    // March: 150.00 still due from the partial payments.
    const CliRun march = CliRun::run(command({"rent-due", "--month", "3", "--year", "2005"}));
    QCOMPARE(march.json().value("totalRentDue").toString(), QStringLiteral("150.0000"));
}

// Each row gives the arguments with placeholders, the document name the JSON must report, and byte
// strings that must appear in the written RTF; money is checked as printed, with dollar sign and
// thousands separator.
void TestDocumentCommands::documentWritesItsFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArrayList>("contents");
    QTest::newRow("receipt") << QStringList{"document", "receipt", "--payment", "PAYMENT"}
                             << "Rent Receipt March 2005 for José {Jr}"
                             << QByteArrayList{"$200.00", "1003", "3/5/2005"};
    QTest::newRow("statement") << QStringList{"document", "statement", "--tenant", "TENANT"}
                               << "Tenant Statement for José {Jr} as of 6.15.2005"
                               << QByteArrayList{"Nov 2004", "Late Fee", "$1,355.00"};
    // Adding --contract narrows the statement to the ended contract, so only that contract's month
    // and total are expected.
    QTest::newRow("statement of one contract")
        << QStringList{"document", "statement", "--tenant", "TENANT", "--contract", "ENDED"}
        << "Tenant Statement for José {Jr} as of 6.15.2005" << QByteArrayList{"Dec 2004", "$900.00"};
    QTest::newRow("rent history") << QStringList{"document", "rent-history", "--tenant", "TENANT"}
                                  << "Rent History for José {Jr} as of 6.15.2005"
                                  << QByteArrayList{"Mar 2005", "$1,100.00"};
    QTest::newRow("account report") << QStringList{"document", "account-report", "--tenant", "TENANT"}
                                    << "Account Report for José {Jr} as of 6.15.2005"
                                    << QByteArrayList{"Unpaid rent for April 2005", "Retained Deposit"};
}

void TestDocumentCommands::documentWritesItsFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QByteArrayList, contents);
    // Ids exist only after init, so the tokens are swapped here; replaceInStrings replaces the
    // substring in every argument of the list.
    arguments.replaceInStrings(QStringLiteral("PAYMENT"), QString::number(m_books.marchFirstPayment));
    arguments.replaceInStrings(QStringLiteral("TENANT"), QString::number(m_books.tenantId));
    arguments.replaceInStrings(QStringLiteral("ENDED"), QString::number(m_books.endedContract));
    // --out is appended after each row's own arguments, so every document kind is checked with the
    // same trailing option.
    const QString file = out(QStringLiteral("document.rtf"));
    const CliRun run = CliRun::run(command(arguments + QStringList{"--out", file}));
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    const QJsonObject json = run.json();
    QCOMPARE(json.value("name").toString(), name);
    QCOMPARE(json.value("format").toString(), QStringLiteral("rtf"));
    QCOMPARE(json.value("file").toString(), file);
    QCOMPARE(json.value("tenantId").toInteger(), m_books.tenantId);
    const QByteArray document = read(file);
    // The byte count in the JSON must equal the real file size, so a partly written file fails
    // here.
    QCOMPARE(json.value("bytes").toInteger(), document.size());
    // RTF text opens with {\rtf1 and ends at its closing brace; trimming allows a trailing newline
    // after it.
    QVERIFY(document.startsWith("{\\rtf1"));
    QVERIFY(document.trimmed().endsWith('}'));
    // QVERIFY2 names the missing fragment in the failure message.
    for (const QByteArray& content : contents)
        QVERIFY2(document.contains(content), content.constData());
}

// Exit status 2 marks a command line that does not form a document request (no kind, an unknown
// kind, no --out); 1 marks one that parses but names an unknown tenant, payment or contract, or a
// month outside 1 to 12.
void TestDocumentCommands::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no kind") << QStringList{"document", "--tenant", "1", "--out", "x.rtf"} << 2
                             << "document needs one of receipt, statement, rent-history or account-report";
    QTest::newRow("unknown kind")
        << QStringList{"document", "lease", "--tenant", "1", "--out", "x.rtf"} << 2
        << "document needs one of receipt, statement, rent-history or account-report";
    QTest::newRow("no file") << QStringList{"document", "statement", "--tenant", "1"} << 2
                             << "document statement needs --out";
    QTest::newRow("unknown tenant") << QStringList{"document", "statement", "--tenant",
                                                   "999",      "--out",     "x.rtf"}
                                    << 1 << "Unknown tenant 999.";
    QTest::newRow("unknown payment") << QStringList{"document", "receipt", "--payment",
                                                    "999",      "--out",   "x.rtf"}
                                     << 1 << "Unknown payment 999.";
    // OTHER is a second tenant made in refusals, so the ended contract exists but belongs to
    // someone else.
    QTest::newRow("another tenant's contract")
        << QStringList{"document", "statement", "--tenant", "OTHER", "--contract", "ENDED", "--out", "x.rtf"}
        << 1 << "Contract ENDED is not one of tenant OTHER's contracts.";
    QTest::newRow("a month that is none") << QStringList{"rent-due", "--month", "13", "--year", "2005"} << 1
                                          << "--month must be a month from 1 to 12, not \"13\"";
}

void TestDocumentCommands::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    // The extra tenant is added for every row, even rows that never name it, so all rows run
    // against the same books.
    const QString other =
        QString::number(TenantDocumentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("A")));
    // The expected message gets the same substitutions as the arguments because the CLI repeats
    // the ids in its refusal.
    message.replace(QStringLiteral("ENDED"), QString::number(m_books.endedContract));
    message.replace(QStringLiteral("OTHER"), other);
    arguments.replaceInStrings(QStringLiteral("ENDED"), QString::number(m_books.endedContract));
    arguments.replaceInStrings(QStringLiteral("OTHER"), other);
    arguments.replaceInStrings(QStringLiteral("x.rtf"), out(QStringLiteral("x.rtf")));
    const CliRun run = CliRun::run(command(arguments));
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(run.out.isEmpty());
    // Exactly one newline: the refusal is a single line.
    QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    // A refused command must not leave even an empty output file.
    QVERIFY(!QFile::exists(out(QStringLiteral("x.rtf"))));
}

void TestDocumentCommands::documentAsPdf() {
    // Skips instead of failing when the soffice or pdftotext executable cannot be found.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("LibreOffice and pdftotext are needed (scripts/setup.sh installs them).");
    const QString file = out(QStringLiteral("receipt.pdf"));
    const CliRun run =
        CliRun::run(command({"document", "receipt", "--payment", QString::number(m_books.marchFirstPayment),
                             "--out", file, "--pdf"}),
                    {}, 300000);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.json().value("format").toString(), QStringLiteral("pdf"));
    // %PDF- is the header a PDF file begins with.
    QVERIFY(read(file).startsWith("%PDF-"));
    QProcess pdftotext;
    // -enc UTF-8 with - as the output file sends the extracted text to standard output in UTF-8,
    // so accented names compare correctly as QString.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    // waitForFinished takes milliseconds; false, from a timeout or a failure to start, fails the
    // test.
    QVERIFY(pdftotext.waitForFinished(60000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Phrases are looked for in the extracted text rather than in the file bytes, since a PDF need
    // not hold its text in readable form.
    for (const QString& phrase :
         {QStringLiteral("Rent Receipt"), TenantDocumentFixture::fullName(), QStringLiteral("$200.00"),
          QStringLiteral("March 2005"), QStringLiteral("Maple Court")})
        QVERIFY2(text.contains(phrase), qPrintable(phrase + QStringLiteral(" not in:\n") + text));
}

// --help needs no --data-dir; the usage must show the statement synopsis with its --out, say
// WRITES FILE, and show the rent-due synopsis.
void TestDocumentCommands::helpSaysDocumentsWriteTheirFile() {
    const CliRun run = CliRun::run({QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.contains(
        QStringLiteral("document statement --tenant ID [--contract ID] --out FILE [--pdf]")));
    QVERIFY(run.out.contains(QStringLiteral("WRITES FILE")));
    QVERIFY(run.out.contains(QStringLiteral("rent-due --month M --year Y")));
}

MARVANE_TEST_MAIN(TestDocumentCommands)
#include "tst_document_commands.moc"

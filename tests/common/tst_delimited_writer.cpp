/*
 * Checks DelimitedWriter's three writers: a plain grid of strings, an item model written with its
 * header titles, and a Dataset query whose values are quoted. Every field, the last one included,
 * is followed by the delimiter, and each line ends in CR LF. Each writer accepts an open device or
 * a path. A missing folder, a closed buffer or a field position past the end gives a false result,
 * and env.platform.messages must stay empty afterwards.
 */
#include "common/delimited_writer.h"
#include "data/connections.h"
#include "data/dataset.h"
#include "data/sql.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QStandardItemModel>
#include <QTest>

// The three delimited-text writers: a delimiter after every field, CR LF
// line ends, the query writer's quotes, and failure instead of a message.
class TestDelimitedWriter : public QObject {
    Q_OBJECT
private slots:
    void gridWritesEveryCellWithDelimiter();
    void dataGridWritesTitlesThenRows();
    void queryWriterQuotesValues_data();
    void queryWriterQuotesValues();
    void queryWriterPicksFieldPositions();
    void filesAreReplacedOrFailQuietly();
};

void TestDelimitedWriter::gridWritesEveryCellWithDelimiter() {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The empty last cell still gets its delimiter, giving two tabs in a row before the CR LF.
    QVERIFY(DelimitedWriter::writeGrid(buffer, {{"Unit", "Beds"}, {"A-1", "3"}, {"Café", ""}}, "\t"));
    // The non-ASCII cell must come out as UTF-8 bytes.
    QCOMPARE(QString::fromUtf8(buffer.data()), QStringLiteral("Unit\tBeds\t\r\nA-1\t3\t\r\nCafé\t\t\r\n"));
}

void TestDelimitedWriter::dataGridWritesTitlesThenRows() {
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"Name", "Rent"});
    model.setItem(0, 0, new QStandardItem("Elm House"));
    model.setItem(0, 1, new QStandardItem("$450.00"));
    // Row 1 leaves its second column unset, which is written as an empty field; the grid writer
    // leaves the embedded double quotes as they are.
    model.setItem(1, 0, new QStandardItem("Oak \"Annex\""));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(DelimitedWriter::writeDataGrid(buffer, model, ","));
    QCOMPARE(QString::fromUtf8(buffer.data()),
             QStringLiteral("Name,Rent,\r\nElm House,$450.00,\r\nOak \"Annex\",,\r\n"));
}

// The query writer wraps each value in double quotes and turns any double quote inside it into a
// single quote, so a lone quote is written as '"'"'"'"'" with the apostrophe inside the quotes and
// an empty value as two quotes.
void TestDelimitedWriter::queryWriterQuotesValues_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "Ames"
                           << "\"Ames\"";
    QTest::newRow("double quote inside") << "Bob \"Jr\" Ames"
                                         << "\"Bob 'Jr' Ames\"";
    QTest::newRow("only a quote") << "\""
                                  << "\"'\"";
    QTest::newRow("empty") << ""
                           << "\"\"";
}

void TestDelimitedWriter::queryWriterQuotesValues() {
    QFETCH(QString, value);
    QFETCH(QString, written);
    TestEnvironment env;
    // LastName is fixed, so only the first written field differs between rows.
    Sql::insert(Connections::main(), "Tenant", {{"FirstName", value}, {"LastName", "Ames"}});
    Dataset query(Connections::MainConnection);
    query.setSql("SELECT FirstName, LastName FROM Tenant");
    query.open();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // An empty position list writes every field in query order, with the field names, unquoted, as
    // the header line.
    QVERIFY(DelimitedWriter::writeQuery(buffer, query, {}, "\t"));
    QCOMPARE(QString::fromUtf8(buffer.data()),
             QStringLiteral("FirstName\tLastName\t\r\n") + written + QStringLiteral("\t\"Ames\"\t\r\n"));
}

void TestDelimitedWriter::queryWriterPicksFieldPositions() {
    TestEnvironment env;
    for (const char* name : {"Ames", "Baker"})
        Sql::insert(Connections::main(), "Tenant", {{"LastName", name}, {"City", "Lawrence"}});
    Dataset query(Connections::MainConnection);
    query.setSql("SELECT TenantID, LastName, City FROM Tenant ORDER BY LastName");
    // The calculated field comes after the three selected fields, so it has position 3.
    query.addCalculatedField(
        "Greeting", [](const QSqlRecord& row) { return "Dear " + row.value("LastName").toString(); });
    query.open();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Positions are taken in the order given: {3, 1} writes Greeting and then LastName, leaving
    // out TenantID and City.
    QVERIFY(DelimitedWriter::writeQuery(buffer, query, {3, 1}, ";"));
    QCOMPARE(
        QString::fromUtf8(buffer.data()),
        QStringLiteral("Greeting;LastName;\r\n\"Dear Ames\";\"Ames\";\r\n\"Dear Baker\";\"Baker\";\r\n"));
    // Position 7 is past the four fields, so the writer returns false.
    QVERIFY(!DelimitedWriter::writeQuery(buffer, query, {7}, ";"));
}

void TestDelimitedWriter::filesAreReplacedOrFailQuietly() {
    TestEnvironment env;
    const QString path = env.path("report.txt");
    // The existing file is longer than the new output, so an exact match below shows the writer
    // truncated it.
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older and much longer report\r\n");
    old.close();

    QVERIFY(DelimitedWriter::writeGrid(path, {{"a", "b"}}, "\t"));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("a\tb\t\r\n"));

    QStandardItemModel model(1, 1);
    // A path inside a folder that does not exist cannot be opened, and each writer reports that
    // with false.
    QVERIFY(!DelimitedWriter::writeGrid(env.path("missing/report.txt"), {{"a"}}, "\t"));
    QVERIFY(!DelimitedWriter::writeDataGrid(env.path("missing/report.txt"), model, "\t"));
    Dataset query(Connections::MainConnection);
    query.setSql("SELECT LastName FROM Tenant");
    query.open();
    // The path-taking writeQuery takes its path last, unlike writeGrid and writeDataGrid.
    QVERIFY(!DelimitedWriter::writeQuery(query, {}, "\t", env.path("missing/report.txt")));
    QVERIFY(DelimitedWriter::writeQuery(query, {}, "\t", env.path("names.txt")));
    QBuffer closed;
    // A buffer that was never opened cannot be written.
    QVERIFY(!DelimitedWriter::writeGrid(closed, {{"a"}}, "\t"));
    QVERIFY(env.platform.messages.isEmpty());
}

MARVANE_TEST_MAIN(TestDelimitedWriter)
#include "tst_delimited_writer.moc"

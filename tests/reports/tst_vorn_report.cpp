/*
 * Tests of TVornReport's snippet engine, each run inside a TestEnvironment: placeholder keys with
 * their values are added to a report, a template line or snippet file is filled, and the result is
 * compared with Text() or with the bytes written to a QBuffer. The _data functions give the rows;
 * the test of the same name fetches each one. writeSnippet creates the snippet files at the path
 * snippetPath gives, which EmitSnippet and EmitTable then read. The cases pin down how Replace
 * orders keys, how values are escaped for RTF, how snippet lines end, and how a missing snippet is
 * reported.
 */
#include "reports/report_error.h"
#include "reports/rtf_text.h"
#include "reports/vorn_report.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTest>

// The snippet engine: filling a line, writing snippets and table rows.
class TestVornReport : public QObject {
    Q_OBJECT
private slots:
    void replace_data();
    void replace();
    void valuesAreEscapedForRtf_data();
    void valuesAreEscapedForRtf();
    void rtfFragmentsAreInsertedAsTheyAre();
    void snippetLinesAreFilledOneByOne();
    void tableRowsAndSpacer_data();
    void tableRowsAndSpacer();
    void missingSnippetStopsTheBuild();

private:
    static void writeSnippet(const QString& name, const QByteArray& content);
};

// Opens the file at the same path that EmitSnippet resolves for the name, so tests must set up
// their TestEnvironment before calling this.
void TestVornReport::writeSnippet(const QString& name, const QByteArray& content) {
    QFile file(TVornReport().snippetPath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestVornReport::replace_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("text");

    const QString a = QStringLiteral("[$A$]");
    const QString b = QStringLiteral("[$B$]");
    // Every occurrence of each key is replaced, not only the first.
    QTest::newRow("every occurrence") << "Dear [$A$], [$A$] owes [$B$]." << QStringList{a, b}
                                      << QStringList{"Ann", "$5.00"} << "Dear Ann, Ann owes $5.00.";
    QTest::newRow("empty value removes its placeholder")
        << "Total:[$A$]|" << QStringList{a} << QStringList{""} << "Total:|";
    QTest::newRow("key never added stays literal")
        << "[$Unknown$] and [$A$]" << QStringList{a} << QStringList{"x"} << "[$Unknown$] and x";
    QTest::newRow("half a placeholder on the line stays")
        << "Dear [$A" << QStringList{a} << QStringList{"x"} << "Dear [$A";
    QTest::newRow("keys are case-sensitive") << "[$a$]" << QStringList{a} << QStringList{"x"} << "[$a$]";
    // Keys are applied in the order they were added, each over the whole text so far: A first
    // turns the line into "<[$B$]>", then B turns that into "<bee>".
    QTest::newRow("value with a later key's placeholder is filled by it")
        << "[$A$]" << QStringList{a, b} << QStringList{"<[$B$]>", "bee"} << "<bee>";
    // A has already been applied when B inserts "<[$A$]>", so that placeholder is left as it is.
    QTest::newRow("value with an earlier key's placeholder stays")
        << "[$B$]" << QStringList{a, b} << QStringList{"x", "<[$A$]>"} << "<[$A$]>";
    // One key's replacement does not scan its own inserted text again: "[$A$]." becomes
    // "[$A$][$A$]." and stops there.
    QTest::newRow("inserted value is not searched again for the same key")
        << "[$A$]." << QStringList{a} << QStringList{"[$A$][$A$]"} << "[$A$][$A$].";
    // The second "[$A$]" entry finds no placeholder left, because the first one has already
    // replaced it.
    QTest::newRow("first of two equal keys wins")
        << "[$A$]" << QStringList{a, a} << QStringList{"first", "second"} << "first";
    QTest::newRow("no keys") << "plain [$A$]" << QStringList{} << QStringList{} << "plain [$A$]";
}

void TestVornReport::replace() {
    QFETCH(QString, line);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, values);
    QFETCH(QString, text);
    TestEnvironment env(false);
    TVornReport report;
    // Keys and values are paired by index, in the order the row lists them.
    for (qsizetype at = 0; at < keys.size(); ++at)
        report.Add(keys.at(at), values.at(at));
    report.setTemplate(line);
    report.Replace();
    QCOMPARE(report.Text(), text);
    // Replace writes only to Text(); the template stays unchanged.
    QCOMPARE(report.Template(), line);

    report.Clear();
    QVERIFY(report.keys().isEmpty());
    QVERIFY(report.values().isEmpty());
    // With no keys, Replace copies the template into Text() unchanged.
    report.Replace();
    QCOMPARE(report.Text(), line);
}

void TestVornReport::valuesAreEscapedForRtf_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("rtf");
    QTest::newRow("braces and accents")
        << QStringLiteral("José {Jr}") << QStringLiteral("Jos\\u233? \\{Jr\\}");
    QTest::newRow("backslash") << QStringLiteral("C:\\Temp\\") << QStringLiteral("C:\\\\Temp\\\\");
    QTest::newRow("RTF code in a value stays text")
        << QStringLiteral("\\par}") << QStringLiteral("\\\\par\\}");
    QTest::newRow("euro sign") << QStringLiteral("€5") << QStringLiteral("\\u8364?5");
    QTest::newRow("above 32767 is negative") << QStringLiteral("\uFF01") << QStringLiteral("\\u-255?");
    // U+1F600 is the surrogate pair D83D DE00, that is 55357 and 56832, which become −10179 and
    // −8704 as signed 16-bit values.
    QTest::newRow("beyond the BMP as a surrogate pair")
        << QString::fromUcs4(U"a\U0001F600b") << QStringLiteral("a\\u-10179?\\u-8704?b");
    // CR LF, LF and CR alone each become a single "\line " (the space ends the control word).
    QTest::newRow("line breaks") << QStringLiteral("one\r\ntwo\nthree\rfour")
                                 << QStringLiteral("one\\line two\\line three\\line four");
    // The literal is split so that "c" is not read as part of the hex escape \x01; the tab becomes
    // "\tab " and the 0x01 control character is dropped.
    QTest::newRow("tab and other control characters") << QStringLiteral("a\tb\x01"
                                                                        "c")
                                                      << QStringLiteral("a\\tab bc");
    QTest::newRow("placeholder characters are plain text")
        << QStringLiteral("[$A$] 100%") << QStringLiteral("[$A$] 100%");
}

void TestVornReport::valuesAreEscapedForRtf() {
    QFETCH(QString, value);
    QFETCH(QString, rtf);
    // Checked both directly and through Add, which shows that Add escapes the value the same way.
    QCOMPARE(RtfText::escaped(value), rtf);
    TestEnvironment env(false);
    TVornReport report;
    report.Add(QStringLiteral("[$Name$]"), value);
    // Only the inserted value is escaped; the template's own control words \b and \b0 pass through
    // unchanged.
    report.setTemplate(QStringLiteral("\\b [$Name$]\\b0"));
    report.Replace();
    QCOMPARE(report.Text(), QStringLiteral("\\b ") + rtf + QStringLiteral("\\b0"));
}

void TestVornReport::rtfFragmentsAreInsertedAsTheyAre() {
    TestEnvironment env(false);
    TVornReport report;
    // AddRtf stores its value without escaping, so braces and control words reach the output as
    // they are.
    report.AddRtf(QStringLiteral("[$Schedule$]"), QStringLiteral("{\\b June}\\par"));
    report.setTemplate(QStringLiteral("[$Schedule$]"));
    report.Replace();
    QCOMPARE(report.Text(), QStringLiteral("{\\b June}\\par"));
}

void TestVornReport::snippetLinesAreFilledOneByOne() {
    TestEnvironment env(false);
    // Mixed line ends, a placeholder split over two lines, a last line without
    // a line end, and a byte beyond ASCII that a user's editor left in.
    writeSnippet(QStringLiteral("TestLetter"), "{\\rtf1 [$Name$]\\par\r\n"
                                               "[$Na\n"
                                               "me$] \xE9 [$Name$]\r"
                                               "[$Other$]}");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TVornReport report(&buffer);
    report.Add(QStringLiteral("[$Name$]"), QStringLiteral("Zoë"));
    report.EmitSnippet(QStringLiteral("TestLetter"));
    // The name with and without ".stf" reads the same file; each call appends to the buffer, which
    // is why the expected output is written twice.
    report.EmitSnippet(QStringLiteral("TestLetter.stf"));
    // Each line is filled on its own, so the placeholder split over two lines stays literal, and
    // every line, including the last one, ends in CR LF. The byte 0xE9 passes through as it is,
    // "[$Other$]" has no key and stays, and ë (235) is escaped.
    const QByteArray once = "{\\rtf1 Zo\\u235?\\par\r\n"
                            "[$Na\r\n"
                            "me$] \xE9 Zo\\u235?\r\n"
                            "[$Other$]}\r\n";
    QCOMPARE(bytes, once + once);
}

void TestVornReport::tableRowsAndSpacer_data() {
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("spacer");
    QTest::addColumn<QByteArray>("output");
    const QByteArray header = "Head [$Period$]\r\n";
    // "[$Note$]" stays in the rows because the document-level key is not available to them.
    QTest::newRow("rows") << 2 << false << QByteArray("<Jan|$10.00>[$Note$]\r\n<Feb|$20.00>[$Note$]\r\n");
    QTest::newRow("rows and spacer") << 2 << true
                                     << QByteArray("<Jan|$10.00>[$Note$]\r\n<Feb|$20.00>[$Note$]\r\n<|>\r\n");
    QTest::newRow("no rows") << 0 << false << QByteArray();
    // The spacer is the row snippet with all its placeholders removed, including "[$Note$]", and
    // it is written even when there are no rows.
    QTest::newRow("no rows, spacer only") << 0 << true << QByteArray("<|>\r\n");
}

void TestVornReport::tableRowsAndSpacer() {
    QFETCH(int, rows);
    QFETCH(bool, spacer);
    QFETCH(QByteArray, output);
    TestEnvironment env(false);
    writeSnippet(QStringLiteral("TestRow"), "<[$Period$]|[$Rent$]>[$Note$]\n");
    const QStringList periods = {QStringLiteral("Jan"), QStringLiteral("Feb")};
    const QStringList rents = {QStringLiteral("$10.00"), QStringLiteral("$20.00")};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TVornReport report(&buffer);
    // This key is added before EmitTable; the check in the callback shows it is gone by the time
    // each row is filled.
    report.Add(QStringLiteral("[$Note$]"), QStringLiteral("document key, cleared for the rows"));
    QList<int> rowsAsked;
    report.EmitTable(
        QStringLiteral("TestRow"), rows,
        [&](int row) {
            rowsAsked << row;
            // EmitTable clears the keys before each row, so the callback begins with none.
            QVERIFY(report.keys().isEmpty());
            report.Add(QStringLiteral("[$Period$]"), periods.at(row));
            report.Add(QStringLiteral("[$Rent$]"), rents.at(row));
        },
        spacer ? TVornReport::Spacer::AfterLastRow : TVornReport::Spacer::None);
    QCOMPARE(bytes, output);
    // The callback runs once per row and is never called when there are no rows.
    QCOMPARE(rowsAsked.size(), rows);
}

void TestVornReport::missingSnippetStopsTheBuild() {
    TestEnvironment env(false);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    TVornReport report(&buffer);
    const QString path = report.snippetPath(QStringLiteral("NoSuchSnippet"));
    // A snippet name resolves to <name>.stf inside a templates folder.
    QVERIFY(path.endsWith(QStringLiteral("/templates/NoSuchSnippet.stf")));
    try {
        report.EmitSnippet(QStringLiteral("NoSuchSnippet"));
        // Reached only if EmitSnippet returns instead of throwing.
        QFAIL("A missing snippet must stop the build");
    } catch (const ReportError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(path));
    }
    // A missing row snippet throws as well, even though the callback does nothing.
    QVERIFY_THROWS_EXCEPTION(ReportError, report.EmitTable(QStringLiteral("NoSuchRow"), 1, [](int) {}));
    // Neither failure writes anything to the output.
    QVERIFY(bytes.isEmpty());
}

MARVANE_TEST_MAIN(TestVornReport)
#include "tst_vorn_report.moc"

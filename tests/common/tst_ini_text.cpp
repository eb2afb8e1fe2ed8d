/*
 * Checks IniText, which changes the line of one key in INI text and leaves every other byte as it
 * was. Each setValue row starts from some text, sets Latest Year under Contract to 2010, compares
 * the whole result byte for byte, and reads the value back. The last test reads values regardless
 * of letter case and skips lines that start with ';' or '#'.
 */
#include "common/ini_text.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>

// Values changed in INI files that people edit by hand: one line changes, the
// rest of the file stays byte for byte.
class TestIniText : public QObject {
    Q_OBJECT
private slots:
    void setValue_data();
    void setValue();
    void valueIgnoresCaseAndComments();
};

void TestIniText::setValue_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    // The same key is in two sections, and only the line under [Contract] changes, so the key is
    // looked up inside the current section only.
    QTest::newRow("the key of its own section only")
        << QByteArray("[School]\nLatest Year=1999\n[Contract]\nLatest Year=2000\n")
        << QByteArray("[School]\nLatest Year=1999\n[Contract]\nLatest Year=2010\n");
    // Section and key match regardless of case. The original spelling, the leading blanks, the
    // blanks around '=' and the CRLF line ends all survive; only the value after them is replaced.
    QTest::newRow("name and blanks kept, any case") << QByteArray("[contract]\r\n  latest year =  2000\r\n")
                                                    << QByteArray("[contract]\r\n  latest year =  2010\r\n");
    // The ';' line does not count as the key, so a new line goes after the section's last entry
    // and the commented line stays as it is.
    QTest::newRow("a commented line is not the key")
        << QByteArray("[Contract]\n;Latest Year=1990\nMax Late Fee=5\n")
        << QByteArray("[Contract]\n;Latest Year=1990\nMax Late Fee=5\nLatest Year=2010\n");
    // The new line lands after Max Late Fee and ahead of the two empty lines, so the spacing
    // before [School] remains.
    QTest::newRow("added before the blank lines that end the section")
        << QByteArray("[Contract]\nMax Late Fee=5\n\n\n[School]\n")
        << QByteArray("[Contract]\nMax Late Fee=5\nLatest Year=2010\n\n\n[School]\n");
    // The replaced value keeps the missing final line end rather than gaining one.
    QTest::newRow("no line end at the end of the file")
        << QByteArray("[Contract]\nLatest Year=2000") << QByteArray("[Contract]\nLatest Year=2010");
    // Empty text gains both the section header and the key, each ended with \n.
    QTest::newRow("empty file") << QByteArray() << QByteArray("[Contract]\nLatest Year=2010\n");
}

void TestIniText::setValue() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    IniText text(before);
    text.setValue(QStringLiteral("Contract"), QStringLiteral("Latest Year"), QStringLiteral("2010"));
    QCOMPARE(text.text(), after);
    // Reading back through value() confirms that the same matching rules find the written line
    // again.
    QCOMPARE(text.value(QStringLiteral("Contract"), QStringLiteral("Latest Year")), QStringLiteral("2010"));
}

void TestIniText::valueIgnoresCaseAndComments() {
    // The ';' line before any section and the '#' line inside it must not count. The blanks around
    // 2006 are expected to be trimmed.
    const IniText text("; Latest Year=1\n[CONTRACT]\n# Latest Year=2\nLATEST YEAR = 2006 \n");
    QCOMPARE(text.value(QStringLiteral("Contract"), QStringLiteral("Latest Year")), QStringLiteral("2006"));
    // A section that is not present reports the key as absent.
    QVERIFY(!text.contains(QStringLiteral("School"), QStringLiteral("Latest Year")));
    // A default-constructed IniText holds empty text.
    QCOMPARE(IniText().text(), QByteArray());
}

MARVANE_TEST_MAIN(TestIniText)
#include "tst_ini_text.moc"

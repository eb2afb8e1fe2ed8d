/*
 * Checks four helpers. TextHelpers::ordinalSuffix gives the English ordinal ending, safeText
 * removes characters that file names reject, mapQuery builds a map search address, and
 * SortedArray::ascending sorts doubles. The map tests parse the built address back with QUrl and
 * QUrlQuery. This confirms that every field is escaped and that the search text joins only the
 * parts that are present.
 */
#include "common/sorted_array.h"
#include "common/text_helpers.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

// Ordinal suffixes, safe file-name text, the street-map address and the
// ascending sort of reals.
class TestTextHelpers : public QObject {
    Q_OBJECT
private slots:
    void ordinalSuffix_data();
    void ordinalSuffix();
    void safeTextRemovesFileNameCharacters();
    void mapQueryKeepsKeysAndAddsSearchText();
    void mapQueryEscapesQueryCharacters();
    void sortIsAscendingAndStable();
};

void TestTextHelpers::ordinalSuffix_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("suffix");
    // Numbers ending in 11 to 13, such as 111 to 113, take "th" despite their last digit. 21 to
    // 23, 101 and 122 follow their last digit, and 0 takes "th".
    const QList<QPair<int, const char*>> cases = {
        {1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},   {10, "th"},  {11, "th"},
        {12, "th"},  {13, "th"},  {19, "th"},  {21, "st"},  {22, "nd"},  {23, "rd"},
        {101, "st"}, {111, "th"}, {112, "th"}, {113, "th"}, {122, "nd"}, {0, "th"}};
    // Each row is named after its number, so a failure names the number that broke.
    for (const auto& [number, suffix] : cases)
        QTest::addRow("%d", number) << number << QString::fromLatin1(suffix);
}

void TestTextHelpers::ordinalSuffix() {
    QFETCH(int, number);
    QFETCH(QString, suffix);
    QCOMPARE(TextHelpers::ordinalSuffix(number), suffix);
}

void TestTextHelpers::safeTextRemovesFileNameCharacters() {
    // Backslash, slash, colon, star, question mark, quote, angle brackets, bar and '#' are
    // removed, and the space stays.
    QCOMPARE(TextHelpers::safeText(QStringLiteral("a\\b/c:d*e?f\"g<h>i|j#k l")),
             QStringLiteral("abcdefghijk l"));
    // Commas, spaces and non-ASCII letters pass through unchanged.
    QCOMPARE(TextHelpers::safeText(QStringLiteral("Ames, José")), QStringLiteral("Ames, José"));
}

void TestTextHelpers::mapQueryKeepsKeysAndAddsSearchText() {
    const QString address = TextHelpers::mapQuery(QStringLiteral("https://www.openstreetmap.org/search"),
                                                  QStringLiteral("12 Elm St #4"), QStringLiteral("Lawrence"),
                                                  QStringLiteral("KS"), QStringLiteral("66044"));
    // The fixed keys come before the address fields. Spaces become '+', the '#' is dropped from
    // the address, and query joins street, city, state and zip with ", " between the first three.
    QCOMPARE(address,
             QStringLiteral("https://www.openstreetmap.org/search?searchtype=address&country=US"
                            "&addtohistory=&searchtab=home&address=12+Elm+St+4&city=Lawrence&state=KS"
                            "&zipcode=66044&query=12+Elm+St+4,+Lawrence,+KS+66044"));
    QVERIFY(!address.contains(QLatin1Char(' ')));
    const QUrl url(address);
    QVERIFY(url.isValid());
    QCOMPARE(url.host(), QStringLiteral("www.openstreetmap.org"));
    // Decoding the query and turning '+' back into spaces gives the plain search text.
    QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded).replace('+', ' '),
             QStringLiteral("12 Elm St 4, Lawrence, KS 66044"));

    // Missing parts leave no stray separators in the search text.
    QVERIFY(TextHelpers::mapQuery(QStringLiteral("https://maps.example/maps/map.adp"),
                                  QStringLiteral("1 Oak Ave"), QString(), QString(), QStringLiteral("66044"))
                .endsWith(QStringLiteral("&zipcode=66044&query=1+Oak+Ave,+66044")));
}

void TestTextHelpers::mapQueryEscapesQueryCharacters() {
    const QUrl url(TextHelpers::mapQuery(QStringLiteral("https://www.openstreetmap.org/search"),
                                         QStringLiteral("1st & Main"), QStringLiteral("A=B"),
                                         QStringLiteral("K+S"), QStringLiteral("100%")));
    const QUrlQuery query(url);
    // The '&', '=', '+' and '%' inside the values come back intact after decoding, which shows
    // each one was escaped rather than read as query syntax.
    QCOMPARE(query.queryItemValue(QStringLiteral("address"), QUrl::FullyDecoded),
             QStringLiteral("1st+&+Main"));
    QCOMPARE(query.queryItemValue(QStringLiteral("city"), QUrl::FullyDecoded), QStringLiteral("A=B"));
    QCOMPARE(query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded), QStringLiteral("K+S"));
    QCOMPARE(query.queryItemValue(QStringLiteral("zipcode"), QUrl::FullyDecoded), QStringLiteral("100%"));
    // Nine items show that no value was split into extra pairs at its '&' or '='.
    QCOMPARE(query.queryItems().size(), 9);
}

void TestTextHelpers::sortIsAscendingAndStable() {
    // An empty input gives an empty TSortedArray.
    QCOMPARE(SortedArray::ascending({}), TSortedArray());
    QCOMPARE(SortedArray::ascending({3.5, -1.0, 2.25, 0.0, 2.25, 10.0}),
             TSortedArray({-1.0, 0.0, 2.25, 2.25, 3.5, 10.0}));
    // Equal values keep their order: -0.0 and 0.0 compare equal.
    const TSortedArray zeros = SortedArray::ascending({0.0, -0.0, -1.0});
    // -1.0 goes first. 0.0 then stays ahead of -0.0 as in the input, which shows the sort is
    // stable for values that compare equal.
    QCOMPARE(zeros[0], -1.0);
    QVERIFY(!std::signbit(zeros[1]));
    QVERIFY(std::signbit(zeros[2]));
}

MARVANE_TEST_MAIN(TestTextHelpers)
#include "tst_text_helpers.moc"

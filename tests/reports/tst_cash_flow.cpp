/*
 * Each test seeds its own books into the main database through the fixture's helpers, computes the
 * cash flow of March 2005 for one selection, and compares each line's Total and Remitted figures
 * with amounts worked out by hand. A fresh TestEnvironment is built before every test and dropped
 * after it, so no rows carry over from one test to the next. Data-driven tests fetch a filter, an
 * id key and expected decimal texts, then compare them with the report's figures. The edge cases
 * also set the global RemitRentAsReceived and put it back to false at the end.
 */
#include "cash_flow_fixture.h"

#include "data/program_settings.h"
#include "reports/cash_flow_details.h"
#include "reports/cash_flow_history.h"
#include "reports/cash_flow_report.h"
#include "reports/management_services_detail.h"
#include "reports/rent_receipt_cache.h"
#include "support/test_environment.h"

#include <QTest>

using namespace CashFlowFixture;
using Line = CashFlowFigures;
using Filter = CashFlowSelection::Filter;

// The cash flow of a month: both columns of a hand-built month of two
// properties and two owners worked out line by line, the edge cases of the
// rent, the window, the account entries, the deposits and the agreement, the
// rent receipt cache and the management services detail.
class TestCashFlow : public QObject {
    Q_OBJECT
private slots:
    // Qt calls this before every test function and before every data row of a data-driven one, so
    // each row starts from an empty environment before seeding.
    void init();
    void cleanup();
    void handBuiltMonth_data();
    void handBuiltMonth();
    void edgeCases_data();
    void edgeCases();
    void windowAndCaptions();
    void emptySelectionIsAllZero();
    void detailsAddUpToTheirLines();
    void rentReceiptCacheHasOneExpectedRowPerTenant();
    void managementServicesDetail();
    void historyEndsWithTheMonth();

private:
    // Owned here so that cleanup can drop the environment, and with it every seeded row, by
    // resetting the pointer.
    std::unique_ptr<TestEnvironment> m_env;
};

namespace {

// The 17 lines of a column as decimal texts, top to bottom.
using Column = std::array<const char*, Line::LineCount>;

// Shorthand for a report over March 2005 with the selection's default window. It is used by tests
// that never change the look-back days.
CashFlowReport march(Filter filter, qint64 id) {
    return CashFlowReport::compute(CashFlowSelection::ofMonth(filter, id, 3, 2005));
}

// Walks the lines top to bottom and checks Total before Remitted on each one. It returns a message
// for the first mismatch only, giving the caption, the computed value and the worked text. For
// example, a computed Aspen inflow of 1700.00 against "1720" yields "Total <caption>: 1700.00,
// worked out 1720". Later differences stay hidden until that first one matches.
QString columnDifference(const CashFlowReport& report, const Column& total, const Column& owner) {
    for (int index = 0; index < Line::LineCount; ++index) {
        const auto line = Line::Line(index);
        if (report.figures().total(line) != money(total[line]))
            return QStringLiteral("Total %1: %2, worked out %3")
                .arg(Line::Captions[line], report.figures().total(line).toDecimalString(), total[line]);
        if (report.figures().remitted(line) != money(owner[line]))
            return QStringLiteral("Remitted %1: %2, worked out %3")
                .arg(Line::Captions[line], report.figures().remitted(line).toDecimalString(), owner[line]);
    }
    // An empty string means both columns matched on all 17 lines. The caller treats an empty
    // result as a pass.
    return QString();
}

} // namespace

void TestCashFlow::init() {
    m_env = std::make_unique<TestEnvironment>();
}

void TestCashFlow::cleanup() {
    m_env.reset();
}

// Each row pairs a filter with a key that handBuiltMonth turns into an id. The two columns list
// the 17 lines in report order. Reading from the worked Aspen column, 1850 − 950 gives the 900 on
// the second line, and 1350 − 950 gives the 400 adjustment. Inflows are 1350 + 30 + 65 + 0 + 200 +
// 75 = 1720, and the net is 1720 − 362 = 1358. The laundry of 1 April (999.00) and Carl's deposit
// of December 2004 fall outside March and show up nowhere.
void TestCashFlow::handBuiltMonth_data() {
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("which");
    QTest::addColumn<Column>("total");
    QTest::addColumn<Column>("owner");
    // A list shorter than 17 entries leaves the remaining lines shown, because the test reads
    // missing entries as false. Under Bob's agreement, entries 5, 12 and 13 (utilities received,
    // utilities paid and property expenses) are hidden because he leaves them with the manager.
    // That is why his owner inflows come to 950 rather than 970, even though the 20.00 still
    // appears in his column.
    QTest::addColumn<QList<bool>>("hidden"); // the owner lines the agreement hides

    // Aspen Hall, Ann's agreement. Potential 2x400 + 2x300 + 450 = 1850;
    // expected 500 + 450 = 950. Rent received 500 + 450 (Feb) + 400 = 1350, all
    // of it remitted. Fees: 50 + 2 units x 10 + 8 % of 1350 (108) + 10 % of 40
    // (4) = 182. Outflows 60 + 182 + 120 = 362.
    QTest::newRow("Aspen Hall by property")
        << int(Filter::ByProperty) << "aspen"
        << Column{"1850", "900",  "950", "400", "1350", "30", "65",  "0",   "200",
                  "75",   "1720", "182", "60",  "120",  "0",  "362", "1358"}
        << Column{"1850", "900",  "950", "400", "1350", "30", "40",  "0",   "200",
                  "75",   "1695", "182", "60",  "120",  "0",  "362", "1333"}
        << QList<bool>{true, true};
    // Birch Court, Bob's agreement (utilities and expenses kept). Potential
    // 500 + 3x200 = 1100; expected 500 + 200 = 700. Received 500 + 500 (April)
    // + 200 = 1200; remitted 700. Fees: 25 + 2 bedrooms x 5 + 5 % of 700 (35)
    // + the recorded 15 = 85. Outflows 80 + 85 + 400 = 565; the owner's
    // 85 + 400 = 485, inflows 700 + 30 + 50 + 150 + 20 = 950.
    QTest::newRow("Birch Court by owner")
        << int(Filter::ByOwner) << "bob"
        << Column{"1100", "400",  "700", "500", "1200", "20",  "30",  "50", "150",
                  "20",   "1470", "85",  "80",  "0",    "400", "565", "905"}
        << Column{"1100", "400", "700", "0",  "700", "20",  "30",  "50", "150",
                  "20",   "950", "85",  "80", "0",   "400", "485", "465"}
        << QList<bool>{true,  true,  false, false, false, true, false,
                       false, false, false, false, false, true, true};
    // Both under Ann's agreement (the owner of the first property): 50 + 3
    // units x 10 + 8 % of 2050 (164) + 10 % of (70 + 50 withheld) (12) + 15.
    QTest::newRow("All properties") << int(Filter::AllProperties) << ""
                                    << Column{"2950", "1300", "1650", "900", "2550", "50",
                                              "95",   "50",   "350",  "95",  "3190", "271",
                                              "140",  "120",  "400",  "931", "2259"}
                                    << Column{"2950", "1300", "1650", "400", "2050", "50",
                                              "70",   "50",   "350",  "95",  "2665", "271",
                                              "140",  "120",  "400",  "931", "1734"}
                                    << QList<bool>{true, true};
}

// Seeds the two-owner month, computes the selected report, and then checks three things: the
// hand-worked columns, which owner lines are shown, and two identities that must hold whatever the
// numbers are.
void TestCashFlow::handBuiltMonth() {
    QFETCH(int, filter);
    QFETCH(QString, which);
    QFETCH(Column, total);
    QFETCH(Column, owner);
    QFETCH(QList<bool>, hidden);
    const TwoOwners books = seedTwoOwners();
    // "aspen" gives a building id for ByProperty and "bob" gives an owner id for ByOwner. The
    // all-properties row passes 0, as march() is called elsewhere for that filter.
    const qint64 id = which == QLatin1String("aspen") ? books.aspen
                      : which == QLatin1String("bob") ? books.bob
                                                      : 0;
    const CashFlowReport report = march(Filter(filter), id);
    const QString difference = columnDifference(report, total, owner);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    const CashFlowFigures& figures = report.figures();
    for (int index = 0; index < Line::LineCount; ++index) {
        const auto line = Line::Line(index);
        // hidden.value(index, false) fills in the lines past the end of a short list, so Aspen's
        // {true, true} hides only the first two lines.
        QCOMPARE(figures.remittedShown(line), !hidden.value(index, false));
    }
    // Inflows less outflows is the net in both columns, and the owner's totals
    // hold only the lines the owner sees.
    QCOMPARE(figures.total(Line::TotalInflows) - figures.total(Line::TotalOutflows),
             figures.total(Line::NetReceipts));
    QCOMPARE(figures.remitted(Line::TotalInflows) - figures.remitted(Line::TotalOutflows),
             figures.remitted(Line::NetReceipts));
    // The owner's inflows are summed only over the shown lines from RentCollected through
    // MiscellaneousIncome. For Birch Court this leaves out the hidden 20.00 of utilities: 700 + 30
    // + 50 + 150 + 20 = 950.
    Money ownerInflows;
    for (int index = Line::RentCollected; index <= Line::MiscellaneousIncome; ++index)
        if (figures.remittedShown(Line::Line(index)))
            ownerInflows += figures.remitted(Line::Line(index));
    QCOMPARE(figures.remitted(Line::TotalInflows), ownerInflows);
}

namespace {

// Each case selects which rows edgeCases adds on top of smallBooks. It travels through the data
// table as an int because the column is typed int.
enum Case {
    NextMonthPayment,
    NextMonthPaymentAsReceived,
    EarlierMonthPayment,
    EarlierMonthPaidBeforeWindow,
    LookBackDays,
    RetainedEntry,
    DepositReturnedWithheld,
    DoubleRoomContract,
    OtherBedroomType,
    ManagerRetainsRent,
    TenantInTwoBuildings,
};

// Ids of the small books. The tests create contracts themselves, mostly through yearContract.
struct Small {
    qint64 owner;
    qint64 aspen;
    qint64 unitA;
    qint64 birch;
    qint64 unitB;
    qint64 tenant;
    qint64 contract;
};

// One owner charging 10 % of the rent and of the other receipts, two
// properties, one tenant at 500.00 a month for 2005 at Aspen Hall.
Small smallBooks(bool retainsRent) {
    // Only the ManagerRetainsRent case passes true. Unit 1A's two private rooms at 500.00 and 2A's
    // one at 300.00 give a potential income of 1000 + 300 = 1300 when both buildings are selected.
    Small books;
    books.owner = addOwner(QStringLiteral("Ann"), QStringLiteral("Owner"),
                           {{QStringLiteral("FeePerRent"), 0.1},
                            {QStringLiteral("FeePerOther"), 0.1},
                            {QStringLiteral("ManagerRetainsRent"), retainsRent ? 1 : 0}});
    books.aspen = addBuilding(QStringLiteral("Aspen Hall"), books.owner);
    books.unitA = addUnit(books.aspen, QStringLiteral("1A"), {2, 0, 0, "500", "0", "0", "500", "0", "0"});
    books.birch = addBuilding(QStringLiteral("Birch Court"), books.owner);
    books.unitB = addUnit(books.birch, QStringLiteral("2A"), {1, 0, 0, "300", "0", "0", "300", "0", "0"});
    books.tenant = addTenant(QStringLiteral("Carl"), QStringLiteral("Cole"));
    books.contract = 0;
    return books;
}

// A bedroom type of 1 is the default. DoubleRoomContract passes 2 and OtherBedroomType passes 4 to
// test how the type affects expected rent.
qint64 yearContract(const Small& books, int bedroomType = 1, const QVariantMap& extra = {}) {
    return addContract(books.tenant, books.aspen, books.unitA, QDate(2005, 1, 1), QDate(2005, 12, 31), "500",
                       bedroomType, extra);
}

} // namespace

// The lines, totals and owners lists run in parallel: entry i of totals and of owners is the
// expected value of line i in lines.
void TestCashFlow::edgeCases_data() {
    QTest::addColumn<int>("which");
    QTest::addColumn<int>("filter");
    QTest::addColumn<int>("lookBack");
    QTest::addColumn<QList<int>>("lines");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QStringList>("owners");

    // Adjustments is rent collected less rent expected. A March payment that does not count in a
    // column therefore shows there as 0 − 500 = −500.
    const QList<int> rent = {Line::RentCollected, Line::ExpectedRent, Line::Adjustments};
    // The April rent written on 28 March lies inside the window, so it counts in Total. It belongs
    // to a later month, so it is not remitted unless rent is remitted as received.
    QTest::newRow("a payment for the next month counts in Total only")
        << int(NextMonthPayment) << int(Filter::ByProperty) << 0 << rent << QStringList{"500", "500", "0"}
        << QStringList{"0", "500", "-500"};
    QTest::newRow("rent remitted as received counts it in both")
        << int(NextMonthPaymentAsReceived) << int(Filter::ByProperty) << 0 << rent
        << QStringList{"500", "500", "0"} << QStringList{"500", "500", "0"};
    QTest::newRow("a payment in the window for an earlier month counts in both")
        << int(EarlierMonthPayment) << int(Filter::ByProperty) << 0 << rent << QStringList{"500", "500", "0"}
        << QStringList{"500", "500", "0"};
    // Without look-back the window opens on 1 March. A February payment written on 27 February
    // therefore counts in neither column, and expected March rent stays unpaid at −500.
    QTest::newRow("an earlier month paid before the window counts in neither")
        << int(EarlierMonthPaidBeforeWindow) << int(Filter::ByProperty) << 0 << rent
        << QStringList{"0", "500", "-500"} << QStringList{"0", "500", "-500"};
    // March's rent written on 25 February: the owner gets it whenever it was
    // written; the window takes it in with five days' look-back only.
    QTest::newRow("without look-back days a March payment of 25 Feb is remitted only")
        << int(LookBackDays) << int(Filter::ByProperty) << 0 << rent << QStringList{"0", "500", "-500"}
        << QStringList{"500", "500", "0"};
    // Five days back from 1 March opens the window on 24 February, which takes in the payment of
    // 25 February.
    QTest::newRow("five look-back days take it into Total")
        << int(LookBackDays) << int(Filter::ByProperty) << 5 << rent << QStringList{"500", "500", "0"}
        << QStringList{"500", "500", "0"};
    // 40.00 passed on and 25.00 kept: the fee is 10 % of 40.00 only.
    QTest::newRow("a retained entry is in Total's other receipts only")
        << int(RetainedEntry) << int(Filter::ByProperty) << 0
        << QList<int>{Line::OtherReceipts, Line::ManagementServices, Line::TotalInflows}
        << QStringList{"65", "4", "65"} << QStringList{"40", "4", "40"};
    // 400.00 paid, 350.00 returned: 400.00 out, the 50.00 kept comes in again;
    // the fee counts it as another receipt.
    QTest::newRow("a returned deposit with a withheld part")
        << int(DepositReturnedWithheld) << int(Filter::ByProperty) << 0
        << QList<int>{Line::DepositsRefunded, Line::WithheldFromDeposits, Line::ManagementServices,
                      Line::NetReceipts}
        << QStringList{"400", "50", "5", "-355"} << QStringList{"400", "50", "5", "-355"};
    // A double room's contract (type 2) still counts its 500.00 as expected rent.
    QTest::newRow("a double room's contract is expected rent")
        << int(DoubleRoomContract) << int(Filter::ByProperty) << 0 << QList<int>{Line::ExpectedRent}
        << QStringList{"500"} << QStringList{"500"};
    // Under bedroom type 4 the payment is still collected (500), but nothing is expected.
    QTest::newRow("other bedroom types add no expected rent")
        << int(OtherBedroomType) << int(Filter::ByProperty) << 0
        << QList<int>{Line::ExpectedRent, Line::RentCollected} << QStringList{"0", "500"}
        << QStringList{"0", "500"};
    // The fee is 10 % of the rent remitted all the same.
    QTest::newRow("the manager retains the rent")
        << int(ManagerRetainsRent) << int(Filter::ByProperty) << 0
        << QList<int>{Line::RentCollected, Line::TotalInflows, Line::ManagementServices, Line::NetReceipts}
        << QStringList{"500", "500", "50", "450"} << QStringList{"500", "0", "50", "-50"};
    // The AllProperties filter brings in both buildings, so the expected rent is 500 + 300 = 800,
    // matched by the two March payments.
    QTest::newRow("a tenant renting in two buildings owes both rents")
        << int(TenantInTwoBuildings) << int(Filter::AllProperties) << 0
        << QList<int>{Line::ExpectedRent, Line::RentCollected, Line::PotentialIncome}
        << QStringList{"800", "800", "1300"} << QStringList{"800", "800", "1300"};
}

void TestCashFlow::edgeCases() {
    QFETCH(int, which);
    QFETCH(int, filter);
    QFETCH(int, lookBack);
    QFETCH(QList<int>, lines);
    QFETCH(QStringList, totals);
    QFETCH(QStringList, owners);
    // The setting is global and outlives this function, so it is set for the current case only and
    // put back to false after the checks.
    const Small books = smallBooks(which == ManagerRetainsRent);
    programSettings().RemitRentAsReceived = which == NextMonthPaymentAsReceived;
    switch (Case(which)) {
    case NextMonthPayment:
    case NextMonthPaymentAsReceived:
        addPayment(books.tenant, yearContract(books), 4, 2005, "500", QDate(2005, 3, 28));
        break;
    case EarlierMonthPayment:
        addPayment(books.tenant, yearContract(books), 2, 2005, "500", QDate(2005, 3, 3));
        break;
    case EarlierMonthPaidBeforeWindow:
        addPayment(books.tenant, yearContract(books), 2, 2005, "500", QDate(2005, 2, 27));
        break;
    case LookBackDays:
        addPayment(books.tenant, yearContract(books), 3, 2005, "500", QDate(2005, 2, 25));
        break;
    case RetainedEntry: {
        const qint64 contract = yearContract(books);
        addPaidEntry(books.tenant, contract, "40", QDate(2005, 3, 10));
        addPaidEntry(books.tenant, contract, "25", QDate(2005, 3, 11), true);
        addPaidEntry(books.tenant, contract, "99", QDate(2005, 4, 1));
        break;
    }
    case DepositReturnedWithheld:
        addContract(books.tenant, books.aspen, books.unitA, QDate(2004, 9, 1), QDate(2005, 2, 28), "500", 1,
                    depositReturned("400", "350", QDate(2005, 3, 15)));
        break;
    case DoubleRoomContract:
        yearContract(books, 2);
        break;
    case OtherBedroomType:
        addPayment(books.tenant, yearContract(books, 4), 3, 2005, "500", QDate(2005, 3, 1));
        break;
    case ManagerRetainsRent:
        addPayment(books.tenant, yearContract(books), 3, 2005, "500", QDate(2005, 3, 1));
        break;
    case TenantInTwoBuildings: {
        addPayment(books.tenant, yearContract(books), 3, 2005, "500", QDate(2005, 3, 1));
        const qint64 second = addContract(books.tenant, books.birch, books.unitB, QDate(2005, 1, 1),
                                          QDate(2005, 12, 31), "300");
        addPayment(books.tenant, second, 3, 2005, "300", QDate(2005, 3, 2));
        break;
    }
    }
    // Every case selects by books.aspen. Only TenantInTwoBuildings uses AllProperties, so that
    // Birch Court's contract and payment are counted as well.
    CashFlowSelection selection = CashFlowSelection::ofMonth(Filter(filter), books.aspen, 3, 2005);
    selection.lookBackDays = lookBack;
    const CashFlowReport report = CashFlowReport::compute(selection);
    for (int i = 0; i < lines.size(); ++i) {
        const auto line = Line::Line(lines[i]);
        QVERIFY2(report.figures().total(line) == money(qPrintable(totals[i])),
                 qPrintable(Line::Captions[line] + QStringLiteral(" (Total): ") +
                            report.figures().total(line).toDecimalString()));
        QVERIFY2(report.figures().remitted(line) == money(qPrintable(owners[i])),
                 qPrintable(Line::Captions[line] + QStringLiteral(" (Remitted): ") +
                            report.figures().remitted(line).toDecimalString()));
    }
    // When the manager keeps the rent, the owner's rent line is hidden. The per-rent fee component
    // is still 10 % of 500 = 50.00, which leaves the owner's net at 0 − 50 = −50.
    if (which == ManagerRetainsRent) {
        QVERIFY(!report.figures().remittedShown(Line::RentCollected));
        QCOMPARE(report.figures().component(CashFlowFigures::PerRent), money("50"));
    }
    programSettings().RemitRentAsReceived = false;
}

// Both look-forward values checked here equal the month's day count less one: 31 − 1 = 30 for
// March and 29 − 1 = 28 for February of the leap year 2004. Counted from 1 March, 30 days ends the
// window on 31 March.
void TestCashFlow::windowAndCaptions() {
    const TwoOwners books = seedTwoOwners();
    CashFlowSelection selection = CashFlowSelection::ofMonth(Filter::ByProperty, books.aspen, 3, 2005);
    QCOMPARE(selection.lookForwardDays, 30);
    selection.lookBackDays = 5;
    QCOMPARE(selection.windowStart(), QDate(2005, 2, 24));
    QCOMPARE(selection.windowEnd(), QDate(2005, 3, 31));
    const CashFlowReport report = CashFlowReport::compute(selection);
    // The caption is compared character for character, including the two spaces after the month
    // name.
    QCOMPARE(report.windowCaption(), QStringLiteral("March  (2/24/2005 - 3/31/2005)"));
    QCOMPARE(report.incomeCaption(QDate(2005, 4, 2)),
             QStringLiteral("Income from Aspen Hall for March 2005 (as of 4/2/2005)"));
    QCOMPARE(march(Filter::ByOwner, books.bob).incomeCaption(QDate(2005, 4, 2)),
             QStringLiteral("Income for Bob Landlord for March 2005 (as of 4/2/2005)"));
    QCOMPARE(march(Filter::AllProperties, 0).incomeCaption(QDate(2005, 4, 2)),
             QStringLiteral("Income from All Properties for March 2005 (as of 4/2/2005)"));
    QCOMPARE(CashFlowSelection::defaultLookForwardDays(2, 2004), 28);
}

// An owner without properties: the list is "0" and every line is zero.
void TestCashFlow::emptySelectionIsAllZero() {
    // The other owners' books are seeded first, so an all-zero result comes from the filter itself
    // and not from an empty database.
    seedTwoOwners();
    const qint64 nobody =
        addOwner(QStringLiteral("Ned"), QStringLiteral("None"), {{QStringLiteral("FeePerMonth"), 0}});
    const CashFlowReport report = march(Filter::ByOwner, nobody);
    // With no properties the scope's list is the text "0" rather than an empty string.
    QCOMPARE(report.scope().propertyList(), QStringLiteral("0"));
    for (int index = 0; index < Line::LineCount; ++index) {
        QCOMPARE(report.figures().total(Line::Line(index)), Money());
        QCOMPARE(report.figures().remitted(Line::Line(index)), Money());
    }
}

// Each detail list adds up to the line it explains.
void TestCashFlow::detailsAddUpToTheirLines() {
    // The details are built from the computed report, so each detail list must sum to the figure
    // of the line it explains.
    seedTwoOwners();
    const CashFlowReport report = march(Filter::AllProperties, 0);
    const CashFlowDetails details(report);
    const CashFlowFigures& figures = report.figures();
    auto rentOf = [](const QList<CashFlowDetails::RentPayment>& payments) {
        Money sum;
        for (const auto& payment : payments)
            sum += payment.rent;
        return sum;
    };
    auto paidOf = [](const QList<CashFlowDetails::AccountPayment>& payments) {
        Money sum;
        for (const auto& payment : payments)
            sum += payment.paid;
        return sum;
    };
    auto amountOf = [](const QList<CashFlowDetails::LedgerItem>& items) {
        Money sum;
        for (const auto& item : items)
            sum += item.amount;
        return sum;
    };
    QCOMPARE(rentOf(details.rentReceived()), figures.total(Line::RentCollected));
    QCOMPARE(rentOf(details.rentRemitted()), figures.remitted(Line::RentCollected));
    QCOMPARE(paidOf(details.otherReceived()), figures.total(Line::OtherReceipts));
    QCOMPARE(paidOf(details.otherRemitted()), figures.remitted(Line::OtherReceipts));
    QCOMPARE(amountOf(details.utilitiesPaid()), figures.total(Line::UtilitiesPaid));
    QCOMPARE(amountOf(details.propertyExpenses()), figures.total(Line::PropertyExpenses));
    // The Management Services line (271.00) also holds the fees from the agreement. Its detail
    // list holds only the recorded 15.00 expense.
    QCOMPARE(amountOf(details.managementServices()), money("15"));
    QCOMPARE(amountOf(details.miscellaneousIncome()), figures.total(Line::MiscellaneousIncome));
    // Dana's 200.00 and Gus's 150.00 were paid in March. Carl's deposit of 20 December 2004 falls
    // outside the month.
    QCOMPARE(details.depositsReceived().size(), 2);
    const auto refunds = details.depositsRefunded();
    QCOMPARE(refunds.size(), 1);
    QCOMPARE(refunds.first().tenantName(), QStringLiteral("Frank Fox"));
    QCOMPARE(refunds.first().withheld, money("50"));
    QCOMPARE(details.miscellaneousIncome().first().category, QStringLiteral("Laundry"));
    QCOMPARE(details.rentReceived().first().period(), QStringLiteral("Mar 2005"));
}

// Carl rents 1A at Aspen Hall and 2A at Birch Court: one expected row, with
// the rent of the first unit only; each payment of the month completes or
// adds a row.
void TestCashFlow::rentReceiptCacheHasOneExpectedRowPerTenant() {
    // The tenant holds two contracts. He pays March on both (500.00 plus 10.00 of utilities, then
    // 300.00) and 200.00 toward February on the first.
    const Small books = smallBooks(false);
    const qint64 first = yearContract(books);
    const qint64 second =
        addContract(books.tenant, books.birch, books.unitB, QDate(2005, 1, 1), QDate(2005, 12, 31), "300");
    addPayment(books.tenant, first, 3, 2005, "500", QDate(2005, 3, 1), "10");
    addPayment(books.tenant, second, 3, 2005, "300", QDate(2005, 3, 2));
    addPayment(books.tenant, first, 2, 2005, "200", QDate(2005, 3, 3));
    const CashFlowReport report = march(Filter::AllProperties, 0);
    const QList<RentReceiptCache::Row> rows =
        RentReceiptCache::fill(report, CashFlowDetails(report).rentRemitted());
    // Three rows come back: the expected row for 1A, which the March payment completes, and one
    // row each for the Birch Court payment and the February payment. Paid totals 500 + 300 + 200 =
    // 1000, and only the first unit's 500.00 is expected.
    QCOMPARE(rows.size(), 3);
    int expectedRows = 0;
    Money expected;
    Money paid;
    for (const RentReceiptCache::Row& row : rows) {
        expectedRows += row.currentTenant ? 1 : 0;
        expected += row.rentExpected;
        paid += row.rentPaid;
    }
    QCOMPARE(expectedRows, 1);
    QCOMPARE(expected, money("500"));
    QCOMPARE(paid, money("1000"));
    const auto marked =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.rentMarked; });
    QVERIFY(marked != rows.end());
    QCOMPARE(marked->unit, QStringLiteral("1A"));
    QCOMPARE(marked->period, QStringLiteral("Mar-2005"));
    QCOMPARE(marked->utilitiesPaid, money("10"));
    QCOMPARE(marked->adjustment, Money());
    // The February payment adds a row with an adjustment of 200.00 and an empty tenant id.
    const auto february = std::find_if(
        rows.begin(), rows.end(), [](const auto& row) { return row.period == QLatin1String("Feb-2005"); });
    QVERIFY(february != rows.end());
    QCOMPARE(february->adjustment, money("200"));
    QVERIFY(february->tenantId.isEmpty());
    // The cache table must return a row for the count. The next query then checks that all three
    // rows were written to the cache connection.
    QCOMPARE(Sql::exec(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentReceiptCache")).next(),
             true);
    QSqlQuery count =
        Sql::exec(Connections::cache(), QStringLiteral("SELECT COUNT(*) FROM RentReceiptCache"));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 3);
}

void TestCashFlow::managementServicesDetail() {
    const TwoOwners books = seedTwoOwners();
    const CashFlowReport report = march(Filter::ByOwner, books.bob);
    const auto rows = ManagementServicesDetail::rows(report, CashFlowDetails(report).managementServices());
    QStringList lines;
    for (const ManagementServicesDetail::Row& row : rows)
        lines << QStringList{row.date, row.description, row.fee, row.quantity, row.months, row.amount}.join(
            u'|');
    QCOMPARE(lines,
             (QStringList{QStringLiteral("March|Per Property|$25.00|1|1|$25.00"),
                          QStringLiteral("March|Per Bedroom|$5.00|2|1|$10.00"),
                          QStringLiteral("March|Rent Collected|5.00%|$700.00|NA|$35.00"),
                          QStringLiteral("March|Other Amounts Collected|0.00%|$30.00|NA|$0.00"),
                          QStringLiteral("|||||"), QStringLiteral("3/9/2005|Work|$15.00|1|NA|$15.00")}));
}

// The chart's months: March 2005 is the last of twelve and sums like the
// month's own cash flow.
void TestCashFlow::historyEndsWithTheMonth() {
    // The twelve months run from April 2004 to March 2005, so index 10 is February 2005.
    const TwoOwners books = seedTwoOwners();
    const CashFlowReport report = march(Filter::ByProperty, books.aspen);
    const QList<CashFlowHistory::Month> months = CashFlowHistory::twelveMonthsTo(report.scope(), 3, 2005);
    QCOMPARE(months.size(), 12);
    QCOMPARE(months.first().label(), QStringLiteral("Apr 2004"));
    QCOMPARE(months.last().label(), QStringLiteral("Mar 2005"));
    QCOMPARE(months.last().inflows, report.figures().total(Line::TotalInflows));
    QCOMPARE(months.last().outflows, report.figures().total(Line::TotalOutflows));
    QCOMPARE(months.last().net, report.figures().total(Line::NetReceipts));
    QCOMPARE(months.at(10).inflows, Money()); // February: nothing written
}

MARVANE_TEST_MAIN(TestCashFlow)
#include "tst_cash_flow.moc"

#include "accounts/rent_page.h"
#include "app/main_window.h"
#include "app/tenant_browser.h"
#include "common/money.h"
#include "common/serial_date.h"
#include "data/connections.h"
#include "data/sql.h"
#include "support/running_program.h"
#include "support/test_environment.h"
#include "support/widget_lookup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

// The Rent page follows the selected tenant and the selected payment month.
class TestRentPage : public QObject {
    Q_OBJECT
private slots:
    void monthSituation_data();
    void monthSituation();
    void noticeShowsForTheTenantSelectedAtStart();
};

void TestRentPage::monthSituation_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("ssRent");
    QTest::addColumn<QString>("fwRent");
    QTest::newRow("a month of the contract") << 6 << 2005 << ""
                                             << "$450.00"
                                             << "$425.50";
    QTest::newRow("the first month, partly covered") << 8 << 2004 << ""
                                                     << "$450.00"
                                                     << "$425.50";
    QTest::newRow("the month before it begins")
        << 7 << 2004 << QStringLiteral("Zoë O'Brien \"Bo\" {Jr} has no contract in July 2004") << ""
        << "";
    QTest::newRow("after it ended") << 9 << 2005
                                    << QStringLiteral("Zoë O'Brien \"Bo\" {Jr} has no contract in "
                                                      "September 2005")
                                    << ""
                                    << "";
}

void TestRentPage::monthSituation() {
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, notice);
    QFETCH(QString, ssRent);
    QFETCH(QString, fwRent);

    TestEnvironment env(false);
    RunningProgram program;
    TfrmMain* main = program.main();
    const QSqlDatabase db = Connections::main();
    const qint64 unit = Sql::scalar(db, QStringLiteral("SELECT UnitID FROM Unit")).toLongLong();
    const qint64 building = Sql::scalar(db, QStringLiteral("SELECT BuildingID FROM Unit")).toLongLong();
    const qint64 tenant = Sql::insert(db, QStringLiteral("Tenant"),
                                      {{QStringLiteral("FirstName"), QStringLiteral("Zoë")},
                                       {QStringLiteral("LastName"), QStringLiteral("O'Brien \"Bo\" {Jr}")}});
    Sql::insert(db, QStringLiteral("Contract"),
                {{QStringLiteral("TenantID"), tenant},
                 {QStringLiteral("BuildingID"), building},
                 {QStringLiteral("UnitID"), unit},
                 {QStringLiteral("BeginDate"), SerialDate::fromDate(QDate(2004, 8, 15))},
                 {QStringLiteral("EndDate"), SerialDate::fromDate(QDate(2005, 8, 14))},
                 {QStringLiteral("SSRent"), Money::fromCents(45000).toDb()},
                 {QStringLiteral("FWRent"), Money::fromCents(42550).toDb()}});
    main->tenantBrowser()->showAllAndSelect(tenant);

    RentPage* page = main->rentPage();
    page->setSelectedMonthYear(month, year);
    QCOMPARE(!child<QLabel>(page, "lblNoContract")->isHidden(), !notice.isEmpty());
    QCOMPARE(child<QLabel>(page, "lblNoContract")->text(), notice);
    QCOMPARE(child<QLineEdit>(page, "txtSSRent")->text(), ssRent);
    QCOMPARE(child<QLineEdit>(page, "txtFWRent")->text(), fwRent);
    QVERIFY(child<QLabel>(page, "lblComplexSchedule")->isHidden());
}

void TestRentPage::noticeShowsForTheTenantSelectedAtStart() {
    TestEnvironment env(false);
    {
        RunningProgram first;
        const QSqlDatabase db = Connections::main();
        const qint64 tenant = Sql::insert(db, QStringLiteral("Tenant"),
                                          {{QStringLiteral("FirstName"), QStringLiteral("Ann")},
                                           {QStringLiteral("LastName"), QStringLiteral("Ames")}});
        Sql::insert(
            db, QStringLiteral("Contract"),
            {{QStringLiteral("TenantID"), tenant},
             {QStringLiteral("BuildingID"), Sql::scalar(db, QStringLiteral("SELECT BuildingID FROM Unit"))},
             {QStringLiteral("UnitID"), Sql::scalar(db, QStringLiteral("SELECT UnitID FROM Unit"))},
             {QStringLiteral("BeginDate"), SerialDate::fromDate(QDate(2005, 8, 15))},
             {QStringLiteral("EndDate"), SerialDate::fromDate(QDate(2006, 8, 14))}});
    }
    // The next start selects Ann at once; the rent month is the current one, June 2005.
    RunningProgram second(QSize(1280, 1024), false);
    RentPage* page = second.main()->rentPage();
    QCOMPARE(child<QLabel>(page, "lblNoContract")->text(),
             QStringLiteral("Ann Ames has no contract in June 2005"));
    QVERIFY(!child<QLabel>(page, "lblNoContract")->isHidden());
}

MARVANE_TEST_MAIN(TestRentPage)
#include "tst_rent_page.moc"

/*
 * Checks the static helpers of MainOperations with Qt's data-driven pattern: each *_data slot
 * builds a table of named rows, and the slot of the same name without the suffix fetches one row
 * at a time and compares the helper's result. The tests build a TestEnvironment whose platform
 * object records message boxes, program launches, played sounds and opened documents, and answers
 * questions and modal dialogs from callbacks scripted beforehand. Assertions then read those
 * records rather than anything on screen. The season test also inserts linked Landlord, Building,
 * Unit, Tenant and Contract rows into the main database so the helper has real records to look up.
 */
#include "app/about_window.h"
#include "app/preferences_window.h"
#include "common/widgets/link_label.h"
#include "common/widgets/main_operations.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

// QTest runs the private slots in declaration order, and each *_data slot feeds the slot that
// follows it.
class TestMainOperations : public QObject {
    Q_OBJECT
private slots:
    void monthNames_data();
    void monthNames();
    void seasonBeginMonth_data();
    void seasonBeginMonth();
    void openInBrowser_data();
    void openInBrowser();
    void yearList_data();
    void yearList();
    void postSoundPlaysWhenLoaded();
    void aboutWindow();
};

// Months outside 1..12 must leave the target string untouched, so rows 0 and 13 expect the preset
// text back for both the name and the abbreviation.
void TestMainOperations::monthNames_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("abbreviation");
    QTest::newRow("January") << 1 << "January"
                             << "Jan";
    QTest::newRow("September") << 9 << "September"
                               << "Sep";
    QTest::newRow("December") << 12 << "December"
                              << "Dec";
    QTest::newRow("0 leaves the text") << 0 << "unchanged"
                                       << "unchanged";
    QTest::newRow("13 leaves the text") << 13 << "unchanged"
                                        << "unchanged";
}

void TestMainOperations::monthNames() {
    QFETCH(int, month);
    QFETCH(QString, name);
    QFETCH(QString, abbreviation);
    // The target is preset because both helpers write through a reference; an out-of-range month
    // is only detectable if the old text survives.
    QString target = QStringLiteral("unchanged");
    MainOperations::MonthNameOf(month, target);
    QCOMPARE(target, name);
    // Reset between the two calls so that the abbreviation check cannot pass on text left by the
    // name call.
    target = QStringLiteral("unchanged");
    MainOperations::MonthAbbreviationOf(month, target);
    QCOMPARE(target, abbreviation);
}

// Column rules as the test body applies them: an ownerSS of -1 inserts no Landlord row, so the
// building points at id 999; an invalid QVariant inserts an owner without month columns; any other
// value stores both months on the owner. The kind column picks building, unit or contract as the
// id passed to the helper.
void TestMainOperations::seasonBeginMonth_data() {
    QTest::addColumn<QVariant>("ownerSS"); // invalid: the building has no owner row
    QTest::addColumn<QVariant>("ownerFW");
    QTest::addColumn<int>("defaultSS");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("season");
    QTest::addColumn<int>("month");
    // A stored month of 0 counts as unset, so these rows expect defaultSS for SS (5, or 4 after
    // the default is changed) and 9 for FW.
    QTest::newRow("owner with SS month 0: default") << QVariant(0) << QVariant(0) << 5 << 1 << "SS" << 5;
    QTest::newRow("owner with SS month 0: changed default")
        << QVariant(0) << QVariant(0) << 4 << 1 << "SS" << 4;
    QTest::newRow("owner with FW month 0: default") << QVariant(0) << QVariant(0) << 5 << 1 << "FW" << 9;
    QTest::newRow("owner without months: default") << QVariant() << QVariant() << 5 << 1 << "SS" << 5;
    QTest::newRow("building without owner row: default")
        << QVariant(-1) << QVariant(-1) << 5 << 1 << "SS" << 5;
    // With owner months 3 and 8, the helper must reach the owner from each kind of id: directly
    // from the building, through the unit's BuildingID, or through the contract's BuildingID.
    QTest::newRow("owner's SS month, by building") << QVariant(3) << QVariant(8) << 5 << 1 << "SS" << 3;
    QTest::newRow("owner's FW month, by unit") << QVariant(3) << QVariant(8) << 5 << 2 << "FW" << 8;
    QTest::newRow("owner's SS month, by contract") << QVariant(3) << QVariant(8) << 5 << 3 << "SS" << 3;
    QTest::newRow("building without owner row, by contract")
        << QVariant(-1) << QVariant(-1) << 5 << 3 << "FW" << 9;
}

void TestMainOperations::seasonBeginMonth() {
    QFETCH(QVariant, ownerSS);
    QFETCH(QVariant, ownerFW);
    QFETCH(int, defaultSS);
    QFETCH(int, kind);
    QFETCH(QString, season);
    QFETCH(int, month);
    TestEnvironment env;
    // The default is written after the environment is built, so each row can vary it.
    programSettings().DefaultSSBeginMonth = defaultSS;
    const QSqlDatabase db = Connections::main();
    qint64 landlord = 999; // no such row
    // Only the -1 sentinel skips the owner insert; an invalid QVariant still inserts an owner,
    // just without month keys.
    if (ownerSS != QVariant(-1)) {
        QVariantMap owner = {{QStringLiteral("LastName"), QStringLiteral("Owner")},
                             {QStringLiteral("TypeCode"), 2}};
        if (ownerSS.isValid()) {
            owner[QStringLiteral("SSBeginMonth")] = ownerSS;
            owner[QStringLiteral("FWBeginMonth")] = ownerFW;
        }
        landlord = Sql::insert(db, QStringLiteral("Landlord"), owner);
    }
    const qint64 building = Sql::insert(
        db, QStringLiteral("Building"),
        {{QStringLiteral("Name"), QStringLiteral("Birch Hall")}, {QStringLiteral("LandlordID"), landlord}});
    const qint64 unit = Sql::insert(
        db, QStringLiteral("Unit"),
        {{QStringLiteral("BuildingID"), building}, {QStringLiteral("Name"), QStringLiteral("1A")}});
    const qint64 tenant =
        Sql::insert(db, QStringLiteral("Tenant"), {{QStringLiteral("LastName"), QStringLiteral("Lee")}});
    const qint64 contract = Sql::insert(db, QStringLiteral("Contract"),
                                        {{QStringLiteral("TenantID"), tenant},
                                         {QStringLiteral("BuildingID"), building},
                                         {QStringLiteral("UnitID"), unit}});
    // Kinds 1 and 2 select building and unit, and every other value selects the contract; the same
    // int is cast to Season::IdKind below, so the two numberings must agree.
    const qint64 id = kind == 1 ? building : kind == 2 ? unit : contract;

    QCOMPARE(MainOperations::SeasonBeginMonth(id, Season::IdKind(kind), season), month);
}

void TestMainOperations::openInBrowser_data() {
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("starts");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QString>("question");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("launched");
    // %1 is filled with the row's noun, so the expected question names what was to be viewed.
    const QString select = "You must select a Browser before you can view a %1.  Would you like to select a "
                           "Browser now?";
    const QString noResponse =
        "Your Browser will not respond.  Would you like to review your Browser settings now?";
    // An empty Browser setting means no launch at all; answering yes only opens the preferences
    // dialog.
    QTest::newRow("no browser, not now")
        << "" << true << "web site" << select.arg("web site") << false << false;
    QTest::newRow("no browser, select one")
        << "" << true << "web site" << select.arg("web site") << true << false;
    // A non-empty path that is not a browser program is handled like an empty setting and gets the
    // same question.
    QTest::newRow("C:\\ is no browser")
        << "C:\\" << true << "web page" << select.arg("web page") << true << false;
    // A failing launch is still recorded by the platform, so these rows expect one launch followed
    // by the question about the unresponsive browser.
    QTest::newRow("browser fails to start, review settings")
        << "/usr/bin/no-such-browser" << false << "web site" << noResponse << true << true;
    QTest::newRow("browser fails to start, not now")
        << "/usr/bin/no-such-browser" << false << "web site" << noResponse << false << true;
    QTest::newRow("browser starts") << "/usr/bin/firefox" << true << "web site"
                                    << "" << false << true;
}

void TestMainOperations::openInBrowser() {
    QFETCH(QString, browser);
    QFETCH(bool, starts);
    QFETCH(QString, noun);
    QFETCH(QString, question);
    QFETCH(bool, answerYes);
    QFETCH(bool, launched);
    TestEnvironment env;
    // The preferences window is built before the call so that TfrmPreferences::instance() exists
    // for the modal callback to compare against.
    TfrmPreferences preferences;
    programSettings().Browser = browser;
    env.platform.launchSucceeds = starts;
    // Questions are scripted only for rows that expect one; an unexpected question would find no
    // script entry.
    if (!question.isEmpty())
        env.platform.expectQuestion(question, answerYes ? Platform::Yes : Platform::No);
    bool preferencesShown = false;
    if (answerYes) {
        // The callback records whether the dialog shown is the preferences singleton and rejects
        // it, so nothing is saved.
        env.platform.expectModal([&](QDialog* dialog) {
            preferencesShown = dialog == TfrmPreferences::instance();
            return int(QDialog::Rejected);
        });
    }

    MainOperations::OpenInBrowser(QStringLiteral("https://viz.example/housing"), noun);

    // Every scripted answer must have been consumed; on failure the message lists the ones left
    // over.
    QVERIFY2(env.platform.scriptDone(), qPrintable(env.platform.unusedScript().join(", ")));
    QCOMPARE(env.platform.messageTexts(), question.isEmpty() ? QStringList() : QStringList{question});
    if (!question.isEmpty())
        QCOMPARE(env.platform.messages.first().icon, Platform::Icon::Information);
    QCOMPARE(preferencesShown, answerYes);
    QCOMPARE(env.platform.launches.size(), launched ? 1 : 0);
    if (launched) {
        QCOMPARE(env.platform.launches.first().program, browser);
        // The URL reaches the browser as a single argument wrapped in double quotes.
        QCOMPARE(env.platform.launches.first().argument, QStringLiteral("\"https://viz.example/housing\""));
    }
}

void TestMainOperations::yearList_data() {
    QTest::addColumn<int>("currentYear");
    QTest::addColumn<QStringList>("years");
    // The list runs from 2000 to two years past the current year: 2005 gives eight entries
    // (2000–2007), 1998 gives only 2000, and 1997 would end at 1999, which is below the start, so
    // nothing is listed.
    QTest::newRow("2005") << 2005
                          << QStringList{"2000", "2001", "2002", "2003", "2004", "2005", "2006", "2007"};
    QTest::newRow("1998") << 1998 << QStringList{"2000"};
    QTest::newRow("1997 or earlier: nothing") << 1997 << QStringList();
}

void TestMainOperations::yearList() {
    QFETCH(int, currentYear);
    QFETCH(QStringList, years);
    TestEnvironment env(false);
    env.platform.fixedToday = QDate(currentYear, 3, 1);
    QComboBox list;
    // A leftover item proves that SetupYearCombo clears the list before filling it.
    list.addItem(QStringLiteral("stale"));
    MainOperations::SetupYearCombo(&list);
    QStringList shown;
    for (int row = 0; row < list.count(); ++row)
        shown << list.itemText(row);
    QCOMPARE(shown, years);
}

void TestMainOperations::postSoundPlaysWhenLoaded() {
    TestEnvironment env(false);
    QVERIFY(MainOperations::LoadPostSound());
    // Once loaded, the sound plays on every call, and each play is counted.
    MainOperations::PlayPostSound();
    MainOperations::PlayPostSound();
    QCOMPARE(env.platform.soundsPlayed, 2);
    QVERIFY(env.platform.messages.isEmpty());
}

void TestMainOperations::aboutWindow() {
    TestEnvironment env(false);
    programSettings().Browser = QStringLiteral("/usr/bin/firefox");
    // The Browser setting is set first so the link clicks below launch a program instead of asking
    // for one.
    TfrmAbout about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About Marvane"));
    QCOMPARE(about.lblVersion->text(), QStringLiteral("version ") + QStringLiteral(MARVANE_VERSION));
    QCOMPARE(MainOperations::VersionText(), about.lblVersion->text());
    QCOMPARE(about.lblWebAddress->text(), programSettings().CompanyURL);
    QVERIFY(!about.imgSchool->isVisibleTo(&about));
    QVERIFY(!about.imgMarvane->pixmap().isNull());

    // The clicks run inside the modal callback, while the dialog is actually showing. btnClose
    // sets the dialog result that the callback then returns.
    env.platform.expectModal([&](QDialog* dialog) {
        QTest::mouseClick(about.lblWebAddress, Qt::LeftButton);
        QTest::mouseClick(about.imgHestrum, Qt::LeftButton);
        QTest::mouseClick(about.lblSupportEMail, Qt::LeftButton);
        about.btnClose->click();
        return dialog->result();
    });
    platform().showModal(&about);

    // The web address label and imgHestrum each launch the browser, and the first launch carries
    // the company URL in quotes. The support e-mail label opens a mailto document instead, so it
    // is not counted as a launch.
    QCOMPARE(env.platform.launches.size(), 2);
    QCOMPARE(env.platform.launches.first().argument,
             QLatin1Char('"') + programSettings().CompanyURL + QLatin1Char('"'));
    QCOMPARE(env.platform.openedDocuments,
             QList<QUrl>{QUrl(QStringLiteral("mailto:") + TfrmAbout::SupportAddress)});
}

MARVANE_TEST_MAIN(TestMainOperations)
#include "tst_main_operations.moc"

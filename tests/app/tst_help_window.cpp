#include "app/help_library.h"
#include "app/help_window.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/startup.h"
#include "app/tenant_pane.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void contentsFollowTheContentsPage();
    void indexIsSortedWithEveryPage();
    void searchFindsWholeWords_data();
    void searchFindsWholeWords();
    void helpOpensOnF1AndFromTheHelpMenu();
    void searchTabFindsAndShowsAWord();
    void indexJumpsToTheTypedKeyword();
    void missingPagesShowTheHelpErrorPage_data();
    void missingPagesShowTheHelpErrorPage();
};

void TestHelpWindow::contentsFollowTheContentsPage() {
    TestEnvironment env(false);
    const HelpLibrary library;
    QVERIFY(library.isAvailable());
    const QList<HelpLibrary::ContentsEntry>& contents = library.contents();
    QVERIFY(contents.size() >= 10);
    QCOMPARE(contents.first().title, QStringLiteral("Welcome to Marvane"));
    QCOMPARE(contents.first().file, QStringLiteral("index.html"));
    QCOMPARE(contents.first().depth, 0);
    QCOMPARE(contents.at(1).title, QStringLiteral("Getting started"));
    QCOMPARE(contents.at(1).depth, 1);
    for (const HelpLibrary::ContentsEntry& entry : contents)
        QVERIFY2(QFileInfo::exists(library.pathOf(entry.file)), qPrintable(entry.file));
    const auto mainWindow =
        std::find_if(contents.begin(), contents.end(), [](const HelpLibrary::ContentsEntry& e) {
            return e.file == QLatin1String("main_window.html");
        });
    QVERIFY(mainWindow != contents.end());
    QCOMPARE(mainWindow->depth, 0);
}

void TestHelpWindow::indexIsSortedWithEveryPage() {
    TestEnvironment env(false);
    const HelpLibrary library;
    QStringList keywords;
    QSet<QString> pages;
    for (const HelpLibrary::IndexEntry& entry : library.index()) {
        keywords << entry.keyword;
        pages << entry.file;
    }
    QStringList sorted = keywords;
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(keywords, sorted);
    QVERIFY(keywords.contains(QStringLiteral("F11")));
    // Every page but the contents page can be found through the index.
    const QStringList files = QDir(library.folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString& file : files) {
        if (file != QLatin1String("contents.html"))
            QVERIFY2(pages.contains(file), qPrintable(file));
    }
}

void TestHelpWindow::searchFindsWholeWords_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expectedTitle"); // empty: nothing found
    QTest::newRow("one word") << "splitter"
                              << "The main window";
    QTest::newRow("any case") << "SPLITTER"
                              << "The main window";
    QTest::newRow("every word must occur") << "splitter tenant"
                                           << "The main window";
    QTest::newRow("part of a word is no match") << "splitt"
                                                << "";
    QTest::newRow("unknown word") << "zeppelin"
                                  << "";
}

void TestHelpWindow::searchFindsWholeWords() {
    QFETCH(QString, query);
    QFETCH(QString, expectedTitle);
    TestEnvironment env(false);
    const HelpLibrary library;
    const QList<HelpLibrary::Topic> topics = library.search(query);
    QStringList titles;
    for (const HelpLibrary::Topic& topic : topics)
        titles << topic.title;
    if (expectedTitle.isEmpty())
        QVERIFY2(titles.isEmpty(), qPrintable(titles.join(", ")));
    else
        QVERIFY2(titles.contains(expectedTitle), qPrintable(titles.join(", ")));
    for (int i = 1; i < topics.size(); ++i)
        QVERIFY(topics[i - 1].hits >= topics[i].hits);
}

void TestHelpWindow::helpOpensOnF1AndFromTheHelpMenu() {
    TestEnvironment env(false);
    Startup startup;
    QString error;
    QVERIFY2(startup.run(&error), qPrintable(error));
    TfrmMain* main = startup.mainWindow();
    main->show();
    QVERIFY(!main->helpWindow());

    QTest::keyClick(main->tenantPane()->cboRental, Qt::Key_F1);
    TfrmHelp* help = main->helpWindow();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->tabNavigation->currentIndex(), 0);
    QCOMPARE(help->currentFile(), QStringLiteral("index.html"));
    QVERIFY(help->txtHelpPage->toPlainText().contains(QLatin1String("Welcome to Marvane")));
    QVERIFY(help->tvContents->topLevelItemCount() > 0);

    main->commands()->Index2->trigger();
    QCOMPARE(main->helpWindow(), help);
    QCOMPARE(help->tabNavigation->currentIndex(), 1);
    QVERIFY(help->lstIndex->count() > 20);
    main->commands()->Contents1->trigger();
    QCOMPARE(help->tabNavigation->currentIndex(), 0);

    // A contents entry shows its page.
    QTreeWidgetItem* first = help->tvContents->topLevelItem(1);
    emit help->tvContents->itemClicked(first, 0);
    QCOMPARE(help->currentFile(), QStringLiteral("main_window.html"));
    QVERIFY(env.platform.messages.isEmpty());

    // Closing the program closes its help.
    main->close();
    QVERIFY(!help->isVisible());
}

void TestHelpWindow::searchTabFindsAndShowsAWord() {
    TestEnvironment env(false);
    TfrmHelp help;
    help.showCommand(TfrmHelp::Search);
    QCOMPARE(help.tabNavigation->currentIndex(), 2);
    QTest::keyClicks(help.txtSearch, QStringLiteral("splitter"));
    help.btnListTopics->click();

    QStringList titles;
    for (int row = 0; row < help.lstTopics->count(); ++row)
        titles << help.lstTopics->item(row)->text();
    QVERIFY2(titles.contains(QStringLiteral("The main window")), qPrintable(titles.join(", ")));
    help.lstTopics->setCurrentRow(int(titles.indexOf(QStringLiteral("The main window"))));
    help.btnSearchDisplay->click();
    QCOMPARE(help.currentFile(), QStringLiteral("main_window.html"));
    QCOMPARE(help.txtHelpPage->textCursor().selectedText().toLower(), QStringLiteral("splitter"));

    help.txtSearch->setText(QStringLiteral("zeppelin"));
    help.btnListTopics->click();
    QCOMPARE(help.lstTopics->count(), 0);
    QCOMPARE(help.lblTopicsFound->text(), QStringLiteral("No topics found."));
}

void TestHelpWindow::indexJumpsToTheTypedKeyword() {
    TestEnvironment env(false);
    TfrmHelp help;
    help.showCommand(TfrmHelp::Index);
    QTest::keyClicks(help.txtIndexKeyword, QStringLiteral("keyboard sh"));
    QVERIFY(help.lstIndex->currentItem());
    QCOMPARE(help.lstIndex->currentItem()->text(), QStringLiteral("keyboard shortcuts"));
    help.btnIndexDisplay->click();
    QCOMPARE(help.currentFile(), QStringLiteral("keyboard.html"));
}

void TestHelpWindow::missingPagesShowTheHelpErrorPage_data() {
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("starts");
    QTest::newRow("no browser: the system opens the page") << "" << true;
    QTest::newRow("the browser shows the page") << "/usr/bin/firefox" << true;
    QTest::newRow("the browser does not start") << "/usr/bin/firefox" << false;
}

void TestHelpWindow::missingPagesShowTheHelpErrorPage() {
    QFETCH(QString, browser);
    QFETCH(bool, starts);
    TestEnvironment env(false);
    Startup startup;
    QString error;
    QVERIFY(startup.run(&error));
    QVERIFY(QDir(DataRoot::libDir() + QStringLiteral("help")).removeRecursively());
    programSettings().Browser = browser;
    env.platform.launchSucceeds = starts;
    if (!starts)
        env.platform.expectQuestion(QStringLiteral("Your Browser will not respond."), Platform::No);

    startup.mainWindow()->commands()->Contents1->trigger();

    QVERIFY(env.platform.scriptDone());
    const QString errorPage = DataRoot::libDir() + QStringLiteral("HelpError.htm");
    QVERIFY(QFileInfo::exists(errorPage));
    QVERIFY(!startup.mainWindow()->helpWindow() || !startup.mainWindow()->helpWindow()->isVisible());
    if (browser.isEmpty()) {
        QCOMPARE(env.platform.openedDocuments, QList<QUrl>{QUrl::fromLocalFile(errorPage)});
        QVERIFY(env.platform.launches.isEmpty());
    } else {
        QCOMPARE(env.platform.launches.size(), 1);
        QCOMPARE(env.platform.launches.first().program, browser);
        QCOMPARE(env.platform.launches.first().argument, QLatin1Char('"') + errorPage + QLatin1Char('"'));
        QVERIFY(env.platform.openedDocuments.isEmpty());
    }
}

MARVANE_TEST_MAIN(TestHelpWindow)
#include "tst_help_window.moc"

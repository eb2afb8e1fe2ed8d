/*
 * Tests the help library and the help window: the contents list, the sorted index, word and phrase
 * search, and how TfrmHelp opens, moves between tabs, marks found words and closes. Most
 * HelpLibrary checks read the installed help folder, while searchMatchesWordsAndPhrases writes its
 * own pages to a temporary folder. Window tests drive the widgets with QTest key and mouse events
 * and check the current tab, the focused widget and currentFile; tests that need the main window
 * start the program through Startup or RunningProgram. The keyboard test reads the keyboard help
 * page and checks each key and menu letter it names against the running program, and the last test
 * deletes the help folder to check the error page path.
 */
#include "app/help_library.h"
#include "app/help_window.h"
#include "app/main_commands.h"
#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/startup.h"
#include "app/tenant_pane.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "support/running_program.h"
#include "support/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    void contentsFollowTheContentsPage();
    void indexIsSortedWithEveryPage();
    void searchFindsWholeWords_data();
    void searchFindsWholeWords();
    void searchMatchesWordsAndPhrases_data();
    void searchMatchesWordsAndPhrases();
    void helpOpensOnF1AndFromTheHelpMenu();
    void searchTabFindsAndShowsAWord();
    void indexJumpsToTheTypedKeyword();
    void tabsPutTheCursorInTheirInput();
    void escapeClosesTheHelp();
    void keyboardPageAgreesWithTheProgram();
    void missingPagesShowTheHelpErrorPage_data();
    void missingPagesShowTheHelpErrorPage();
};

// The contents must have at least ten entries, open with the welcome page and then "Getting
// started" one level down, point only at files that exist, and list main_window.html at the top
// level.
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
    // Each entry's file is resolved through pathOf and must exist on disk.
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
    // Because the sort is stable, keywords that are equal apart from case may appear in either
    // order in the index without failing the comparison.
    std::stable_sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(keywords, sorted);
    // The F11 keyword ties the index to the keyboard page.
    QVERIFY(keywords.contains(QStringLiteral("F11")));
    // Every page but the contents page can be found through the index.
    const QStringList files = QDir(library.folder()).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString& file : files) {
        // contents.html is exempt because it holds the contents rather than a topic.
        if (file != QLatin1String("contents.html"))
            QVERIFY2(pages.contains(file), qPrintable(file));
    }
}

void TestHelpWindow::searchFindsWholeWords_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("expectedTitle"); // empty: nothing found
    // Each row gives a query and a title that must be among the results; "splitt" shows that part
    // of a word does not match, while the plural "splitters" still finds "splitter".
    QTest::newRow("one word") << "splitter"
                              << "The main window";
    QTest::newRow("any case") << "SPLITTER"
                              << "The main window";
    QTest::newRow("every word must occur") << "splitter tenant"
                                           << "The main window";
    QTest::newRow("part of a word is no match") << "splitt"
                                                << "";
    QTest::newRow("a plural finds the singular") << "splitters"
                                                 << "The main window";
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
    // Results must come in descending order of hits; topics with equal hits may come in any order.
    for (int i = 1; i < topics.size(); ++i)
        QVERIFY(topics[i - 1].hits >= topics[i].hits);
}

// The help window is created on demand: it does not exist before F1, and the Help menu commands
// then reuse the same window.
void TestHelpWindow::helpOpensOnF1AndFromTheHelpMenu() {
    TestEnvironment env(false);
    Startup startup;
    QString error;
    QVERIFY2(startup.run(&error), qPrintable(error));
    TfrmMain* main = startup.mainWindow();
    main->show();
    QVERIFY(!main->helpWindow());

    // F1 is sent to a child widget of the tenant pane, so help opens wherever the focus is.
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
    // The signal is emitted directly on the item at index 1, the second top-level entry, rather
    // than clicking with the mouse.
    emit help->tvContents->itemClicked(first, 0);
    QCOMPARE(help->currentFile(), QStringLiteral("main_window.html"));
    // No platform messages means opening the page showed no error.
    QVERIFY(env.platform.messages.isEmpty());

    // Closing the program closes its help.
    main->close();
    QVERIFY(!help->isVisible());
}

void TestHelpWindow::searchTabFindsAndShowsAWord() {
    TestEnvironment env(false);
    TfrmHelp help;
    // Search is tab 2; after Display, the page's selection must be the found word, compared in
    // lower case because the page may capitalise it.
    help.showCommand(TfrmHelp::Search);
    QCOMPARE(help.tabNavigation->currentIndex(), 2);
    QTest::keyClicks(help.txtSearch, QStringLiteral("splitter"));
    help.btnListTopics->click();

    QStringList titles;
    for (int row = 0; row < help.lstTopics->count(); ++row)
        titles << help.lstTopics->item(row)->text();
    QVERIFY2(titles.contains(QStringLiteral("The main window")), qPrintable(titles.join(", ")));
    // indexOf returns a qsizetype, which is cast for setCurrentRow.
    help.lstTopics->setCurrentRow(int(titles.indexOf(QStringLiteral("The main window"))));
    help.btnSearchDisplay->click();
    QCOMPARE(help.currentFile(), QStringLiteral("main_window.html"));
    QCOMPARE(help.txtHelpPage->textCursor().selectedText().toLower(), QStringLiteral("splitter"));

    // setText replaces the previous query; a search with no results empties the list and sets the
    // label.
    help.txtSearch->setText(QStringLiteral("zeppelin"));
    help.btnListTopics->click();
    QCOMPARE(help.lstTopics->count(), 0);
    QCOMPARE(help.lblTopicsFound->text(), QStringLiteral("No topics found."));
}

void TestHelpWindow::indexJumpsToTheTypedKeyword() {
    TestEnvironment env(false);
    TfrmHelp help;
    help.showCommand(TfrmHelp::Index);
    // Typing the beginning of a keyword selects the matching entry in the list, and Display opens
    // that entry's page.
    QTest::keyClicks(help.txtIndexKeyword, QStringLiteral("keyboard sh"));
    QVERIFY(help.lstIndex->currentItem());
    QCOMPARE(help.lstIndex->currentItem()->text(), QStringLiteral("keyboard shortcuts"));
    help.btnIndexDisplay->click();
    QCOMPARE(help.currentFile(), QStringLiteral("keyboard.html"));
}

// Pages written by the test, so that each case knows exactly which words
// stand where.
void TestHelpWindow::searchMatchesWordsAndPhrases_data() {
    // The files column lists the pages in the order search must return them: late_fees.html comes
    // first even though fee_schedule.html has more hits, because it has the words side by side.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("files"); // in the order listed
    QTest::newRow("the words side by side come first")
        << "late fee" << QStringList{"late_fees.html", "fee_schedule.html"};
    QTest::newRow("the plural finds the singular and the plural")
        << "late fees" << QStringList{"late_fees.html", "fee_schedule.html"};
    QTest::newRow("a phrase in quotes finds only the words side by side")
        << "\"late fee\"" << QStringList{"late_fees.html"};
    // "latest" finds only its own page, while "lat" finds nothing, since a part of a word is never
    // a match.
    QTest::newRow("a longer word is no match") << "latest" << QStringList{"latest_year.html"};
    QTest::newRow("the start of a word is no match") << "lat" << QStringList{};
    QTest::newRow("any case") << "LATE FEE" << QStringList{"late_fees.html", "fee_schedule.html"};
}

void TestHelpWindow::searchMatchesWordsAndPhrases() {
    QFETCH(QString, query);
    QFETCH(QStringList, files);
    // The temporary folder and its pages are removed when the test function returns.
    QTemporaryDir folder;
    const QList<QPair<QString, QString>> pages{
        {"late_fees.html", "<title>Late fees</title><p>A late fee is charged when the rent comes in "
                           "after the due day.</p>"},
        // More hits than the page above, but never "late fee" side by side.
        {"fee_schedule.html", "<title>Fee schedule</title><p>Each fee is listed. A fee is due when "
                              "rent is late. The fee table is printed; fees are charged.</p>"},
        // "fee" and "latest", but not "late".
        {"latest_year.html", "<title>Latest year</title><p>The latest contract year and its fee.</p>"},
    };
    for (const auto& [file, html] : pages) {
        QFile page(folder.filePath(file));
        QVERIFY(page.open(QIODevice::WriteOnly));
        // Everything before the first "<p>" becomes the head and the rest the body: for the third
        // page the head is its title and the body is "<p>The latest contract year and its
        // fee.</p>".
        page.write(("<html><head>" + html.section("<p>", 0, 0) + "</head><body><p>" + html.section("<p>", 1) +
                    "</body></html>")
                       .toUtf8());
    }
    // The library is built on the temporary folder instead of the installed help.
    const HelpLibrary library(folder.path());
    QStringList found;
    for (const HelpLibrary::Topic& topic : library.search(query))
        found << topic.file;
    // The whole list is compared, so both the set of pages and their ranking are checked.
    QCOMPARE(found, files);
}

void TestHelpWindow::tabsPutTheCursorInTheirInput() {
    TestEnvironment env(false);
    TfrmHelp help;
    help.showCommand(TfrmHelp::Contents);
    // QApplication::focusWidget reports focus only within the active window, so the test waits
    // until the help window is active.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTabBar* tabs = help.tabNavigation->tabBar();

    // Each tab is chosen with a click at the centre of its tab rectangle; the tab that receives
    // focus must be the one clicked.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(help.tabNavigation->currentIndex(), 2);
    QCOMPARE(QApplication::focusWidget(), help.txtSearch);

    // What the user types goes into the search box; Enter lists the topics and
    // Display marks the words where they stand side by side, not "latest".
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("late fee"));
    QCOMPARE(help.txtSearch->text(), QStringLiteral("late fee"));
    QTest::keyClick(help.txtSearch, Qt::Key_Return);
    QVERIFY(help.lstTopics->count() > 0);
    for (int row = 0; row < help.lstTopics->count(); ++row) {
        help.lstTopics->setCurrentRow(row);
        help.btnSearchDisplay->click();
        const QTextCursor cursor = help.txtHelpPage->textCursor();
        const QString marked = cursor.selectedText();
        // The character after the selection must not be a letter, and the pattern accepts "late",
        // "late fee" or "late fees" with any whitespace between them, so a mark on "late" inside
        // "latest" fails.
        const QChar after = help.txtHelpPage->document()->characterAt(cursor.selectionEnd());
        QVERIFY2(QRegularExpression(QStringLiteral("^late(\\s+fees?)?$"),
                                    QRegularExpression::CaseInsensitiveOption)
                         .match(marked)
                         .hasMatch() &&
                     !after.isLetter(),
                 qPrintable(help.currentFile() + QStringLiteral(": ") + marked + after));
    }
    // The first topic has the words side by side, and they are marked together.
    help.lstTopics->setCurrentRow(0);
    help.btnSearchDisplay->click();
    QVERIFY(
        help.txtHelpPage->textCursor().selectedText().contains(QLatin1String("fee"), Qt::CaseInsensitive));

    // Back on the Search tab, the last search is selected, so typing replaces it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(QApplication::focusWidget(), help.txtIndexKeyword);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QCOMPARE(QApplication::focusWidget(), help.txtSearch);
    // The whole previous query is selected, so new typing replaces it instead of adding to it.
    QCOMPARE(help.txtSearch->selectedText(), QStringLiteral("late fee"));
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QCOMPARE(QApplication::focusWidget(), help.tvContents);
}

void TestHelpWindow::escapeClosesTheHelp() {
    TestEnvironment env(false);
    TfrmHelp help;
    // Each pair reopens the help window on a tab and puts the focus on one of its widgets; Escape
    // must close the window from each of them.
    const QList<QPair<int, QWidget*>> places{
        {TfrmHelp::Contents, help.tvContents}, {TfrmHelp::Index, help.txtIndexKeyword},
        {TfrmHelp::Index, help.lstIndex},      {TfrmHelp::Search, help.txtSearch},
        {TfrmHelp::Search, help.lstTopics},    {TfrmHelp::Contents, help.txtHelpPage}};
    for (const auto& [command, widget] : places) {
        help.showCommand(command);
        // The window must be active before setFocus and the key click reach the widget.
        QVERIFY(QTest::qWaitForWindowActive(&help));
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Escape);
        // The widget's objectName shows which place failed.
        QVERIFY2(!help.isVisible(), qPrintable(widget->objectName()));
    }
}

// Every key and menu letter the keyboard help page names does what the page
// says in the program, and every menu of the menu bar is named.
void TestHelpWindow::keyboardPageAgreesWithTheProgram() {
    TestEnvironment env(false);
    RunningProgram program;
    QVERIFY2(program.started, qPrintable(program.error));
    TfrmMain* main = program.main();
    main->show();
    // activate makes the main window active and returns whether it became active; it is called
    // again after the help window closes and before the menus are tried.
    auto activate = [main] {
        QApplication::setActiveWindow(main);
        return QTest::qWaitForWindowActive(main);
    };
    QVERIFY(activate());
    // Retries until the main window no longer reports its first activation.
    QTRY_VERIFY(!main->isFirstActivation());

    QFile file(HelpLibrary().pathOf(QStringLiteral("keyboard.html")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // simplified collapses runs of whitespace, so the sentence patterns below match across the
    // page's line breaks.
    const QString text = HelpLibrary::plainText(html).simplified();
    // press takes the first key combination from the text and sends it to the focused widget, or
    // to the main window when nothing has focus.
    auto press = [&](const QString& keys) {
        const QKeyCombination combination = QKeySequence::fromString(keys)[0];
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    };

    // The keys of the table.
    QStringList keys;
    // Takes the first cell of each table row; the list must be exactly these four keys, in this
    // order.
    static const QRegularExpression row(QStringLiteral("<tr><td>([^<]+)</td>"));
    for (auto it = row.globalMatch(html); it.hasNext();)
        keys << it.next().captured(1);
    QCOMPARE(keys, (QStringList{"F1", "F10", "F11", "Ctrl+Shift+F12"}));
    press(QStringLiteral("F1"));
    QVERIFY(main->helpWindow() && main->helpWindow()->isVisible());
    QCOMPARE(main->helpWindow()->tabNavigation->currentIndex(), 0);
    main->helpWindow()->close();
    QVERIFY(activate());
    press(QStringLiteral("F10"));
    // F10 maximizes the window; F11 restores it to 800 by 600.
    QVERIFY(main->isMaximized());
    press(QStringLiteral("F11"));
    QVERIFY(!main->isMaximized());
    QCOMPARE(main->size(), QSize(800, 600));
    QString opened;
    // The next modal dialog is answered with Rejected and its objectName is recorded; scriptDone
    // then confirms that the dialog appeared.
    env.platform.expectModal([&](QDialog* window) {
        opened = window->objectName();
        return int(QDialog::Rejected);
    });
    press(QStringLiteral("Ctrl+Shift+F12"));
    QCOMPARE(opened, QStringLiteral("frmInitialSetup"));
    QVERIFY(env.platform.scriptDone());

    // The same key unlocks the administrative settings of Preferences.
    static const QRegularExpression preferences(QStringLiteral("In the Preferences window, (\\S+) unlocks"));
    QCOMPARE(QKeySequence::fromString(preferences.match(text).captured(1)),
             QKeySequence(TfrmPreferences::AdministratorModifiers | TfrmPreferences::AdministratorKey));

    // The menus: each named with its letter; a menu the program shows opens
    // with Alt and the letter; a menu it can hide is named with the condition.
    QVERIFY(activate());
    // Menus are keyed by their title without the ampersand, so "&File" becomes "File", which
    // matches the name the page uses.
    QMap<QString, QMenu*> menus;
    for (QAction* action : main->menuBar()->actions()) {
        if (action->menu())
            menus.insert(action->text().remove(QLatin1Char('&')), action->menu());
    }
    // Finds each "Alt+X for Name" phrase in the page text.
    static const QRegularExpression altKey(QStringLiteral("Alt\\+([A-Z]) for (\\w+)"));
    QSet<QString> named;
    for (auto it = altKey.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString letter = match.captured(1);
        const QString name = match.captured(2);
        named.insert(name);
        QMenu* menu = menus.value(name);
        QVERIFY2(menu, qPrintable(name));
        // The title must carry an ampersand before the named letter; the check ignores case.
        QVERIFY2(menu->title().contains(QLatin1Char('&') + letter, Qt::CaseInsensitive), qPrintable(name));
        if (!menu->menuAction()->isVisible()) {
            // For a hidden menu, the text from the match to the next period must state the
            // condition with "only when".
            const QString sentence = text.mid(match.capturedStart()).section(QLatin1Char('.'), 0, 0);
            QVERIFY2(sentence.contains(QLatin1String("only when")), qPrintable(sentence));
            continue;
        }
        // A visible menu must open with Alt and its letter; it is then closed and Escape leaves
        // the menu bar before the next letter is pressed.
        press(QStringLiteral("Alt+") + letter);
        QTRY_VERIFY2(menu->isVisible(), qPrintable(name));
        menu->close();
        QTest::keyClick(main->menuBar(), Qt::Key_Escape);
    }
    // The named menus must equal the menu bar's menus, so no menu is left out of the page and the
    // page names no menu the bar lacks.
    QCOMPARE(named, QSet<QString>(menus.keyBegin(), menus.keyEnd()));
}

void TestHelpWindow::missingPagesShowTheHelpErrorPage_data() {
    QTest::addColumn<QString>("browser");
    QTest::addColumn<bool>("starts");
    // An empty browser means the system opens the page; starts says whether launching the browser
    // succeeds.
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
    // Deleting the installed help folder makes every help page missing.
    QVERIFY(QDir(DataRoot::libDir() + QStringLiteral("help")).removeRecursively());
    programSettings().Browser = browser;
    env.platform.launchSucceeds = starts;
    if (!starts)
        env.platform.expectQuestion(QStringLiteral("Your Browser will not respond."), Platform::No);

    startup.mainWindow()->commands()->Contents1->trigger();

    // scriptDone shows that any scripted question was actually asked.
    QVERIFY(env.platform.scriptDone());
    const QString errorPage = DataRoot::libDir() + QStringLiteral("HelpError.htm");
    QVERIFY(QFileInfo::exists(errorPage));
    // No help window is shown, because the error page opens outside the program.
    QVERIFY(!startup.mainWindow()->helpWindow() || !startup.mainWindow()->helpWindow()->isVisible());
    if (browser.isEmpty()) {
        // Without a browser the system opens the error page's file URL; with a browser, it is
        // launched once with the page path in double quotes.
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

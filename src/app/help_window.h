#pragma once

#include "app/help_library.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QUrl;

// The help window: the help pages of lib/help/ with a "Contents" tree, an
// "Index" of keywords and a "Search" over the text of every page. It stays
// open beside the main window until the user closes it.
class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    // The help commands of the Help menu items' tags.
    enum Command { Contents = 1, Index = 2, Search = 3 };

    explicit TfrmHelp(QWidget* parent = nullptr);

    const HelpLibrary& library() const { return m_library; }
    // Re-reads the pages (they may have been edited or replaced).
    void reload();
    // Shows the window on the tab of the command.
    void showCommand(int command);
    // Shows a page of the help folder.
    void showPage(const QString& file);
    // The file name of the page shown.
    QString currentFile() const;

    QTabWidget* tabNavigation;
    QTreeWidget* tvContents;
    QLineEdit* txtIndexKeyword;
    QListWidget* lstIndex;
    QPushButton* btnIndexDisplay;
    QLineEdit* txtSearch;
    QPushButton* btnListTopics;
    QListWidget* lstTopics;
    QLabel* lblTopicsFound;
    QPushButton* btnSearchDisplay;
    QTextBrowser* txtHelpPage;
    QToolButton* btnBack;
    QToolButton* btnForward;
    QToolButton* btnHome;

public slots:
    void ListTopicsClick();

private:
    QWidget* buildContentsTab();
    QWidget* buildIndexTab();
    QWidget* buildSearchTab();
    // Puts the cursor in the tab's input: the contents tree, the keyword or the search box.
    void focusTabInput(int tab);
    void fillContents();
    void fillIndex();
    void indexKeywordChanged(const QString& text);
    void displayIndexEntry();
    void displaySearchTopic();
    void highlightSearch();
    void linkClicked(const QUrl& url);

    HelpLibrary m_library;
};

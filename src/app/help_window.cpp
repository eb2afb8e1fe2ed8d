/*
 * Builds a top-level help window whose tab pane (a contents tree, a keyword index and a full-text
 * search) sits beside a text browser that shows the pages. Every tree and list item carries its
 * page's file name under FileRole, and every way of opening a page ends in showPage, which
 * resolves that name through m_library. reload swaps in a fresh library from the default folder
 * and refills the contents and index, so the constructor calls it only after all widgets exist.
 * The browser never follows links itself: linkClicked sends mail and web links outside and loads
 * the rest in place.
 */
#include "app/help_window.h"

#include "common/widgets/main_operations.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Item data role that holds a page's file name (not its full path) on tree and list items;
// showPage turns it back into a path.
constexpr int FileRole = Qt::UserRole;
// The tabs of the navigation pane, in order.
constexpr int ContentsTab = 0;
constexpr int IndexTab = 1;
constexpr int SearchTab = 2;
} // namespace

// The window is parented but created with Qt::Window, so it is a separate top-level window rather
// than a child drawn inside its parent.
TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QStringLiteral("Marvane Help"));
    resize(780, 540);

    tabNavigation = new QTabWidget(this);
    tabNavigation->setObjectName(QStringLiteral("tabNavigation"));
    // The tabs must be added in the order of ContentsTab, IndexTab and SearchTab, because
    // showCommand and focusTabInput pick tabs by those indices.
    tabNavigation->addTab(buildContentsTab(), QStringLiteral("Contents"));
    tabNavigation->addTab(buildIndexTab(), QStringLiteral("Index"));
    tabNavigation->addTab(buildSearchTab(), QStringLiteral("Search"));

    txtHelpPage = new QTextBrowser(this);
    txtHelpPage->setObjectName(QStringLiteral("txtHelpPage"));
    // With link following off, every click arrives in linkClicked, which decides between an
    // outside program and the browser; otherwise the browser would try to load mailto and web
    // links itself.
    txtHelpPage->setOpenLinks(false);
    connect(txtHelpPage, &QTextBrowser::anchorClicked, this, &TfrmHelp::linkClicked);

    auto toolButton = [this](const QString& caption, const QString& name) {
        auto* button = new QToolButton(this);
        button->setText(caption);
        button->setObjectName(name);
        return button;
    };
    btnBack = toolButton(QStringLiteral("Back"), QStringLiteral("btnBack"));
    btnForward = toolButton(QStringLiteral("Forward"), QStringLiteral("btnForward"));
    btnHome = toolButton(QStringLiteral("Home"), QStringLiteral("btnHome"));
    connect(btnBack, &QToolButton::clicked, txtHelpPage, &QTextBrowser::backward);
    connect(btnForward, &QToolButton::clicked, txtHelpPage, &QTextBrowser::forward);
    // Home reduces the start page to its file name, the same form the items store, so showPage
    // resolves it against the library folder like any other page.
    connect(btnHome, &QToolButton::clicked, this,
            [this] { showPage(QFileInfo(m_library.startPage()).fileName()); });
    // The browser reports when its history gains or loses a back or forward step, keeping the
    // buttons in step; both start disabled because no page has been loaded yet.
    connect(txtHelpPage, &QTextBrowser::backwardAvailable, btnBack, &QToolButton::setEnabled);
    connect(txtHelpPage, &QTextBrowser::forwardAvailable, btnForward, &QToolButton::setEnabled);
    btnBack->setEnabled(false);
    btnForward->setEnabled(false);

    auto* tools = new QHBoxLayout;
    tools->addWidget(btnBack);
    tools->addWidget(btnForward);
    tools->addWidget(btnHome);
    tools->addStretch();
    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabNavigation);
    splitter->addWidget(txtHelpPage);
    // Only the page pane (index 1) grows when the window is resized; the navigation pane keeps its
    // width.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 600});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tools);
    layout->addWidget(splitter, 1);

    // Escape closes the help from wherever the cursor is; each tab puts the
    // cursor where the user types next.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    // currentChanged passes the new tab index, which focusTabInput matches against the tab
    // constants.
    connect(tabNavigation, &QTabWidget::currentChanged, this, &TfrmHelp::focusTabInput);

    // Called last because it fills tvContents and lstIndex and sets the browser's search paths,
    // all of which must already exist.
    reload();
}

// The contents tab is the tree itself, with no surrounding widget.
QWidget* TfrmHelp::buildContentsTab() {
    tvContents = new QTreeWidget;
    tvContents->setObjectName(QStringLiteral("tvContents"));
    tvContents->setHeaderHidden(true);
    // Both activation (Enter or double click) and a single click open the page; entries whose
    // FileRole is empty, such as pure headings, are ignored by showPage.
    connect(tvContents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showPage(item->data(0, FileRole).toString()); });
    connect(tvContents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showPage(item->data(0, FileRole).toString()); });
    return tvContents;
}

QWidget* TfrmHelp::buildIndexTab() {
    auto* tab = new QWidget;
    txtIndexKeyword = new QLineEdit(tab);
    txtIndexKeyword->setObjectName(QStringLiteral("txtIndexKeyword"));
    lstIndex = new QListWidget(tab);
    lstIndex->setObjectName(QStringLiteral("lstIndex"));
    btnIndexDisplay = new QPushButton(QStringLiteral("&Display"), tab);
    btnIndexDisplay->setObjectName(QStringLiteral("btnIndexDisplay"));
    // textEdited fires only for the user's typing, not for programmatic setText, so only typing
    // moves the index selection.
    connect(txtIndexKeyword, &QLineEdit::textEdited, this, &TfrmHelp::indexKeywordChanged);
    // Enter in the keyword box, activating or double-clicking a row, and the Display button all
    // open whatever row is current.
    connect(txtIndexKeyword, &QLineEdit::returnPressed, this, &TfrmHelp::displayIndexEntry);
    connect(lstIndex, &QListWidget::itemActivated, this, &TfrmHelp::displayIndexEntry);
    connect(lstIndex, &QListWidget::itemDoubleClicked, this, &TfrmHelp::displayIndexEntry);
    connect(btnIndexDisplay, &QPushButton::clicked, this, &TfrmHelp::displayIndexEntry);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Type in the keyword to find:"), tab));
    layout->addWidget(txtIndexKeyword);
    layout->addWidget(lstIndex, 1);
    layout->addWidget(btnIndexDisplay, 0, Qt::AlignRight);
    return tab;
}

QWidget* TfrmHelp::buildSearchTab() {
    auto* tab = new QWidget;
    txtSearch = new QLineEdit(tab);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    btnListTopics = new QPushButton(QStringLiteral("&List Topics"), tab);
    btnListTopics->setObjectName(QStringLiteral("btnListTopics"));
    lblTopicsFound = new QLabel(tab);
    lblTopicsFound->setObjectName(QStringLiteral("lblTopicsFound"));
    lstTopics = new QListWidget(tab);
    lstTopics->setObjectName(QStringLiteral("lstTopics"));
    btnSearchDisplay = new QPushButton(QStringLiteral("&Display"), tab);
    btnSearchDisplay->setObjectName(QStringLiteral("btnSearchDisplay"));
    // Enter in the search box and the List Topics button both run the search; opening a result
    // goes through displaySearchTopic, which also highlights the words.
    connect(txtSearch, &QLineEdit::returnPressed, this, &TfrmHelp::ListTopicsClick);
    connect(btnListTopics, &QPushButton::clicked, this, &TfrmHelp::ListTopicsClick);
    connect(lstTopics, &QListWidget::itemActivated, this, &TfrmHelp::displaySearchTopic);
    connect(lstTopics, &QListWidget::itemDoubleClicked, this, &TfrmHelp::displaySearchTopic);
    connect(btnSearchDisplay, &QPushButton::clicked, this, &TfrmHelp::displaySearchTopic);

    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(QStringLiteral("Type in the word(s) to search for:"), tab));
    layout->addWidget(txtSearch);
    layout->addWidget(btnListTopics, 0, Qt::AlignRight);
    layout->addWidget(lblTopicsFound);
    layout->addWidget(lstTopics, 1);
    layout->addWidget(btnSearchDisplay, 0, Qt::AlignRight);
    return tab;
}

// Relative links and images inside pages resolve through the browser's search path, so it must
// point at the new library's folder. Old search results are dropped because they name files of the
// previous library.
void TfrmHelp::reload() {
    m_library = HelpLibrary(HelpLibrary::defaultFolder());
    txtHelpPage->setSearchPaths({m_library.folder()});
    fillContents();
    fillIndex();
    lstTopics->clear();
    lblTopicsFound->clear();
}

// parents holds the last item seen at each depth. resize(depth) cuts it back to the new entry's
// ancestors, and the item becomes a child of the last one. Example with depths 0, 1, 1, 0: A is
// top-level [A]; B goes under A [A,B]; C trims to [A] and also goes under A; D trims to [] and is
// top-level. A jump in depth (0 then 3) pads the list with null pointers, so the entry falls back
// to top level.
void TfrmHelp::fillContents() {
    tvContents->clear();
    QList<QTreeWidgetItem*> parents;
    for (const HelpLibrary::ContentsEntry& entry : m_library.contents()) {
        parents.resize(entry.depth);
        QTreeWidgetItem* item = parents.isEmpty() || !parents.last() ? new QTreeWidgetItem(tvContents)
                                                                     : new QTreeWidgetItem(parents.last());
        item->setText(0, entry.title);
        item->setData(0, FileRole, entry.file);
        parents.append(item);
    }
    tvContents->expandAll();
}

// Relies on the library returning entries with equal keywords next to each other. The first entry
// of a run shows the keyword, and later ones show their page title indented by four spaces.
// Example: "Rent"/Late fees then "rent"/Deposits gives "Rent" and "    Deposits". The tooltip
// always shows the title.
void TfrmHelp::fillIndex() {
    lstIndex->clear();
    QString previous;
    for (const HelpLibrary::IndexEntry& entry : m_library.index()) {
        // A keyword on several pages names each page.
        const bool repeated = entry.keyword.compare(previous, Qt::CaseInsensitive) == 0;
        auto* item =
            new QListWidgetItem(repeated ? QStringLiteral("    ") + entry.title : entry.keyword, lstIndex);
        item->setData(FileRole, entry.file);
        item->setToolTip(entry.title);
        previous = entry.keyword;
    }
}

// Index and Search select their tabs; Contents and any other value select the contents tab. The
// start page loads only when nothing is shown yet, so reopening the window keeps the page the user
// was reading.
void TfrmHelp::showCommand(int command) {
    const int tab = command == Index ? IndexTab : command == Search ? SearchTab : ContentsTab;
    tabNavigation->setCurrentIndex(tab);
    if (currentFile().isEmpty())
        showPage(QFileInfo(m_library.startPage()).fileName());
    show();
    raise();
    activateWindow();
    // Called directly because setCurrentIndex emits currentChanged only when the index actually
    // changes, and focus is wanted after the window has been activated.
    focusTabInput(tab);
}

// Any index other than the index or search tab focuses the contents tree.
void TfrmHelp::focusTabInput(int tab) {
    if (tab == IndexTab) {
        txtIndexKeyword->setFocus();
    } else if (tab == SearchTab) {
        txtSearch->setFocus();
        txtSearch->selectAll(); // a new search replaces the last one
    } else {
        tvContents->setFocus();
    }
}

void TfrmHelp::showPage(const QString& file) {
    // An empty name does nothing, leaving the current page and history untouched.
    if (!file.isEmpty())
        txtHelpPage->setSource(QUrl::fromLocalFile(m_library.pathOf(file)));
}

// Empty until a page has been loaded; otherwise the bare file name, the same form the items store.
QString TfrmHelp::currentFile() const {
    const QUrl source = txtHelpPage->source();
    return source.isEmpty() ? QString() : QFileInfo(source.toLocalFile()).fileName();
}

// Selects the first row from the top whose text begins with the typed text, ignoring case. No
// match leaves the selection where it was, and empty text matches row 0. Indented repeat rows
// begin with spaces, so typing a keyword lands on the keyword row, never on one of its repeats.
void TfrmHelp::indexKeywordChanged(const QString& text) {
    for (int row = 0; row < lstIndex->count(); ++row) {
        if (lstIndex->item(row)->text().startsWith(text, Qt::CaseInsensitive)) {
            lstIndex->setCurrentRow(row);
            lstIndex->scrollToItem(lstIndex->item(row), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

// Nothing happens when no row is current.
void TfrmHelp::displayIndexEntry() {
    if (QListWidgetItem* item = lstIndex->currentItem())
        showPage(item->data(FileRole).toString());
}

// Each search replaces the previous results. The first hit is made current, so Display or Enter
// works without picking a row first.
void TfrmHelp::ListTopicsClick() {
    lstTopics->clear();
    const QList<HelpLibrary::Topic> topics = m_library.search(txtSearch->text());
    for (const HelpLibrary::Topic& topic : topics) {
        auto* item = new QListWidgetItem(topic.title, lstTopics);
        item->setData(FileRole, topic.file);
    }
    lblTopicsFound->setText(topics.isEmpty() ? QStringLiteral("No topics found.")
                                             : QStringLiteral("Topics found: %1").arg(topics.size()));
    if (!topics.isEmpty())
        lstTopics->setCurrentRow(0);
}

void TfrmHelp::displaySearchTopic() {
    QListWidgetItem* item = lstTopics->currentItem();
    if (!item)
        return;
    showPage(item->data(FileRole).toString());
    // Highlighting follows the page load so that the find runs in the newly shown document.
    highlightSearch();
}

// The query is parsed again from the search box, so text edited after listing the topics is what
// gets highlighted. With no words nothing is selected. The cursor is moved to the start so the
// find starts from the top of the page rather than from the previous selection.
void TfrmHelp::highlightSearch() {
    const HelpLibrary::Query query = HelpLibrary::parseQuery(txtSearch->text());
    if (query.words.isEmpty())
        return;
    txtHelpPage->moveCursor(QTextCursor::Start);
    // The phrase where the page has it, else the first word.
    if (!txtHelpPage->find(HelpLibrary::phraseExpression(query.words)))
        txtHelpPage->find(HelpLibrary::wordExpression(query.words.first()));
}

// mailto links go to the platform's document opener and http or https links to the external
// browser. Everything else, such as relative page names, file URLs and anchors, loads in the help
// browser and so enters its history.
void TfrmHelp::linkClicked(const QUrl& url) {
    if (url.scheme() == QLatin1String("mailto")) {
        platform().openDocument(url);
    } else if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        MainOperations::OpenInBrowser(url.toString(), QStringLiteral("web site"));
    } else {
        txtHelpPage->setSource(url);
    }
}

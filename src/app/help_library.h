#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// The program's help: the HTML pages in lib/help/ of the data root with their
// table of contents (contents.html: nested lists of links), their index
// (each page's keywords, <meta name="keywords" content="a; b; c">) and a
// full-text search over the pages' text.
class HelpLibrary {
public:
    struct ContentsEntry {
        QString title;
        QString file; // file name inside the help folder
        int depth;    // 0 for a top-level entry
    };
    struct IndexEntry {
        QString keyword;
        QString file;
        QString title;
    };
    struct Topic {
        QString title;
        QString file;
        int hits;       // occurrences of the query's words
        int phraseHits; // occurrences of the words side by side, in order
    };
    // A search as typed: its words, and whether it asks for the exact phrase
    // (typed in double quotes).
    struct Query {
        QStringList words;
        bool phraseOnly = false;
    };

    // Reads the pages of a folder (lib/help/ of the data root when empty).
    explicit HelpLibrary(const QString& folder = QString());

    static QString defaultFolder();
    QString folder() const { return m_folder; }
    // True when the contents and the start page are there.
    bool isAvailable() const;
    QString startPage() const;
    QString pathOf(const QString& file) const;
    QString titleOf(const QString& file) const;

    const QList<ContentsEntry>& contents() const { return m_contents; }
    // Every keyword with its page, sorted by keyword without regard to case.
    const QList<IndexEntry>& index() const { return m_index; }
    // The pages that contain every word of the query (whole words or their
    // plurals, any case): first those with the words side by side in the
    // query's order, then the most hits first. A query in double quotes finds
    // only the pages with the words side by side.
    QList<Topic> search(const QString& query) const;

    static Query parseQuery(const QString& text);
    // What a query word finds: the whole word or its plural, any case.
    static QRegularExpression wordExpression(const QString& word);
    // The words side by side in this order, as wordExpression finds each.
    static QRegularExpression phraseExpression(const QStringList& words);

    // The visible text of an HTML page.
    static QString plainText(const QString& html);

private:
    struct Page {
        QString file;
        QString title;
        QString text;
    };
    void readPages();
    void readContents();

    QString m_folder;
    QList<Page> m_pages;
    QList<ContentsEntry> m_contents;
    QList<IndexEntry> m_index;
};

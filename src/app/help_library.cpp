/*
 * Loads the help folder once, in the constructor: each HTML page is read for its title, plain text
 * and keywords, then contents.html is parsed into a flat list of entries with nesting depths.
 * Pages keep file-name order, and the keyword index is sorted by keyword without regard to case. A
 * search turns the query into one expression per word and one for the whole phrase, counts matches
 * in each page's text, keeps the pages that have every word, and orders them by phrase hits, then
 * by word hits. Lookups use only the stored lists, so pages changed on disk are not seen until a
 * new library is built.
 */
#include "app/help_library.h"

#include "data/data_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace {

const QString ContentsFile = QStringLiteral("contents.html");
const QString StartFile = QStringLiteral("index.html");

// A missing or unreadable file reads as empty text, so it yields an empty title, text and keyword
// list instead of an error.
QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The lazy match takes the first title, which may span lines; tags and entities inside it become
// plain text.
QString titleIn(const QString& html) {
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    return HelpLibrary::plainText(title.match(html).captured(1)).simplified();
}

// Keywords are separated by semicolons: "rent; late fee" gives "rent" and "late fee", and blank
// pieces are dropped. Only a double-quoted content attribute right after the name attribute is
// found.
QStringList keywordsIn(const QString& html) {
    static const QRegularExpression meta(QStringLiteral("<meta\\s+name=\"keywords\"\\s+content=\"([^\"]*)\""),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList keywords;
    for (const QString& keyword : meta.match(html).captured(1).split(QLatin1Char(';'))) {
        if (!keyword.trimmed().isEmpty())
            keywords << HelpLibrary::plainText(keyword).simplified();
    }
    return keywords;
}

// Counts the non-overlapping matches in the text.
int hitsOf(const QString& text, const QRegularExpression& pattern) {
    int hits = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext(); it.next())
        ++hits;
    return hits;
}

// A query word as a whole word, singular or plural ("fee" and "fees" find
// both), never as the start of a longer word ("late" does not find "latest").
QString wordPattern(const QString& word) {
    // For "fees" (more than two letters, ending in s) the stem becomes (?:fees|fee) followed by
    // the optional suffix, which finds "fee" and "fees"; "tax" gets only the suffix and also finds
    // "taxes". Words of two letters, like "is", keep their s.
    QString stem = QRegularExpression::escape(word);
    if (word.size() > 2 && word.endsWith(QLatin1Char('s'), Qt::CaseInsensitive))
        stem = QStringLiteral("(?:") + stem + QLatin1Char('|') + QRegularExpression::escape(word.chopped(1)) +
               QLatin1Char(')');
    return stem + QStringLiteral("(?:e?s)?");
}

QRegularExpression wholeWords(const QString& pattern) {
    // Word boundaries on both sides stop "late" from matching inside "latest"; Unicode properties
    // make non-ASCII letters count as word characters.
    return QRegularExpression(QStringLiteral("\\b") + pattern + QStringLiteral("\\b"),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::UseUnicodePropertiesOption);
}

} // namespace

// An empty folder means the default one; a trailing slash is added so pathOf can append file names
// directly.
HelpLibrary::HelpLibrary(const QString& folder) : m_folder(folder.isEmpty() ? defaultFolder() : folder) {
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    readPages();
    readContents();
}

QString HelpLibrary::defaultFolder() {
    return DataRoot::libDir() + QStringLiteral("help/");
}

bool HelpLibrary::isAvailable() const {
    // Both contents.html and index.html must exist in the folder.
    return QFileInfo::exists(pathOf(ContentsFile)) && QFileInfo::exists(startPage());
}

QString HelpLibrary::startPage() const {
    return pathOf(StartFile);
}

QString HelpLibrary::pathOf(const QString& file) const {
    return m_folder + file;
}

QString HelpLibrary::titleOf(const QString& file) const {
    for (const Page& page : m_pages) {
        if (page.file == file)
            return page.title;
    }
    // An unknown file, or contents.html, which is kept out of the pages, gives back its own file
    // name.
    return file;
}

QString HelpLibrary::plainText(const QString& html) {
    QString body = html;
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    // The head is removed first so title and style text do not count as visible text; the greedy
    // match runs from the first opening head tag to the last closing one.
    body.remove(head);
    return QTextDocumentFragment::fromHtml(body).toPlainText();
}

void HelpLibrary::readPages() {
    // Sorted by name, so the pages and their keywords come in file-name order; .htm files are read
    // too.
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")},
                                                       QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString html = readText(pathOf(file));
        Page page{file, titleIn(html), plainText(html)};
        // A page without a title is listed under its file name.
        if (page.title.isEmpty())
            page.title = file;
        // Keywords are collected from contents.html too, although that file is kept out of the
        // searched pages.
        for (const QString& keyword : keywordsIn(html))
            m_index.append({keyword, file, page.title});
        if (file != ContentsFile)
            m_pages.append(page);
    }
    // The sort is stable, so equal keywords keep their pages' file-name order.
    std::stable_sort(m_index.begin(), m_index.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
}

void HelpLibrary::readContents() {
    // One pattern finds, in document order, opening and closing ul tags and links, so depth can be
    // tracked in a single pass.
    static const QRegularExpression token(
        QStringLiteral("<(/?)ul\\b[^>]*>|<a\\s+href=\"([^\"]+)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString html = readText(pathOf(ContentsFile));
    // Depth starts at -1 so links in the outermost list get 0: in
    // "<ul><li><a>Start</a><ul><li><a>Rent</a>" Start is at 0 and Rent at 1. Links outside any
    // list are clamped to 0.
    int depth = -1;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // A match without an href is a ul tag; the first group holds the slash of a closing tag.
        if (match.captured(2).isEmpty()) {
            depth += match.captured(1).isEmpty() ? 1 : -1;
            continue;
        }
        m_contents.append({plainText(match.captured(3)).simplified(), match.captured(2), std::max(0, depth)});
    }
}

HelpLibrary::Query HelpLibrary::parseQuery(const QString& text) {
    Query query;
    const QString trimmed = text.trimmed();
    // Only text that starts and ends with a double quote and is longer than one character asks for
    // the phrase, so a lone quote does not.
    query.phraseOnly =
        trimmed.size() > 1 && trimmed.startsWith(QLatin1Char('"')) && trimmed.endsWith(QLatin1Char('"'));
    // Quotes and whitespace both separate words: "\"late fee\"" gives "late" and "fee".
    static const QRegularExpression separators(QStringLiteral("[\\s\"]+"));
    query.words = trimmed.split(separators, Qt::SkipEmptyParts);
    return query;
}

QRegularExpression HelpLibrary::wordExpression(const QString& word) {
    return wholeWords(wordPattern(word));
}

QRegularExpression HelpLibrary::phraseExpression(const QStringList& words) {
    QStringList patterns;
    for (const QString& word : words)
        patterns << wordPattern(word);
    // Words are joined by any run of whitespace, including line breaks, so "late fee" also finds
    // "late" and "fees" on two lines.
    return wholeWords(patterns.join(QStringLiteral("\\s+")));
}

QList<HelpLibrary::Topic> HelpLibrary::search(const QString& text) const {
    const Query query = parseQuery(text);
    QList<Topic> topics;
    // An empty query, or one made only of quotes, finds nothing.
    if (query.words.isEmpty())
        return topics;
    const QRegularExpression phrase = phraseExpression(query.words);
    for (const Page& page : m_pages) {
        const int phraseHits = hitsOf(page.text, phrase);
        // A phrase query drops pages without the phrase; the pages it keeps must still contain
        // every word.
        if (query.phraseOnly && phraseHits == 0)
            continue;
        int total = 0;
        bool everyWord = true;
        for (const QString& word : query.words) {
            const int hits = hitsOf(page.text, wordExpression(word));
            everyWord = everyWord && hits > 0;
            total += hits;
        }
        // A page with "late" twice and "fees" three times, once as "late fees", gives hits 5 and
        // phraseHits 1 for "late fee".
        if (everyWord)
            topics.append({page.title, page.file, total, phraseHits});
    }
    // The pages with the words side by side first: they are the ones about the phrase.
    std::stable_sort(topics.begin(), topics.end(), [](const Topic& a, const Topic& b) {
        // Pages equal in both counts keep file-name order, since the sort is stable.
        if (a.phraseHits != b.phraseHits)
            return a.phraseHits > b.phraseHits;
        return a.hits > b.hits;
    });
    return topics;
}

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

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString titleIn(const QString& html) {
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    return HelpLibrary::plainText(title.match(html).captured(1)).simplified();
}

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

int wholeWordHits(const QString& text, const QString& word) {
    const QRegularExpression pattern(
        QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    int hits = 0;
    for (auto it = pattern.globalMatch(text); it.hasNext(); it.next())
        ++hits;
    return hits;
}

} // namespace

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
    return file;
}

QString HelpLibrary::plainText(const QString& html) {
    QString body = html;
    static const QRegularExpression head(QStringLiteral("<head>.*</head>"),
                                         QRegularExpression::CaseInsensitiveOption |
                                             QRegularExpression::DotMatchesEverythingOption);
    body.remove(head);
    return QTextDocumentFragment::fromHtml(body).toPlainText();
}

void HelpLibrary::readPages() {
    const QStringList files = QDir(m_folder).entryList({QStringLiteral("*.html"), QStringLiteral("*.htm")},
                                                       QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString html = readText(pathOf(file));
        Page page{file, titleIn(html), plainText(html)};
        if (page.title.isEmpty())
            page.title = file;
        for (const QString& keyword : keywordsIn(html))
            m_index.append({keyword, file, page.title});
        if (file != ContentsFile)
            m_pages.append(page);
    }
    std::stable_sort(m_index.begin(), m_index.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return QString::compare(a.keyword, b.keyword, Qt::CaseInsensitive) < 0;
    });
}

void HelpLibrary::readContents() {
    static const QRegularExpression token(
        QStringLiteral("<(/?)ul\\b[^>]*>|<a\\s+href=\"([^\"]+)\"[^>]*>(.*?)</a>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QString html = readText(pathOf(ContentsFile));
    int depth = -1;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(2).isEmpty()) {
            depth += match.captured(1).isEmpty() ? 1 : -1;
            continue;
        }
        m_contents.append({plainText(match.captured(3)).simplified(), match.captured(2), std::max(0, depth)});
    }
}

QList<HelpLibrary::Topic> HelpLibrary::search(const QString& query) const {
    const QStringList words = query.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QList<Topic> topics;
    if (words.isEmpty())
        return topics;
    for (const Page& page : m_pages) {
        int total = 0;
        bool everyWord = true;
        for (const QString& word : words) {
            const int hits = wholeWordHits(page.text, word);
            everyWord = everyWord && hits > 0;
            total += hits;
        }
        if (everyWord)
            topics.append({page.title, page.file, total});
    }
    std::stable_sort(topics.begin(), topics.end(),
                     [](const Topic& a, const Topic& b) { return a.hits > b.hits; });
    return topics;
}

#include "reports/rtf_text.h"

namespace RtfText {

namespace {

// RTF writes \u with a signed 16-bit number; "?" is the one-character
// fallback that readers without Unicode show instead (\uc1, the default).
QString unicodeEscape(char16_t unit) {
    const int signedUnit = unit > 0x7FFF ? int(unit) - 0x10000 : int(unit);
    return QStringLiteral("\\u%1?").arg(signedUnit);
}

} // namespace

QString escaped(const QString& text) {
    QString result;
    result.reserve(text.size() + text.size() / 4);
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t unit = text.at(at).unicode();
        switch (unit) {
        case u'\\':
        case u'{':
        case u'}':
            result += QLatin1Char('\\');
            result += QChar(unit);
            break;
        case u'\r':
            if (at + 1 < text.size() && text.at(at + 1) == QLatin1Char('\n'))
                ++at;
            result += QStringLiteral("\\line ");
            break;
        case u'\n':
            result += QStringLiteral("\\line ");
            break;
        case u'\t':
            result += QStringLiteral("\\tab ");
            break;
        default:
            if (unit < 0x20)
                break; // other control characters have no place in a document
            if (unit < 0x80)
                result += QChar(unit);
            else
                result += unicodeEscape(unit);
        }
    }
    return result;
}

} // namespace RtfText

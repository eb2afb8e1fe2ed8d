/*
 * Builds and prints JsonValue trees. object() and array() make empty containers that insert and
 * append fill in call order. toText renders the tree through the recursive write, which indents
 * two blanks per level and escapes strings through quoted.
 */
#include "json_value.h"

#include <QLocale>

JsonValue JsonValue::object() {
    JsonValue value;
    value.m_value = Object();
    return value;
}

JsonValue JsonValue::array() {
    JsonValue value;
    value.m_value = Array();
    return value;
}

// Valid only on a value made by object(); on any other alternative std::get throws
// std::bad_variant_access. A repeated key is kept, and both copies are written.
JsonValue& JsonValue::insert(const QString& key, JsonValue value) {
    std::get<Object>(m_value).members.emplace_back(key, std::move(value));
    return *this;
}

JsonValue& JsonValue::append(JsonValue value) {
    std::get<Array>(m_value).elements.push_back(std::move(value));
    return *this;
}

QString JsonValue::toText() const {
    QString out;
    write(out, 0);
    return out;
}

QString JsonValue::quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

void JsonValue::write(QString& out, int depth) const {
    // Children sit one level deeper than their container's closing bracket. At depth 0, {"a": [1]}
    // prints the member at two blanks, 1 at four, ] at two and } at none.
    const QString indent(2 * (depth + 1), QLatin1Char(' '));
    const QString closingIndent(2 * depth, QLatin1Char(' '));
    if (std::holds_alternative<std::monostate>(m_value)) {
        out += QStringLiteral("null");
    } else if (const bool* flag = std::get_if<bool>(&m_value)) {
        out += *flag ? QStringLiteral("true") : QStringLiteral("false");
    } else if (const qint64* whole = std::get_if<qint64>(&m_value)) {
        out += QString::number(*whole);
    } else if (const double* real = std::get_if<double>(&m_value)) {
        // FloatingPointShortest gives the shortest text that reads back as the same double, so 0.1
        // prints as 0.1.
        out += QString::number(*real, 'g', QLocale::FloatingPointShortest);
    } else if (const QString* text = std::get_if<QString>(&m_value)) {
        out += quoted(*text);
    } else if (const Object* object = std::get_if<Object>(&m_value)) {
        // An empty container prints on one line as {} or [], with no indented closing line.
        if (object->members.empty()) {
            out += QStringLiteral("{}");
            return;
        }
        out += QStringLiteral("{\n");
        for (std::size_t i = 0; i < object->members.size(); ++i) {
            out += indent + quoted(object->members[i].first) + QStringLiteral(": ");
            object->members[i].second.write(out, depth + 1);
            out += i + 1 < object->members.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
        }
        out += closingIndent + QLatin1Char('}');
    } else if (const Array* array = std::get_if<Array>(&m_value)) {
        if (array->elements.empty()) {
            out += QStringLiteral("[]");
            return;
        }
        out += QStringLiteral("[\n");
        for (std::size_t i = 0; i < array->elements.size(); ++i) {
            out += indent;
            array->elements[i].write(out, depth + 1);
            out += i + 1 < array->elements.size() ? QStringLiteral(",\n") : QStringLiteral("\n");
        }
        out += closingIndent + QLatin1Char(']');
    }
}

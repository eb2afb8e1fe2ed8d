#pragma once

#include <QString>

#include <utility>
#include <variant>
#include <vector>

// A JSON value whose objects keep their members in the order they were added,
// so that the command-line output reads in a documented order.
class JsonValue {
public:
    JsonValue() = default; // null
    JsonValue(bool value) : m_value(value) {}
    JsonValue(int value) : m_value(qint64(value)) {}
    JsonValue(qint64 value) : m_value(value) {}
    JsonValue(double value) : m_value(value) {}
    JsonValue(const QString& value) : m_value(value) {}
    JsonValue(const char* value) : m_value(QString::fromUtf8(value)) {}

    static JsonValue object();
    static JsonValue array();

    // Adds a member to an object.
    JsonValue& insert(const QString& key, JsonValue value);
    // Adds an element to an array.
    JsonValue& append(JsonValue value);

    // The value as indented JSON text (two blanks per level).
    QString toText() const;

private:
    struct Object {
        std::vector<std::pair<QString, JsonValue>> members;
    };
    struct Array {
        std::vector<JsonValue> elements;
    };
    void write(QString& out, int depth) const;
    static QString quoted(const QString& text);

    std::variant<std::monostate, bool, qint64, double, QString, Object, Array> m_value;
};

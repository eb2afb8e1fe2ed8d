#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TableCursor;
class TVornMask;

// Ties entry widgets to the fields of a table cursor's record: load() shows
// the record (its edit buffer while inserting or editing), store() writes
// back into the buffer every field whose value the user changed.
class FieldBinding {
public:
    void add(QLineEdit* edit, const QString& field);
    void add(QPlainTextEdit* edit, const QString& field);
    void add(QSpinBox* box, const QString& field);
    // An amount of money in a numeric entry field.
    void add(TVornMask* edit, const QString& field);
    void add(QCheckBox* box, const QString& field);

    void load(const TableCursor& cursor) const;
    void store(TableCursor& cursor) const;

private:
    struct Binding {
        QString field;
        std::function<void(const QVariant&)> show;
        std::function<QVariant()> read;
    };
    static bool sameValue(const QVariant& stored, const QVariant& shown);

    QList<Binding> m_bindings;
};

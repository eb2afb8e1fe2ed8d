#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QObject;
class QPlainTextEdit;
class QSpinBox;
class TableCursor;
class TVornMask;

// The one way a form ties its entry widgets to the fields of a record. Each
// widget is added under its field name; values travel in the form the
// database stores them (text, 0/1 flags, money in ten-thousandths, dates as
// serial day numbers). load() shows a record (a cursor's row or buffer, or a
// map of values), store() writes back into a cursor's buffer, values() reads
// what the widgets hold.
class FieldBinding {
public:
    enum class Store { ChangedOnly, All };

    void add(QLineEdit* edit, const QString& field);
    void add(QPlainTextEdit* edit, const QString& field);
    void add(QSpinBox* box, const QString& field);
    // An amount of money in a numeric entry field.
    void add(TVornMask* edit, const QString& field);
    // A whole number (days, a day of the month) in a numeric entry field.
    void addWholeNumber(TVornMask* edit, const QString& field);
    void add(QCheckBox* box, const QString& field);
    void add(QDateEdit* edit, const QString& field);
    // A yes/no field shown as two choices: 1 when `yes` is checked, else 0.
    void addChoice(QAbstractButton* yes, QAbstractButton* no, const QString& field);

    // The bound fields, in the order they were added.
    QStringList fields() const;

    // Shows the cursor's record (its edit buffer while inserting or editing).
    void load(const TableCursor& cursor) const;
    // Shows the values by field name; a field the map lacks shows empty.
    void load(const QVariantMap& values) const;
    // Writes into the cursor's buffer the fields whose shown value differs
    // from the stored one, or every field.
    void store(TableCursor& cursor, Store which = Store::ChangedOnly) const;
    // The fields whose shown value differs from the cursor's record.
    QStringList changedFields(const TableCursor& cursor) const;
    // What the widgets hold, by field name.
    QVariantMap values() const;

    QVariant value(const QString& field) const;
    void setValue(const QString& field, const QVariant& value) const;
    // Shows the given fields only; the others keep what they show.
    void setValues(const QVariantMap& values) const;
    // Empties every widget.
    void clear() const;

    // Calls `edited` with the field's name whenever the user changes a text
    // field's text (not when load() or setValue() does); `context` ends it.
    void onTextEdited(QObject* context, const std::function<void(const QString& field)>& edited) const;
    // Calls `finished` whenever the user leaves a text field or presses Enter in it.
    void onEditingFinished(QObject* context, const std::function<void()>& finished) const;

private:
    struct Binding {
        QString field;
        std::function<void(const QVariant&)> show;
        std::function<QVariant()> read;
        QLineEdit* textEdit = nullptr;
    };
    const Binding* find(const QString& field) const;
    static bool sameValue(const QVariant& stored, const QVariant& shown);

    QList<Binding> m_bindings;
};

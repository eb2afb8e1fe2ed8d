/*
 * Keeps, for each bound widget, a field name with two closures: show puts a stored value into the
 * widget, and read returns what it holds in stored form. load, store, changedFields, values and
 * clear walk the bindings in the order they were added. store and changedFields compare through
 * sameValue, so a blank widget matches a null field. Only line edits record their widget, so the
 * two signal hooks reach line edits alone.
 */
#include "common/widgets/field_binding.h"

#include "common/serial_date.h"
#include "common/widgets/vorn_mask.h"
#include "data/table_cursor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

void FieldBinding::add(QLineEdit* edit, const QString& field) {
    m_bindings.append({field,
                       [edit](const QVariant& value) {
                           // The same text is left alone, so the cursor and the selection stay.
                           if (edit->text() != value.toString())
                               edit->setText(value.toString());
                       },
                       [edit] { return QVariant(edit->text()); }, edit});
}

void FieldBinding::add(QPlainTextEdit* edit, const QString& field) {
    m_bindings.append({field, [edit](const QVariant& value) { edit->setPlainText(value.toString()); },
                       [edit] { return QVariant(edit->toPlainText()); }});
}

void FieldBinding::add(QSpinBox* box, const QString& field) {
    m_bindings.append({field, [box](const QVariant& value) { box->setValue(value.toInt()); },
                       [box] { return QVariant(box->value()); }});
}

void FieldBinding::add(TVornMask* edit, const QString& field) {
    m_bindings.append({field, [edit](const QVariant& value) { edit->setMoneyValue(Money::fromDb(value)); },
                       [edit] { return edit->moneyValue().toDb(); }});
}

void FieldBinding::addWholeNumber(TVornMask* edit, const QString& field) {
    m_bindings.append({field, [edit](const QVariant& value) { edit->setNumericValue(value.toInt()); },
                       [edit] { return QVariant(qRound(edit->numericValue())); }});
}

void FieldBinding::add(QCheckBox* box, const QString& field) {
    m_bindings.append({field, [box](const QVariant& value) { box->setChecked(value.toInt() != 0); },
                       [box] { return QVariant(box->isChecked() ? 1 : 0); }});
}

void FieldBinding::add(QDateEdit* edit, const QString& field) {
    m_bindings.append({field,
                       [edit](const QVariant& value) {
                           // A null or unreadable date leaves the widget showing its previous
                           // date, so clear() does not blank a date field.
                           const QDate date = SerialDate::fromDb(value);
                           if (date.isValid())
                               edit->setDate(date);
                       },
                       [edit] { return SerialDate::toDb(edit->date()); }});
}

void FieldBinding::addChoice(QAbstractButton* yes, QAbstractButton* no, const QString& field) {
    m_bindings.append(
        {field, [yes, no](const QVariant& value) { (value.toInt() != 0 ? yes : no)->setChecked(true); },
         [yes] { return QVariant(yes->isChecked() ? 1 : 0); }});
}

QStringList FieldBinding::fields() const {
    QStringList names;
    for (const Binding& binding : m_bindings)
        names << binding.field;
    return names;
}

const FieldBinding::Binding* FieldBinding::find(const QString& field) const {
    for (const Binding& binding : m_bindings)
        if (binding.field == field)
            return &binding;
    return nullptr;
}

void FieldBinding::load(const TableCursor& cursor) const {
    for (const Binding& binding : m_bindings)
        binding.show(cursor.fieldValue(binding.field));
}

void FieldBinding::load(const QVariantMap& values) const {
    for (const Binding& binding : m_bindings)
        binding.show(values.value(binding.field));
}

void FieldBinding::store(TableCursor& cursor, Store which) const {
    for (const Binding& binding : m_bindings) {
        const QVariant shown = binding.read();
        // With ChangedOnly a field is written only when sameValue sees a difference: a stored null
        // and an unchecked box reading 0 count as equal, so the field stays null.
        if (which == Store::All || !sameValue(cursor.fieldValue(binding.field), shown))
            cursor.setField(binding.field, shown);
    }
}

QStringList FieldBinding::changedFields(const TableCursor& cursor) const {
    QStringList changed;
    for (const Binding& binding : m_bindings)
        if (!sameValue(cursor.fieldValue(binding.field), binding.read()))
            changed << binding.field;
    return changed;
}

QVariantMap FieldBinding::values() const {
    QVariantMap shown;
    for (const Binding& binding : m_bindings)
        shown.insert(binding.field, binding.read());
    return shown;
}

QVariant FieldBinding::value(const QString& field) const {
    const Binding* binding = find(field);
    // An unbound field name gives an invalid QVariant, and setValue ignores one the same way.
    return binding ? binding->read() : QVariant();
}

void FieldBinding::setValue(const QString& field, const QVariant& value) const {
    if (const Binding* binding = find(field))
        binding->show(value);
}

void FieldBinding::setValues(const QVariantMap& values) const {
    // Names in the map that have no binding are skipped by setValue.
    for (auto value = values.begin(); value != values.end(); ++value)
        setValue(value.key(), value.value());
}

void FieldBinding::clear() const {
    for (const Binding& binding : m_bindings)
        binding.show(QVariant());
}

void FieldBinding::onTextEdited(QObject* context, const std::function<void(const QString&)>& edited) const {
    for (const Binding& binding : m_bindings)
        if (binding.textEdit)
            QObject::connect(binding.textEdit, &QLineEdit::textEdited, context,
                             [edited, field = binding.field] { edited(field); });
}

void FieldBinding::onEditingFinished(QObject* context, const std::function<void()>& finished) const {
    for (const Binding& binding : m_bindings)
        if (binding.textEdit)
            QObject::connect(binding.textEdit, &QLineEdit::editingFinished, context, finished);
}

// An empty field reads as an empty text, a zero count, amount or an unchecked box.
bool FieldBinding::sameValue(const QVariant& stored, const QVariant& shown) {
    // A null stored value matches a shown "" or "0"; otherwise both sides compare as text, so an
    // int 5 and the text "5" are equal.
    if (stored.isNull())
        return shown.toString().isEmpty() || shown.toString() == QLatin1String("0");
    return stored.toString() == shown.toString();
}

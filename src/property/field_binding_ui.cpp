/*
 * Records, for each bound widget, a pair of callbacks that show a field value and read the widget
 * back. load() pushes every field of the cursor's record into its widget. store() writes only
 * those fields whose widget now differs from the record. The callbacks capture the widget
 * pointers, so each widget must outlive the binding's use.
 */
#include "property/field_binding_ui.h"

#include "common/widgets/vorn_mask.h"
#include "data/table_cursor.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

void FieldBinding::add(QLineEdit* edit, const QString& field) {
    m_bindings.append({field, [edit](const QVariant& value) { edit->setText(value.toString()); },
                       [edit] { return QVariant(edit->text()); }});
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
    // The amount travels through Money's database form in both directions.
    m_bindings.append({field, [edit](const QVariant& value) { edit->setMoneyValue(Money::fromDb(value)); },
                       [edit] { return edit->moneyValue().toDb(); }});
}

void FieldBinding::add(QCheckBox* box, const QString& field) {
    // Any nonzero stored value checks the box; the box writes back 1 or 0.
    m_bindings.append({field, [box](const QVariant& value) { box->setChecked(value.toInt() != 0); },
                       [box] { return QVariant(box->isChecked() ? 1 : 0); }});
}

void FieldBinding::load(const TableCursor& cursor) const {
    for (const Binding& binding : m_bindings)
        binding.show(cursor.fieldValue(binding.field));
}

// Unchanged fields are not written, so an untouched form leaves the buffer as loaded.
void FieldBinding::store(TableCursor& cursor) const {
    for (const Binding& binding : m_bindings) {
        const QVariant shown = binding.read();
        if (!sameValue(cursor.fieldValue(binding.field), shown))
            cursor.setField(binding.field, shown);
    }
}

// An empty field reads as an empty text, a zero count, amount or an unchecked box.
bool FieldBinding::sameValue(const QVariant& stored, const QVariant& shown) {
    // With a null field, an empty text or a "0" counts as unchanged, so an untouched blank edit or
    // an unchecked box never writes into a null field. Otherwise the texts are compared: a stored
    // 5 and a shown "5" are equal.
    if (stored.isNull())
        return shown.toString().isEmpty() || shown.toString() == QLatin1String("0");
    return stored.toString() == shown.toString();
}

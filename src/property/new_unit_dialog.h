#pragma once

#include "common/widgets/field_binding.h"

#include <QDialog>

class GeneralPane;
class TfrmData;
class TfrmNotes;

// The unit dialog: name, address, rooms and rents, amenities and utilities
// of the unit on which the data module's unit cursor is being inserted or
// edited. "&OK" posts the unit and brings its bed count up to date,
// "&Cancel" drops the changes.
class TfrmNewUnit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNewUnit(TfrmData& data, QWidget* parent = nullptr);

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void btnOKClick();
    void btnNotesClick();

    TfrmData& m_data;
    GeneralPane* m_general;
    FieldBinding m_binding;
    TfrmNotes* m_notes = nullptr;
};

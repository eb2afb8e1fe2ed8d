#pragma once

#include "common/widgets/field_binding.h"

#include <QDialog>

class GeneralPane;
class QCheckBox;
class QComboBox;
class QPushButton;
class TfrmData;

// The property dialog: name, address, owner, the rooms, rents, amenities and
// utilities that the property's units generally have, and its loan, for the
// property on which the data module's building cursor is being inserted or
// edited. "&OK" refuses a property without an owner and posts; "&Default"
// copies the defaults into every unit of the property.
class TfrmNewProperty : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNewProperty(TfrmData& data, QWidget* parent = nullptr);

    // The initial setup hides "&Cancel": the property is already saved there.
    void hideCancelButton();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLayout* buildOwnerRow();
    QLayout* buildButtons();
    void FillOwnerList();
    void selectOwnerEntry(const QString& text);
    qint64 selectedOwnerId() const;
    void storeFields();
    void btnOKClick();
    void btnNewOwnerClick();
    void btnDefaultClick();
    void btnLoanClick();
    void applyDefaultsToUnits();

    TfrmData& m_data;
    FieldBinding m_binding;
    GeneralPane* m_general;
    QComboBox* m_owners;
    QList<qint64> m_ownerIds;
    QCheckBox* m_familyContract;
    QPushButton* m_btnCancel = nullptr;
    QPushButton* m_btnDefault = nullptr;
};

#pragma once

#include "common/widgets/field_binding.h"

#include <QDialog>

class DatasetGrid;
class QAction;
class QLineEdit;
class QRadioButton;
class TfrmData;

// "Landlord Information": the owner list with its commands (new, edit,
// delete, the management agreement, the owner's rentals, the secondary
// contact, the export) and the manager's own data, saved field by field as
// the user moves on. Created for each opening by the main window:
//     TfrmLandlord window(*TfrmData::instance(), parent);
//     platform().showModal(&window);
class TfrmLandlord : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLandlord(TfrmData& data, QWidget* parent = nullptr);

    // Posts what is still typed into the manager fields, then closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QWidget* buildToolBar();
    QWidget* buildOwners();
    QWidget* buildManager();

    void FormActivate();
    void showManager();
    // Writes every changed manager field and posts the manager row.
    void postManager();
    void rdoRoleClick(int typeCode);
    void reopenOwners();

    void tlbtnNewClick();
    void tlbtnEditClick();
    void tlbtnDeleteClick();
    void tlbtnAgreementClick();
    void tlbtnRentalsClick();
    void tlbtnContactClick();
    void tlbtnExportClick();

    qint64 currentOwnerId() const;
    bool locateLandlord(qint64 landlordId);

    TfrmData& m_data;
    DatasetGrid* m_grdOwners = nullptr;
    // The manager's ten fields, by their Landlord field names.
    FieldBinding m_manager;
    QRadioButton* m_rdoManagerOnly = nullptr;
    QRadioButton* m_rdoOwnerManager = nullptr;
    QAction* m_contact = nullptr;
};

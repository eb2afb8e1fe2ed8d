#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QWidget;
class TfrmData;

// The secondary contact that the school contract form prints: the general
// one of the program settings, and whether the current owner (the owner
// list's current row) uses it or a contact of their own. Everything is kept
// when the window closes; an owner's own contact stays stored while the
// general one is chosen, ready for a switch back.
class TfrmSecondaryContact : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSecondaryContact(TfrmData& data, QWidget* parent = nullptr);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildGeneralContact();
    QWidget* buildOwnerContact();
    QLineEdit* addEdit(const QString& objectName, const QString& text);
    void rdoContactClick();
    void saveGeneralContact();
    void saveOwnerContact();

    TfrmData& m_data;
    QLineEdit* m_txtGeneralName = nullptr;
    QLineEdit* m_txtGeneralAddress = nullptr;
    QLineEdit* m_txtGeneralPhone = nullptr;
    QRadioButton* m_rdoGeneralContact = nullptr;
    QRadioButton* m_rdoUniqueContact = nullptr;
    QWidget* m_pnlUniqueContact = nullptr;
    QLineEdit* m_txtContactName = nullptr;
    QLineEdit* m_txtContactAddress = nullptr;
    QLineEdit* m_txtContactPhone = nullptr;
    bool m_closed = false;
};

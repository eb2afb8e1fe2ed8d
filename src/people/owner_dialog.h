#pragma once

#include <QDialog>
#include <QHash>

class QLineEdit;
class QPushButton;
class TfrmData;

// The owner dialog: enters a new owner or changes the landlord row on which
// the landlord table stands. The caller sets the mode, the role code and the
// ten text fields, shows it modally, then reads whether it saved and the key
// of the row it saved.
class TfrmOwner : public QDialog {
    Q_OBJECT
public:
    enum class Mode { New, Edit };

    // The ten text fields, by their Landlord field names, in screen order.
    static const QStringList TextFields;

    explicit TfrmOwner(TfrmData& data, QWidget* parent = nullptr);

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    // The TypeCode to write; 0 writes 2 (owner).
    void setRoleCode(int code) { m_roleCode = code; }
    int roleCode() const { return m_roleCode; }

    void setFieldText(const QString& field, const QString& text);
    QString fieldText(const QString& field) const;
    void clearFields();

    bool saved() const { return m_saved; }
    qint64 savedLandlordId() const { return m_savedLandlordId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QLineEdit* addField(const QString& field, const QString& objectName);
    void EnableOK();
    void btnOKClick();
    void btnCancelClick();
    void writeRecord();

    TfrmData& m_data;
    Mode m_mode = Mode::New;
    int m_roleCode = 0;
    bool m_saved = false;
    qint64 m_savedLandlordId = 0;
    QHash<QString, QLineEdit*> m_fields;
    QPushButton* m_btnOK = nullptr;
};

#pragma once

#include <QDialog>
#include <QHash>

class QGroupBox;
class QLineEdit;
class QPushButton;
class TableCursor;

// The tenant window: enters a new tenant or changes the selected one. The
// caller sets the mode (and, for an edit, the tenant's key and its fifteen
// fields), shows it modally, then reads whether it saved and the key of the
// row it saved. Names and every other text are stored exactly as typed.
class TfrmTenant : public QDialog {
    Q_OBJECT
public:
    enum class Mode { New, Edit };

    // tenants: the cursor on the Tenant table through which rows are written.
    explicit TfrmTenant(TableCursor& tenants, QWidget* parent = nullptr);

    void setMode(Mode mode) { m_mode = mode; }
    Mode mode() const { return m_mode; }
    // The tenant an edit writes to.
    void setTenantId(qint64 tenantId) { m_tenantId = tenantId; }

    // The fields by their Tenant field names (TenantRecords::TextFields).
    void setFieldText(const QString& field, const QString& text);
    QString fieldText(const QString& field) const;
    void clearFields();

    bool saved() const { return m_saved; }
    qint64 savedTenantId() const { return m_tenantId; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildLayout();
    QLineEdit* addField(const QString& field, const QString& objectName);
    void EnableOK();
    void btnOKClick();
    void btnCancelClick();
    qint64 writeRecord();

    TableCursor& m_tenants;
    Mode m_mode = Mode::New;
    qint64 m_tenantId = 0;
    bool m_saved = false;
    QHash<QString, QLineEdit*> m_fields;
    QGroupBox* m_grpMiscellaneous = nullptr;
    QPushButton* m_btnOK = nullptr;
};

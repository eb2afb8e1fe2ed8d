#pragma once

#include "people/person_dialog.h"

class QGroupBox;
class TableCursor;

// The tenant window: enters a new tenant or changes the selected one. The
// caller sets the mode (and, for an edit, the tenant's key and its fifteen
// fields), shows it modally, then reads whether it saved and the key of the
// row it saved. Names and every other text are stored exactly as typed.
class TfrmTenant : public PersonDialog {
    Q_OBJECT
public:
    // tenants: the cursor on the Tenant table through which rows are written.
    explicit TfrmTenant(TableCursor& tenants, QWidget* parent = nullptr);

    // The tenant an edit writes to. The row's version is read here, so that
    // a save is refused when another copy changed the tenant meanwhile.
    void setTenantId(qint64 tenantId);

    // The fields go by their Tenant field names (TenantRecords::TextFields).
    qint64 savedTenantId() const { return m_tenantId; }

protected:
    void writeRecord() override;
    void cancelWrite() override;

private:
    void buildLayout();

    TableCursor& m_tenants;
    qint64 m_tenantId = 0;
    QVariant m_versionRead;
    QGroupBox* m_grpMiscellaneous = nullptr;
};

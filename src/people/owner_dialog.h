#pragma once

#include "people/person_dialog.h"

class TfrmData;

// The owner dialog: enters a new owner or changes the landlord row on which
// the landlord table stands. The caller sets the mode, the role code and the
// ten text fields, shows it modally, then reads whether it saved and the key
// of the row it saved.
class TfrmOwner : public PersonDialog {
    Q_OBJECT
public:
    // The ten text fields, by their Landlord field names, in screen order.
    static const QStringList TextFields;

    explicit TfrmOwner(TfrmData& data, QWidget* parent = nullptr);

    // The TypeCode to write; 0 writes 2 (owner).
    void setRoleCode(int code) { m_roleCode = code; }
    int roleCode() const { return m_roleCode; }

    qint64 savedLandlordId() const { return m_savedLandlordId; }

protected:
    void writeRecord() override;
    void cancelWrite() override;

private:
    void buildLayout();

    TfrmData& m_data;
    int m_roleCode = 0;
    qint64 m_savedLandlordId = 0;
};

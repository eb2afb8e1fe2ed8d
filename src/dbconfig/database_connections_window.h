#pragma once

#include "dbconfig/database_locations.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

// The window of the network configuration utility: shows where the main and
// the information database are opened from (a file or a database server),
// lets the user point them at other Marvane databases (copies in a shared
// folder, or the office's PostgreSQL server) and writes the connections file
// only when the user confirms.
//
// The class has no signals or slots of its own (no Q_OBJECT), so the tests
// can compile it together with the utility's other sources.
class TfrmDatabaseConnections : public QDialog {
public:
    explicit TfrmDatabaseConnections(QWidget* parent = nullptr);

    const DatabaseLocations& locations() const { return m_locations; }

    // Closing with changes that are not saved asks first.
    void reject() override;

private:
    QWidget* createDatabaseRow(DatabaseLocations::Database database, const QString& title,
                               const char* fieldName, const char* buttonName, const char* serverButtonName);
    void btnChangeClick(DatabaseLocations::Database database);
    void btnServerClick(DatabaseLocations::Database database);
    void btnSaveClick();
    void showLocations();

    DatabaseLocations m_locations;
    QLineEdit* m_fields[2] = {nullptr, nullptr};
    QPushButton* btnSave = nullptr;
    QPushButton* btnClose = nullptr;
};

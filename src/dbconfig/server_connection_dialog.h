#pragma once

#include "data/database_location.h"

#include <QDialog>

class QLineEdit;
class QSpinBox;

// Asks where a database on a PostgreSQL server is: server, port, database,
// user, or a section of the server's service file. The password is never
// asked for or stored: the server's password file (~/.pgpass) or the service
// file holds it.
//
// No Q_OBJECT, like the utility's other window, so tests can compile it in.
class TfrmServerConnection : public QDialog {
public:
    explicit TfrmServerConnection(const DatabaseLocation& shown, QWidget* parent = nullptr);

    // The server location as entered.
    DatabaseLocation location() const;

    void accept() override;

private:
    QLineEdit* addField(class QFormLayout* form, const QString& caption, const char* name,
                        const QString& text);

    QLineEdit* txtHost = nullptr;
    QSpinBox* spnPort = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLineEdit* txtUser = nullptr;
    QLineEdit* txtService = nullptr;
};

/*
 * A dialog that edits one PostgreSQL location. Its fields start from the location it was given.
 * location() rebuilds a location from the current field values, trimmed and always marked as
 * PostgreSQL. The overridden accept() closes the dialog only when a database name or a service has
 * been entered, so a caller that sees Accepted reads a location with at least one of them.
 */
#include "dbconfig/server_connection_dialog.h"

#include "platform/platform.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

TfrmServerConnection::TfrmServerConnection(const DatabaseLocation& shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmServerConnection"));
    setWindowTitle(QStringLiteral("Database on a Server"));

    auto* introduction = new QLabel(QStringLiteral(
        "Marvane can keep this database on the office's PostgreSQL server, so that several people work "
        "on the same books.  The server's administrator makes the database; Marvane makes its tables "
        "there the first time it starts.  The password is not stored here: keep it in the password file "
        "~/.pgpass, or name a section of the service file instead of the server."));
    introduction->setObjectName(QStringLiteral("lblServerIntroduction"));
    introduction->setWordWrap(true);

    auto* form = new QFormLayout;
    txtHost = addField(form, QStringLiteral("Server:"), "txtHost", shown.host);
    spnPort = new QSpinBox;
    spnPort->setObjectName(QStringLiteral("spnPort"));
    // The range is set before the value, so a shown port outside 1 to 65535 is clamped into it; a
    // port of 0 shows as 1.
    spnPort->setRange(1, 65535);
    spnPort->setValue(shown.port);
    form->addRow(QStringLiteral("Port:"), spnPort);
    txtDatabase = addField(form, QStringLiteral("Database:"), "txtDatabase", shown.database);
    txtUser = addField(form, QStringLiteral("User:"), "txtUser", shown.user);
    txtService = addField(form, QStringLiteral("Service (optional):"), "txtService", shown.service);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    // Goes through this class's accept(), so OK runs the check for a database or a service before
    // the dialog closes.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { accept(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { reject(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introduction);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(480, sizeHint().height());
}

// Adds a labelled line edit to the form with the given object name and text, and returns the edit
// so its value can be read later.
QLineEdit* TfrmServerConnection::addField(QFormLayout* form, const QString& caption, const char* name,
                                          const QString& text) {
    auto* field = new QLineEdit(text);
    field->setObjectName(QLatin1String(name));
    form->addRow(caption, field);
    return field;
}

// Spaces around the entries are dropped, so a field holding only spaces counts as empty. The
// engine is set to PostgreSQL whatever the shown location was.
DatabaseLocation TfrmServerConnection::location() const {
    DatabaseLocation server;
    server.engine = DatabaseLocation::Engine::PostgreSQL;
    server.host = txtHost->text().trimmed();
    server.port = spnPort->value();
    server.database = txtDatabase->text().trimmed();
    server.user = txtUser->text().trimmed();
    server.service = txtService->text().trimmed();
    return server;
}

void TfrmServerConnection::accept() {
    const DatabaseLocation server = location();
    // Either a database name or a service is enough. Only when both are empty does the error show,
    // and the dialog then stays open with its entries.
    if (server.database.isEmpty() && server.service.isEmpty()) {
        platform().showError(QStringLiteral("Please enter the name of the database on the server."));
        return;
    }
    QDialog::accept();
}

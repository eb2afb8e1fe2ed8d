/*
 * A dialog that holds its own DatabaseLocations, read from the connections file when the dialog is
 * built. Each database has a read-only field and two buttons. Change picks a database file and
 * Server opens the server dialog, and each change is checked before it replaces the location in
 * memory. showLocations then refreshes both fields and enables Save only while something differs
 * from what is saved. Save writes the connections file only after the user confirms, and closing
 * with unsaved changes asks first.
 */
#include "dbconfig/database_connections_window.h"

#include "data/connections.h"
#include "dbconfig/server_connection_dialog.h"
#include "platform/platform.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Any value other than Main counts as the information database.
QString databaseName(DatabaseLocations::Database database) {
    return database == DatabaseLocations::Main ? QStringLiteral("main") : QStringLiteral("information");
}

} // namespace

// showLocations runs last because it needs both m_fields entries, filled by createDatabaseRow, and
// btnSave to exist already.
TfrmDatabaseConnections::TfrmDatabaseConnections(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDatabaseConnections"));
    setWindowTitle(QStringLiteral("Marvane Database Connections"));

    auto* introduction = new QLabel(QStringLiteral(
        "Marvane keeps its records in two database files.  To work on databases in a shared folder, copy "
        "both "
        "files there and choose the copies below.  Offices where several people work at once keep both "
        "databases on a PostgreSQL server instead: choose Server.  Marvane uses the new locations the next "
        "time it starts."));
    introduction->setWordWrap(true);
    // Made selectable so the user can copy the path of the connections file.
    auto* connectionsFile = new QLabel(QStringLiteral("Connections file: ") + Connections::aliasFile());
    connectionsFile->setObjectName(QStringLiteral("lblConnectionsFile"));
    connectionsFile->setTextInteractionFlags(Qt::TextSelectableByMouse);

    btnSave = new QPushButton(QStringLiteral("&Save"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnClose = new QPushButton(QStringLiteral("&Close"));
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    // Close goes through the overridden reject(), so it asks about unsaved changes just as the
    // Escape key does.
    connect(btnClose, &QPushButton::clicked, this, [this] { reject(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(introduction);
    layout->addWidget(createDatabaseRow(DatabaseLocations::Main, QStringLiteral("Main database"),
                                        "txtMainDatabase", "btnChangeMain", "btnServerMain"));
    layout->addWidget(createDatabaseRow(DatabaseLocations::Information,
                                        QStringLiteral("Information database"), "txtInfoDatabase",
                                        "btnChangeInfo", "btnServerInfo"));
    layout->addWidget(connectionsFile);
    layout->addLayout(buttons);
    resize(560, sizeHint().height());
    showLocations();
}

// Each row stores its field in m_fields, indexed by the enum value 0 or 1, and its buttons capture
// that database, so they change only their own row's location.
QWidget* TfrmDatabaseConnections::createDatabaseRow(DatabaseLocations::Database database,
                                                    const QString& title, const char* fieldName,
                                                    const char* buttonName, const char* serverButtonName) {
    auto* field = new QLineEdit;
    field->setObjectName(QLatin1String(fieldName));
    field->setReadOnly(true);
    auto* change = new QPushButton(QStringLiteral("C&hange..."));
    change->setObjectName(QLatin1String(buttonName));
    connect(change, &QPushButton::clicked, this, [this, database] { btnChangeClick(database); });
    auto* server = new QPushButton(QStringLiteral("Se&rver..."));
    server->setObjectName(QLatin1String(serverButtonName));
    connect(server, &QPushButton::clicked, this, [this, database] { btnServerClick(database); });
    m_fields[database] = field;

    auto* group = new QGroupBox(title);
    auto* row = new QHBoxLayout(group);
    row->addWidget(field, 1);
    row->addWidget(change);
    row->addWidget(server);
    return group;
}

void TfrmDatabaseConnections::showLocations() {
    for (DatabaseLocations::Database database : {DatabaseLocations::Main, DatabaseLocations::Information})
        m_fields[database]->setText(m_locations.file(database));
    // Save is enabled only while the locations differ from the saved ones, so a successful save
    // disables it again.
    btnSave->setEnabled(m_locations.isChanged());
}

void TfrmDatabaseConnections::btnChangeClick(DatabaseLocations::Database database) {
    // The file chooser opens in the folder of the current location. An empty result, meaning the
    // chooser was cancelled, leaves everything unchanged.
    const QString chosen =
        platform().openFileName(QStringLiteral("Choose the %1 database").arg(databaseName(database)),
                                QFileInfo(m_locations.file(database)).absolutePath(),
                                QStringLiteral("Marvane databases (*.sdb);;All files (*)"));
    if (chosen.isEmpty())
        return;
    QString why;
    // On failure the location in memory is kept, and the reason is shown before the note that
    // nothing changed.
    if (!m_locations.changeFile(database, chosen, &why)) {
        platform().showError(
            why + QStringLiteral("\r\rThe %1 database was not changed.").arg(databaseName(database)));
        return;
    }
    showLocations();
}

void TfrmDatabaseConnections::btnServerClick(DatabaseLocations::Database database) {
    // The dialog starts from the current location of this database.
    TfrmServerConnection dialog(m_locations.location(database), this);
    if (platform().showModal(&dialog) != QDialog::Accepted)
        return;
    QString why;
    // The server location is kept only if it passes the same kind of check a file does.
    if (!m_locations.changeServer(database, dialog.location(), &why)) {
        platform().showError(
            why + QStringLiteral("\r\rThe %1 database was not changed.").arg(databaseName(database)));
        return;
    }
    showLocations();
}

void TfrmDatabaseConnections::btnSaveClick() {
    // Lists both locations as they would be saved, changed or not, so the user confirms the whole
    // pair.
    const QString question =
        QStringLiteral("Marvane will open these databases the next time it starts:\r\r") +
        QStringLiteral("Main database: ") + m_locations.file(DatabaseLocations::Main) + QLatin1Char('\r') +
        QStringLiteral("Information database: ") + m_locations.file(DatabaseLocations::Information) +
        QStringLiteral("\r\rDo you want to save these locations?");
    if (!platform().confirm(question))
        return;
    QString error;
    if (!m_locations.save(&error)) {
        platform().showError(error);
        return;
    }
    // After saving, the saved and working locations match, so this clears the Save button.
    showLocations();
    platform().showInformation(
        QStringLiteral("The database locations were saved.  Marvane uses them the next time it starts."));
}

void TfrmDatabaseConnections::reject() {
    // Without changes this closes at once. With changes, declining the question keeps the dialog
    // open.
    if (m_locations.isChanged() &&
        !platform().confirm(QStringLiteral("The new database locations have not been saved.\r\r"
                                           "Do you want to close without saving them?")))
        return;
    QDialog::reject();
}

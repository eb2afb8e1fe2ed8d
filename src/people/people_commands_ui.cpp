/*
 * Creates the TenantCommands and NotesController objects and forwards the tenant commands'
 * contract request to the command registered as WriteAContract. It then registers five commands by
 * name and caption. Neither object is kept here; TenantCommands takes the context as its QObject
 * parent.
 */
#include "people/people_commands_ui.h"

#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "data/data_module.h"
#include "people/landlord_window.h"
#include "people/notes_controller_ui.h"
#include "people/tenant_commands_ui.h"
#include "platform/platform.h"

namespace {

// The contract commands register it; asked for after the first tenant was added.
const QString WriteAContract = QStringLiteral("WriteAContract");

// Does nothing without a data module; otherwise shows TfrmLandlord modally, and the window is
// destroyed on return.
void LandlordInformation1Click(TenantContext& context) {
    TfrmData* data = context.data();
    if (!data)
        return;
    TfrmLandlord window(*data, context.window());
    platform().showModal(&window);
}

} // namespace

void registerPeopleCommands(TenantContext& context, TenantPage& tenantPage, NotesPage& notesPage) {
    auto* tenants = new TenantCommands(context, tenantPage);
    new NotesController(context, notesPage);
    // The signal triggers the contract command by name at that moment, so that command must be
    // registered before a first tenant is saved.
    QObject::connect(tenants, &TenantCommands::writeContractRequested, &context,
                     [&context] { context.commands().trigger(WriteAContract); });

    CommandRegistry& commands = context.commands();
    // Each lambda captures the raw tenants pointer, which lives as long as the context that
    // parents it.
    commands.add(QStringLiteral("NewTenant1"), QStringLiteral("New"),
                 [tenants] { tenants->NewTenant1Click(); });
    commands.add(QStringLiteral("EditTenant1"), QStringLiteral("Edit"),
                 [tenants] { tenants->EditTenant1Click(); });
    commands.add(QStringLiteral("DeleteTenant1"), QStringLiteral("Delete"),
                 [tenants] { tenants->DeleteTenant1Click(); });
    commands.add(QStringLiteral("TenantRecycleBin1"), QStringLiteral("&Tenant Recycle Bin"),
                 [tenants] { tenants->TenantRecycleBin1Click(); });
    commands.add(QStringLiteral("LandlordInformation1"), QStringLiteral("&Landlord Information"),
                 [&context] { LandlordInformation1Click(context); });
}

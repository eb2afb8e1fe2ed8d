/*
 * Exports a contract's form. It reads the form and checks the RTF editor unless the form is made
 * as PDF. It may offer the owner's secondary contact and then read the form again. It shows each
 * problem the form reports, opens the report and finally sets HasBeenViewed on the contract row.
 * Every database step goes through DbAction::run, and a refusal or failure at any step returns
 * false before the contract is marked.
 */
#include "contracts/contract_export_ui.h"

#include "common/tenant_context.h"
#include "common/widgets/db_action.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/table_cursor.h"
#include "data/tenant_datasets.h"
#include "people/secondary_contact_window.h"
#include "platform/platform.h"
#include "reports/contract_form_document.h"
#include "reports/report_output.h"
#include "reports/report_output_ui.h"

namespace {

// Uses the data module's manager query when a data module is open, and otherwise the first
// manager.
ReportValues::ManagerBlock manager(const TenantContext& context) {
    TfrmData* data = context.data();
    return data ? ReportValues::managerBlock(*data->sqlManager) : ReportValues::firstManager();
}

// The RTF editor checks; false stops the export. A form made as PDF needs
// no RTF editor.
bool editorReady(const ReportDocument& document) {
    if (ReportOutput::wantsPdf(document))
        return true;
    const QString editor = programSettings().RTFEditor;
    if (!ReportOutput::isProgramChosen(editor)) {
        platform().offerProgramSettings(ReportOutput::notChosenMessage(ReportDocument::Kind::RtfContract));
        return false;
    }
    if (ReportOutput::isWordProcessor(editor))
        return true;
    // Yes opens the External Applications preferences and stops the export so an editor can be
    // chosen. No goes on with the current editor. Cancel or a closed box stops.
    switch (platform().ask(Platform::Icon::Confirmation, ReportOutput::notWordProcessorQuestion(),
                           Platform::Yes | Platform::No | Platform::Cancel)) {
    case Platform::Yes:
        platform().showPreferences(Platform::PreferencesPage::ExternalApplications);
        return false;
    case Platform::No:
        return true;
    default:
        return false;
    }
}

// Offers the owner's secondary contact window; the export goes on either way.
void offerSecondaryContact(TenantContext& context, qint64 ownerId) {
    if (platform().ask(Platform::Icon::Information, ContractFormDocument::secondaryContactQuestion(),
                       Platform::Yes | Platform::No) != Platform::Yes)
        return;
    TfrmData* data = context.data();
    if (!data)
        return;
    // Puts the owner cursor on this owner, opening the cursor first if needed, before the
    // secondary-contact window is built on the same data module.
    DbAction::run([&] {
        TableCursor& owners = *data->sqlOwner;
        if (!owners.isOpen())
            owners.open();
        owners.locate(QStringLiteral("LandlordID"), ownerId);
    });
    TfrmSecondaryContact window(*data, context.window());
    platform().showModal(&window);
}

std::optional<ContractFormDocument> readForm(TenantContext& context, qint64 contractId) {
    std::optional<ContractFormDocument> form;
    // The form stays empty when the read fails inside DbAction::run, and every caller takes an
    // empty form as a stop.
    DbAction::run([&] { form = ContractFormDocument::read(contractId, manager(context)); });
    return form;
}

bool markViewed(TenantContext& context, qint64 contractId) {
    TableCursor& cursor = *context.tenants().tblContract;
    // The second handler cancels the pending edit when a step inside the first one fails.
    return DbAction::run(
        [&] {
            if (!cursor.isOpen())
                cursor.open();
            if (!cursor.locate(QStringLiteral("ContractID"), contractId))
                return;
            cursor.edit();
            cursor.setField(QStringLiteral("HasBeenViewed"), 1);
            cursor.post();
        },
        [&] { cursor.cancel(); });
}

} // namespace

bool ContractExport::run(TenantContext& context, qint64 contractId) {
    std::optional<ContractFormDocument> form = readForm(context, contractId);
    if (!form || !editorReady(form->document()))
        return false;
    if (form->asksForSecondaryContact()) {
        offerSecondaryContact(context, form->ownerId());
        form = readForm(context, contractId); // the contact may have been entered
        if (!form)
            return false;
    }
    // Problems are only reported. They do not stop the export.
    for (const QString& problem : form->problems())
        platform().showError(problem);
    // The contract is marked only when the report was actually opened.
    if (OutputReport(form->document()) != ReportOutcome::Opened)
        return false;
    return markViewed(context, contractId);
}

/*
 * Adds two commands to the tenant context's registry, each with a name, a caption and a handler;
 * both handlers capture the context by reference, so it must outlive the registry.
 */
#include "property/property_report_commands_ui.h"

#include "common/command_registry.h"
#include "common/tenant_context.h"
#include "data/data_module.h"
#include "platform/platform.h"
#include "property/for_sale_window.h"
#include "property/vacancy_window.h"

void registerPropertyReportCommands(TenantContext& context) {
    CommandRegistry& commands = context.commands();
    commands.add(QStringLiteral("VacancyData1"), QStringLiteral("&Vacancy Data"), [&context] {
        // No vacancy report opens while the context has no data module.
        if (TfrmData* data = context.data())
            TfrmVacancy::OpenReport(*data, context.window());
    });
    commands.add(QStringLiteral("ContractsForSale1"), QStringLiteral("Contracts &For Sale"), [&context] {
        // The for-sale window lives on the stack and is destroyed when showModal returns.
        TfrmForSale window(context.window());
        platform().showModal(&window);
    });
}

#pragma once

class NotesPage;
class TenantContext;
class TenantPage;

// Registers the commands of the people folder (new, edit and delete tenant,
// the tenant recycle bin, "&Landlord Information") and puts the Tenant and
// Notes pages to work. A new window of this folder adds its command here.
void registerPeopleCommands(TenantContext& context, TenantPage& tenantPage, NotesPage& notesPage);

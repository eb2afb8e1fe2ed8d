#pragma once

#include <QtGlobal>

class TenantContext;

// "Export" on the Contract page: the contract form of one contract written
// from its template and opened in the RTF editor (or as PDF when the
// preferences ask for PDF documents). Before it asks whether the RTF editor
// is a word processor and, on a school form that needs one, offers to enter
// the owner's secondary contact. A contract whose form was opened is marked
// as viewed, so that a later edit warns first.
namespace ContractExport {

// Runs the export of the contract (the inactive-property refusal is the
// caller's). True when the form was opened and the contract marked.
bool run(TenantContext& context, qint64 contractId);

} // namespace ContractExport

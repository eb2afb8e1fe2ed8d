#pragma once

#include <QString>

// The kinds of Landlord rows (TypeCode): the manager, an owner, and the
// manager who also owns property. Owners are listed in the owner list; the
// manager is the row the documents sign with.
namespace LandlordRole {

constexpr int Manager = 1;
constexpr int Owner = 2;
constexpr int OwnerManager = 3;

// "Manager", "Owner" or "Owner/Manager"; empty for any other code.
QString text(int typeCode);
// Whether a row of this code is in the owner list.
bool isOwner(int typeCode);

} // namespace LandlordRole

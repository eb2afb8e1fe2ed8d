/*
 * Turns a Landlord TypeCode into its display caption and decides which codes go in the owner list:
 * Owner and OwnerManager only.
 */
#include "people/landlord_role.h"

namespace LandlordRole {

QString text(int typeCode) {
    switch (typeCode) {
    case Manager:
        return QStringLiteral("Manager");
    case Owner:
        return QStringLiteral("Owner");
    case OwnerManager:
        return QStringLiteral("Owner/Manager");
    default:
        return QString();
    }
}

bool isOwner(int typeCode) {
    return typeCode == Owner || typeCode == OwnerManager;
}

} // namespace LandlordRole

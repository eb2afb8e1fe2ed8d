#pragma once

#include "common/money.h"
#include "people/management_agreement_terms.h"
#include "reports/cash_flow_selection.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>

// The properties a cash flow covers and the owner whose management agreement
// it applies. The property list L holds the selected property, every property
// of the selected owner (inactive ones too) or every property, in key order.
// The owner is the selected owner, or else the owner of the first property of
// L, found only when that property is active and has units. Also the units of
// L with their rooms and rents, from which the management fees and the
// potential income are counted.
class CashFlowScope {
public:
    // The room kinds of a unit: 1 private (one bed), 2 double, 3 triple.
    static constexpr int RoomKinds = 3;

    struct Unit {
        qint64 unitId = 0;
        qint64 buildingId = 0;
        QString name;
        // The property is active and has units: its rooms count for the fees.
        bool roomsCount = false;
        std::array<int, RoomKinds + 1> rooms{};    // by kind 1..3
        std::array<Money, RoomKinds + 1> ssRent{}; // rent per person, by kind
        std::array<Money, RoomKinds + 1> fwRent{};
        int roomCount() const { return rooms[1] + rooms[2] + rooms[3]; }
        int spaceCount() const { return rooms[1] + 2 * rooms[2] + 3 * rooms[3]; }
    };

    struct Owner {
        qint64 landlordId = 0;
        QString firstName;
        QString middleName;
        QString lastName;
        QString address1;
        QString address2;
        QString city;
        QString state;
        QString zip;
        // First and last name, as the owner list shows the owner.
        QString listName() const;
    };

    // Why an owner was not found (Found when one was).
    enum class OwnerLookup { Found, PropertyNotFound, OwnerNotFound };

    // Reads the properties, units and owner of the selection.
    static CashFlowScope load(const CashFlowSelection& selection);

    const CashFlowSelection::Filter& filter() const { return m_filter; }
    // The keys of L in order; empty when the selection has no property.
    const QList<qint64>& buildingIds() const { return m_buildingIds; }
    // L as SQL text: the keys joined by "," without blanks, or "0" when empty.
    QString propertyList() const;
    bool coversAllProperties() const { return m_filter == CashFlowSelection::Filter::AllProperties; }
    // The name of the selected property (by property), empty otherwise.
    const QString& propertyName() const { return m_propertyName; }

    const QList<Unit>& units() const { return m_units; }
    int propertyCount() const { return int(m_buildingIds.size()); }
    int unitCount() const { return int(m_units.size()); }
    // Rooms and rental spaces of the units whose property is active and has units.
    int roomCount() const;
    int spaceCount() const;

    bool ownerFound() const { return m_lookup == OwnerLookup::Found; }
    OwnerLookup ownerLookup() const { return m_lookup; }
    // The property and the owner key that the lookup tried (for its messages).
    qint64 firstBuildingId() const { return m_firstBuildingId; }
    qint64 lookedUpOwnerId() const { return m_lookedUpOwnerId; }
    // Empty when not found.
    const Owner& owner() const { return m_owner; }
    // The owner's agreement; the program's defaults without an owner.
    const ManagementAgreementTerms& terms() const { return m_terms; }
    bool retains(ManagementAgreementTerms::Item item) const { return m_terms.retainedByManager[item]; }
    // The month lies in the fall/winter season of the owner's agreement.
    bool isFallWinter(int month) const;

private:
    void readProperties(const CashFlowSelection& selection);
    void readUnits();
    void findOwner(const CashFlowSelection& selection);
    void readOwner(qint64 landlordId);

    CashFlowSelection::Filter m_filter = CashFlowSelection::Filter::ByProperty;
    QList<qint64> m_buildingIds;
    QString m_propertyName;
    QSet<qint64> m_activeWithUnits;
    QList<Unit> m_units;
    OwnerLookup m_lookup = OwnerLookup::PropertyNotFound;
    qint64 m_firstBuildingId = 0;
    qint64 m_lookedUpOwnerId = 0;
    Owner m_owner;
    ManagementAgreementTerms m_terms;
};

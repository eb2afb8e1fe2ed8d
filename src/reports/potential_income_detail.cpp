/*
 * For each unit of the scope and each room kind 1 to 3, adds up the rooms and the potential of
 * both seasons, as rent x rooms x kind. It also adds one row for each kind that has rooms, priced
 * at the season of the given month. The per-kind arrays are indexed by kind, and index 0 is never
 * used.
 */
#include "reports/potential_income_detail.h"

#include "reports/cash_flow_scope.h"

PotentialIncomeDetail PotentialIncomeDetail::compute(const CashFlowScope& scope, int month) {
    PotentialIncomeDetail detail;
    detail.m_isFallWinter = scope.isFallWinter(month);
    for (const CashFlowScope::Unit& unit : scope.units()) {
        for (int kind = 1; kind <= Kinds; ++kind) {
            const int rooms = unit.rooms[kind];
            detail.m_rooms[kind] += rooms;
            // These sums are taken before rows with no rooms are skipped. The count is widened to
            // qint64 before it is multiplied. Example: 4 double rooms at 500 give 500 x (4 x 2) =
            // 4000.
            detail.m_springSummer[kind] += unit.ssRent[kind] * (qint64(rooms) * kind);
            detail.m_fallWinter[kind] += unit.fwRent[kind] * (qint64(rooms) * kind);
            if (rooms <= 0)
                continue;
            Row row;
            row.unit = unit.name;
            row.kind = kind;
            row.bedroom = bedroomName(kind);
            row.rooms = rooms;
            row.spaces = rooms * kind;
            // The row's rent and potential follow the month's season only; the per-kind sums keep
            // both seasons.
            row.rent = detail.m_isFallWinter ? unit.fwRent[kind] : unit.ssRent[kind];
            row.potential = row.rent * row.spaces;
            detail.m_rows.append(row);
        }
    }
    return detail;
}

QString PotentialIncomeDetail::bedroomName(int kind) {
    switch (kind) {
    case 1:
        return QStringLiteral("Private");
    case 2:
        return QStringLiteral("Double");
    case 3:
        return QStringLiteral("Triple");
    }
    // Any kind outside 1 to 3 gives an empty name.
    return QString();
}

int PotentialIncomeDetail::totalRooms() const {
    return m_rooms[1] + m_rooms[2] + m_rooms[3];
}

int PotentialIncomeDetail::totalSpaces() const {
    return spaces(1) + spaces(2) + spaces(3);
}

Money PotentialIncomeDetail::springSummerTotal() const {
    return m_springSummer[1] + m_springSummer[2] + m_springSummer[3];
}

Money PotentialIncomeDetail::fallWinterTotal() const {
    return m_fallWinter[1] + m_fallWinter[2] + m_fallWinter[3];
}

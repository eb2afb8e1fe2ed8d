#pragma once

#include "common/money.h"

#include <QList>
#include <QString>

#include <array>

class CashFlowScope;

// The rent that all rooms of a cash flow's properties would bring in the
// report month: for each unit and each room kind with rooms, the rooms, the
// spaces (rooms x persons), the rent per person of the season the month lies
// in and the potential income (rent x spaces); and per kind and in total the
// rooms, spaces and the potential of both seasons. The potential income of the
// cash flow is the total of the month's season.
class PotentialIncomeDetail {
public:
    static constexpr int Kinds = 3; // 1 private, 2 double, 3 triple

    struct Row {
        QString unit;
        int kind = 1;
        QString bedroom; // "Private", "Double" or "Triple"
        int rooms = 0;
        int spaces = 0;
        Money rent;
        Money potential;
    };

    static PotentialIncomeDetail compute(const CashFlowScope& scope, int month);
    static QString bedroomName(int kind);

    const QList<Row>& rows() const { return m_rows; }
    bool isFallWinter() const { return m_isFallWinter; }
    int rooms(int kind) const { return m_rooms[kind]; }
    int spaces(int kind) const { return m_rooms[kind] * kind; }
    int totalRooms() const;
    int totalSpaces() const;
    Money springSummer(int kind) const { return m_springSummer[kind]; }
    Money fallWinter(int kind) const { return m_fallWinter[kind]; }
    Money springSummerTotal() const;
    Money fallWinterTotal() const;
    // The potential income of the month's season.
    Money seasonTotal() const { return m_isFallWinter ? fallWinterTotal() : springSummerTotal(); }

private:
    QList<Row> m_rows;
    bool m_isFallWinter = true;
    std::array<int, Kinds + 1> m_rooms{};
    std::array<Money, Kinds + 1> m_springSummer{};
    std::array<Money, Kinds + 1> m_fallWinter{};
};

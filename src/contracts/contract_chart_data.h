#pragma once

#include "common/money.h"

#include <QDate>
#include <QList>
#include <QString>

// What the contract chart shows: either all contracts of one tenant or all
// contracts on one unit within a 23-month window around the current month,
// with the proposed period of a contract being written drawn in red and the
// contracts offered for sale in green. The window computes this and draws it.
struct ContractChartInput {
    enum class Mode { Tenant, Unit };
    Mode mode = Mode::Unit;
    qint64 tenantId = 0;
    QString tenantName; // first name, blank, last name
    qint64 unitId = 0;
    QString unitCaption; // property name + ": " + unit name
    int bedCount = 0;    // the unit's NumberOfSpaces; 0 shows no count
    qint64 excludedContract = 0;
    bool showProposed = false;
    QDate proposedBegin;
    QDate proposedEnd;
};

struct ContractChartData {
    enum class Colour { Navy, Red, Green };
    struct Bar {
        int row = 0; // 0 is the bottom row
        QDate begin;
        QDate end;
        QString label;
        Colour colour = Colour::Navy;
    };
    // One contract of the grid below the chart.
    struct Contract {
        QDate begin;
        QDate end;
        QString firstName;
        QString lastName;
        Money ssRent;
        Money fwRent;
        QString bedroom;
        bool forSale = false;
    };

    QDate windowStart;
    QDate windowEnd;
    QString groupCaption;  // "Contracts with " + name or "Contracts on " + unit
    QString windowCaption; // with the unit's bed count in unit mode
    QList<Contract> contracts;
    QList<Bar> bars;
    int thickness = 20;
    bool forSaleNote = false;
    bool noContractsNote = false;
    QString noContractsText; // the note's text for the mode
    // The current month's mark, only when the window is not moved.
    bool showToday = false;
    QDate todayMark;
    QString todayLabel; // "Mar 2004"

    // The chart for a window moved yearOffset years from the month of today.
    // Raises DbError.
    static ContractChartData build(const ContractChartInput& input, int yearOffset, const QDate& today);

    // The first and last day of the window.
    static QDate windowStartFor(const QDate& today, int yearOffset);
    static QDate windowEndFor(const QDate& today, int yearOffset);
    // 20 for no rows, else 60 / rows limited to 5 ... 20.
    static int barThickness(int rows);
};

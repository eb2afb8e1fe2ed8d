#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>
#include <QVariantMap>

class Dataset;

// The fields of a contract that the contract editor writes: the place, the
// period, the rents, the late-fee terms, the utilities and the deposit.
struct ContractRecord {
    QDate contractDate;
    bool forSale = false;
    QString forSaleComment;
    qint64 buildingId = 0;
    qint64 unitId = 0;
    int bedroomType = 0;
    bool provideOffStreetParking = false;
    QDate beginDate;
    QDate endDate;
    Money ssRent;
    Money fwRent;
    bool complex = false;
    int rentDueDay = 1;
    int gracePeriodDays = 5;
    Money lateFee;
    Money dailyLateFee;
    bool gas = false, electricity = false, water = false, garbage = false;
    bool sewer = false, telephone = false, internet = false, cable = false;
    bool utilitiesTenant = false;
    Money depositPaid;
    QDate depositPaidDate;
    QString depositCheckNumber;

    // The current row of a dataset over table Contract.
    static ContractRecord fromRow(const Dataset& contracts);
    // The record by Contract field name, as the database stores the values
    // (0/1 flags, money in ten-thousandths, dates as serial day numbers).
    QVariantMap toFields() const;
    // The record from such values; a field that is missing reads as empty.
    static ContractRecord fromFields(const QVariantMap& fields);
};

#pragma once

#include "common/money.h"

#include <QDate>
#include <QString>

// A small set of books for the tenant documents, written into the open main
// database of a test environment (today 15 June 2005):
//
// - the manager Mia Moss and the owner Olaf Owens of "Maple Court", unit 2B;
// - the tenant José "Bo" {Jr} (first name, middle name, last name), whose
//   contract "current" runs through 2005 (FW rent 450.00 January to April,
//   SS rent 500.00 from May; late fee 25.00 plus 1.00 a day after 5 days) and
//   whose contract "ended" ran November and December 2004 (FW 450.00, deposit
//   200.00 of which 50.00 was returned);
// - payments: November and December 2004 and January, February and May 2005
//   in full; March 2005 in two partial payments of 200.00 and 100.00; April
//   and June 2005 unpaid;
// - account entries: a late fee of 25.00, a credit of 40.00 with 10.00 paid on
//   the same entry, and a key replacement of 60.00 paid in full (net zero).
struct TenantDocumentFixture {
    qint64 managerId = 0;
    qint64 ownerId = 0;
    qint64 buildingId = 0;
    qint64 unitId = 0;
    qint64 tenantId = 0;
    qint64 currentContract = 0;
    qint64 endedContract = 0;
    qint64 marchFirstPayment = 0; // 200.00, check "1003", paid 3/5/2005

    static TenantDocumentFixture create();

    static inline const QString FirstName = QStringLiteral("José");
    static inline const QString MiddleName = QStringLiteral("\"Bo\"");
    static inline const QString LastName = QStringLiteral("{Jr}");
    // As the documents print the tenant.
    static QString fullName() {
        return FirstName + QLatin1Char(' ') + MiddleName + QLatin1Char(' ') + LastName;
    }

    // Helpers for more rows.
    static qint64 addTenant(const QString& first, const QString& last, const QString& middle = QString());
    static qint64 addContract(qint64 tenantId, qint64 buildingId, qint64 unitId, const QDate& begin,
                              const QDate& end, Money ssRent, Money fwRent);
    static qint64 addPayment(qint64 tenantId, qint64 contractId, int month, int year, Money amount,
                             bool partial, const QString& check, const QDate& paid);
    static qint64 addFee(qint64 tenantId, qint64 contractId, const QDate& date, const QString& description,
                         Money charge, Money credit, Money paid);
};

#pragma once

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

// The hidden-contract cleaner: a contract whose unit no longer exists, or
// whose unit lies in another property than the contract names, is never shown
// by the lists that join contracts to their property and unit, yet it still
// counts as a contract. The cleaner deletes every such contract (with its rent
// schedule rows; payments and account entries that name it are kept) and
// tells which it deleted.
class HiddenContractCleaner {
public:
    struct Cleaned {
        qint64 contractId = 0;
        QString tenantName; // first name + " " + last name
        QDate beginDate;
        QDate endDate;
    };

    // Examines every contract once, in table order, calling `progress` with
    // the share examined so far (0 to 100) after each; then deletes the hidden
    // ones in one transaction. Raises DbError, and then deletes nothing.
    static QList<Cleaned> clean(const QSqlDatabase& db,
                                const std::function<void(int percent)>& progress = {});
};

#pragma once

#include "common/money.h"
#include "data/dataset.h"
#include "data/table_cursor.h"

#include <QObject>

// The data module: the connections to the information and cache databases and
// the datasets that several windows share (active properties with their units,
// the building and unit cursors of the rentals window, owners and managers,
// the rent-due cache), with the rules that run whenever a property or unit
// changes. Created once at start, after the main database is open.
class TfrmData : public QObject {
    Q_OBJECT
public:
    // Opens the information and cache databases and the shared datasets.
    // Raises DbError when a database cannot be opened.
    explicit TfrmData(QObject* parent = nullptr);
    ~TfrmData() override;

    static TfrmData* instance();

    Dataset* tblSystemInfo;
    TableCursor* tblAllUnit;
    Dataset* sqlBuildingWithUnit;
    Dataset* sqlBuildingUnit;
    TableCursor* tblBuilding;
    TableCursor* tblUnit;
    TableCursor* sqlManager;
    TableCursor* tblLandlord;
    TableCursor* sqlOwner;
    Dataset* sqlOwnerProperties;
    Dataset* sqlActiveUnits;
    TableCursor* tblRentDueCache;
    Dataset* sqlGeneric;

    // Opens the property and unit cursors of the rentals window and the lists
    // of every unit, when they are not open yet (they are not read at start).
    void openRentals();

    void ClearRentDueItems();
    void AddRentDueItem(qint64 tenantId, qint64 contractId, int month, int year, const QString& lastName,
                        const QString& firstName, const QString& monthName, Money rent, Money paid, Money due,
                        Money lateFee);

    void SetVacancyUpdateNeeded(bool flag);
    bool GetVacancyUpdateNeeded() const;
    void SetVacancyUpdateInProgress(bool flag);
    bool GetVacancyUpdateInProgress() const;

    // Copies the current building's defaults into the unit being inserted.
    void UpdateUnitWithPropertyInfo();
    // A new unit's phone: the property's phone with its last four characters
    // replaced by "####" ("####" appended to a shorter one).
    static QString unitPhoneFromProperty(const QString& propertyPhone);

    // The data version of the information database.
    int dataVersion() const;
    void setDataVersion(int version);

signals:
    // The rentals window's changed flag is to be set.
    void rentalsChanged();
    // The rentals window is to re-enable its buttons.
    void rentalButtonsNeedUpdate();
    // A property was posted or deleted: the main window reopens its contracts.
    void buildingsChanged();

private:
    void markVacancyStale();
    void openAtStart();
    void connectReactions();
};

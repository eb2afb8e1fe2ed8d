#pragma once

#include "common/widgets/field_binding.h"
#include "contracts/contract_record.h"
#include "contracts/contract_schedule.h"
#include "contracts/contract_unit.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;
class TableCursor;
class TVornMask;
class Dataset;
struct ContractChartInput;

// "Contract": writes a new contract for the selected tenant or edits one. The
// caller puts the contract row of tblContract into insert or edit state; on
// "&OK" the editor checks the place, the tenant's other contracts and the
// free beds, and posts the row with its complex rent schedule (PostContract).
// The caller cancels the row when saved() is false. Every close deletes the
// schedule rows of a contract that was never saved. Its controls carry the
// object names of the contract's fields (dtpBeginDate, ntmskSSRent, ...).
class TfrmEditContract : public QDialog {
    Q_OBJECT
public:
    enum class Mode { New, Edit };

    // properties / units: the active properties with units and the chosen
    // property's units (the data module's sqlBuildingWithUnit and sqlBuildingUnit).
    TfrmEditContract(Mode mode, TableCursor& contracts, Dataset& properties, Dataset& units, qint64 tenantId,
                     const QString& tenantName, QWidget* parent = nullptr);

    // A new contract: today's date, the first property and unit, begin date on
    // the rent begin day of the month after programStart for one year less a
    // day, and the defaults of the unit.
    void prepareNew(const QDate& programStart);
    // An existing contract: every control from the record.
    void loadContract(qint64 contractId, const ContractRecord& record);

    Mode mode() const { return m_mode; }
    bool saved() const { return m_saved; }
    qint64 contractId() const { return m_contractId; }
    QString pendingComment() const { return m_pendingComment; }
    // The contract as the controls hold it.
    ContractRecord record() const;
    // The bedroom types of the drop-down, in its order.
    QList<int> bedroomTypes() const { return m_bedroomTypes; }
    int chosenBedroomType() const;

    void done(int result) override;

signals:
    // The "bedrooms" link of a unit without bedrooms: the rentals window is to
    // be shown on the chosen property and unit, where bedrooms are entered.
    // The editor reads the units again when it returns.
    void rentalsWindowRequested();

private:
    void buildLayout();
    QWidget* buildGeneral();
    QWidget* buildAccommodations();
    QWidget* buildTerm();
    QWidget* buildLateFees();
    QWidget* buildUtilities();
    QWidget* buildDeposit();
    void bindFields();
    void fillProperties();
    void fillUnits();
    void fillBedrooms();
    void applyUnitDefaults();
    void applyGraceMinimum();
    void selectProperty(qint64 buildingId);
    void selectUnit(qint64 unitId);
    void loadSchedule();
    void scheduleItemChanged(int row, int column);
    void showChart(const ContractChartInput& input);
    // The checks of "&OK"; false when the contract is not to be written.
    bool passesChecks(const ContractRecord& record);
    qint64 scheduleContractId() const;

    void btnOKClick();
    void btnCommentClick();
    void cboPropertyChange();
    void cboUnitChange();
    void cboBedroomChange();
    void dtpBeginDateExit();
    void dtpEndDateExit();
    void rdoRentClick();
    void btnInsertRentClick();
    void btnDeleteRentClick();
    void lblNoBedroomsLinkClick();

    Mode m_mode;
    TableCursor& m_contracts;
    Dataset& m_properties;
    Dataset& m_units;
    qint64 m_tenantId;
    QString m_tenantName;
    qint64 m_contractId = 0;
    QString m_pendingComment;
    ContractUnit m_unit;
    QList<int> m_bedroomTypes;
    bool m_saved = false;
    // The schedule of the contract being edited as it was when the editor opened.
    QList<ContractSchedule::Row> m_scheduleAtOpen;
    bool m_filling = false;
    // The controls of the contract's plain fields, by field name.
    FieldBinding m_binding;

    QDateEdit* m_dtpContractDate;
    QToolButton* m_btnComment;
    QCheckBox* m_chkForSale;
    QComboBox* m_cboProperty;
    QComboBox* m_cboUnit;
    QComboBox* m_cboBedroom;
    QLabel* m_lblNoBedrooms;
    QCheckBox* m_chkParking;
    QDateEdit* m_dtpBeginDate;
    QDateEdit* m_dtpEndDate;
    QToolButton* m_spdbtnCalendar;
    TVornMask* m_ntmskRentDueDay;
    TVornMask* m_ntmskSSRent;
    TVornMask* m_ntmskFWRent;
    QRadioButton* m_rdoSimple;
    QRadioButton* m_rdoComplex;
    QWidget* m_pnlRents;
    QWidget* m_pnlComplex;
    QTableWidget* m_grdComplexRent;
    TVornMask* m_ntmskGracePeriod;
    TVornMask* m_ntmskLateFee;
    TVornMask* m_ntmskDailyLateFee;
    QList<QPair<QCheckBox*, QString>> m_utilities;
    QRadioButton* m_rdoLandlord;
    QRadioButton* m_rdoTenant;
    TVornMask* m_ntmskDeposit;
    QDateEdit* m_dtpDepositDate;
    QLineEdit* m_txtCheckNumber;
};

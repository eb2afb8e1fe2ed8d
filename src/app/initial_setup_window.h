#pragma once

#include "common/widgets/field_binding.h"

#include <QDialog>
#include <QKeySequence>

#include <functional>

class DatasetGrid;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TableCursor;
class TfrmData;

// The first-run wizard: leads a new user through four pages from nothing to
// the manager, the first property with its owner and its units. The main
// window runs it at its first activation when no unit exists, and on the
// administrator key. Closing it without a named property means the program
// is to end; the caller acts on that result.
class TfrmInitialSetup : public QDialog {
    Q_OBJECT
public:
    enum Page { LandlordPage = 0, PropertyPage = 1, UnitPage = 2, FinishPage = 3 };
    enum class Outcome { Completed, NotCompleted };
    enum class FirstRunResult { NotNeeded, AddTenant, NoTenant, EndProgram };

    explicit TfrmInitialSetup(TfrmData& data, QWidget* parent = nullptr);

    // No unit in the property the building cursor stands on (a new database).
    static bool isSetupNeeded(TfrmData& data);
    // The key combination with which an administrator opens the wizard.
    static QKeySequence administratorKey();
    // Shows the wizard modally. NotCompleted: closed without a named property,
    // the program is to end. rebuildRentalFilter runs as the wizard closes.
    static Outcome runWizard(TfrmData& data, QWidget* parent = nullptr,
                             const std::function<void()>& rebuildRentalFilter = {});
    // The first-run check: when setup is needed, runs the wizard and then asks
    // whether to enter tenants now.
    static FirstRunResult runFirstRunCheck(TfrmData& data, QWidget* parent = nullptr,
                                           const std::function<void()>& rebuildRentalFilter = {});

    int pageIndex() const;
    // A property exists and the one being set up has a name.
    bool propertyIsNamed() const;

    // Every way of closing asks first when the setup is not complete.
    void done(int result) override;

signals:
    // The main window rebuilds its rental filter list.
    void rentalFilterNeedsRebuild();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildLandlordPage();
    QWidget* buildPropertyPage();
    QWidget* buildUnitPage();
    QWidget* buildFinishPage();
    QLayout* buildButtons();
    void buildUnitMenu();

    void FormActivate();
    void loadManagerFields();
    void managerFieldEdited(const QString& field);
    void beginManagerEdit();
    void writeRole(int typeCode);
    void propertyNameEdited(const QString& text);
    void postPropertyName();
    void beginPropertyEdit();
    void FillOwnerList();
    qint64 selectedOwnerId() const;
    void ownerChosen(int index);
    void writeOwner(qint64 landlordId);
    void btnNewOwnerClick();
    void move(int direction);
    bool leavePropertyPage();
    void showPropertyDialog();
    void showPage(int index);
    void btnAddUnitClick();
    void btnEditUnitClick();
    void btnDeleteUnitClick();
    void prepareUnitMenu();
    bool setupIsIncomplete() const;
    void finishClosing();

    TfrmData& m_data;
    QStackedWidget* m_pages;
    // The manager's fields, by their Landlord field names.
    FieldBinding m_manager;
    QLineEdit* m_firstName = nullptr;
    QRadioButton* m_managerOnly;
    QRadioButton* m_ownerManager;
    QLineEdit* m_propertyName;
    QComboBox* m_owners;
    QList<qint64> m_ownerIds;
    DatasetGrid* m_units;
    QMenu* m_unitMenu;
    QPushButton* m_btnBack;
    QPushButton* m_btnNext;
    bool m_closingDone = false;
};

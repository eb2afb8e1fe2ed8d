#pragma once

#include "people/management_agreement_terms.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QRadioButton;
class TVornMask;
class TfrmData;

// The management agreement with the current owner of the owner list: when
// the two seasons begin (stored as soon as a month is chosen), which kinds of
// money the manager keeps and the management fees (stored when the window
// closes), and the agreement document built from what the window shows.
// While the window exists it follows the owner list: a move to another
// owner shows that owner's season months.
class TfrmManagementAgreement : public QDialog {
    Q_OBJECT
public:
    explicit TfrmManagementAgreement(TfrmData& data, QWidget* parent = nullptr);

    // The terms as the controls show them, saved or not.
    ManagementAgreementTerms shownTerms() const;
    QString ownerName() const { return m_ownerName; }

    // Takes the season months from the current owner (the program defaults
    // for 0) and rebuilds both month lists.
    void ResetSemesterMonths();

    // Stores the flags and fees, whichever way the window closes.
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    QWidget* buildToolBar();
    QWidget* buildSchedule();
    QWidget* buildIncomeExpenses();
    QWidget* buildFees();
    TVornMask* addFeeField(const QString& objectName, bool percent);

    void fillFromOwner();
    void rebuildMonthLists();
    void cboSSBeginMonthChange(int index);
    void cboFWBeginMonthChange(int index);
    void storeMonth(const QString& field, int month);
    void toggleItem(int item);
    void saveFlagsAndFees();
    void tlbtnExportClick();

    TfrmData& m_data;
    QString m_ownerName;
    int m_ssMonth = 0;
    int m_fwMonth = 0;
    bool m_rebuilding = false;
    bool m_closed = false;
    QLabel* m_lblOwnerName = nullptr;
    QComboBox* m_cboSSBeginMonth = nullptr;
    QComboBox* m_cboFWBeginMonth = nullptr;
    std::array<QLabel*, ManagementAgreementTerms::ItemCount> m_itemCaptions{};
    std::array<QRadioButton*, ManagementAgreementTerms::ItemCount> m_remitted{};
    std::array<QRadioButton*, ManagementAgreementTerms::ItemCount> m_retained{};
    std::array<TVornMask*, ManagementAgreementTerms::FeeCount> m_fees{};
    TVornMask* m_feePerRent = nullptr;
    TVornMask* m_feePerOther = nullptr;
};

#pragma once

#include "common/widgets/record_page.h"

class QDateEdit;

// The "Account" page of the main window: the "New Account Entry" input group
// (date, "Record New Account Entry"), the "Account History" group and the
// buttons New, Edit, Delete, Export and Report.
class AccountPage : public RecordPage {
    Q_OBJECT
public:
    static constexpr int InputGroupHeight = 225;

    explicit AccountPage(QWidget* parent = nullptr);

    QDateEdit* dtpFeesDate;
    QPushButton* SpeedButton3; // "Record New Account Entry"
    QPushButton* spdbtnEditFees;
    QPushButton* spdbtnDeleteFee;
    QPushButton* spdbtnExportFees;
    QPushButton* spdbtnFeeReport;
};

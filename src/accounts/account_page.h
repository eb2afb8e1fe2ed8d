#pragma once

#include "common/widgets/record_page.h"

#include <QDate>

class QDateEdit;

// The "Account" page of the main window: the "New Account Entry" input group
// (date, "Record New Account Entry"), the "Account History" group and the
// buttons New, Edit, Delete, Export and Report.
class AccountPage : public RecordPage {
    Q_OBJECT
public:
    static constexpr int InputGroupHeight = 225;

    explicit AccountPage(QWidget* parent = nullptr);

    // The date of the new account entry.
    void setEntryDate(const QDate& date);

signals:
    // "Report": the account report; the button is where the contract choice shows.
    void accountReportClicked(QWidget* button);

private:
    QDateEdit* m_dtpFeesDate;
};

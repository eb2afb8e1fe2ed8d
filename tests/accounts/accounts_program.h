#pragma once

// The running program for the tests of the Rent and Account pages: Ann
// Archer's contract for 2005 at Elm House, 500.00 a month due on the 1st
// without a late fee, and the controls typed into as a user types.

#include "app/main_window.h"
#include "app/startup.h"
#include "app/tenant_browser.h"
#include "common/widgets/collapsible_input_group.h"
#include "rent_fixture.h"
#include "support/running_program.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>

#include <memory>

struct AccountsProgram {
    TestEnvironment env;
    RentFixture::Property property;
    qint64 tenant = 0;
    qint64 contract = 0;
    std::unique_ptr<Startup> startup;

    // The rows are written before the program starts, so that it starts set up.
    explicit AccountsProgram(const std::function<void(AccountsProgram&)>& addRows = {}) {
        CollapsibleInputGroup::setStepDelay(0);
        property = RentFixture::addProperty(QStringLiteral("Elm House"), QStringLiteral("Apt 1"));
        tenant = RentFixture::addTenant(QStringLiteral("Ann"), QStringLiteral("Archer"));
        contract = RentFixture::addContract(tenant, property, QDate(2005, 1, 1), QDate(2005, 12, 31));
        if (addRows)
            addRows(*this);
        startup = startOnFilledDatabase(env);
    }

    TfrmMain* main() const { return startup->mainWindow(); }

    // The window as a user sees it at 800 x 600, on the tenant and the page.
    void show(TfrmMain::Page page, qint64 selectedTenant = 0) const {
        main()->show();
        main()->RestoreDefaultWindowSize();
        QApplication::setActiveWindow(main());
        if (!QTest::qWaitForWindowActive(main()))
            qWarning("The main window did not become active");
        main()->tenantBrowser()->showAllAndSelect(selectedTenant != 0 ? selectedTenant : tenant);
        main()->showPage(page);
        for (CollapsibleInputGroup* group : main()->findChildren<CollapsibleInputGroup*>())
            group->setExpandedAtOnce(true);
        QApplication::processEvents();
    }
};

namespace Typing {

// Replaces the text of a field as a user does: into the field, select all, type.
inline void into(QLineEdit* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Types a date in full and leaves the field with Tab, which takes it.
inline void date(QDateEdit* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

} // namespace Typing

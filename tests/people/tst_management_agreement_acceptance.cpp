/*
 * Checks end to end that exporting a management agreement from its window yields an RTF file whose
 * text in LibreOffice matches the window. The test stores a manager, an owner with odd characters
 * in the name, and one active building with two units. It opens the window on that owner and
 * changes two terms without saving. It then exports, converts the file to plain text and checks
 * the expected passages in their order. The whole case is skipped when LibreOffice is not
 * available.
 */
#include "data/connections.h"
#include "data/data_module.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "people/management_agreement_window.h"
#include "reports/report_output.h"
#include "reports/report_values.h"
#include "support/libreoffice_text.h"
#include "support/test_environment.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QToolButton>

// The agreement exported from its window opens in LibreOffice and shows the
// owner, the units under management and the terms as the window shows them.
class TestManagementAgreementAcceptance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void exportedAgreementOpensWithOwnerUnitsAndTerms();

private:
    // Fails with the message from missingInOrder; an empty message counts as every part found in
    // order.
    static void verifyInOrder(const QString& text, const QStringList& parts);
};

namespace {
// Returns the id that Sql::insert gives for the new Landlord row on the main connection.
qint64 addLandlord(const QVariantMap& values) {
    return Sql::insert(Connections::main(), QStringLiteral("Landlord"), values);
}
} // namespace

void TestManagementAgreementAcceptance::initTestCase() {
    // Skipping in initTestCase skips every test of the class, so machines without LibreOffice
    // report skips rather than failures.
    if (!LibreOfficeText::available())
        QSKIP("LibreOffice is not installed (scripts/setup.sh installs it).");
}

void TestManagementAgreementAcceptance::verifyInOrder(const QString& text, const QStringList& parts) {
    const QString missing = LibreOfficeText::missingInOrder(text, parts);
    if (!missing.isEmpty())
        QFAIL(qPrintable(missing));
}

void TestManagementAgreementAcceptance::exportedAgreementOpensWithOwnerUnitsAndTerms() {
    TestEnvironment env;
    // Fixes the date the agreement prints, so the text can be checked for "June 15, 2005".
    ReportValues::setProgramStartDate(QDate(2005, 6, 15));
    // The export hands the file to this editor; the launch is counted through env.platform below.
    programSettings().RTFEditor = QStringLiteral("/usr/bin/lowriter");
    // The TypeCode 1 landlord is the one the text names as manager, with this phone and address in
    // the closing block.
    addLandlord({{QStringLiteral("TypeCode"), 1},
                 {QStringLiteral("FirstName"), QStringLiteral("Mia")},
                 {QStringLiteral("LastName"), QStringLiteral("Moss")},
                 {QStringLiteral("PhoneNumber"), QStringLiteral("(515) 555-0100")},
                 {QStringLiteral("Address1"), QStringLiteral("200 Main St")},
                 {QStringLiteral("City"), QStringLiteral("Ames")},
                 {QStringLiteral("State"), QStringLiteral("IA")},
                 {QStringLiteral("Zip"), QStringLiteral("50011")}});
    // The braces and accented letters check that RTF escaping and the file name both keep them.
    // FeePerRent 0.1 must print as "10.00%". The manager keeps deposits, so the Deposits row is
    // marked in the same column as Rent.
    const qint64 owner = addLandlord({{QStringLiteral("TypeCode"), 2},
                                      {QStringLiteral("FirstName"), QStringLiteral("José")},
                                      {QStringLiteral("MiddleName"), QStringLiteral("{Jr}")},
                                      {QStringLiteral("LastName"), QStringLiteral("Núñez")},
                                      {QStringLiteral("Address1"), QStringLiteral("12 Elm St")},
                                      {QStringLiteral("Address2"), QStringLiteral("Apt 3")},
                                      {QStringLiteral("City"), QStringLiteral("Ames")},
                                      {QStringLiteral("State"), QStringLiteral("IA")},
                                      {QStringLiteral("Zip"), QStringLiteral("50010")},
                                      {QStringLiteral("FeePerRent"), 0.1},
                                      {QStringLiteral("ManagerRetainsDeposits"), 1}});
    const qint64 maple = Sql::insert(Connections::main(), QStringLiteral("Building"),
                                     {{QStringLiteral("Name"), QStringLiteral("Maple")},
                                      {QStringLiteral("LandlordID"), owner},
                                      {QStringLiteral("Unactive"), 0}});
    // The units are inserted as 2B before 1A, while the text must list 1A first, so the table
    // order does not follow insertion.
    for (const QString& unit : {QStringLiteral("2B"), QStringLiteral("1A")})
        Sql::insert(Connections::main(), QStringLiteral("Unit"),
                    {{QStringLiteral("BuildingID"), maple},
                     {QStringLiteral("Name"), unit},
                     {QStringLiteral("AddressLine1"), QStringLiteral("5 Maple Ave")},
                     {QStringLiteral("AddressLine2"), QStringLiteral("Unit ") + unit},
                     {QStringLiteral("City"), QStringLiteral("Ames")},
                     {QStringLiteral("State"), QStringLiteral("IA")},
                     {QStringLiteral("Zip"), QStringLiteral("50010")}});
    TfrmData& data = *env.data();
    // The refreshes let the manager and owner queries see the rows just inserted; locate then puts
    // the owner query on the new owner, which the window opens on.
    data.sqlManager->refresh();
    data.sqlOwner->refresh();
    QVERIFY(data.sqlOwner->locate(QStringLiteral("LandlordID"), owner));

    TfrmManagementAgreement window(data);
    window.show();
    // Unsaved changes print as the window shows them.
    QTest::mouseClick(window.findChild<QLabel*>(QStringLiteral("lblRent")), Qt::LeftButton);
    auto* fwBox = window.findChild<QComboBox*>(QStringLiteral("cboFWBeginMonth"));
    fwBox->setCurrentIndex(fwBox->findText(QStringLiteral("August")));
    window.findChild<QToolButton*>(QStringLiteral("tlbtnExport"))->click();
    // Exactly one launch means the export opened the file once.
    QCOMPARE(env.platform.launches.size(), 1);

    // The file name carries the owner's full name with its braces and accents unchanged.
    const QString path =
        ReportOutput::reportDirectory() + QStringLiteral("Management Agreement with José {Jr} Núñez.rtf");
    QString error;
    const QStringList texts = LibreOfficeText::documentsToText({path}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(texts.size(), 1);
    const QString text = texts.first();
    // Any leftover "[$" would be a placeholder that was not filled.
    QVERIFY2(!text.contains(QStringLiteral("[$")), qPrintable(text));
    verifyInOrder(text,
                  {QStringLiteral("Mia Moss"),
                   QStringLiteral("June 15, 2005"),
                   QStringLiteral("José {Jr} Núñez"),
                   QStringLiteral("12 Elm St Apt 3"),
                   QStringLiteral("Ames, IA 50010"),
                   QStringLiteral("Property Management Agreement"),
                   QStringLiteral("This agreement is made between José {Jr} Núñez (the Owner) and Mia Moss"),
                   QStringLiteral("Property\nUnit\nAddress\n"),
                   QStringLiteral("Maple\n1A\n5 Maple Ave Unit 1A, Ames, IA 50010\n"),
                   QStringLiteral("Maple\n2B\n5 Maple Ave Unit 2B, Ames, IA 50010\n"),
                   QStringLiteral("first day of May."),
                   QStringLiteral("first day of August."),
                   QStringLiteral("Rent\n\nX\n"),
                   QStringLiteral("Utilities\nX\n\n"),
                   QStringLiteral("Other Receipts\nX\n\n"),
                   QStringLiteral("Deposits\n\nX\n"),
                   QStringLiteral("José {Jr} Núñez will be charged the sum of the following fees"),
                   QStringLiteral("10.00%\nof all rent collected\n"),
                   QStringLiteral("Agreed and accepted:"),
                   QStringLiteral("Mia Moss, Manager, date"),
                   QStringLiteral("200 Main St, Ames, IA 50011"),
                   QStringLiteral("(515) 555-0100")});
    // There is a rent fee, so the no-fee wording must not appear. No monthly fee was set, so no
    // per-month line appears either.
    QVERIFY(!text.contains(QStringLiteral("will not be charged")));
    QVERIFY(!text.contains(QStringLiteral("per month")));
}

MARVANE_TEST_MAIN(TestManagementAgreementAcceptance)
#include "tst_management_agreement_acceptance.moc"

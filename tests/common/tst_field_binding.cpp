/*
 * Checks FieldBinding, which ties editor widgets to named record fields and moves values between
 * the two in the form the database stores, and CommandRegistry, which maps command names to
 * captions and callbacks. Form binds one widget of each kind the binding handles. load followed by
 * values must reproduce the stored map exactly. store writes into a TableCursor that the caller
 * has put into edit or append state and posts afterwards. The text-edited callback must fire for
 * typing but not for values set by code.
 */
#include "common/command_registry.h"
#include "common/serial_date.h"
#include "common/widgets/field_binding.h"
#include "common/widgets/vorn_mask.h"
#include "data/connections.h"
#include "data/sql.h"
#include "data/table_cursor.h"
#include "support/test_environment.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

// The editor toolkit's field binding (widgets to a record's fields, in the
// values the database stores) and the command registry the subsystems fill.
class TestFieldBinding : public QObject {
    Q_OBJECT
private slots:
    void valuesTravelAsTheDatabaseStoresThem();
    void storeWritesOnlyWhatChanged();
    void storeAllWritesEveryField();
    void setValuesLeavesOtherFieldsAlone();
    void textEditedNamesTheFieldForTheUserOnly();
    void registryFindsTriggersAndReplaces();
};

namespace {

// A form with one widget of each kind the binding knows.
struct Form {
    // Parent of every widget below, so they are deleted with it; declared first so it exists when
    // the later members are made with it as parent.
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    // Same widget type as days; the constructor's mask settings make rent a currency with 2
    // decimals and days a number with none.
    TVornMask* rent = new TVornMask(&window);
    TVornMask* days = new TVornMask(&window);
    QCheckBox* gas = new QCheckBox(&window);
    QDateEdit* begin = new QDateEdit(&window);
    QRadioButton* tenant = new QRadioButton(&window);
    QRadioButton* landlord = new QRadioButton(&window);
    // Declared after the widgets, so it is destroyed before them.
    FieldBinding binding;

    Form() {
        rent->setMaskType(TVornMask::mtCurrency);
        rent->setDecimalPlaces(2);
        days->setMaskType(TVornMask::mtNumber);
        days->setDecimalPlaces(0);
        binding.add(name, QStringLiteral("Name"));
        binding.add(rent, QStringLiteral("SSRent"));
        binding.addWholeNumber(days, QStringLiteral("GracePeriodDays"));
        binding.add(gas, QStringLiteral("Gas"));
        binding.add(begin, QStringLiteral("BeginDate"));
        // Two radio buttons share one field: tenant checked gives 1, landlord checked gives 0.
        binding.addChoice(tenant, landlord, QStringLiteral("UtilitiesTenant"));
    }
};

} // namespace

void TestFieldBinding::valuesTravelAsTheDatabaseStoresThem() {
    TestEnvironment env(false);
    Form form;
    // Each value is in database form: money through toDb, the date through SerialDate::toDb, and
    // the flags as 1.
    const QVariantMap stored{{QStringLiteral("Name"), QStringLiteral("Birch Hall")},
                             {QStringLiteral("SSRent"), Money::fromUnits(650).toDb()},
                             {QStringLiteral("GracePeriodDays"), 7},
                             {QStringLiteral("Gas"), 1},
                             {QStringLiteral("BeginDate"), SerialDate::toDb(QDate(2005, 7, 1))},
                             {QStringLiteral("UtilitiesTenant"), 1}};
    form.binding.load(stored);
    QCOMPARE(form.name->text(), QStringLiteral("Birch Hall"));
    QCOMPARE(form.rent->moneyValue(), Money::fromUnits(650));
    QCOMPARE(form.days->numericValue(), 7.0);
    QVERIFY(form.gas->isChecked());
    QCOMPARE(form.begin->date(), QDate(2005, 7, 1));
    QVERIFY(form.tenant->isChecked());
    // values() reads the widgets back and must equal the map that was loaded.
    QCOMPARE(form.binding.values(), stored);

    form.landlord->setChecked(true);
    // Checking landlord unchecks tenant, as radio buttons with the same parent exclude each other,
    // so the choice reads 0.
    QCOMPARE(form.binding.value(QStringLiteral("UtilitiesTenant")).toInt(), 0);
    // fields() lists the names in the order they were added.
    QCOMPARE(form.binding.fields(),
             (QStringList{"Name", "SSRent", "GracePeriodDays", "Gas", "BeginDate", "UtilitiesTenant"}));
}

void TestFieldBinding::storeWritesOnlyWhatChanged() {
    TestEnvironment env;
    const qint64 id = Sql::insert(Connections::main(), QStringLiteral("Building"),
                                  {{QStringLiteral("Name"), QStringLiteral("Birch Hall")},
                                   {QStringLiteral("City"), QStringLiteral("Ames")}});
    TableCursor buildings(Connections::MainConnection, QStringLiteral("Building"),
                          QStringLiteral("BuildingID"));
    buildings.open();
    // The cursor must be on the inserted row before load reads from it.
    QVERIFY(buildings.locate(QStringLiteral("BuildingID"), id));
    QWidget window;
    auto* name = new QLineEdit(&window);
    auto* city = new QLineEdit(&window);
    auto* phone = new QLineEdit(&window);
    FieldBinding binding;
    binding.add(name, QStringLiteral("Name"));
    binding.add(city, QStringLiteral("City"));
    binding.add(phone, QStringLiteral("PhoneNumber"));
    binding.load(buildings);
    QCOMPARE(city->text(), QStringLiteral("Ames"));
    // An empty field and an empty text are the same: nothing changed yet.
    QVERIFY(binding.changedFields(buildings).isEmpty());
    city->setText(QStringLiteral("Springfield"));
    // Only City differs now; Name matches and the null PhoneNumber still counts as equal to the
    // empty text.
    QCOMPARE(binding.changedFields(buildings), QStringList{QStringLiteral("City")});
    // store is called between edit and post, so its values reach the database when post runs.
    buildings.edit();
    binding.store(buildings);
    buildings.post();
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT City FROM Building")).toString(),
             QStringLiteral("Springfield"));
    // PhoneNumber was unchanged, so the column stays null instead of becoming an empty text.
    QVERIFY(Sql::scalar(Connections::main(), QStringLiteral("SELECT PhoneNumber FROM Building")).isNull());
}

void TestFieldBinding::storeAllWritesEveryField() {
    TestEnvironment env;
    TableCursor buildings(Connections::MainConnection, QStringLiteral("Building"),
                          QStringLiteral("BuildingID"));
    buildings.open();
    QWidget window;
    auto* name = new QLineEdit(&window);
    auto* phone = new QLineEdit(&window);
    FieldBinding binding;
    binding.add(name, QStringLiteral("Name"));
    binding.add(phone, QStringLiteral("PhoneNumber"));
    name->setText(QStringLiteral("Cedar Court"));
    buildings.append();
    // Store::All writes every bound field into the appended row, the empty phone included.
    binding.store(buildings, FieldBinding::Store::All);
    buildings.post();
    // The empty phone is written as an empty text, not left empty.
    QCOMPARE(Sql::scalar(Connections::main(), QStringLiteral("SELECT PhoneNumber FROM Building")),
             QVariant(QString()));
}

void TestFieldBinding::setValuesLeavesOtherFieldsAlone() {
    TestEnvironment env(false);
    Form form;
    form.name->setText(QStringLiteral("kept"));
    // setValues changes only the fields named in its map.
    form.binding.setValues(
        {{QStringLiteral("Gas"), 1}, {QStringLiteral("SSRent"), Money::fromUnits(200).toDb()}});
    QCOMPARE(form.name->text(), QStringLiteral("kept"));
    QVERIFY(form.gas->isChecked());
    QCOMPARE(form.rent->moneyValue(), Money::fromUnits(200));
    // clear empties each widget, and the choice falls back to landlord, the side that stores 0.
    form.binding.clear();
    QCOMPARE(form.name->text(), QString());
    QVERIFY(!form.gas->isChecked());
    QVERIFY(form.landlord->isChecked());
}

void TestFieldBinding::textEditedNamesTheFieldForTheUserOnly() {
    TestEnvironment env(false);
    Form form;
    QStringList edited;
    int finished = 0;
    form.binding.onTextEdited(&form.window, [&edited](const QString& field) { edited << field; });
    form.binding.onEditingFinished(&form.window, [&finished] { ++finished; });
    // setValue changes the text from code, which must not reach the text-edited callback.
    form.binding.setValue(QStringLiteral("Name"), QStringLiteral("loaded"));
    QVERIFY(edited.isEmpty());
    QTest::keyClicks(form.name, QStringLiteral("ab"));
    // Each typed key reports the field once, so two keys give Name twice.
    QCOMPARE(edited, (QStringList{"Name", "Name"}));
    // Return finishes editing exactly once.
    QTest::keyClick(form.name, Qt::Key_Return);
    QCOMPARE(finished, 1);
}

void TestFieldBinding::registryFindsTriggersAndReplaces() {
    CommandRegistry registry;
    int first = 0;
    int second = 0;
    registry.add(QStringLiteral("NewTenant1"), QStringLiteral("New"), [&first] { ++first; });
    QVERIFY(registry.contains(QStringLiteral("NewTenant1")));
    QCOMPARE(registry.find(QStringLiteral("NewTenant1"))->caption, QStringLiteral("New"));
    QVERIFY(registry.trigger(QStringLiteral("NewTenant1")));
    QCOMPARE(first, 1);
    // An unknown name is neither triggered nor found.
    QVERIFY(!registry.trigger(QStringLiteral("RentDue1")));
    QVERIFY(!registry.find(QStringLiteral("RentDue1")));
    // Adding under an existing name replaces the entry: the count stays 1 and only the new
    // callback runs.
    registry.add(QStringLiteral("NewTenant1"), QStringLiteral("&New"), [&second] { ++second; });
    QCOMPARE(registry.commands().size(), 1);
    QVERIFY(registry.trigger(QStringLiteral("NewTenant1")));
    QCOMPARE(first, 1);
    QCOMPARE(second, 1);
}

MARVANE_TEST_MAIN(TestFieldBinding)
#include "tst_field_binding.moc"

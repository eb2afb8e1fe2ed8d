/*
 * Builds the check boxes for a unit's or property's amenities and utilities, each list under its
 * own heading, and ties every box to a field of the record. The constructor lays out the two lists
 * in order and ends with a stretch. addBottomWidget later inserts widgets just above that stretch.
 * bind() hands every box collected by addBoxes to a FieldBinding under the field name stored on
 * the box.
 */
#include "property/amenities_pane.h"

#include "common/widgets/field_binding.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Each pair is a field name and the box's caption; the field name also gives the object name,
// "chk" plus the field.
const QList<QPair<QString, QString>> Amenities = {
    {QStringLiteral("Microwave"), QStringLiteral("Microwave")},
    {QStringLiteral("Dishwasher"), QStringLiteral("Dishwasher")},
    {QStringLiteral("Disposal"), QStringLiteral("Disposal")},
    {QStringLiteral("WasherDryer"), QStringLiteral("Washer / Dryer")},
    {QStringLiteral("Laundry"), QStringLiteral("Laundry (coin-op)")},
    {QStringLiteral("AirConditioning"), QStringLiteral("Air Conditioning")},
    {QStringLiteral("Storage"), QStringLiteral("Storage")},
    {QStringLiteral("CoveredParking"), QStringLiteral("Covered Parking")},
    {QStringLiteral("Pool"), QStringLiteral("Pool")},
    {QStringLiteral("Spa"), QStringLiteral("Spa")}};

const QList<QPair<QString, QString>> Utilities = {
    {QStringLiteral("Gas"), QStringLiteral("Gas")},
    {QStringLiteral("Electricity"), QStringLiteral("Electricity")},
    {QStringLiteral("Water"), QStringLiteral("Water")},
    {QStringLiteral("Sewer"), QStringLiteral("Sewer")},
    {QStringLiteral("Garbage"), QStringLiteral("Garbage")},
    {QStringLiteral("Telephone"), QStringLiteral("Telephone")},
    {QStringLiteral("Internet"), QStringLiteral("Internet")},
    {QStringLiteral("Cable"), QStringLiteral("Cable")}};

// Word wrap lets a long heading break over lines instead of widening the pane.
QLabel* heading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}
} // namespace

AmenitiesPane::AmenitiesPane(const QString& amenitiesHeading, const QString& utilitiesHeading,
                             QWidget* parent)
    : QGroupBox(QStringLiteral("Amenities / Utilities"), parent), m_layout(new QVBoxLayout(this)) {
    m_layout->addWidget(heading(amenitiesHeading, this));
    m_layout->addWidget(addBoxes(Amenities));
    m_layout->addSpacing(8);
    m_layout->addWidget(heading(utilitiesHeading, this));
    m_layout->addWidget(addBoxes(Utilities));
    // The stretch must stay the last item: addBottomWidget inserts in front of it.
    m_layout->addStretch();
}

// The boxes in two columns, filled down the first column first.
QWidget* AmenitiesPane::addBoxes(const QList<QPair<QString, QString>>& boxes) {
    auto* panel = new QWidget(this);
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(12, 0, 0, 0);
    // Rows per column, rounded up so the first column takes the odd box: 10 amenities give 5 rows,
    // 8 utilities give 4, 7 boxes would give 4.
    const int perColumn = int(boxes.size() + 1) / 2;
    for (int i = 0; i < boxes.size(); ++i) {
        auto* box = new QCheckBox(boxes[i].second, panel);
        box->setObjectName(QStringLiteral("chk") + boxes[i].first);
        box->setProperty("field", boxes[i].first);
        // Index over rows gives the column: with 5 rows per column, box 6 lands at row 1, column
        // 1.
        grid->addWidget(box, i % perColumn, i / perColumn);
        // Both lists end up in the one list, amenities first, so bind() covers every box.
        m_boxes.append(box);
    }
    return panel;
}

void AmenitiesPane::bind(FieldBinding& binding) const {
    for (QCheckBox* box : m_boxes)
        binding.add(box, box->property("field").toString());
}

void AmenitiesPane::addBottomWidget(QWidget* widget) {
    // count() - 1 is the stretch's position, so each added widget goes below the earlier ones and
    // above the stretch.
    m_layout->insertWidget(m_layout->count() - 1, widget);
}

/*
 * Builds a group box whose grid holds one row per bedroom kind (count, spring/summer rent,
 * fall/winter rent), then bathrooms and parking, and later hands each editor with its field name
 * to a FieldBinding. Object names and bound field names come from the same suffixes, so the Single
 * row's widgets are tied to SingleRooms, SSRentSingle and FWRentSingle. bind() creates nothing; it
 * registers the widgets the constructor made and kept in m_rows, m_bathrooms and m_parking.
 */
#include "property/rooms_pane.h"

#include "common/widgets/field_binding.h"
#include "common/widgets/vorn_mask.h"

#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

RoomsPane::RoomsPane(const QString& heading, QWidget* parent) : QGroupBox(QStringLiteral("Rooms"), parent) {
    auto* layout = new QVBoxLayout(this);
    if (!heading.isEmpty()) {
        auto* label = new QLabel(heading, this);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Bedrooms"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("S/S Rent"), this), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("F/W Rent"), this), 0, 3, Qt::AlignCenter);
    const QList<QPair<QString, QString>> kinds = {
        {QStringLiteral("Single"), QStringLiteral("Private (1 bed)")},
        {QStringLiteral("Double"), QStringLiteral("Double  (2 beds)")},
        {QStringLiteral("Triple"), QStringLiteral("Triple  (3 beds)")}};
    for (const auto& [suffix, caption] : kinds) {
        // Each row's spin box and two rent entries are built here, and their objects are created
        // with the pane as parent.
        const RoomRow row{suffix, addCount(suffix + QStringLiteral("Rooms")),
                          addRent(QStringLiteral("SSRent") + suffix),
                          addRent(QStringLiteral("FWRent") + suffix)};
        const int line = int(m_rows.size()) + 1;
        grid->addWidget(new QLabel(caption, this), line, 0);
        grid->addWidget(row.rooms, line, 1);
        grid->addWidget(row.ssRent, line, 2);
        grid->addWidget(row.fwRent, line, 3);
        m_rows.append(row);
    }
    m_bathrooms = addCount(QStringLiteral("BathroomCount"));
    m_parking = addCount(QStringLiteral("ParkingSpaces"));
    grid->addWidget(new QLabel(QStringLiteral("Bathrooms"), this), 4, 0);
    grid->addWidget(m_bathrooms, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Parking Spaces"), this), 5, 0);
    grid->addWidget(m_parking, 5, 1);
    // Only the two rent columns stretch, so extra width goes to the currency entries.
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    layout->addLayout(grid);
}

QSpinBox* RoomsPane::addCount(const QString& field) {
    auto* box = new QSpinBox(this);
    box->setObjectName(QStringLiteral("spn") + field);
    // Counts are limited to 0 through 99.
    box->setRange(0, 99);
    box->setAlignment(Qt::AlignRight);
    return box;
}

TVornMask* RoomsPane::addRent(const QString& field) {
    auto* edit = new TVornMask(this);
    edit->setObjectName(QStringLiteral("ntmsk") + field);
    edit->setMaskType(TVornMask::mtCurrency);
    edit->setDecimalPlaces(2);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setMinimumWidth(80);
    return edit;
}

// The field names must match those the constructor used; object names carry a spn or ntmsk prefix,
// the bound field names do not.
void RoomsPane::bind(FieldBinding& binding) const {
    for (const RoomRow& row : m_rows) {
        binding.add(row.rooms, row.suffix + QStringLiteral("Rooms"));
        binding.add(row.ssRent, QStringLiteral("SSRent") + row.suffix);
        binding.add(row.fwRent, QStringLiteral("FWRent") + row.suffix);
    }
    binding.add(m_bathrooms, QStringLiteral("BathroomCount"));
    binding.add(m_parking, QStringLiteral("ParkingSpaces"));
}

#pragma once

#include <QGroupBox>

class FieldBinding;
class QSpinBox;
class TVornMask;

// The "Rooms" group of the property and unit dialogs: the number of private,
// double and triple bedrooms with the spring/summer and fall/winter rent per
// bed of each, the bathrooms and the parking spaces.
class RoomsPane : public QGroupBox {
    Q_OBJECT
public:
    // An empty heading shows none.
    explicit RoomsPane(const QString& heading, QWidget* parent = nullptr);

    void bind(FieldBinding& binding) const;

private:
    struct RoomRow {
        QString suffix; // Single, Double, Triple
        QSpinBox* rooms;
        TVornMask* ssRent;
        TVornMask* fwRent;
    };
    QSpinBox* addCount(const QString& field);
    TVornMask* addRent(const QString& field);

    QList<RoomRow> m_rows;
    QSpinBox* m_bathrooms;
    QSpinBox* m_parking;
};

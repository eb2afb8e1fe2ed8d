#pragma once

#include <QGroupBox>

class FieldBinding;
class QCheckBox;
class QVBoxLayout;

// The "Amenities / Utilities" group of the property and unit dialogs: the
// amenities offered and the utilities the tenant typically pays, under
// headings that speak of the property or of the unit.
class AmenitiesPane : public QGroupBox {
    Q_OBJECT
public:
    AmenitiesPane(const QString& amenitiesHeading, const QString& utilitiesHeading,
                  QWidget* parent = nullptr);

    void bind(FieldBinding& binding) const;
    // Adds a box below the utilities (the property's "Use Generic Contract").
    void addBottomWidget(QWidget* widget);

private:
    QWidget* addBoxes(const QList<QPair<QString, QString>>& boxes);

    QVBoxLayout* m_layout;
    QList<QCheckBox*> m_boxes;
};

#pragma once

#include <QDialog>

// The rentals window (properties and their units): lives for the whole run
// and is shown modally.
class TfrmUnit : public QDialog {
    Q_OBJECT
public:
    explicit TfrmUnit(QWidget* parent = nullptr);
};

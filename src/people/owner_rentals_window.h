#pragma once

#include <QDialog>

class TfrmData;

// The units of the current owner's active properties (the owner list's
// current row), read-only.
class TfrmOwnerProperties : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOwnerProperties(TfrmData& data, QWidget* parent = nullptr);
};

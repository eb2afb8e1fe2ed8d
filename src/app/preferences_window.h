#pragma once

#include <QDialog>

// The preferences window: lives for the whole run and is shown modally.
class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreferences(QWidget* parent = nullptr);
};

#include "property/unit_window.h"

TfrmUnit::TfrmUnit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUnit"));
    setWindowTitle(QStringLiteral("Rentals"));
}

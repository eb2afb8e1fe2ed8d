#include "app/preferences_window.h"

#include "platform/platform.h"

namespace {
TfrmPreferences* g_instance = nullptr;
}

TfrmPreferences::TfrmPreferences(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPreferences"));
    setWindowTitle(QStringLiteral("Preferences"));
    g_instance = this;
}

TfrmPreferences::~TfrmPreferences() {
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmPreferences* TfrmPreferences::instance() {
    return g_instance;
}

int TfrmPreferences::showOnPage(Page) {
    return platform().showModal(this);
}

void TfrmPreferences::findMissingProgramsSilently() {}

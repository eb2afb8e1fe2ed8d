/*
 * Shows the start-up splash and keeps the live instance in a file-local pointer, so code far from
 * the start-up can step the bar through stepCurrent. The constructor builds a white, bordered
 * window with both logos, hides the school logo unless the school settings file names the edition
 * code, centres itself on the primary screen and registers itself. The destructor unregisters only
 * when it is still the registered splash. Each progress change repaints at once.
 */
#include "app/splash_window.h"

#include "app/app_images.h"
#include "data/settings_store.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

namespace {
TfrmSplash* g_instance = nullptr;
}

TfrmSplash::TfrmSplash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(358, 211);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setStyleSheet(QStringLiteral("#frmSplash { border: 1px solid #1f4e79; }"));

    imgMarvane = new QLabel(this);
    imgMarvane->setObjectName(QStringLiteral("imgMarvane"));
    imgMarvane->setPixmap(
        AppImages::pixmap(QStringLiteral("marvane-logo")).scaledToHeight(110, Qt::SmoothTransformation));
    imgSchool = new QLabel(this);
    imgSchool->setObjectName(QStringLiteral("imgSchool"));
    imgSchool->setPixmap(
        AppImages::pixmap(QStringLiteral("school-logo")).scaledToHeight(90, Qt::SmoothTransformation));
    // The edition code is read here, before the settings: only the school edition shows the school logo.
    const QSettings school(SettingsStore::schoolFile(), QSettings::IniFormat);
    // The school logo shows only when the key reads exactly "VIZ". A missing file or key leaves it
    // hidden.
    imgSchool->setVisible(school.value(QStringLiteral("Version/Version Code")).toString() ==
                          QLatin1String("VIZ"));

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setFixedHeight(14);

    auto* logos = new QHBoxLayout;
    logos->addStretch();
    logos->addWidget(imgMarvane);
    logos->addWidget(imgSchool);
    logos->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addStretch();
    layout->addLayout(logos);
    layout->addStretch();
    layout->addWidget(ProgressBar1);

    // Without a primary screen, the window keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    // A later splash replaces an earlier one as the instance that stepCurrent reaches.
    g_instance = this;
}

TfrmSplash::~TfrmSplash() {
    // This stops an older splash that dies late from clearing the pointer to a newer one.
    if (g_instance == this)
        g_instance = nullptr;
}

TfrmSplash* TfrmSplash::instance() {
    return g_instance;
}

void TfrmSplash::stepCurrent() {
    if (g_instance)
        g_instance->step();
}

void TfrmSplash::setProgress(int value) {
    ProgressBar1->setValue(value);
    // repaint draws now rather than waiting for the event loop, so the bar moves while the
    // caller's long work keeps the loop from running.
    repaint();
}

void TfrmSplash::step() {
    // Clamped at the maximum: from 82 a step gives 100, and from 90 it gives min(100, 108) = 100.
    setProgress(std::min(ProgressBar1->maximum(), ProgressBar1->value() + Step));
}

int TfrmSplash::progress() const {
    return ProgressBar1->value();
}

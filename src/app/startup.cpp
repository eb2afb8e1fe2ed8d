/*
 * Runs the program's start-up. It first settles any database the connections file names but that
 * is missing, then shows the splash. It creates the long-lived objects while recording each value
 * the bar shows in m_progress. A DbError from any constructor destroys whatever was built and
 * returns the message. release runs again in the destructor, where resetting empty pointers does
 * nothing.
 */
#include "app/startup.h"

#include "app/main_window.h"
#include "app/preferences_window.h"
#include "app/splash_window.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/missing_database.h"
#include "property/unit_window.h"

#include <QApplication>

Startup::Startup(QSize screenSize) : m_screenSize(screenSize) {}

Startup::~Startup() {
    release();
}

bool Startup::run(QString* error) {
    // A database the connections file names but that is not there is never
    // created without asking.
    if (!MissingDatabase::resolveAll()) {
        // An empty message tells the caller the user chose to stop, as opposed to a database
        // failure.
        if (error)
            error->clear();
        return false;
    }
    auto splash = std::make_unique<TfrmSplash>();
    splash->show();
    splash->repaint();
    // Lets the splash paint before the object creation starts.
    QApplication::processEvents();
    splash->setProgress(10);
    // m_progress is reset here, so a second run records a fresh sequence starting at 10.
    m_progress = {splash->progress()};
    try {
        createObjects();
    } catch (const DbError& failure) {
        release();
        if (error)
            *error = failure.message();
        return false;
    }
    // The splash is destroyed when run returns, which clears the static instance.
    splash->hide();
    return true;
}

void Startup::createObjects() {
    TfrmSplash* splash = TfrmSplash::instance();
    auto stepped = [&] {
        splash->step();
        m_progress << splash->progress();
    };
    m_main = std::make_unique<TfrmMain>(m_screenSize);
    m_progress << splash->progress(); // the main window's FormCreate stepped the bar once
    stepped();
    m_data = std::make_unique<TfrmData>();
    stepped();
    m_preferences = std::make_unique<TfrmPreferences>(m_main.get());
    m_main->connectPreferences(m_preferences.get());
    stepped();
    // The rentals window is built from the data module, so it must come after m_data.
    m_rentals = std::make_unique<TfrmUnit>(*m_data, m_main.get());
    m_main->connectRentals(m_rentals.get());
    stepped();
}

void Startup::release() {
    // Destroys in the reverse order of creation, so rentals goes before the data module it was
    // given.
    m_rentals.reset();
    m_preferences.reset();
    m_data.reset();
    m_main.reset();
}

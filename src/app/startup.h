#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class TfrmData;
class TfrmMain;
class TfrmPreferences;
class TfrmUnit;

// The start-up of the program: the splash window, then the four objects that
// live for the whole run, in this order: the main window (which reads the
// settings and opens the main database), the data module (the information and
// cache databases and the shared datasets), the preferences window and the
// rentals window. They are released in the opposite order.
class Startup {
public:
    explicit Startup(QSize screenSize = QSize());
    ~Startup();

    // Shows the splash, creates the four objects stepping its bar (10, 28, 46,
    // 64, 82, 100) and closes it. False with the database engine's message when
    // a database cannot be opened; nothing is then kept and no setting written.
    // False with an empty message when the user chose to close Marvane rather
    // than locate or create a database that the connections file names.
    bool run(QString* error);

    TfrmMain* mainWindow() const { return m_main.get(); }
    TfrmData* dataModule() const { return m_data.get(); }
    TfrmPreferences* preferences() const { return m_preferences.get(); }
    TfrmUnit* rentals() const { return m_rentals.get(); }
    // The values the splash bar showed, in order.
    const QList<int>& splashProgress() const { return m_progress; }

private:
    void createObjects();
    void release();

    QSize m_screenSize;
    QList<int> m_progress;
    std::unique_ptr<TfrmMain> m_main;
    std::unique_ptr<TfrmData> m_data;
    std::unique_ptr<TfrmPreferences> m_preferences;
    std::unique_ptr<TfrmUnit> m_rentals;
};

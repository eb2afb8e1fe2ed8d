#pragma once

#include <QDialog>

// The preferences window: lives for the whole run and is shown modally.
class TfrmPreferences : public QDialog {
    Q_OBJECT
public:
    enum Page { General = 0, ExternalApplications = 1, Administrative = 2 };

    explicit TfrmPreferences(QWidget* parent = nullptr);
    ~TfrmPreferences() override;

    // The one instance of the run (nullptr before it is created).
    static TfrmPreferences* instance();

    // Shows the window modally on the given page; returns the dialog result.
    int showOnPage(Page page);

    // Searches, without asking, for every external program whose setting is empty.
    void findMissingProgramsSilently();

signals:
    // "Display Days" changed with OK: the day-count tenant views are to be rebuilt.
    void displayDaysChanged();
    // "Restore default Marvane window size and position." was pressed.
    void restoreDefaultWindowRequested();
};

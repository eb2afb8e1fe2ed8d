#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QThread;
class TfrmData;
struct VacancyBuildProgress;

// The progress window of a vacancy build (caption "Vacancy"). Shown without
// blocking the caller's code path: run() shows it, starts the vacancy worker,
// which has the build run on the user-interface thread, follows the build on
// its labels and progress bar and closes when the build ends.
class TfrmGenerateVacancyReport : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGenerateVacancyReport(TfrmData& data, QWidget* parent = nullptr);

    // Builds the stored vacancy report; false when the build failed (the
    // error was shown and the stored rows are those of the last build).
    bool run();

    QLabel* lblStage;
    QLabel* lblProperty;
    QLabel* lblPeriod;
    QProgressBar* prgProgress;

private:
    // Sets the in-progress flag and makes the worker; none when the flag cannot be set.
    QThread* FormActivate();
    void SetupVacancyTable();
    void showProgress(const VacancyBuildProgress& progress);

    TfrmData& m_data;
    bool m_succeeded = false;
    QElapsedTimer m_sinceRepaint;
};

#include "property/generate_vacancy_report_dialog.h"

#include "common/widgets/db_action.h"
#include "data/data_module.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "platform/platform.h"
#include "property/vacancy_table.h"
#include "property/vacancy_thread.h"

#include <QEventLoop>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// The labels are repainted at most this often while the rows are written.
constexpr int RepaintMs = 40;
} // namespace

// Progress dialog for rebuilding the vacancy table. run() sets the in-progress flag through
// FormActivate and starts the thread that calls SetupVacancyTable. It waits in a local event loop
// until the thread finishes. SetupVacancyTable records success and always clears the flag
// afterwards. showProgress throttles label updates to one per RepaintMs, except at a stage change
// or at 100%.
TfrmGenerateVacancyReport::TfrmGenerateVacancyReport(TfrmData& data, QWidget* parent)
    : QDialog(parent), m_data(data) {
    setObjectName(QStringLiteral("frmGenerateVacancyReport"));
    setWindowTitle(QStringLiteral("Vacancy"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::ApplicationModal);
    lblStage = new QLabel(this);
    lblStage->setObjectName(QStringLiteral("lblStage"));
    lblProperty = new QLabel(this);
    lblProperty->setObjectName(QStringLiteral("lblProperty"));
    lblPeriod = new QLabel(this);
    lblPeriod->setObjectName(QStringLiteral("lblPeriod"));
    prgProgress = new QProgressBar(this);
    prgProgress->setObjectName(QStringLiteral("prgProgress"));
    prgProgress->setRange(0, 100);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget : {static_cast<QWidget*>(lblStage), static_cast<QWidget*>(lblProperty),
                            static_cast<QWidget*>(lblPeriod), static_cast<QWidget*>(prgProgress)})
        layout->addWidget(widget);
    setFixedSize(420, 150);
}

bool TfrmGenerateVacancyReport::run() {
    show();
    // Reset before every run, so a failed start reports false.
    m_succeeded = false;
    if (QThread* worker = FormActivate()) {
        QEventLoop waiting;
        connect(worker, &QThread::finished, &waiting, &QEventLoop::quit);
        worker->start();
        // The local loop keeps the dialog responsive until the thread's finished signal quits it.
        waiting.exec();
        // wait() makes sure the thread has fully stopped before it is deleted.
        worker->wait();
        delete worker;
    }
    close();
    return m_succeeded;
}

QThread* TfrmGenerateVacancyReport::FormActivate() {
    // The property and period lines stay hidden until a progress report names them.
    lblProperty->hide();
    lblPeriod->hide();
    // If the flag cannot be set, no thread is made and run() returns false.
    if (!DbAction::run([this] { m_data.SetVacancyUpdateInProgress(true); }))
        return nullptr;
    return new TVacancyThread(this, [this] { SetupVacancyTable(); });
}

void TfrmGenerateVacancyReport::SetupVacancyTable() {
    // The timer starts with the build, so the first ordinary report waits RepaintMs.
    m_sinceRepaint.start();
    // A failed build leaves the last report as it was; the in-progress flag
    // is cleared before the engine's message is shown.
    m_succeeded = DbAction::run(
        [this] {
            VacancyTable::SetupVacancyTable(
                m_data, CurrentDate(), programSettings().RentBeginDay,
                [this](const VacancyBuildProgress& progress) { showProgress(progress); });
        },
        [this] {
            try {
                m_data.SetVacancyUpdateInProgress(false);
            } catch (const DbError&) {
                // The flag is offered for reset at the next opening.
            }
        });
}

void TfrmGenerateVacancyReport::showProgress(const VacancyBuildProgress& progress) {
    // A new stage or 100% always repaints; otherwise a report at 37% arriving 20 ms after the last
    // paint is dropped.
    const bool milestone = lblStage->text() != progress.stage || progress.percent == 100;
    if (!milestone && m_sinceRepaint.elapsed() < RepaintMs)
        return;
    lblStage->setText(progress.stage);
    lblProperty->setText(QStringLiteral("Property: ") + progress.property);
    lblPeriod->setText(QStringLiteral("Period: ") + progress.period);
    // An empty property or period hides its line rather than showing a bare caption.
    lblProperty->setVisible(!progress.property.isEmpty());
    lblPeriod->setVisible(!progress.period.isEmpty());
    prgProgress->setValue(progress.percent);
    // repaint() paints at once instead of waiting for the event loop.
    repaint();
    m_sinceRepaint.restart();
}

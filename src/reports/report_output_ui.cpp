#include "reports/report_output_ui.h"

#include "platform/platform.h"
#include "reports/file_exists_dialog.h"
#include "reports/pdf_converter.h"
#include "reports/report_output.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace {

TfrmFileExists::Choice askAboutExistingFile(const QString& path) {
    TfrmFileExists dialog(path);
    platform().showModal(&dialog);
    return dialog.choice();
}

// Builds the file; the outcome when the procedure is to stop here.
std::optional<ReportOutcome> buildFile(const ReportDocument& document, const QString& path) {
    std::optional<BusyCursor> busy;
    if (document.busyWhileBuilding) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        busy.emplace();
    }
    const ReportOutput::WriteResult result = ReportOutput::writeFile(document, path);
    busy.reset();
    switch (result.status) {
    case ReportOutput::WriteResult::Status::Written:
        return std::nullopt;
    case ReportOutput::WriteResult::Status::NotCreated:
        // The existing file, if there is one, is still opened below.
        platform().showError(result.message);
        return std::nullopt;
    case ReportOutput::WriteResult::Status::Stopped:
        platform().showError(result.message);
        return ReportOutcome::BuildStopped;
    }
    return std::nullopt;
}

// Opens the file in the program; no program is started on a file that is not
// there (it could not be written, and no earlier version exists).
ReportOutcome openInProgram(const ReportDocument& document, const QString& program, const QString& path) {
    if (!QFileInfo::exists(path))
        return ReportOutcome::NotOpened;
    if (document.pdf) {
        // A PDF opens in the viewer the desktop has for it.
        if (platform().openDocument(QUrl::fromLocalFile(path)))
            return ReportOutcome::Opened;
        platform().offerProgramSettings(ReportOutput::pdfNotRespondingMessage(),
                                        Platform::PreferencesPage::General);
        return ReportOutcome::OpenFailed;
    }
    if (platform().launch(program, QLatin1Char('"') + path + QLatin1Char('"')))
        return ReportOutcome::Opened;
    platform().offerProgramSettings(ReportOutput::notRespondingMessage(document.kind));
    return ReportOutcome::OpenFailed;
}

// The program check: the RTF editor or spreadsheet is chosen, or, for a PDF,
// LibreOffice is there to make it.
bool programReady(const ReportDocument& document, const QString& program) {
    if (document.pdf) {
        if (PdfConverter::available())
            return true;
        platform().offerProgramSettings(ReportOutput::pdfNotAvailableMessage(),
                                        Platform::PreferencesPage::General);
        return false;
    }
    if (ReportOutput::isProgramChosen(program))
        return true;
    platform().offerProgramSettings(ReportOutput::notChosenMessage(document.kind));
    return false;
}

} // namespace

ReportOutcome OutputReport(const ReportDocument& requested) {
    const ReportDocument document =
        ReportOutput::wantsPdf(requested) ? ReportOutput::asPdf(requested) : requested;
    const QString program = ReportOutput::programFor(document.kind);
    if (!programReady(document, program))
        return ReportOutcome::ProgramNotChosen;
    ReportOutput::ensureReportDirectory();
    const QString path = ReportOutput::filePath(document);

    bool build = true;
    if (QFileInfo::exists(path)) {
        switch (askAboutExistingFile(path)) {
        case TfrmFileExists::Choice::Cancel:
            return ReportOutcome::Cancelled;
        case TfrmFileExists::Choice::Open:
            build = false;
            break;
        case TfrmFileExists::Choice::Overwrite:
            break;
        }
    }
    if (build) {
        if (const std::optional<ReportOutcome> stopped = buildFile(document, path))
            return *stopped;
    }
    return openInProgram(document, program, path);
}

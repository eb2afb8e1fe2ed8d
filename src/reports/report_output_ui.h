#pragma once

#include "platform/platform.h"
#include "reports/report_document.h"

#include <QString>

// The report output procedure that every document and delimited report goes
// through: it checks that a program is chosen for the file (offering the
// preferences when not), creates the report folder, asks what to do with an
// existing file, builds the file and opens it in the chosen program. An RTF
// document goes out as PDF, opened in the desktop's PDF viewer, when the
// preferences ask for PDF documents.
enum class ReportOutcome {
    ProgramNotChosen, // no program: the question was shown, nothing written
    Cancelled,        // an existing file was kept and not opened
    BuildStopped,     // the build stopped (missing snippet, ...): no program started
    Opened,           // the program was started with the file
    NotOpened,        // a contract file that was not created is not opened
    OpenFailed        // the program did not start
};

ReportOutcome OutputReport(const ReportDocument& document);

#pragma once

#include "reports/report_document.h"

#include <QByteArray>
#include <QDate>
#include <QString>

// The parts of the report output procedure that need no window: the
// program check, the report folder, the file name and the build into a
// file or into memory. The procedure itself, with its questions and the
// existing-file window, is OutputReport (report_output_ui.h).
namespace ReportOutput {

// The program that opens this kind of file (the RTF editor or the spreadsheet).
QString programFor(ReportDocument::Kind kind);
// False when the setting is empty or "C:\" (the empty program field of old).
bool isProgramChosen(const QString& program);
// The contract forms keep their layout only in a word processor: Microsoft
// Word or LibreOffice Writer.
bool isWordProcessor(const QString& program);
// The question when the RTF editor is some other program (Yes, No, Cancel).
QString notWordProcessorQuestion();
// The question shown when no program is chosen, and when it does not start.
QString notChosenMessage(ReportDocument::Kind kind);
QString notRespondingMessage(ReportDocument::Kind kind);

// The "Report Directory" setting, ending in "/" (data root + "reports/" when
// it was never set).
QString reportDirectory();
// Creates the report folder when it is missing (one level); a failure shows
// up when the file is created.
void ensureReportDirectory();
// "Report Extension" for RTF documents, "Tab Delimited File Extension" for
// delimited reports.
QString extensionFor(ReportDocument::Kind kind);
// Report folder + name + "." + extension ("pdf" for a document made as PDF).
QString filePath(const ReportDocument& document);

// An RTF document the user wants as PDF ("Documents As PDF" in the preferences).
bool wantsPdf(const ReportDocument& document);
// The same document made as a PDF file: its build writes the RTF document,
// has LibreOffice convert it and writes the PDF.
ReportDocument asPdf(const ReportDocument& rtfDocument);
// The questions when LibreOffice, which makes the PDF files, is missing, and
// when the PDF viewer does not start.
QString pdfNotAvailableMessage();
QString pdfNotRespondingMessage();
// A person's name made fit for a file name (no \ / : * ? " < > | #).
QString namePart(const QString& personName);
// A date in a file name: the short date with every "/" replaced by ".".
QString datePart(const QDate& date);

// The message when the output file cannot be created: the system's error
// text, a blank line and the request to close the file.
QString cannotCreateMessage(const QString& systemError);

// Runs the document's build routine into memory. Raises what it raises.
QByteArray buildToBytes(const ReportDocument& document);

struct WriteResult {
    enum class Status {
        Written,    // the file was built
        NotCreated, // the file could not be created or emptied; nothing written
        Stopped     // the build stopped; the partial file was removed
    };
    Status status = Status::Written;
    QString message; // what the user is shown when not Written
};
// Creates (or empties) the file and runs the build routine into it.
WriteResult writeFile(const ReportDocument& document, const QString& path);

} // namespace ReportOutput

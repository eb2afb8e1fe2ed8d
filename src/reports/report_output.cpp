/*
 * Supplies the window-free steps of report output: the program and extension for each document
 * kind, the check that a program is set or is a word processor, the messages shown, the report
 * path, the PDF wrapping of an RTF document, and the build into memory or a file. Program settings
 * are read anew on each call, so a change in the preferences applies to the next document. After a
 * build failure, writeFile removes what it wrote, so a file is either complete or gone.
 */
#include "reports/report_output.h"

#include "common/regional.h"
#include "common/text_helpers.h"
#include "data/data_root.h"
#include "data/db_error.h"
#include "data/program_settings.h"
#include "reports/pdf_converter.h"
#include "reports/report_error.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ReportOutput {

using Kind = ReportDocument::Kind;

QString programFor(Kind kind) {
    return kind == Kind::DelimitedReport ? programSettings().Spreadsheet : programSettings().RTFEditor;
}

bool isProgramChosen(const QString& program) {
    return !program.trimmed().isEmpty() && program != QLatin1String("C:\\");
}

bool isWordProcessor(const QString& program) {
    const QString lower = program.toLower();
    // Word is matched anywhere in the lowered path, so any path containing winword.exe counts.
    if (lower.contains(QLatin1String("winword.exe")))
        return true;
    // LibreOffice Writer, by whichever of its launchers the program is chosen.
    const QString name = QFileInfo(lower).fileName().section(QLatin1Char(' '), 0, 0);
    static const QStringList writers = {QStringLiteral("soffice"),     QStringLiteral("libreoffice"),
                                        QStringLiteral("lowriter"),    QStringLiteral("swriter"),
                                        QStringLiteral("soffice.exe"), QStringLiteral("swriter.exe")};
    return writers.contains(name);
}

QString notWordProcessorQuestion() {
    return QStringLiteral(
        "Contracts exported to RTF Editors other than Microsoft Word will not likely export correctly.\r\r"
        "Would you like to change your RTF Editor settings to use Microsoft Word?");
}

QString notChosenMessage(Kind kind) {
    switch (kind) {
    case Kind::RtfRentReceipt:
        return QStringLiteral("You must select an RTF Editor before you can print a rent receipt.  "
                              "Would you like to select an RTF Editor now?");
    case Kind::RtfContract:
        return QStringLiteral("You must select an RTF Editor before you can print the contract.  "
                              "Would you like to select an RTF Editor now?");
    case Kind::DelimitedReport:
        return QStringLiteral("You must select a spreadsheet program before printing.  "
                              "Would you like to select one now?");
    case Kind::RtfReport:
        break;
    }
    return QStringLiteral("You must select an RTF Editor before you can print a report.  "
                          "Would you like to select an RTF Editor now?");
}

QString notRespondingMessage(Kind kind) {
    if (kind == Kind::DelimitedReport)
        return QStringLiteral("Your spreadsheet program will not respond.  "
                              "Would you like to review your file settings now?");
    return QStringLiteral(
        "Your RTF Editor will not respond.  Would you like to review your RTF Editor settings now?");
}

QString reportDirectory() {
    QString directory = programSettings().ReportDirectory;
    // An empty setting falls back to the reports folder under the data root.
    if (directory.isEmpty())
        directory = DataRoot::root() + QStringLiteral("reports/");
    // The trailing slash lets filePath append the document name directly.
    if (!directory.isEmpty() && !directory.endsWith(QLatin1Char('/')))
        directory += QLatin1Char('/');
    return directory;
}

void ensureReportDirectory() {
    const QString directory = reportDirectory();
    if (!QDir(directory).exists())
        QDir().mkdir(directory);
}

QString extensionFor(Kind kind) {
    return kind == Kind::DelimitedReport ? programSettings().TabDelimitedFileExtension
                                         : programSettings().ReportExtension;
}

QString filePath(const ReportDocument& document) {
    // A PDF document keeps its RTF kind but takes the pdf extension instead of the configured
    // report extension.
    const QString extension = document.pdf ? QStringLiteral("pdf") : extensionFor(document.kind);
    return reportDirectory() + document.name + QLatin1Char('.') + extension;
}

bool wantsPdf(const ReportDocument& document) {
    // Checking the pdf flag keeps a document already made by asPdf from being wrapped a second
    // time.
    return document.isRtf() && !document.pdf && programSettings().DocumentsAsPdf;
}

ReportDocument asPdf(const ReportDocument& rtfDocument) {
    ReportDocument pdf = rtfDocument;
    pdf.pdf = true;
    // The original RTF document is captured by value and built fully into memory first. Its errors
    // propagate before any byte reaches the output. The converted bytes are then written in one
    // piece, and a short write becomes a ReportError carrying the device's error text.
    pdf.build = [rtfDocument](QIODevice& output) {
        const QByteArray bytes = PdfConverter::fromRtf(buildToBytes(rtfDocument));
        if (output.write(bytes) != bytes.size())
            throw ReportError(output.errorString());
    };
    return pdf;
}

QString pdfNotAvailableMessage() {
    return QStringLiteral("Marvane makes PDF documents with LibreOffice, which cannot be found on this "
                          "computer.  Would you like to review your document settings now?");
}

QString pdfNotRespondingMessage() {
    return QStringLiteral("Your PDF viewer will not respond.  Would you like to review your document "
                          "settings now?");
}

QString namePart(const QString& personName) {
    return TextHelpers::safeText(personName);
}

QString datePart(const QDate& date) {
    // A "/" would act as a folder separator in the file name, so only slashes are replaced; other
    // separators of the regional format stay.
    return Regional::formatShortDate(date).replace(QLatin1Char('/'), QLatin1Char('.'));
}

QString cannotCreateMessage(const QString& systemError) {
    return systemError + QStringLiteral("\r\r") +
           QStringLiteral("Please make sure the report file is not already open.");
}

QByteArray buildToBytes(const ReportDocument& document) {
    // The buffer writes into bytes. If the build throws, the exception propagates and the partial
    // bytes are dropped with the local array.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    document.build(buffer);
    buffer.close();
    return bytes;
}

namespace {

// Runs the build routine; the message of the failure that stopped it, or
// an empty text.
QString runBuild(const ReportDocument& document, QFile& file) {
    // Only ReportError and DbError are turned into messages for the user.
    try {
        document.build(file);
    } catch (const ReportError& error) {
        return error.message();
    } catch (const DbError& error) {
        return error.message();
    }
    // The flush pushes QFile's buffered bytes to the device, so a write failure held in the buffer
    // is reported here as well.
    if (!file.flush())
        return file.errorString();
    return QString();
}

} // namespace

WriteResult writeFile(const ReportDocument& document, const QString& path) {
    QFile file(path);
    // Truncate empties an existing file. If opening fails, NotCreated is returned before the build
    // runs.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {WriteResult::Status::NotCreated, cannotCreateMessage(file.errorString())};
    const QString failure = runBuild(document, file);
    file.close();
    // An empty failure text means the build finished and the flush succeeded. The default
    // WriteResult is Written with no message.
    if (failure.isEmpty())
        return {};
    // Half a document is no use to anyone and would be offered again as the
    // "existing version" of the file.
    file.remove();
    return {WriteResult::Status::Stopped, failure};
}

} // namespace ReportOutput

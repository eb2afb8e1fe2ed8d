/*
 * Converts RTF bytes to PDF by writing them to a fresh temporary folder, running soffice headless
 * on that file with a profile kept under the data root, and reading back the PDF it leaves beside
 * the input. program() is looked up again on every conversion. Each failure ends in a ReportError,
 * whose text carries Qt's file error or the program's own output.
 */
#include "reports/pdf_converter.h"

#include "data/data_root.h"
#include "reports/report_error.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace PdfConverter {

namespace {

// A first run sets up the profile, which takes a while on a slow machine.
constexpr int ConversionTimeoutMs = 180000;

// Kept between conversions: only the first one pays for setting it up.
QString profileUrl() {
    // The folder name is appended straight to DataRoot::root(), so that root must end with a
    // separator. The folder is made before its URL is handed over, and it is passed as a file URL,
    // the form the -env:UserInstallation argument takes.
    const QString folder = DataRoot::root() + QStringLiteral("data/libreoffice-profile");
    QDir().mkpath(folder);
    return QUrl::fromLocalFile(folder).toString();
}

// Returns empty both when no file was written and when the file does not start with "%PDF", so the
// caller treats a missing output and a non-PDF output alike.
QByteArray readPdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray pdf = file.readAll();
    return pdf.startsWith("%PDF") ? pdf : QByteArray();
}

} // namespace

QString program() {
    // soffice is tried before libreoffice, and the first name found on the search path wins.
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return QString();
}

bool available() {
    return !program().isEmpty();
}

QByteArray fromRtf(const QByteArray& rtf) {
    const QString soffice = program();
    if (soffice.isEmpty())
        throw ReportError(QStringLiteral("LibreOffice, which makes the PDF documents, is not installed."));
    // The XXXXXX template gives each conversion a folder of its own, so two conversions never
    // share document.rtf. QTemporaryDir removes the folder and its contents when work goes out of
    // scope, also when an exception is thrown.
    QTemporaryDir work(QDir::tempPath() + QStringLiteral("/marvane-pdf-XXXXXX"));
    QFile input(work.filePath(QStringLiteral("document.rtf")));
    // isValid is checked first, so open is not tried in a folder that was never made; a short
    // write also counts as a failure.
    if (!work.isValid() || !input.open(QIODevice::WriteOnly) || input.write(rtf) != rtf.size())
        throw ReportError(QStringLiteral("The document could not be written for its conversion to PDF. ") +
                          input.errorString());
    // Closing flushes the RTF to disk before soffice reads it.
    input.close();

    QProcess process;
    // Merged channels let readAll below return both standard output and error output for the
    // failure message.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(soffice,
                  {QStringLiteral("-env:UserInstallation=") + profileUrl(), QStringLiteral("--headless"),
                   QStringLiteral("--norestore"), QStringLiteral("--nolockcheck"),
                   QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                   work.path(), input.fileName()});
    // waitForFinished also returns false when the program could not start. On a timeout the
    // process is killed and waited for before throwing, so no converter is left running.
    if (!process.waitForFinished(ConversionTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        throw ReportError(QStringLiteral("LibreOffice did not finish the PDF document."));
    }
    // The converter names its output after the input's base name, so document.rtf becomes
    // document.pdf in the --outdir folder.
    const QByteArray pdf = readPdf(work.filePath(QStringLiteral("document.pdf")));
    if (pdf.isEmpty())
        throw ReportError(QStringLiteral("LibreOffice could not make the PDF document. ") +
                          QString::fromLocal8Bit(process.readAll()).trimmed());
    return pdf;
}

} // namespace PdfConverter

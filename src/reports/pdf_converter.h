#pragma once

#include <QByteArray>
#include <QString>

// Turns an RTF document into a PDF file with LibreOffice, run headless
// ("soffice --headless --convert-to pdf"). It runs with a profile of its own
// in the data root, so that a LibreOffice the user has open is not disturbed
// and does not swallow the conversion.
namespace PdfConverter {

// The LibreOffice program (soffice), empty when it is not installed.
QString program();
bool available();

// The PDF of the RTF document. Raises ReportError with the reason when
// LibreOffice is missing, fails or gives no PDF.
QByteArray fromRtf(const QByteArray& rtf);

} // namespace PdfConverter

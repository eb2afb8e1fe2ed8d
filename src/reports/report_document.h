#pragma once

#include <QString>

#include <functional>

class QIODevice;

// What a document or delimited report gives the report output procedure:
// its file base name, its kind (which program opens it, which messages the
// procedure shows) and the routine that writes it. The routine writes the
// whole file to the device (a file, or a QBuffer in tests) and raises
// ReportError (or DbError) when it cannot go on.
struct ReportDocument {
    enum class Kind {
        RtfReport,      // an RTF document opened in the RTF editor
        RtfRentReceipt, // the rent receipt (its own not-chosen message)
        RtfContract,    // the contract form: opened only when the file exists
        DelimitedReport // a tab-delimited report opened in the spreadsheet program
    };

    QString name;
    Kind kind = Kind::RtfReport;
    std::function<void(QIODevice& output)> build;
    // Shows the busy cursor while the file is built (tenant statement, rent
    // history, account report).
    bool busyWhileBuilding = false;
    // The RTF document is delivered as a PDF file (ReportOutput::asPdf), which
    // the system's PDF viewer opens instead of the RTF editor.
    bool pdf = false;

    bool isRtf() const { return kind != Kind::DelimitedReport; }
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The acceptance harness: opens files the program wrote in LibreOffice
// (headless, with a private profile, so parallel tests do not clash) and
// returns what a user would see, so a test can check that a document opens
// and shows the right values in the right order. Each call is one
// LibreOffice run for all its files; keep the number of calls small.
namespace LibreOfficeText {

// True when LibreOffice (soffice) is installed.
bool available();

// Converts documents (RTF and whatever else Writer opens) to plain text:
// one text per file in the order given, with "\n" line ends and no byte-order
// mark; table cells come one per line. A document LibreOffice could not open
// gives a null QString and sets `error`.
QStringList documentsToText(const QStringList& paths, QString* error = nullptr);
// The same for documents built in memory, written to files with the suffix.
QStringList documentsToText(const QList<QByteArray>& documents, const QString& suffix = QStringLiteral("rtf"),
                            QString* error = nullptr);

// Empty when every part stands in the text, each after the one before;
// otherwise what is missing, with the text.
QString missingInOrder(const QString& text, const QStringList& parts);

// Opens tab-delimited UTF-8 files in the spreadsheet program and returns each
// as its rows of cells, in the order given (an empty list and `error` for a
// file that could not be opened).
QList<QList<QStringList>> delimitedToCells(const QStringList& paths, QString* error = nullptr);

} // namespace LibreOfficeText

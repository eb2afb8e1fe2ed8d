#pragma once

#include <QList>
#include <QStringList>

class QIODevice;
class TLoan;

// The amortisation table of a loan as text rows (the loan window's grid and
// its delimited export) and the writing of such a table to a file.
namespace LoanExport {

// "Period", "Begin Balance", "Payment", "Principal", "Interest", "Ending Balance".
QStringList header();
// The header, then one row per period: "1/2004" and the five amounts as currency.
QList<QStringList> tableRows(const TLoan& loan);
// The report folder + "Loan Amortization Table for " + name + "." + extension.
QString filePath(const QString& reportDirectory, const QString& propertyName, const QString& extension);

// Writes every row as its cells, each followed by the delimiter, and a CR LF;
// UTF-8. Returns false when the file cannot be written.
bool writeStringGrid(QIODevice& device, const QList<QStringList>& rows, const QString& delimiter);
bool writeStringGrid(const QString& path, const QList<QStringList>& rows, const QString& delimiter);

} // namespace LoanExport

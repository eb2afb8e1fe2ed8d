#pragma once

#include <QList>
#include <QStringList>

class TLoan;

// The amortisation table of a loan as text rows (the loan window's grid and
// its delimited export) and the name of its export file.
namespace LoanExport {

// "Period", "Begin Balance", "Payment", "Principal", "Interest", "Ending Balance".
QStringList header();
// The header, then one row per period: "1/2004" and the five amounts as currency.
QList<QStringList> tableRows(const TLoan& loan);
// The report folder + "Loan Amortization Table for " + name + "." + extension.
QString filePath(const QString& reportDirectory, const QString& propertyName, const QString& extension);

} // namespace LoanExport

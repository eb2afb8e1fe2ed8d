#pragma once

#include "accounts/deposit_contract.h"
#include "accounts/deposit_settlement.h"
#include "reports/report_document.h"

#include <QDate>
#include <QStringList>

// The deposit settlement as a tab-delimited report for the spreadsheet
// program: the title phrase, the caption with today's date, the credits, the
// debits and the refund, item amounts in the fifth column and every total in
// the sixth, amounts and dates as the deposit window shows them.
namespace DepositReportExport {

// The lines of the report, without line ends.
QStringList lines(const DepositContract& contract, const DepositSettlement& settlement, const QDate& today,
                  const QString& titlePhrase, const QString& delimiter);

// The report for the report output procedure: the lines joined by CR LF,
// without a final line break, in UTF-8, under the deposit window's caption.
ReportDocument document(const DepositContract& contract, const DepositSettlement& settlement,
                        const QDate& today, const QString& titlePhrase, const QString& delimiter);

} // namespace DepositReportExport

/*
 * Runs the "document …" commands and rent-due. A document command first makes sure a template
 * directory is set. It then builds one ReportDocument, either a payment receipt or a tenant
 * document (statement, rent history or account report), optionally converts it to PDF, writes it
 * to the --out file and answers with JSON describing what it wrote. Tenant documents are built
 * from a TenantDocumentSubject whose contract and property come from --contract when it is given,
 * else from the tenant's current property. rent-due turns RentDueReport's monthly rows into a JSON
 * array and sums their rent.
 */
#include "document_commands.h"

#include "cli_options.h"
#include "rent_commands.h"

#include "accounts/rent_due_report.h"
#include "accounts/rent_period.h"
#include "data/connections.h"
#include "data/data_root.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "platform/platform.h"
#include "reports/account_report_document.h"
#include "reports/rent_history_document.h"
#include "reports/rent_receipt_document.h"
#include "reports/report_error.h"
#include "reports/report_output.h"
#include "reports/tenant_statement_document.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace DocumentCommands {

namespace {

// Its length is also what document() cuts off to get the kind, so "document receipt" yields
// "receipt".
const QString Prefix = QStringLiteral("document ");

// The shipped templates when the data root has none yet (the program was never started on it).
void findTemplates() {
    ProgramSettings& settings = programSettings();
    // Nothing changes when a template directory is already set or the data root's lib directory
    // has a templates folder. Only when both fail is the shipped folder put into the settings
    // object read here.
    if (!settings.TemplateDirectory.isEmpty() ||
        QFileInfo(DataRoot::libDir() + QStringLiteral("templates")).isDir())
        return;
    settings.TemplateDirectory = DataRoot::shippedLibDir() + QStringLiteral("/templates/");
}

// The contract of --contract, which must be one of the tenant's; 0 without the option.
qint64 contractOption(const CliArguments& arguments, qint64 tenantId) {
    // Without --contract the document covers the tenant as a whole, which callers tell by the 0.
    if (!arguments.values.contains(QStringLiteral("contract")))
        return 0;
    const qint64 contract =
        CliOptions::existingKey(arguments, QStringLiteral("contract"), QStringLiteral("Contract"));
    // A contract whose TenantID is not the tenant's raises CliError: contract 12 of tenant 5,
    // asked for with --tenant 7, is refused.
    const qint64 owner =
        Sql::scalar(Connections::main(), QStringLiteral("SELECT TenantID FROM Contract WHERE ContractID = ?"),
                    {contract})
            .toLongLong();
    if (owner != tenantId)
        throw CliError(
            QStringLiteral("Contract %1 is not one of tenant %2's contracts.").arg(contract).arg(tenantId));
    return contract;
}

// Stores --tenant in *tenantId for the caller's JSON. Any kind other than statement and
// rent-history gets the account report.
ReportDocument tenantDocument(const QString& kind, const CliArguments& arguments, qint64* tenantId) {
    *tenantId = CliOptions::existingKey(arguments, QStringLiteral("tenant"), QStringLiteral("Tenant"));
    const qint64 contract = contractOption(arguments, *tenantId);
    // With a contract the property is that contract's; otherwise it is the tenant's current
    // property as of CurrentDate().
    const QString property = contract != 0 ? TenantDocumentSubject::propertyOf(contract)
                                           : TenantDocumentSubject::currentProperty(*tenantId, CurrentDate());
    const TenantDocumentSubject subject =
        TenantDocumentSubject::read(*tenantId, contract != 0 ? QList<qint64>{contract} : QList<qint64>{},
                                    property, ReportValues::firstManager());
    if (kind == QLatin1String("statement"))
        return TenantStatementDocument(subject, true).document();
    if (kind == QLatin1String("rent-history"))
        return RentHistoryDocument(subject, true).document();
    return AccountReportDocument(subject, true).document();
}

// Writes the document to the file whole, or leaves the file as it was.
qint64 writeTo(const ReportDocument& document, const QString& path) {
    QByteArray bytes;
    try {
        // Building the bytes before opening the file means a report error is raised before the
        // file is touched.
        bytes = ReportOutput::buildToBytes(document);
    } catch (const ReportError& error) {
        throw CliError(error.message());
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a failed
    // open, a short write or a failed commit leaves any earlier file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw CliError(QStringLiteral("Cannot write \"%1\": %2").arg(path, file.errorString()));
    return bytes.size();
}

} // namespace

bool handles(const QString& command) {
    // rent-due is dispatched here too, but needsCache leaves it out, so only the document commands
    // open the cache database.
    return command.startsWith(Prefix) || command == QLatin1String("rent-due");
}

bool needsCache(const QString& command) {
    return command.startsWith(Prefix);
}

JsonValue run(const CliArguments& arguments) {
    if (arguments.command == QLatin1String("rent-due"))
        return rentDue(arguments);
    return document(arguments);
}

JsonValue document(const CliArguments& arguments) {
    findTemplates();
    const QString kind = arguments.command.mid(Prefix.size());
    ReportDocument report;
    qint64 tenantId = 0;
    qint64 paymentId = 0;
    if (kind == QLatin1String("receipt")) {
        paymentId = CliOptions::existingKey(arguments, QStringLiteral("payment"), QStringLiteral("Payment"));
        // The tenant is read from the payment row rather than from an option, so the JSON still
        // has a tenantId for a receipt.
        const std::optional<RentReceiptDocument> receipt =
            RentReceiptDocument::read(paymentId, ReportValues::firstManager());
        report = receipt->document();
        tenantId =
            Sql::scalar(Connections::main(),
                        QStringLiteral("SELECT TenantID FROM Payment WHERE PaymentID = ?"), {paymentId})
                .toLongLong();
    } else {
        report = tenantDocument(kind, arguments, &tenantId);
    }
    // The same flag decides both the conversion and the format reported below.
    const bool pdf = arguments.flags.contains(QStringLiteral("pdf"));
    if (pdf)
        report = ReportOutput::asPdf(report);
    // A relative --out is resolved against the current directory, and the JSON reports the
    // absolute path.
    const QString path = QFileInfo(arguments.values.value(QStringLiteral("out"))).absoluteFilePath();
    const qint64 bytes = writeTo(report, path);

    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("document"), kind)
        .insert(QStringLiteral("name"), report.name)
        .insert(QStringLiteral("format"), pdf ? QStringLiteral("pdf") : QStringLiteral("rtf"))
        .insert(QStringLiteral("file"), path)
        .insert(QStringLiteral("bytes"), bytes)
        .insert(QStringLiteral("tenantId"), tenantId);
    // paymentId is only set in the receipt branch, so the other documents omit the key.
    if (paymentId != 0)
        result.insert(QStringLiteral("paymentId"), paymentId);
    return result;
}

JsonValue rentDue(const CliArguments& arguments) {
    // Month and year choose the report's rows and also the rent period, shaped by RentBeginDay,
    // whose start and end are reported with them.
    const int month = CliOptions::month(arguments);
    const int year = CliOptions::year(arguments);
    const RentPeriod period = RentPeriod::of(year, month, programSettings().RentBeginDay);
    JsonValue tenants = JsonValue::array();
    // Amounts are summed as Money and printed as decimal strings, so the JSON carries Money's
    // exact text instead of floating-point numbers.
    Money total;
    for (const RentDueReport::MonthlyRow& row : RentDueReport::monthly(month, year)) {
        JsonValue tenant = JsonValue::object();
        tenant.insert(QStringLiteral("tenantId"), row.tenantId)
            .insert(QStringLiteral("contractId"), row.contractId)
            .insert(QStringLiteral("tenantName"), row.tenantName())
            .insert(QStringLiteral("lastName"), row.lastName)
            .insert(QStringLiteral("firstName"), row.firstName)
            .insert(QStringLiteral("rentDue"), row.rentDue.toDecimalString())
            .insert(QStringLiteral("phoneNumber"), row.phoneNumber)
            .insert(QStringLiteral("cellPhone"), row.cellPhone)
            .insert(QStringLiteral("property"), row.property)
            .insert(QStringLiteral("unit"), row.unit)
            .insert(QStringLiteral("bedroom"), row.bedroom);
        tenants.append(std::move(tenant));
        total += row.rentDue;
    }
    JsonValue result = JsonValue::object();
    result.insert(QStringLiteral("month"), month)
        .insert(QStringLiteral("year"), year)
        .insert(QStringLiteral("periodStart"), CliOptions::isoDate(period.start))
        .insert(QStringLiteral("periodEnd"), CliOptions::isoDate(period.end))
        .insert(QStringLiteral("totalRentDue"), total.toDecimalString())
        .insert(QStringLiteral("tenants"), std::move(tenants));
    return result;
}

} // namespace DocumentCommands

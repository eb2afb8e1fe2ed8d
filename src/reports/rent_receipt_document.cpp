/*
 * Builds the rent receipt for one recorded payment. read looks up the payment, finds the property
 * and unit of the tenant's rental for the payment's rent period, and reads the tenant subject with
 * the given manager block. document wraps a copy of the receipt in a ReportDocument whose build
 * routine is write. write fills the receipt snippet's placeholders from the stored values and
 * today's date, then emits the snippet.
 */
#include "reports/rent_receipt_document.h"

#include "accounts/rent_payments.h"
#include "accounts/rent_period.h"
#include "common/regional.h"
#include "data/connections.h"
#include "data/program_settings.h"
#include "data/sql.h"
#include "reports/vorn_report.h"

#include <QSqlQuery>

namespace {

struct Rental {
    QString property;
    QString unit;
};

// The rental of the tenant's contracts in the payment's rent period: the
// payment's own contract when it is one of them, else the first by begin date.
Rental rentalOf(const PaymentRecord& payment) {
    // The period starts on the configured rent begin day. A contract counts when it overlaps the
    // period, that is, when it begins on or before the period's last day and ends on or after its
    // first day.
    const RentPeriod period = RentPeriod::of(payment.year, payment.month, programSettings().RentBeginDay);
    QSqlQuery query = Sql::exec(
        Connections::main(),
        Sql::lines({QStringLiteral("SELECT Contract.ContractID, Building.Name, Unit.Name, Contract.TenantID"),
                    QStringLiteral("FROM Contract INNER JOIN (Unit INNER JOIN Building ON Unit.BuildingID = "
                                   "Building.BuildingID) ON Unit.UnitID = Contract.UnitID"),
                    QStringLiteral("WHERE Contract.TenantID = ? AND Contract.BeginDate <= ? AND "
                                   "Contract.EndDate >= ?"),
                    QStringLiteral("ORDER BY Contract.BeginDate, Contract.ContractID;")}),
        {payment.tenantId, period.endSerial, period.startSerial});
    // Remembers the first overlapping contract, by begin date and then contract id, as the
    // fallback when the payment's own contract is not among them.
    std::optional<Rental> first;
    while (query.next()) {
        const Rental rental{query.value(1).toString(), query.value(2).toString()};
        // The payment's own contract wins even when an earlier contract also overlaps the period.
        if (query.value(0).toLongLong() == payment.contractId)
            return rental;
        if (!first)
            first = rental;
    }
    // With no overlapping contract, property and unit are empty, so they print blank and an empty
    // property goes to the tenant subject.
    return first.value_or(Rental{});
}

} // namespace

RentReceiptDocument::RentReceiptDocument(const PaymentRecord& payment, const TenantDocumentSubject& tenant,
                                         const QString& property, const QString& unit)
    : m_payment(payment), m_tenant(tenant), m_property(property), m_unit(unit) {}

std::optional<RentReceiptDocument> RentReceiptDocument::read(qint64 paymentId,
                                                             const ReportValues::ManagerBlock& manager) {
    const std::optional<PaymentRecord> payment = RentPayments::find(paymentId);
    // An unknown payment gives no receipt, and nothing is read for the tenant.
    if (!payment)
        return std::nullopt;
    const Rental rental = rentalOf(*payment);
    // The tenant subject is read with just the payment's contract and the property found above.
    const TenantDocumentSubject tenant =
        TenantDocumentSubject::read(payment->tenantId, {payment->contractId}, rental.property, manager);
    return RentReceiptDocument(*payment, tenant, rental.property, rental.unit);
}

QString RentReceiptDocument::documentName() const {
    return QStringLiteral("Rent Receipt ") + Regional::monthName(m_payment.month) + QLatin1Char(' ') +
           QString::number(m_payment.year) + QStringLiteral(" for ") + m_tenant.fileName();
}

ReportDocument RentReceiptDocument::document() const {
    ReportDocument document;
    document.name = documentName();
    document.kind = ReportDocument::Kind::RtfRentReceipt;
    // The build routine captures its own copy, so the ReportDocument stays usable after this
    // receipt object is gone.
    const RentReceiptDocument copy = *this;
    document.build = [copy](QIODevice& output) { copy.write(output); };
    return document;
}

void RentReceiptDocument::write(QIODevice& output) const {
    TVornReport report(&output);
    // Every placeholder is registered before the snippet is emitted at the end.
    report.Add(QStringLiteral("[$RentReceiptID$]"), QString::number(m_payment.paymentId));
    report.Add(QStringLiteral("[$TodaysDate$]"), ReportValues::todaysDate());
    report.Add(QStringLiteral("[$TenantName$]"), m_tenant.fullName());
    ReportValues::addTenantAddressBlock(report, m_tenant.address);
    // Only the payment's rent amount is printed as the paid amount.
    report.Add(QStringLiteral("[$PaidAmount$]"), ReportValues::money(m_payment.rentAmount));
    report.Add(QStringLiteral("[$CheckNumber$]"), m_payment.checkNumber);
    // The manager lines come from the manager block held in the tenant subject.
    report.Add(QStringLiteral("[$ManagerName$]"), m_tenant.manager.name);
    report.Add(QStringLiteral("[$PaidDate$]"), ReportValues::shortDate(m_payment.checkDate));
    report.Add(QStringLiteral("[$Property$]"), m_property);
    report.Add(QStringLiteral("[$Unit$]"), m_unit);
    report.Add(QStringLiteral("[$Month$]"), Regional::monthName(m_payment.month));
    report.Add(QStringLiteral("[$Year$]"), QString::number(m_payment.year));
    report.Add(QStringLiteral("[$ManagerPhoneNumber$]"), m_tenant.manager.phoneNumber);
    report.Add(QStringLiteral("[$ManagerAddress$]"), m_tenant.manager.address);
    report.Add(QStringLiteral("[$ManagerCityStateZip$]"), m_tenant.manager.cityStateZip);
    report.EmitSnippet(QStringLiteral("RentReceipt.stf"));
}

#pragma once

#include <QObject>

class QWidget;
class TenantContext;

// The tenant documents as the main window's buttons and the report windows
// start them: the rent receipt of a payment, and the tenant statement, the
// rent history and the account report of the selected tenant through the
// report output procedure (RTF in the RTF editor, or PDF when the
// preferences ask for it).
//
// A button pressed by the user covers the tenant's one contract, or asks in
// the "Select Contract" window beside the button which contract (or all of
// them) when the tenant has several, and always computes the rent-due cache
// anew. Another window asks for a tenant of its own: the tenant becomes the
// selected one and the document covers the contracts it names.
class TenantDocumentCommands : public QObject {
    Q_OBJECT
public:
    enum class Document { Statement, RentHistory, AccountReport };

    // Which contracts a document started by another window covers.
    struct Contracts {
        static Contracts all() { return {0}; }
        static Contracts one(qint64 contractId) { return {contractId}; }
        qint64 contractId = 0; // 0: all the tenant's contracts
    };

    explicit TenantDocumentCommands(TenantContext& context, QObject* parent = nullptr);

    // The button of the document pressed by the user, for the selected tenant.
    void buttonPressed(Document document, QWidget* button);
    // The document for a tenant another window chose. Without refillCache the
    // rent-due cache is read as that window left it.
    void requested(Document document, qint64 tenantId, Contracts contracts, bool refillCache);

    // The rent receipt of the payment, or of the Rent page's current payment
    // row when paymentId is 0.
    void printRentReceipt(qint64 paymentId = 0);

private:
    void print(Document document, qint64 tenantId, qint64 contractId, bool refillCache);
    void selectTenant(qint64 tenantId);

    TenantContext& m_context;
};

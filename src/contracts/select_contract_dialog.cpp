/*
 * Lists "All Contracts" and the tenant's contract periods in a small tool window, and maps the
 * selected row back to a contract id. choose runs the whole sequence: it builds the window on the
 * stack, fills it with GenerateInfo, sets its position beside the given widget, shows it modally
 * through the platform and then reads chosenContractId. setPosition only stores the corner; the
 * move happens in showEvent.
 */
#include "contracts/select_contract_dialog.h"

#include "contracts/contract_periods.h"
#include "platform/platform.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The window's inside, unless a period needs more width.
constexpr int InsideWidth = 163;
constexpr int InsideHeight = 105;
} // namespace

TfrmSelectContract::TfrmSelectContract(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelectContract"));
    setWindowTitle(QStringLiteral("Select Contract"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    lstContracts = new QListWidget(this);
    lstContracts->setObjectName(QStringLiteral("lstContracts"));
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(lstContracts, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(lstContracts, 1);
    layout->addWidget(btnOK, 0, Qt::AlignRight);
    resize(InsideWidth, InsideHeight);
}

void TfrmSelectContract::GenerateInfo(qint64 tenantId) {
    lstContracts->clear();
    // Row 0 is "All Contracts" with id 0, and m_contractIds stays parallel to the list rows so
    // that chosenContractId can index it by row.
    m_contractIds = {0};
    lstContracts->addItem(QStringLiteral("All Contracts"));
    for (const ContractPeriod& contract : ContractPeriod::ofTenant(tenantId)) {
        lstContracts->addItem(contract.period);
        m_contractIds << contract.contractId;
    }
    // Wide enough for the longest period, so that no text is cut.
    const QFontMetrics metrics(lstContracts->font());
    int widest = 0;
    for (int row = 0; row < lstContracts->count(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(lstContracts->item(row)->text()));
    // The window never shrinks below its default inside size. Example: a widest period of 200
    // pixels gives a width of 240.
    resize(std::max(InsideWidth, widest + 40), std::max(InsideHeight, height()));
}

void TfrmSelectContract::setPosition(const QPoint& topLeft) {
    m_position = topLeft;
    m_positioned = true;
}

void TfrmSelectContract::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The move comes after the base class's show, so the stored corner replaces wherever the
    // dialog would otherwise be placed.
    if (m_positioned)
        move(m_position);
}

qint64 TfrmSelectContract::chosenContractId() const {
    const int row = lstContracts->currentRow();
    // With no row selected, currentRow is -1 and the result is 0, the same as "All Contracts".
    // Closing through the title bar still returns the selected entry.
    return row >= 0 && row < m_contractIds.size() ? m_contractIds.at(row) : 0;
}

qint64 TfrmSelectContract::choose(qint64 tenantId, QWidget* beside) {
    // The window is parented to the widget's top-level window; with no widget it has no parent and
    // keeps its default position.
    TfrmSelectContract window(beside ? beside->window() : nullptr);
    window.GenerateInfo(tenantId);
    if (beside)
        window.setPosition(beside->mapToGlobal(QPoint(beside->width(), 0)));
    platform().showModal(&window);
    return window.chosenContractId();
}

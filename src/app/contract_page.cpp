/*
 * Builds the contract page: a titled group box with an empty vertical layout that other code
 * fills, inside a page layout with 6-pixel margins.
 */
#include "app/contract_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

ContractPage::ContractPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("tsContract"));
    grpContract = new QGroupBox(QStringLiteral("Contract"), this);
    grpContract->setObjectName(QStringLiteral("grpContract"));
    m_contractLayout = new QVBoxLayout(grpContract);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(grpContract);
}

/*
 * Creates both buttons as children of the dialog and lines them up after a stretch. Only Cancel is
 * connected here, to reject.
 */
#include "common/widgets/ok_cancel_row.h"

#include <QDialog>
#include <QPushButton>

OkCancelRow::OkCancelRow(QDialog* window) {
    m_ok = new QPushButton(QStringLiteral("&OK"), window);
    m_ok->setObjectName(QStringLiteral("btnOK"));
    m_ok->setDefault(true);
    m_cancel = new QPushButton(QStringLiteral("&Cancel"), window);
    m_cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(m_cancel, &QPushButton::clicked, window, &QDialog::reject);
    addStretch();
    addWidget(m_ok);
    addWidget(m_cancel);
}

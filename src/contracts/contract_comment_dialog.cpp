/*
 * Builds the "Comment" dialog: a wrapped prompt, a one-line edit that starts with the given
 * comment, and an OK/Cancel row. The caller shows the dialog and reads comment() afterwards.
 */
#include "contracts/contract_comment_dialog.h"

#include "common/widgets/ok_cancel_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmContractComment::TfrmContractComment(const QString& comment, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmContractComment"));
    setWindowTitle(QStringLiteral("Comment"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* prompt =
        new QLabel(QStringLiteral("Enter any comments about this contract, such as when it will be "
                                  "available, the reason it is for sale, or other general information."),
                   this);
    prompt->setObjectName(QStringLiteral("lblComment"));
    prompt->setWordWrap(true);
    // The edit starts with the current comment, so the user changes it rather than typing it
    // again.
    txtComment = new QLineEdit(comment, this);
    txtComment->setObjectName(QStringLiteral("txtComment"));

    auto* buttons = new OkCancelRow(this);
    // OK accepts the dialog, so the caller can tell OK apart by the dialog's result.
    connect(buttons->ok(), &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(txtComment);
    layout->addLayout(buttons);
    // The width is fixed at 420 and the height comes from the size hint, so the wrapped prompt
    // decides how tall the dialog opens.
    resize(420, sizeHint().height());
}

// Returns the edit's text as it stands, whether or not the dialog was accepted.
QString TfrmContractComment::comment() const {
    return txtComment->text();
}

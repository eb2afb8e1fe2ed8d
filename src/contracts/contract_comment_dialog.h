#pragma once

#include <QDialog>

class QLineEdit;

// "Comment": one line about a contract, such as when it will be available or
// why it is for sale. The contract editor keeps it as its pending comment and
// writes it with the contract.
class TfrmContractComment : public QDialog {
    Q_OBJECT
public:
    explicit TfrmContractComment(const QString& comment, QWidget* parent = nullptr);

    QString comment() const;

    QLineEdit* txtComment;
};

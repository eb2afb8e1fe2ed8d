#pragma once

#include <QDialog>

class LinkLabel;
class QLabel;
class QPushButton;

// The "About Marvane" window: the logos, the version, the maker's web address
// and the support e-mail address. Created when opened and shown modally.
class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    static const QString SupportAddress;

    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* imgMarvane;
    QLabel* imgSchool;
    QLabel* lblVersion;
    LinkLabel* lblWebAddress;
    LinkLabel* lblSupportEMail;
    LinkLabel* imgHestrum;
    QPushButton* btnClose;

private:
    void openWebAddress();
    void writeToSupport();
};

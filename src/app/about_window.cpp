/*
 * Builds the about dialog: two logos, the version text, the maker's web address and support e-mail
 * as clickable link labels, and a Close button. The constructor creates every widget with the
 * dialog as parent, wires both links and the maker's logo to the two private slots, and stacks
 * everything in a vertical layout, mostly centred. The second logo is shown only when the program
 * settings report the viz edition. Clicking the web address or the maker's logo opens the company
 * URL from the settings in the browser; clicking the e-mail address hands a mailto URL to the
 * platform layer.
 */
#include "app/about_window.h"

#include "app/app_images.h"
#include "common/widgets/link_label.h"
#include "common/widgets/main_operations.h"
#include "data/program_settings.h"
#include "platform/platform.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The e-mail label is built from this constant, and writeToSupport reads the label's text, so both
// show and send the same address.
const QString TfrmAbout::SupportAddress = QStringLiteral("support@hestrum-digital.example");

TfrmAbout::TfrmAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Marvane"));
    const ProgramSettings& settings = programSettings();

    imgMarvane = new QLabel(this);
    imgMarvane->setObjectName(QStringLiteral("imgMarvane"));
    imgMarvane->setPixmap(AppImages::pixmap(QStringLiteral("marvane-logo")));
    imgSchool = new QLabel(this);
    imgSchool->setObjectName(QStringLiteral("imgSchool"));
    imgSchool->setPixmap(AppImages::pixmap(QStringLiteral("school-logo")));
    // Hidden widgets take no room in a layout, so without this logo the first one stays centred
    // between the two stretches.
    imgSchool->setVisible(settings.isVizEdition());

    lblVersion = new QLabel(MainOperations::VersionText(), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblWebAddress = new LinkLabel(settings.CompanyURL, this);
    lblWebAddress->setObjectName(QStringLiteral("lblWebAddress"));
    lblWebAddress->setLinkStyle(true);
    lblSupportEMail = new LinkLabel(SupportAddress, this);
    lblSupportEMail->setObjectName(QStringLiteral("lblSupportEMail"));
    lblSupportEMail->setLinkStyle(true);
    // A link label with empty text that carries only a pixmap, so the maker's logo is clickable
    // and shares the web address's slot; its tooltip names the company.
    imgHestrum = new LinkLabel(QString(), this);
    imgHestrum->setObjectName(QStringLiteral("imgHestrum"));
    imgHestrum->setPixmap(AppImages::pixmap(QStringLiteral("hestrum-logo")));
    imgHestrum->setToolTip(settings.CompanyName);
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    // As the default button, Enter closes the dialog.
    btnClose->setDefault(true);

    connect(lblWebAddress, &LinkLabel::clicked, this, &TfrmAbout::openWebAddress);
    connect(imgHestrum, &LinkLabel::clicked, this, &TfrmAbout::openWebAddress);
    connect(lblSupportEMail, &LinkLabel::clicked, this, &TfrmAbout::writeToSupport);
    // Close accepts the dialog; nothing is saved or returned.
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);

    auto* logos = new QHBoxLayout;
    // The stretches on both sides keep the logos together in the middle whatever the dialog's
    // width.
    logos->addStretch();
    logos->addWidget(imgMarvane);
    logos->addWidget(imgSchool);
    logos->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(logos);
    layout->addWidget(lblVersion, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(imgHestrum, 0, Qt::AlignHCenter);
    layout->addWidget(lblWebAddress, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Support:"), this), 0, Qt::AlignHCenter);
    layout->addWidget(lblSupportEMail, 0, Qt::AlignHCenter);
    layout->addSpacing(8);
    layout->addWidget(btnClose, 0, Qt::AlignRight);
}

void TfrmAbout::openWebAddress() {
    MainOperations::OpenInBrowser(programSettings().CompanyURL, QStringLiteral("web site"));
}

void TfrmAbout::writeToSupport() {
    // Prefixes the label's text with the mailto scheme and leaves opening the URL to the platform
    // layer.
    platform().openDocument(QUrl(QStringLiteral("mailto:") + lblSupportEMail->text()));
}

/*
 * Builds a dialog with an information icon, a message, the existing file's path in bold,
 * selectable native form, and three buttons. Each button stores a Choice and closes the dialog
 * with its own result: Overwrite accepts, Open finishes with OpenResult, and Cancel rejects. A
 * caller can therefore read either exec()'s return value or choice() afterwards, and both agree.
 */
#include "reports/file_exists_dialog.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TfrmFileExists::TfrmFileExists(const QString& path, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFileExists"));
    setWindowTitle(QStringLiteral("Information"));

    auto* imgInformation = new QLabel(this);
    imgInformation->setObjectName(QStringLiteral("imgInformation"));
    // The icon size comes from the style's message-box metric, so the pixmap matches the
    // platform's standard message boxes.
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    imgInformation->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(iconSize));
    imgInformation->setAlignment(Qt::AlignTop);

    auto* lblMessage = new QLabel(
        QStringLiteral("Marvane found an existing version of this file on your hard drive:"), this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    // toNativeSeparators shows the path with the platform's separators. Word wrap lets a long path
    // fit within the 460-pixel minimum width instead of widening the dialog.
    auto* lblFileName = new QLabel(QDir::toNativeSeparators(path), this);
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    lblFileName->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblFileName->setWordWrap(true);
    QFont pathFont = lblFileName->font();
    pathFont.setBold(true);
    lblFileName->setFont(pathFont);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblMessage);
    texts->addWidget(lblFileName);
    texts->addStretch();
    auto* message = new QHBoxLayout;
    message->addWidget(imgInformation);
    message->addSpacing(12);
    // Stretch factor 1 gives the text column all the spare width and keeps the icon at its natural
    // size.
    message->addLayout(texts, 1);

    QPushButton* btnOverwrite = addButton(QStringLiteral("btnOverwrite"), QStringLiteral("Over&write It"));
    QPushButton* btnOpen = addButton(QStringLiteral("btnOpen"), QStringLiteral("&Open It"));
    QPushButton* btnCancel = addButton(QStringLiteral("btnCancel"), QStringLiteral("&Cancel"));
    // Overwrite is the explicit default, so Enter chooses it. Because addButton turns autoDefault
    // off, moving focus to Open or Cancel does not take Enter away from Overwrite.
    btnOverwrite->setDefault(true);
    btnOverwrite->setFocus();
    connect(btnOverwrite, &QPushButton::clicked, this, &TfrmFileExists::btnOverwriteClick);
    connect(btnOpen, &QPushButton::clicked, this, &TfrmFileExists::btnOpenClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmFileExists::btnCancelClick);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOverwrite);
    buttons->addWidget(btnOpen);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(message);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(460);
}

QPushButton* TfrmFileExists::addButton(const QString& objectName, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(objectName);
    // With autoDefault on, a focused button in a QDialog becomes the default for Enter, which
    // would override the explicit default set on Overwrite.
    button->setAutoDefault(false);
    return button;
}

void TfrmFileExists::btnOverwriteClick() {
    m_choice = Choice::Overwrite;
    accept();
}

void TfrmFileExists::btnOpenClick() {
    m_choice = Choice::Open;
    // done(OpenResult) makes exec() return 2, which tells Open apart from Accepted (1) and
    // Rejected (0).
    done(OpenResult);
}

void TfrmFileExists::btnCancelClick() {
    m_choice = Choice::Cancel;
    reject();
}

/*
 * Wraps a group box of inputs with a thin bar that stands in for it while it is collapsed, and
 * animates the switch by resizing the box in StepPixels steps. expand and collapse run their steps
 * through showHeight and end in finish. finish alone sets the visibility of box and bar, the
 * pressed state of the New button and the expanded flag. The group starts expanded at full height
 * with the bar hidden.
 */
#include "common/widgets/collapsible_input_group.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

// Shared by every instance, so setStepDelay changes the pause of all groups at once.
int CollapsibleInputGroup::s_stepDelay = 4;

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFixedSize(16, 12);
    button->setToolTip(hint);
    return button;
}

} // namespace

CollapsibleInputGroup::CollapsibleInputGroup(const QString& name, const QString& title, const QString& noun,
                                             int fullHeight, QWidget* parent)
    : QWidget(parent), m_fullHeight(fullHeight) {
    setObjectName(QStringLiteral("pnl") + name);

    m_bar = new QFrame(this);
    m_bar->setObjectName(QStringLiteral("pnl") + name + QStringLiteral("Bar"));
    m_bar->setFrameShape(QFrame::StyledPanel);
    m_bar->setFixedHeight(14);
    m_showButton = arrowButton(Qt::DownArrow, QStringLiteral("spdbtnShow") + name,
                               QStringLiteral("Display New %1 Inputs").arg(noun), m_bar);
    auto* barLayout = new QHBoxLayout(m_bar);
    barLayout->setContentsMargins(2, 0, 2, 0);
    barLayout->addStretch();
    barLayout->addWidget(m_showButton);

    m_group = new QGroupBox(title, this);
    m_group->setObjectName(QStringLiteral("grp") + name);
    m_group->setFixedHeight(fullHeight);
    m_hideButton = arrowButton(Qt::UpArrow, QStringLiteral("spdbtnHide") + name,
                               QStringLiteral("Hide New %1 Inputs").arg(noun), m_group);
    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->setContentsMargins(8, 2, 8, 6);
    groupLayout->setSpacing(2);
    auto* hideRow = new QHBoxLayout;
    hideRow->addStretch();
    hideRow->addWidget(m_hideButton);
    groupLayout->addLayout(hideRow);
    m_inputLayout = new QVBoxLayout;
    m_inputLayout->setSpacing(4);
    groupLayout->addLayout(m_inputLayout);
    groupLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_group);
    // Hidden because m_expanded starts true; from here on finish keeps the bar and the box in
    // opposite states.
    m_bar->hide();

    connect(m_showButton, &QToolButton::clicked, this, &CollapsibleInputGroup::expand);
    connect(m_hideButton, &QToolButton::clicked, this, &CollapsibleInputGroup::collapse);
}

void CollapsibleInputGroup::setNewButton(QAbstractButton* button) {
    m_newButton = button;
    m_newButton->setCheckable(true);
    m_newButton->setChecked(m_expanded);
    // The button's own checking is undone: the group decides whether it stays pressed.
    connect(m_newButton, &QAbstractButton::clicked, this, [this] {
        // The click has already flipped the check; putting m_expanded back first leaves finish as
        // the only place that changes it, after the steps have run.
        m_newButton->setChecked(m_expanded);
        toggle();
    });
}

void CollapsibleInputGroup::setStepDelay(int milliseconds) {
    s_stepDelay = milliseconds;
}

void CollapsibleInputGroup::expand() {
    if (m_expanded)
        return;
    m_group->show();
    // With fullHeight 100 the box passes 5, 10, ... 100, twenty steps; after a collapse it starts
    // again from 5.
    for (int height = StepPixels; height <= m_fullHeight; height += StepPixels)
        showHeight(height);
    finish(true);
    if (m_firstInput)
        m_firstInput->setFocus(Qt::OtherFocusReason);
}

void CollapsibleInputGroup::collapse() {
    if (!m_expanded)
        return;
    for (int height = m_fullHeight; height >= StepPixels; height -= StepPixels)
        showHeight(height);
    finish(false);
}

void CollapsibleInputGroup::toggle() {
    if (m_expanded)
        collapse();
    else
        expand();
}

void CollapsibleInputGroup::setExpandedAtOnce(bool expanded) {
    // Restores the full height, which a collapse leaves at 5, so the next collapse starts from a
    // full-size box.
    m_group->setFixedHeight(m_fullHeight);
    finish(expanded);
}

void CollapsibleInputGroup::showHeight(int height) {
    m_group->setFixedHeight(height);
    emit heightStepped(height);
    if (isVisible() && s_stepDelay > 0) {
        // Paints each height before the pause but leaves clicks and keys queued, so the buttons
        // cannot start a second animation midway; the pause itself blocks the GUI thread.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(static_cast<unsigned long>(s_stepDelay));
    }
}

void CollapsibleInputGroup::finish(bool expanded) {
    m_group->setVisible(expanded);
    m_bar->setVisible(!expanded);
    if (m_newButton)
        m_newButton->setChecked(expanded);
    // expandedChanged fires only on a real change, so setExpandedAtOnce with the current state
    // stays silent.
    const bool changed = m_expanded != expanded;
    m_expanded = expanded;
    if (changed)
        emit expandedChanged(expanded);
}

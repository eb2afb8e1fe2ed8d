#pragma once

#include <QList>
#include <QString>

#include <functional>

// The commands of the main window by object name. Each subsystem folder
// registers the commands it answers (the object name of the menu item, tool
// bar button or page button, its caption and its handler), so that a new
// window adds a line in its own folder; the frame puts the registered
// handlers behind its actions and enables them.
class CommandRegistry {
public:
    struct Command {
        QString objectName; // "NewTenant1"
        QString caption;    // "New"
        std::function<void()> handler;
    };

    // Registers a command; a second registration under the same name replaces the first.
    void add(const QString& objectName, const QString& caption, std::function<void()> handler);
    bool contains(const QString& objectName) const;
    // The registered command, nullptr when none has this name.
    const Command* find(const QString& objectName) const;
    // Runs the command's handler; false when no command has this name.
    bool trigger(const QString& objectName) const;
    // Every command, in the order of registration.
    const QList<Command>& commands() const { return m_commands; }

private:
    QList<Command> m_commands;
};

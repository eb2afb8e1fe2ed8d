/*
 * Keeps the registered commands in a list in registration order and finds them by a linear scan of
 * object names. Registering a name again overwrites that entry in place, so its position in
 * commands() does not change.
 */
#include "common/command_registry.h"

void CommandRegistry::add(const QString& objectName, const QString& caption, std::function<void()> handler) {
    for (Command& command : m_commands) {
        if (command.objectName == objectName) {
            command = {objectName, caption, std::move(handler)};
            return;
        }
    }
    m_commands.append({objectName, caption, std::move(handler)});
}

bool CommandRegistry::contains(const QString& objectName) const {
    return find(objectName) != nullptr;
}

// The pointer points into the list, so an add that grows the list can invalidate it.
const CommandRegistry::Command* CommandRegistry::find(const QString& objectName) const {
    for (const Command& command : m_commands)
        if (command.objectName == objectName)
            return &command;
    return nullptr;
}

bool CommandRegistry::trigger(const QString& objectName) const {
    const Command* command = find(objectName);
    // A command registered with an empty handler is reported as not run.
    if (!command || !command->handler)
        return false;
    // A copy: the handler may register commands while it runs.
    const std::function<void()> handler = command->handler;
    handler();
    return true;
}

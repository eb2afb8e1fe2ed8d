#pragma once

#include <QString>

#include <functional>

// The one way a window runs work on the database and reports a failure: the
// work runs; when the database refuses (DbError), `undo` runs first (to drop a
// half-written row from its cursor, say) and the user then sees the engine's
// own message. The window goes on either way.
namespace DbAction {

// True when the work ran through, false when the database refused it.
// failureText, when given, is shown instead of the engine's message.
bool run(const std::function<void()>& work, const std::function<void()>& undo = {},
         const QString& failureText = QString());

} // namespace DbAction

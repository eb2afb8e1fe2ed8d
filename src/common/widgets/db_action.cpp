/*
 * Catches only DbError, so any other exception passes on to the caller; on a refusal undo runs
 * before the message is shown.
 */
#include "common/widgets/db_action.h"

#include "data/db_error.h"
#include "platform/platform.h"

namespace DbAction {

bool run(const std::function<void()>& work, const std::function<void()>& undo, const QString& failureText) {
    try {
        work();
        return true;
    } catch (const DbError& failure) {
        if (undo)
            undo();
        platform().showError(failureText.isEmpty() ? failure.message() : failureText);
        return false;
    }
}

} // namespace DbAction

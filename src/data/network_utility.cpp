/*
 * Launches marvane-dbconfig from the program's own directory with the data-root start argument.
 * When the launch fails, it shows an error and returns false.
 */
#include "data/network_utility.h"

#include "data/data_root.h"
#include "platform/platform.h"

#include <QCoreApplication>

namespace NetworkUtility {

bool start() {
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/marvane-dbconfig");
    if (platform().launch(program, DataRoot::startArgument()))
        return true;
    platform().showError(QStringLiteral("Network configuration utility not found."));
    return false;
}

} // namespace NetworkUtility

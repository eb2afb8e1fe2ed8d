#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures (logos, tool bar images), PNG files in lib/images/ of
// the data root. A missing picture gives an empty pixmap; the program runs on.
namespace AppImages {

// lib/images/<name>.png, e.g. "marvane-logo" or "toolbar/new".
QString file(const QString& name);
QPixmap pixmap(const QString& name);
QIcon icon(const QString& name);

} // namespace AppImages

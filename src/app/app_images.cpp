/*
 * Finds the program's named PNG pictures under the data root's lib/images folder and loads them as
 * pixmaps or icons.
 */
#include "app/app_images.h"

#include "data/data_root.h"

namespace AppImages {

QString file(const QString& name) {
    return DataRoot::libDir() + QStringLiteral("images/") + name + QStringLiteral(".png");
}

QPixmap pixmap(const QString& name) {
    return QPixmap(file(name));
}

QIcon icon(const QString& name) {
    const QPixmap picture = pixmap(name);
    // A picture that fails to load gives a null icon rather than an icon built from an empty
    // pixmap.
    return picture.isNull() ? QIcon() : QIcon(picture);
}

} // namespace AppImages

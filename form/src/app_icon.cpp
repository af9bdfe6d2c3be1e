/*
 * Gathers the three PNG sizes into one QIcon, so Qt can pick by size.
 */
#include "app_icon.hpp"

namespace tessaly {

QIcon AppIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/tessaly-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace tessaly

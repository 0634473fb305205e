#include "app/GameIcon.h"

#include <QApplication>

namespace tholex {

QIcon GameIcon() {
    QIcon icon;
    for (const int size : kGameIconSizes) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

void UseGameIcon() {
    // The icon of every window that sets none of its own; the X11 platform
    // hands it to the window manager as _NET_WM_ICON, in every size.
    QApplication::setWindowIcon(GameIcon());
}

}  // namespace tholex

#include "platform/LinkOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace tholex {

void DesktopLinkOpener::Open(const QString& link) {
    // The desktop's opener gets the link as one argument; its result is not
    // looked at, and no message is shown when it fails.
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
}

}  // namespace tholex

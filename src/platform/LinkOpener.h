#pragma once

#include <QString>

namespace tholex {

// Hands a link to the desktop, which opens it with its default program. The
// link is passed as one argument; no command line is ever built from it.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    virtual void Open(const QString& link) = 0;
};

class DesktopLinkOpener final : public LinkOpener {
  public:
    void Open(const QString& link) override;
};

}  // namespace tholex

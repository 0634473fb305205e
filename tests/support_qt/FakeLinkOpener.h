#pragma once

#include <QString>
#include <QStringList>

#include "platform/LinkOpener.h"

namespace tholex::testing {

// Records the links it is asked to open, and opens none.
class FakeLinkOpener final : public LinkOpener {
  public:
    QStringList opened;
    void Open(const QString& link) override { opened << link; }
};

}  // namespace tholex::testing

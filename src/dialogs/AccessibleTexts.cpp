#include "dialogs/AccessibleTexts.h"

#include <QCoreApplication>
#include <QWidget>

#include "platform/Assert.h"

namespace tholex {

void ApplyAccessibleTexts(QWidget& window, std::span<const AccessibleText> rows,
                          const char* context) {
    for (const AccessibleText& row : rows) {
        auto* control = window.findChild<QWidget*>(QString::fromLatin1(row.objectName));
        THOLEX_ASSERT(control != nullptr);
        if (control == nullptr) continue;
        if (row.name != nullptr) {
            control->setAccessibleName(QCoreApplication::translate(context, row.name));
        }
        control->setAccessibleDescription(QCoreApplication::translate(context, row.description));
    }
}

}  // namespace tholex

// The items of a menu whose texts hold their keys after a tab ("Hint\tH"),
// as a screen reader reads them: the command as the item's name and the key
// as its shortcut. The menu draws its items from the texts as they are.

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QVariant>
#include <QWindow>

#include "dialogs/AccessibleFaces.h"

namespace tholex {

namespace {

constexpr const char* kKeyedMenuMark = "tholexKeyedMenu";

class MenuItemFace final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    MenuItemFace(QMenu& menu, QAction& action) : menu_(&menu), action_(&action) {}

    bool isValid() const override { return !menu_.isNull() && !action_.isNull(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override { return menu_ ? menu_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(menu_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return {};
        const QString whole = action_->text();
        if (t == QAccessible::Name) return whole.section(QLatin1Char('\t'), 0, 0);
        if (t == QAccessible::Accelerator) return whole.section(QLatin1Char('\t'), 1);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect area = menu_->actionGeometry(action_);
        return {menu_->mapToGlobal(area.topLeft()), area.size()};
    }
    QAccessible::Role role() const override {
        return action_ && action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.disabled = !action_->isEnabled();
        state.invisible = !action_->isVisible() || !menu_->isVisible();
        state.focusable = action_->isEnabled() && !action_->isSeparator();
        state.selectable = state.focusable;
        state.focused = state.selected = menu_->activeAction() == action_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface) {
            return static_cast<QAccessibleActionInterface*>(this);
        }
        return nullptr;
    }

    // --- QAccessibleActionInterface ---
    QStringList actionNames() const override {
        if (!isValid() || !action_->isEnabled() || action_->isSeparator()) return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override {
        if (name != pressAction() || actionNames().isEmpty()) return;
        // As a click on the item: the menu closes, the command runs.
        QPointer<QAction> action = action_;
        menu_->hide();
        if (action) action->trigger();
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (name != pressAction()) return {};
        // "mnemonic;key sequence;shortcut", as a screen reader reads it.
        const QString key = text(QAccessible::Accelerator);
        return key.isEmpty() ? QStringList() : QStringList{QString(), QString(), key};
    }

  private:
    QPointer<QMenu> menu_;
    QPointer<QAction> action_;
};

}  // namespace

QAccessibleInterface* NewKeyedMenuItem(QObject& object) {
    auto* action = qobject_cast<QAction*>(&object);
    if (action == nullptr) return nullptr;
    for (QObject* owner : action->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(owner);
        if (menu != nullptr && menu->property(kKeyedMenuMark).toBool()) {
            return new MenuItemFace(*menu, *action);
        }
    }
    return nullptr;
}

void ReadMenuKeys(QMenu& menu) {
    InstallAccessibleInterfaces();
    menu.setProperty(kKeyedMenuMark, true);
}

}  // namespace tholex

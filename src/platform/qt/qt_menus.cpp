// The menu bar on Qt: built from the program's menu tree, with a QMenu for each entry that
// holds others and a QAction for each item. A checkable action's own toggle is undone
// before the handler reads the mark, since the program sets the mark itself.
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <array>

#include "platform/handlers.h"
#include "platform/qt/qt_window.h"

namespace platform::qt {
namespace {

struct ItemState {
    QAction* action = nullptr;
    QMenu* popup = nullptr;
    Item top = Item::MenuFile, parent = Item::MenuFile;
};

std::array<ItemState, ItemCount>& Items() {
    static std::array<ItemState, ItemCount> items;
    return items;
}

ItemState& StateOf(Item i) { return Items()[static_cast<int>(i)]; }

QAction* MakeAction(QWidget* parent, const MenuEntry& e) {
    auto* action = new QAction(QString::fromStdString(e.caption), parent);
    action->setCheckable(e.checkable);
    Item item = e.item;
    QObject::connect(action, &QAction::triggered, action, [action, item] {
        // Qt has already flipped a checkable action's mark: put it back, so that the
        // handler reads the mark as it was and sets it itself.
        if (action->isCheckable()) {
            QSignalBlocker block(action);
            action->setChecked(!action->isChecked());
        }
        handlers::Choose(item);
    });
    return action;
}

// A click on an item of an open menu chooses it, as Return does on the item. Qt 6.8 takes a
// click for one only once the pointer has moved since the menu opened, which it measures from the
// last place it saw the pointer: a menu opened by a key before the pointer ever crossed the window
// (Alt+E after the start) has none to measure from, so a click there closed the menu and ran
// nothing, unless more than six motions in the menu had come first (Qt 6.4 and 6.11 run the item).
// So a left press inside a menu is the program's own: it marks the item under it (opening a
// submenu's popup), and the release on an enabled item chooses that one. A press outside the
// menu, and the other buttons, are Qt's as before.
class ItemClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (!menu || (!press && event->type() != QEvent::MouseButtonRelease)) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (mouse->button() != Qt::LeftButton || !menu->rect().contains(at)) {
            if (!press) pressedIn_ = nullptr;
            return false;
        }
        QAction* action = menu->actionAt(at);
        const bool choosable = action && action->isEnabled() && !action->isSeparator();
        if (press) {
            pressedIn_ = menu;
            if (choosable) menu->setActiveAction(action);
            return true;
        }
        if (pressedIn_ != menu) return false;
        pressedIn_ = nullptr;
        if (choosable && !action->menu()) {
            menu->setActiveAction(action);
            QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &choose);
        }
        return true;
    }

private:
    QPointer<QMenu> pressedIn_;  // the menu the left button went down in
};

// A menu's popup, named for screen readers by its caption without the access key's marker.
QMenu* AddMenu(QMenu* menu, const MenuEntry& e) {
    static ItemClicks* const clicks = new ItemClicks(qApp);
    menu->installEventFilter(clicks);
    menu->setAccessibleName(QString::fromStdString(e.caption).remove('&'));
    StateOf(e.item).popup = menu;
    StateOf(e.item).action = menu->menuAction();
    return menu;
}

}  // namespace

void BuildMenus(QMainWindow* window, const std::vector<MenuEntry>& tree) {
    Items() = {};
    QMenuBar* bar = window->menuBar();
    std::array<QMenu*, 4> open{};  // the menu being filled at each level
    std::array<Item, 4> openItem{};
    for (size_t i = 0; i < tree.size(); ++i) {
        const MenuEntry& e = tree[i];
        bool hasChildren = i + 1 < tree.size() && tree[i + 1].level > e.level;
        openItem[e.level] = e.item;
        StateOf(e.item).top = openItem[1];
        StateOf(e.item).parent = openItem[e.level > 1 ? e.level - 1 : 1];
        QString caption = QString::fromStdString(e.caption);
        if (e.level == 1) {
            QMenu* menu = AddMenu(bar->addMenu(caption), e);
            Item item = e.item;
            QObject::connect(menu, &QMenu::aboutToShow, menu, [item] { handlers::MenuOpen(item); });
            open[1] = menu;
        } else if (e.caption == "-") {
            StateOf(e.item).action = open[e.level - 1]->addSeparator();
        } else if (hasChildren) {
            open[e.level] = AddMenu(open[e.level - 1]->addMenu(caption), e);
        } else {
            QAction* action = MakeAction(window, e);
            open[e.level - 1]->addAction(action);
            StateOf(e.item).action = action;
        }
    }
}

QAction* Action(Item item) { return StateOf(item).action; }
QMenu* Popup(Item item) { return StateOf(item).popup; }
Item TopMenuOf(Item item) { return StateOf(item).top; }
Item ParentOf(Item item) { return StateOf(item).parent; }

}  // namespace platform::qt

namespace platform {

using qt::StateOf;

void SetMenuDescription(Item menu, const std::string& description) {
    if (QMenu* popup = StateOf(menu).popup) popup->setAccessibleDescription(QString::fromStdString(description));
}

void SetChecked(Item item, bool checked) {
    QAction* action = StateOf(item).action;
    QSignalBlocker block(action);
    action->setChecked(checked);
}

bool Checked(Item item) { return StateOf(item).action->isChecked(); }
void SetEnabled(Item item, bool enabled) { StateOf(item).action->setEnabled(enabled); }
bool Enabled(Item item) { return StateOf(item).action->isEnabled(); }

}  // namespace platform

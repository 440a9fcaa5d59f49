// The Qt side of the main window, shared by the files of the Qt platform and its
// simulated user. Nothing outside src/platform/qt includes it.
#pragma once

#include <QMainWindow>

#include "platform/platform.h"

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace platform::qt {

class MainWindow : public QMainWindow {
    Q_OBJECT

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

// Null until the window is created.
MainWindow* Window();
QPlainTextEdit* JokeWidget();
QLineEdit* DummyWidget();
QWidget* Widget(Control c);
QAction* Action(Item item);
// Builds the window's menu bar from the tree (qt_menus.cpp), forgetting the menus before.
void BuildMenus(QMainWindow* window, const std::vector<MenuEntry>& tree);
// The popup menu a top-level or submenu item opens; null for plain items.
QMenu* Popup(Item item);
// The top-level menu that holds an item, and the menu entry whose popup holds it.
Item TopMenuOf(Item item);
Item ParentOf(Item item);

// Twips a pixel, at the screen's logical resolution.
double TwipsPerPixelX();
double TwipsPerPixelY();

// The parent for a box: the main window once it is visible.
QWidget* BoxParent();

// Converts the program's box texts: CR CR separates paragraphs, a single CR breaks a line.
QString BoxText(const std::string& utf8);

}  // namespace platform::qt

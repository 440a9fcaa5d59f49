// The check marks of the sixteen category items and Options > Sound as the menus draw them,
// on the Qt platform under its offscreen screen with the Fusion style: unchecked, each one
// shows the same empty box, from the window's creation, and again after it has been checked
// and unchecked; a plain item shows none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QStyleFactory>

#include "app/main_form.h"
#include "censor/categories.h"
#include "platform/platform.h"
#include "platform/qt/qt_window.h"

namespace {

using platform::Item;

// The part of the item's row that the check mark's column takes, at the row's start, as
// the open menu draws it (no item under the pointer).
QImage Mark(Item item) {
    QMenu* menu = platform::qt::Popup(platform::qt::ParentOf(item));
    menu->popup({0, 0});
    const QImage drawn = menu->grab().toImage();
    const QRect row = menu->actionGeometry(platform::qt::Action(item));
    menu->hide();
    const double scale = drawn.devicePixelRatio();
    // As wide as the row is high, the box and none of the caption; 3 pixels in from the row's
    // edges, which the menu's frame may cross.
    const QRect column(row.left() + 3, row.top() + 3, row.height() - 3, row.height() - 6);
    return drawn.copy(QRect(column.topLeft() * scale, column.size() * scale));
}

std::vector<Item> Checkable() {
    std::vector<Item> items;
    for (const censor::CensorCategory& c : censor::CensorCategories()) items.push_back(c.item);
    items.push_back(Item::OptionsSound);
    return items;
}

TEST(MenuMarks, EveryCheckableItemLooksAlikeInTheSameStateWhateverCameBefore) {
    const std::vector<Item> items = Checkable();
    ASSERT_EQ(items.size(), 17u);
    const QImage unchecked = Mark(Item::CensorBlondes);
    // A plain item, All, has no box: the unchecked mark is something to see.
    EXPECT_NE(unchecked, Mark(Item::OpCensAll));
    for (Item item : items) EXPECT_EQ(Mark(item), unchecked) << static_cast<int>(item);

    // Checked and unchecked again, as a click on it and another would: as before, and as the others.
    for (Item item : {Item::CensorLawyer, Item::OptionsSound}) {
        platform::SetChecked(item, true);
        const QImage checked = Mark(item);
        EXPECT_NE(checked, unchecked) << static_cast<int>(item);
        platform::SetChecked(item, false);
        EXPECT_EQ(Mark(item), unchecked) << static_cast<int>(item);
    }
    EXPECT_EQ(Mark(Item::CensorDoctor), unchecked);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return platform::Run(argc, argv, [] {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        app::CreateMainForm();
        platform::EndProgram(RUN_ALL_TESTS());
    });
}

// The menu tree of the main window, with its captions and access keys, in the user's language.
// No item has a shortcut key. The category items and Sound carry check marks, so they are
// checkable from the start: each looks the same in the same state, changed before or not.
#include "app/main_form.h"
#include "censor/categories.h"

namespace app {

std::vector<platform::MenuEntry> MenuTree() {
    using platform::Item;
    std::vector<platform::MenuEntry> tree = {
        {1, Item::MenuFile, platform::Tr("&File")},
        {2, Item::FileNew, platform::Tr("New Joke")},
        {2, Item::FilePrint, platform::Tr("Print Joke")},
        {2, Item::MenuHyphen1, "-"},
        {2, Item::FileExit, platform::Tr("E&xit")},
        {1, Item::MenuEdit, platform::Tr("&Edit")},
        {2, Item::EditCopy, platform::Tr("Copy Joke")},
        {1, Item::MenuSearch, platform::Tr("&Search")},
        {2, Item::SearchFind, platform::Tr("&Find...")},
        {2, Item::SearchNext, platform::Tr("Find &Next")},
        {1, Item::MenuOptions, platform::Tr("&Options")},
        {2, Item::OptionsCensorship, platform::Tr("&Censorship")},
        {3, Item::OpCensAll, platform::Tr("All")},
        {3, Item::OpCensNone, platform::Tr("None")},
        {3, Item::OpCensHyphen1, "-"},
    };
    for (const censor::CensorCategory& c : censor::CensorCategories())
        tree.push_back({3, c.item, platform::Tr(c.caption), true});
    tree.insert(tree.end(), {
        {2, Item::OptionsSound, platform::Tr("&Sound"), true},
        {1, Item::MenuHelp, platform::Tr("&Help")},
        {2, Item::HelpAbout, platform::Tr("About...")},
        {2, Item::AboutCensorship, platform::Tr("Censorship...")},
    });
    return tree;
}

}  // namespace app

// The menu tree of the main window, with its captions and access keys. No item has a
// shortcut key. The category items and Sound carry check marks, so they are checkable
// from the start: each looks the same in the same state, changed before or not.
#include "app/main_form.h"
#include "censor/categories.h"

namespace app {

std::vector<platform::MenuEntry> MenuTree() {
    using platform::Item;
    std::vector<platform::MenuEntry> tree = {
        {1, Item::MenuFile, "&File"},
        {2, Item::FileNew, "New Joke"},
        {2, Item::FilePrint, "Print Joke"},
        {2, Item::MenuHyphen1, "-"},
        {2, Item::FileExit, "E&xit"},
        {1, Item::MenuEdit, "&Edit"},
        {2, Item::EditCopy, "Copy Joke"},
        {1, Item::MenuSearch, "&Search"},
        {2, Item::SearchFind, "&Find..."},
        {2, Item::SearchNext, "Find &Next"},
        {1, Item::MenuOptions, "&Options"},
        {2, Item::OptionsCensorship, "&Censorship"},
        {3, Item::OpCensAll, "All"},
        {3, Item::OpCensNone, "None"},
        {3, Item::OpCensHyphen1, "-"},
    };
    for (const censor::CensorCategory& c : censor::CensorCategories())
        tree.push_back({3, c.item, std::string(c.caption), true});
    tree.insert(tree.end(), {
        {2, Item::OptionsSound, "&Sound", true},
        {1, Item::MenuHelp, "&Help"},
        {2, Item::HelpAbout, "About..."},
        {2, Item::AboutCensorship, "Censorship..."},
    });
    return tree;
}

}  // namespace app

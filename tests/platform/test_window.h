// A window for the platform's tests: the program's design values and a menu tree with
// what the program's has (separators, a submenu, a menu with an open notification).
#pragma once

#include <vector>

#include "platform/platform.h"

namespace platform_test {

inline platform::WindowDesign Design() {
    platform::WindowDesign d;
    d.caption = "Today's Quirbel";
    d.left = 876;
    d.top = 1848;
    d.width = 6180;
    d.height = 4056;
    d.jokeWidth = 5892;
    d.jokeHeight = 3612;
    d.dummyWidth = 1092;
    d.dummyHeight = 372;
    d.jokeText = "JokeText";
    d.dummyText = "DummyText";
    d.jokeFont = "Times New Roman";
    d.jokeFontPoints = 10.8;
    return d;
}

inline std::vector<platform::MenuEntry> Menu() {
    using platform::Item;
    return {
        {1, Item::MenuFile, "&File"},
        {2, Item::FileNew, "New Joke"},
        {2, Item::MenuHyphen1, "-"},
        {2, Item::FileExit, "E&xit"},
        {1, Item::MenuSearch, "&Search"},
        {2, Item::SearchFind, "&Find..."},
        {2, Item::SearchNext, "Find &Next"},
        {1, Item::MenuOptions, "&Options"},
        {2, Item::OptionsCensorship, "&Censorship"},
        {3, Item::OpCensAll, "All"},
        {3, Item::OpCensHyphen1, "-"},
        {3, Item::CensorLawyer, "&Lawyer"},
        {3, Item::CensorMale, "&Male"},
        {2, Item::OptionsSound, "&Sound"},
    };
}

}  // namespace platform_test

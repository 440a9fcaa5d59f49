// The names of the main window's controls and menu items, as the program knows them.
// The platform builds the window from these names; the program addresses every
// control, menu item and notification through them.
#pragma once

namespace platform {

enum class Control { JokeText, DummyText };

// Every menu item, in the order of the menu tree (menus, their items, submenu items).
enum class Item {
    MenuFile, FileNew, FilePrint, MenuHyphen1, FileExit,
    MenuEdit, EditCopy,
    MenuSearch, SearchFind, SearchNext,
    MenuOptions, OptionsCensorship,
    OpCensAll, OpCensNone, OpCensHyphen1,
    CensorBlondes, CensorCriminal, CensorDoctor, CensorEmotion, CensorEngineer,
    CensorEthnic, CensorFarmer, CensorFemale, CensorHetero, CensorHomo,
    CensorLawyer, CensorMale, CensorMental, CensorPhysical, CensorRace, CensorReleigious,
    OptionsSound,
    MenuHelp, HelpAbout, AboutCensorship,
};

inline constexpr int ItemCount = static_cast<int>(Item::AboutCensorship) + 1;

}  // namespace platform

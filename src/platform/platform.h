// The program's view of its platform: the main window with its two edit controls and
// its menu tree, message and input boxes, the printer, the clipboard, sound, the event
// yield, and the end of the program. The subsystems talk to this header alone.
//
// Two implementations stand behind it: the Qt one (platform_qt) and a headless one for
// tests (platform_headless, see headless/headless.h). Both behave alike where the
// program relies on it; tests/platform holds the contract tests that both pass.
//
// Units: positions and sizes are in twips (1/1440 inch). Joke texts (the display, the
// printer, the clipboard) are in the collection's encoding, platform::JokeEncoding: the ANSI
// set, or UTF-8; message and input box texts are UTF-8. The display's character offsets
// count bytes of ANSI and code points of UTF-8.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"

namespace platform {

// ---- What the program says of itself ----

// The application's name and version, as the desktop shows them; the name is also the
// title of every message box that names none of its own. The program sets them first
// thing at start-up; until then both are empty.
void SetApplication(const std::string& name, const std::string& version);
const std::string& ApplicationName();

// ---- The user's language ----
// The program writes every text the user reads in English, the text itself being the key of
// its translations (tools/update-translations collects the keys from Tr and TextMark calls).

// A text of the program's own as the user reads it: its translation into the user's language
// where one is installed, else the English text as given, byte for byte.
std::string Tr(std::string_view english);
// Marks a text where it is written (a table's entry) for the translation tools; a Tr of
// it shows it later.
constexpr const char* TextMark(const char* english) { return english; }
// The text with each placeholder %1 to %9 replaced by the value of its number, in one pass:
// a value's own "%1" stays as it is. A placeholder without a value stays too.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values);

// ---- Creating and showing the window ----

// One entry of the menu tree. Level 1 entries are the menus of the menu bar; an entry
// of level 2 or 3 belongs to the nearest entry above it with a level one lower. A
// caption of "-" is a separator line. "&" marks the access key.
struct MenuEntry {
    int level;
    Item item;
    std::string caption;
    bool checkable = false;  // shows a check mark, or the empty place of one, from the start
};

struct WindowDesign {
    std::string caption;
    int left, top, width, height;         // outer rectangle, twips
    int jokeWidth, jokeHeight;            // JokeText's design size
    int dummyWidth, dummyHeight;          // DummyText's design size
    std::string jokeText, dummyText;      // texts when created
    std::string jokeFont;                 // JokeText's font face
    double jokeFontPoints;                // and size
    std::string iconFile;                 // a picture file, named from the current directory
};

// Builds the window hidden, with its controls and menus; every item enabled, unchecked.
void CreateMainWindow(const WindowDesign& design, const std::vector<MenuEntry>& menu);
void ShowMainWindow();
bool MainWindowVisible();

// For screen readers, once the window is created: a control's name and description, and
// the description of what a menu holds (a menu is named by its caption, without the
// access key's marker).
void SetAccessibleText(Control c, const std::string& name, const std::string& description);
void SetMenuDescription(Item menu, const std::string& description);

// ---- The window's geometry, in twips ----

struct Rect {
    int left, top, width, height;
};

// The screen is the primary monitor; window positions count from its top left corner, so a
// window on another monitor may have a negative position.
int ScreenWidth();
int ScreenHeight();
Rect WindowRect();  // outer rectangle: frame, title bar and menu bar included
// Setting any part runs the resize handler before it returns when the size changes.
void SetWindowRect(const Rect& r);
int ClientWidth();
int ClientHeight();
Rect ControlRect(Control c);
void SetControlSize(Control c, int width, int height);

// ---- Edit controls ----

// Every change of the text, also one to the same text and one made inside the text
// handler itself, runs the control's text handler before this returns.
void SetText(Control c, const std::string& text);
const std::string& Text(Control c);
// Character offsets from 0; the platform clamps nothing, the caller gives valid values.
void SetSelection(Control c, int start, int length);
int SelectionStart(Control c);
int SelectionLength(Control c);
// Gives the keyboard focus; giving it to the control that has it raises nothing.
void SetFocus(Control c);
Control Focused();

// ---- Menu items ----

void SetChecked(Item item, bool checked);
bool Checked(Item item);
void SetEnabled(Item item, bool enabled);
bool Enabled(Item item);

// ---- Notifications ----
// Handlers run one at a time, to their end. They must not let a failure out: the
// program wraps its own in its outermost level.

using Handler = std::function<void()>;
// Gets the character a key produced; setting it to 0 discards the key.
using KeyHandler = std::function<void(int& keyAscii)>;

void OnChoose(Item item, Handler h);     // a menu item was chosen
void OnMenuOpen(Item menu, Handler h);   // a top-level menu opens, before its items show
void OnTextChange(Control c, Handler h);
void OnGotFocus(Control c, Handler h);
void OnClick(Control c, Handler h);
void OnKeyPress(Control c, KeyHandler h);
void OnResize(Handler h);
void OnUnload(Handler h);                // the user closes the window

// ---- Boxes ----

enum class Icon { None, Exclamation };

// A modal message box with one OK button; returns when the user has closed it. Its
// paragraphs are separated by two carriage returns.
void MessageBox(const std::string& text, const std::string& title = ApplicationName(), Icon icon = Icon::None);
// A modal input box with OK and Cancel; gives the entry on OK and "" on Cancel.
std::string InputBox(const std::string& prompt, const std::string& title, const std::string& initial = "");

// ---- The printer: the system's default printer. Every call may throw a Failure. ----

// The first call of a print job opens the document; PrinterEndDoc releases it to the
// printer; PrinterAbort drops what has been drawn since it was opened.
// The name (UTF-8) the documents opened from now on bear in the printer's queue; never fails.
void PrinterDocumentName(const std::string& name);
void PrinterScale(double left, double top, double width, double height);
void PrinterSetBold(bool bold);
void PrinterSetPosition(double x, double y);
void PrinterPrintLine(const std::string& text);  // a joke text; then to the start of the next line
void PrinterEndDoc();
void PrinterAbort();

// ---- Clipboard and sound ----

// Puts a text on the clipboard as plain text; throws a Failure when it cannot.
void ClipboardSetText(const std::string& text);
// Starts playing a waveform file named from the current directory and returns at once;
// a new sound stops the one playing. A missing or unplayable file plays nothing.
void PlaySound(const std::string& fileName);

// ---- The rest ----

// Lets the window handle the events that are waiting, then returns.
void DoEvents();
// The directory that holds the program's executable.
std::string ExecutableDir();
// The value of an environment variable of the program; "" when it is not set.
std::string EnvironmentValue(const std::string& name);
// The languages the user reads, the most wanted first, as the locale's variables name them
// (LANGUAGE, a list split by ":", or else the first set of LC_ALL, LC_MESSAGES and LANG):
// tags such as "de-DE" or "pt-BR", perhaps with more forms of each; "C" alone for the C locale.
std::vector<std::string> UserLanguages();
// Ends the program at once: no event runs after it, nothing is written.
[[noreturn]] void EndProgram(int exitCode = 0);

// Runs the program: start (called once, as the program's entry point), then the events
// of the window until the program ends. Gives the exit code.
int Run(int argc, char** argv, Handler start);

}  // namespace platform

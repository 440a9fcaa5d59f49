// The main window as designed, in twips.
#include "app/main_form.h"

namespace app {

// Builds the design from scratch at each call, so the caption follows the language then in force.
// At 1440 twips to the inch, the 6180 width is about 4.3 inches.
platform::WindowDesign MainWindowDesign() {
    platform::WindowDesign d;
    d.caption = platform::Tr("Today's Quirbel");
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
    d.iconFile = "quirbel.png";
    return d;
}

}  // namespace app

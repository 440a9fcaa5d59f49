// Censorship: reading and saving the categories' check marks ("censor.dat"), the
// commands of Options > Censorship, the two messages, and the keyword filter that runs
// on every change of the display.
#pragma once

#include "platform/controls.h"

namespace censor {

inline const char* const kSettingsFile = "censor.dat";

// Sets the check marks from the settings file at start-up, or checks them all when the
// file cannot be read; shows the warning when due. Never lets a failure out.
void GetCensorship();
// Writes the check marks to the settings file; a failure is silent.
void SaveCensorship();
// The warning shown when every category is censored.
void CensorshipWarning();

// The command of one category's menu item: reverses its check mark and saves.
void CensorCategory_Click(platform::Item item);
void OpCensAll_Click();
void OpCensNone_Click();
// Help > Censorship...
void AboutCensorship_Click();

// The keyword filter: replaces the display's text with "CENSORED" when it holds a
// keyword of a checked category.
void JokeText_Change();

}  // namespace censor

// The censorship settings and commands.
#include "censor/censor.h"

namespace censor {

void GetCensorship() {}
void SaveCensorship() {}
void CensorshipWarning() {}
void CensorCategory_Click(platform::Item) {}
void OpCensAll_Click() {}
void OpCensNone_Click() {}
void AboutCensorship_Click() {}
void JokeText_Change() {}

}  // namespace censor

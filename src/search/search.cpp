// Find and Find Next.
#include "search/search.h"

namespace search {

void SearchFind_Click() {}
void SearchNext_Click() {}
void MenuSearch_Click() {}
void FindJoke(int) {}

}  // namespace search

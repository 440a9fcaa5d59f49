// Printing and copying the joke shown.
#include "output/output.h"

namespace output {

void FilePrint_Click() {}
void PrintText(const std::string&) {}
void PrintLongLine(const std::string&) {}
void EditCopy_Click() {}

}  // namespace output

// The program's modules: shared libraries in the program's folder that hold the parts of the
// Qt platform which need large Qt libraries (sound, printing), loaded at their first use so
// that the window comes up without them. Each module offers one extern "C" entry point that
// gives a table of plain functions; failures cross as error codes, never as exceptions.
#pragma once

#include <QLibrary>

#include <string>

namespace platform::qt {

// The entry point of the module with this file name in the program's folder (where the
// executable lies, links resolved), or nullptr when the module is missing or unloadable,
// which is then reported. A loaded module stays to the end of the program.
QFunctionPointer ModuleEntry(const char* fileName, const char* entryName);

// Tells standard error, in one line, that the module cannot be used and why: a broken
// installation shows there, while the program goes on without the module, as it must.
void ReportUnloadable(const char* fileName, const std::string& reason);

}  // namespace platform::qt

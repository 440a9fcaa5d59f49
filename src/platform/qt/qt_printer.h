// For tests of the Qt printer: its jobs go to a PDF file in place of the default
// printer. The program itself never calls this and always prints on the default printer.
// The printer module must lie beside the test's executable (quirbel_qt_modules() in
// src/platform/CMakeLists.txt puts it there).
#pragma once

#include <string>

namespace platform::qt {

// An empty path returns the jobs to the default printer.
void PrintToPdfForTests(const std::string& path);

}  // namespace platform::qt

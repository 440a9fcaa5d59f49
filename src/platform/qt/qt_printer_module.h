// The printer module (libquirbel_print.so, with Qt Print Support): what it offers the Qt
// platform. Each call gives 0, or the number of the failure (platform::ErrorCode).
#pragma once

extern "C" {

struct QuirbelPrinterModule {
    // The printer calls of platform.h, on the system's default printer. A line's text is
    // UTF-8, of this many bytes.
    int (*scale)(double left, double top, double width, double height);
    int (*setBold)(int bold);
    int (*setPosition)(double x, double y);
    int (*printLine)(const char* text, long length);
    int (*endDoc)();
    void (*abort)();
    // The name, UTF-8, that the jobs opened from now on bear in the printer's queue.
    void (*setDocName)(const char* name);
};

// The module's table, or nullptr when it was built for another version of this table.
__attribute__((visibility("default"))) const QuirbelPrinterModule* quirbel_printer_module(int version);
}

namespace platform::qt {

inline constexpr int kPrinterModuleVersion = 2;
inline constexpr const char* kPrinterModuleEntry = "quirbel_printer_module";
using PrinterModuleEntry = const QuirbelPrinterModule* (*)(int version);

}  // namespace platform::qt

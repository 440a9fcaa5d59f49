// The printer on Qt: the printer calls through the printer module, loaded at the first
// call. Without the module there is no printer, and every call fails as it would then.
#include "platform/ansi.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/qt/qt_module.h"
#include "platform/qt/qt_printer_module.h"

namespace platform {
namespace {

// Loaded once; nullptr when it cannot be loaded.
const QuirbelPrinterModule* PrinterModule() {
    static const QuirbelPrinterModule* module = [] {
        auto entry =
            reinterpret_cast<qt::PrinterModuleEntry>(qt::ModuleEntry(QUIRBEL_PRINTER_MODULE, qt::kPrinterModuleEntry));
        const QuirbelPrinterModule* table = entry ? entry(qt::kPrinterModuleVersion) : nullptr;
        if (entry && !table) qt::ReportUnloadable(QUIRBEL_PRINTER_MODULE, "it was built for another version of the program");
        return table;
    }();
    return module;
}

const QuirbelPrinterModule& Printer() {
    const QuirbelPrinterModule* module = PrinterModule();
    if (!module) throw Failure(ErrorCode::PrinterUnavailable);
    return *module;
}

void Check(int result) {
    if (result != 0) throw Failure(static_cast<ErrorCode>(result));
}

}  // namespace

void PrinterScale(double left, double top, double width, double height) {
    Check(Printer().scale(left, top, width, height));
}

void PrinterSetBold(bool bold) { Check(Printer().setBold(bold)); }

void PrinterSetPosition(double x, double y) { Check(Printer().setPosition(x, y)); }

void PrinterPrintLine(const std::string& text) {
    const std::string utf8 = Utf8FromAnsi(text);
    Check(Printer().printLine(utf8.data(), static_cast<long>(utf8.size())));
}

void PrinterEndDoc() { Check(Printer().endDoc()); }

void PrinterAbort() {
    if (const QuirbelPrinterModule* module = PrinterModule()) module->abort();
}

}  // namespace platform

// The printer on Qt: the printer calls through the printer module, loaded at the first
// call. Without the module there is no printer, and every call fails as it would then.
#include "platform/ansi.h"
#include "platform/utf8.h"
#include "platform/failure.h"
#include "platform/platform.h"
#include "platform/qt/qt_module.h"
#include "platform/qt/qt_printer_module.h"

namespace platform {
namespace {

// The document name the program gave, for the module once it is loaded.
std::string& DocumentName() {
    static std::string name;
    return name;
}

struct Loaded {
    bool tried = false;
    const QuirbelPrinterModule* module = nullptr;  // nullptr when it cannot be loaded
};

Loaded& Module() {
    static Loaded loaded;
    return loaded;
}

// Loaded once, at the first call that needs it.
const QuirbelPrinterModule* PrinterModule() {
    Loaded& loaded = Module();
    if (!loaded.tried) {
        loaded.tried = true;
        auto entry =
            reinterpret_cast<qt::PrinterModuleEntry>(qt::ModuleEntry(QUIRBEL_PRINTER_MODULE, qt::kPrinterModuleEntry));
        loaded.module = entry ? entry(qt::kPrinterModuleVersion) : nullptr;
        if (entry && !loaded.module)
            qt::ReportUnloadable(QUIRBEL_PRINTER_MODULE, "it was built for another version of the program");
        if (loaded.module) loaded.module->setDocName(DocumentName().c_str());
    }
    return loaded.module;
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

// Only kept until the module is loaded: a name alone is no reason to load it.
void PrinterDocumentName(const std::string& name) {
    DocumentName() = name;
    if (const QuirbelPrinterModule* module = Module().module) module->setDocName(name.c_str());
}

void PrinterScale(double left, double top, double width, double height) {
    Check(Printer().scale(left, top, width, height));
}

void PrinterSetBold(bool bold) { Check(Printer().setBold(bold)); }

void PrinterSetPosition(double x, double y) { Check(Printer().setPosition(x, y)); }

void PrinterPrintLine(const std::string& text) {
    const std::string utf8 = JokeEncoding == TextEncoding::Utf8 ? text : Utf8FromAnsi(text);
    Check(Printer().printLine(utf8.data(), static_cast<long>(utf8.size())));
}

void PrinterEndDoc() { Check(Printer().endDoc()); }

void PrinterAbort() {
    if (const QuirbelPrinterModule* module = PrinterModule()) module->abort();
}

}  // namespace platform

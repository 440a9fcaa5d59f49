// Loading a module from the program's own folder.
#include "platform/qt/qt_module.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

namespace platform::qt {

QFunctionPointer ModuleEntry(const char* fileName, const char* entryName) {
    // The full path: the module of this program folder, not one the loader would find
    // on the library path.
    QLibrary library(QCoreApplication::applicationDirPath() + '/' + QString::fromUtf8(fileName));
    // The library stays loaded after this object is gone.
    if (!library.load()) {
        ReportUnloadable(fileName, library.errorString().toStdString());
        return nullptr;
    }
    QFunctionPointer entry = library.resolve(entryName);
    if (!entry) ReportUnloadable(fileName, std::string("it has no entry point ") + entryName + ", so it is not this module");
    return entry;
}

void ReportUnloadable(const char* fileName, const std::string& reason) {
    std::fprintf(stderr, "quirbel: cannot load the module %s: %s\n", fileName, reason.c_str());
    std::fflush(stderr);
}

}  // namespace platform::qt

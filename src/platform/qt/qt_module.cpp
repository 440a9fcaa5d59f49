// Loading a module from the program's own folder.
#include "platform/qt/qt_module.h"

#include <QCoreApplication>
#include <QString>

namespace platform::qt {

QFunctionPointer ModuleEntry(const char* fileName, const char* entryName) {
    // The full path: the module of this program folder, not one the loader would find
    // on the library path.
    QLibrary library(QCoreApplication::applicationDirPath() + '/' + QString::fromUtf8(fileName));
    return library.resolve(entryName);  // the library stays loaded after this object is gone
}

}  // namespace platform::qt

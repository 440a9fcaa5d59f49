// The Qt application: running the program, its name and version, the event yield, its
// directory and its end.
#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/handlers.h"
#include "platform/platform.h"
#include "platform/qt/qt_clipboard.h"

namespace platform {
namespace {

// Kept as the program gave it: Qt may have its own name for the application before that.
std::string& ApplicationTitle() {
    static std::string name;
    return name;
}

}  // namespace

int Run(int argc, char** argv, Handler start) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);  // closing the window ends the program itself
    start();
    return QApplication::exec();
}

void SetApplication(const std::string& name, const std::string& version) {
    ApplicationTitle() = name;
    QApplication::setApplicationName(QString::fromStdString(name));
    QApplication::setApplicationVersion(QString::fromStdString(version));
}

const std::string& ApplicationName() { return ApplicationTitle(); }

void DoEvents() { QCoreApplication::processEvents(); }

std::string ExecutableDir() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

void EndProgram(int exitCode) {
    // At once: no event of the window may run a handler after this, and nothing is written.
    // Only a clipboard the program owns is handed to the desktop's clipboard manager first,
    // so that a copied joke outlives the program; a manager that does not answer holds the
    // end up for a second at most.
    handlers::Clear();
    qt::HandClipboardToManager(1000);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace platform

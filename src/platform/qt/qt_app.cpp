// The Qt application: running the program, the event yield, its directory and its end.
#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace platform {

int Run(int argc, char** argv, Handler start) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Quirbel");
    QApplication::setApplicationVersion("1.13");
    QApplication::setQuitOnLastWindowClosed(false);  // closing the window ends the program itself
    start();
    return QApplication::exec();
}

void DoEvents() { QCoreApplication::processEvents(); }

std::string ExecutableDir() { return QCoreApplication::applicationDirPath().toStdString(); }

std::string EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

void EndProgram(int exitCode) {
    // At once: no event of the window may run after this, and nothing is written.
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace platform

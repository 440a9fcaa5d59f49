// The Qt application: running the program, the event yield, its directory and its end.
#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_window.h"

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

void EndProgram(int exitCode) {
    // At once: no event of the window may run a handler after this, and nothing is written.
    // Only a clipboard the program owns is handed to the desktop's clipboard manager first,
    // so that a copied joke outlives the program; a manager that does not answer holds the
    // end up for a second at most.
    qt::SilenceNotifications();
    qt::HandClipboardToManager(1000);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace platform

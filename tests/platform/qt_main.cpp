// The Qt platform's tests run inside one application, as the program does, on Qt's
// offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "support/test_main.h"

namespace {

QtMessageHandler standard = nullptr;

// The offscreen platform says so at every raise and keyboard grab; nothing to see.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    standard(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    standard = qInstallMessageHandler(QuietOffscreen);
    ::testing::InitGoogleTest(&argc, argv);
    return testing_support::RunAllTests();
}

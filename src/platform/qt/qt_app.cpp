// The Qt application: running the program, its name and version, the event yield, its
// directory and its end.
#include <QApplication>
#include <QLoggingCategory>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/handlers.h"
#include "platform/platform.h"
#include "platform/qt/qt_caret.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_display_choice.h"
#include "platform/qt/qt_held_messages.h"
#include "platform/qt/qt_translations.h"

namespace platform {
namespace {

// Kept as the program gave it: Qt may have its own name for the application before that.
std::string& ApplicationTitle() {
    static std::string name;
    return name;
}

[[noreturn]] void CannotStart(const std::string& reason) {
    std::fprintf(stderr, "quirbel: %s\n", reason.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Qt's messages while its platform starts: held back, so that a platform that cannot start
// ends the program with one line that names the cause instead of Qt's abort.
void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        qt::HeldMessages().push_back({type, context.category, message});
        return;
    }
    // The first message names the cause ("could not connect to display :9"); Qt's last one
    // only says that no plugin could start.
    const QString& cause = qt::HeldMessages().empty() ? message : qt::HeldMessages().front().text;
    CannotStart("cannot open a display: " + cause.section(QLatin1Char('\n'), 0, 0).toStdString());
}

void ChoosePlatformPlugin() {
    DisplaySession session{EnvironmentValue("QT_QPA_PLATFORM"), EnvironmentValue("WAYLAND_DISPLAY"),
                           EnvironmentValue("DISPLAY"), false};
    if (session.userPlatform.empty() && !session.waylandDisplay.empty()) {
        session.waylandPluginInstalled =
            WaylandPluginIn(QFile::encodeName(QLibraryInfo::path(QLibraryInfo::PluginsPath)).toStdString());
    }
    DisplayChoice choice = ChooseDisplay(session);
    if (!choice.error.empty()) CannotStart(choice.error);
    // Qt takes its plugin list from the environment; the program starts no other program
    // that would inherit it.
    if (!choice.platform.empty()) setenv("QT_QPA_PLATFORM", choice.platform.c_str(), 1);
}

}  // namespace

int Run(int argc, char** argv, Handler start) {
    ChoosePlatformPlugin();
    // Qt 6.8's Wayland plugin warns when GNOME's text input leaves a menu that has closed: a
    // notice about its own bookkeeping, of no use to the user. QT_LOGGING_RULES still shows it.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
    QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    QApplication application(argc, argv);
    // The platform runs: what Qt said on the way goes out as it would have.
    qInstallMessageHandler(previous);
    qt::SendHeldMessages(previous);
    qt::LoadTranslations();
    QApplication::setQuitOnLastWindowClosed(false);  // closing the window ends the program itself
    qt::RestCaretWhenIdle();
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

std::vector<std::string> UserLanguages() {
    std::vector<std::string> tags;
    for (const QString& tag : QLocale::system().uiLanguages()) tags.push_back(tag.toStdString());
    return tags;
}

void EndProgram(int exitCode) {
    // At once: no event of the window may run a handler after this, and nothing is written.
    // Only a clipboard the program owns is handed to the desktop's clipboard manager first,
    // so that a copied joke outlives the program; a manager that does not answer holds the
    // end up for a second at most. Qt hands the clipboard over itself only in the tear-down of
    // the application, which does not serve here: with Qt 6.8 that tear-down did not end within
    // a minute after a laugh that could not play, a silent manager holds it up for five seconds,
    // Qt then writes a warning, and returning to the event loop would run what is queued there.
    handlers::Clear();
    qt::HandClipboardToManager(1000);
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace platform

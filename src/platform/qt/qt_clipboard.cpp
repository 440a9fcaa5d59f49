// The clipboard on Qt: plain text, decoded from the display's ANSI set.
#include <QClipboard>
#include <QGuiApplication>

#include "platform/ansi.h"
#include "platform/failure.h"
#include "platform/platform.h"

namespace platform {

void ClipboardSetText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw Failure(ErrorCode::ClipboardUnavailable);
    const QString unicode = QString::fromStdString(Utf8FromAnsi(text));
    clipboard->setText(unicode, QClipboard::Clipboard);
    // Qt reports no failure of its own; when the system did not take the text, reading
    // it back gives something else (on X11, whatever the clipboard's owner holds).
    if (clipboard->text(QClipboard::Clipboard) != unicode) throw Failure(ErrorCode::ClipboardUnavailable);
}

}  // namespace platform

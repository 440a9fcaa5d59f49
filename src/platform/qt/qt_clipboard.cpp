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
    clipboard->setText(QString::fromStdString(Utf8FromAnsi(text)), QClipboard::Clipboard);
}

}  // namespace platform

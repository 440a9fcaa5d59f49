// Qt's messages held back for a while (as the platform starts, as Qt Multimedia starts) and
// then sent on as they would have gone. Each library that includes this holds its own.
#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace platform::qt {
namespace {

struct HeldMessage {
    QtMsgType type;
    const char* category;  // a logging category's name lives as long as the program
    QString text;
};

std::vector<HeldMessage>& HeldMessages() {
    static std::vector<HeldMessage> messages;
    return messages;
}

// What was held, sent to the handler that was in place before (Qt's own when there was none).
void SendHeldMessages(QtMessageHandler previous) {
    for (const HeldMessage& held : std::exchange(HeldMessages(), {})) {
        QMessageLogContext context(nullptr, 0, nullptr, held.category);
        if (previous) {
            previous(held.type, context, held.text);
        } else {
            qt_message_output(held.type, context, held.text);
        }
    }
}

}  // namespace
}  // namespace platform::qt

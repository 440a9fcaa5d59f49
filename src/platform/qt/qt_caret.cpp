// The caret's rest, through Qt's cursor flash time: 0 stops every caret's blinking timer.
#include "platform/qt/qt_caret.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

namespace platform::qt {
namespace {

constexpr int kBlinkingAfterInputMs = 10'000;

class CaretRest final : public QObject {
public:
    // The flash time is read before the timer can set it to 0, so flashTime_ keeps the value to
    // restore.
    CaretRest() : flashTime_(QApplication::cursorFlashTime()) {
        rest_.setSingleShot(true);
        rest_.setInterval(kBlinkingAfterInputMs);
        QObject::connect(&rest_, &QTimer::timeout, [] { QApplication::setCursorFlashTime(0); });
        rest_.start();
        // On the application object, the filter sees events bound for every window and widget.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::Wheel:
            // Only a resting caret needs the saved time back.
            if (QApplication::cursorFlashTime() == 0) QApplication::setCursorFlashTime(flashTime_);
            // Restarting a running timer drops its elapsed time: input at 0 s and 8 s means rest
            // at 18 s.
            rest_.start();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const int flashTime_;
    QTimer rest_;
};

}  // namespace

void RestCaretWhenIdle() {
    // Further calls add no second filter or timer.
    static CaretRest* const rest = new CaretRest;  // lives as long as the application
    (void)rest;
}

}  // namespace platform::qt

// Message and input boxes on Qt. A message box copies its title and text to the
// clipboard on Ctrl+C, as message boxes do on the desktops the program comes from, so
// that a user can paste an error message into a report.
#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/qt_window.h"

namespace platform::qt {
namespace {

class CopyOnCtrlC : public QObject {
public:
    CopyOnCtrlC(QMessageBox* box, QString copy) : QObject(box), copy_(std::move(copy)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy)) {
                if (event->type() == QEvent::KeyPress) QGuiApplication::clipboard()->setText(copy_);
                event->accept();
                return true;
            }
        }
        return false;
    }

private:
    QString copy_;
};

}  // namespace

QString BoxText(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace platform::qt

namespace platform {

using namespace platform::qt;

void MessageBox(const std::string& text, const std::string& title, Icon icon) {
    QString shown = BoxText(text);
    QMessageBox box(icon == Icon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon,
                    QString::fromStdString(title), shown, QMessageBox::Ok, BoxParent());
    box.setTextFormat(Qt::PlainText);
    const QString rule = QStringLiteral("---------------------------\n");
    // The button as it reads, in the user's language too, without its access key's marker.
    const QString button = box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&'));
    auto* copier =
        new CopyOnCtrlC(&box, rule + box.windowTitle() + "\n" + rule + shown + "\n" + rule + button + "\n" + rule);
    box.installEventFilter(copier);
    for (QWidget* child : box.findChildren<QWidget*>()) child->installEventFilter(copier);
    box.exec();
}

std::string InputBox(const std::string& prompt, const std::string& title, const std::string& initial) {
    bool ok = false;
    QString entry = QInputDialog::getText(BoxParent(), QString::fromStdString(title), BoxText(prompt),
                                          QLineEdit::Normal, QString::fromStdString(initial), &ok);
    return ok ? entry.toStdString() : std::string();
}

}  // namespace platform

// The yardstick of the start-up figures: the least a Qt program with Quirbel's look does
// before its window is on screen (a main window, a menu bar with one menu, a
// multi-line text control holding one joke's worth of text), and no more.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal Qt Window");
    QMenu* file = window.menuBar()->addMenu("&File");
    QObject::connect(file->addAction("E&xit"), &QAction::triggered, &app, &QApplication::quit);
    auto* text = new QPlainTextEdit(&window);
    text->setPlainText(QString(300, QLatin1Char('x')));
    window.setCentralWidget(text);
    window.resize(512, 250);
    window.show();
    return app.exec();
}

// The floors for start-up: the least a Qt Widgets program can show, one
// maximized main window holding a focused plain text box; built a second time
// with VELDRIM_MENU_BAR, the same window with a menu bar of two commands.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "benchmarks/first_frame.h"

int main(int, char* argv[]) {
    int argument_count = 1;
    QApplication application(argument_count, argv);
    QMainWindow window;
#ifdef VELDRIM_MENU_BAR
    window.menuBar()->addAction(QStringLiteral("&First"));
    window.menuBar()->addAction(QStringLiteral("&Second"));
#endif
    auto* box = new QPlainTextEdit(&window);
    window.setCentralWidget(box);
    box->setFocus();
    veldrim::bench::report_first_frame(window);
    window.showMaximized();
    return application.exec();
}

// The floor for start-up: the least a Qt Widgets program can show, one
// maximized main window holding a focused plain text box.
#include <QApplication>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "benchmarks/first_frame.h"

int main(int, char* argv[]) {
    int argument_count = 1;
    QApplication application(argument_count, argv);
    QMainWindow window;
    auto* box = new QPlainTextEdit(&window);
    window.setCentralWidget(box);
    box->setFocus();
    veldrim::bench::report_first_frame(window);
    window.showMaximized();
    return application.exec();
}

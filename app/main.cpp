#include <QApplication>

#include "ui/main_window.h"

int main(int, char* argv[]) {
    // The program takes no command line: Qt is shown only the program's name.
    int argument_count = 1;
    QApplication application(argument_count, argv);
    veldrim::MainWindow window;
    window.open();
    return application.exec();
}

// The program's own start-up, as its entry does it, reporting its first frame.
#include <QApplication>

#include "benchmarks/first_frame.h"
#include "ui/qt/font_configuration.h"
#include "ui/qt/main_window.h"
#include "ui/qt/quiet_style.h"

int main(int, char* argv[]) {
    int argument_count = 1;
    veldrim::FontConfigurationReading fonts;
    QApplication application(argument_count, argv);
    fonts.wait();
    QApplication::setStyle(new veldrim::QuietStyle);
    veldrim::MainWindow window;
    veldrim::bench::report_first_frame(window);
    window.open();
    return application.exec();
}

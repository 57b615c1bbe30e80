/*
 * Connects to the display while the fonts are read, then shows the window and runs the event loop.
 */
#include <QApplication>

#include "ui/program.h"
#include "ui/qt/font_configuration.h"
#include "ui/qt/main_window.h"
#include "ui/qt/program_identity.h"
#include "ui/qt/quiet_style.h"

namespace veldrim {

int run_program(char* program_name) {
    // QApplication keeps using both, so they are declared before it and outlive it.
    int argument_count = 1;
    char* arguments[] = {program_name, nullptr};
    FontConfigurationReading fonts;
    QApplication application(argument_count, arguments);
    fonts.wait();
    QApplication::setStyle(new QuietStyle);
    name_the_program();
    MainWindow window;
    window.open();
    return application.exec();
}

}  // namespace veldrim

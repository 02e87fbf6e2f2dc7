/*
 * Sets up the application and its windows, runs the program in the current folder and turns the
 * result into an exit code.
 */
#include "framework/window.h"
#include "services/look.h"
#include "services/messages.h"
#include "services/product.h"
#include "shell/dialog_focus.h"
#include "shell/start_up/program.h"
#include "shell/windows.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(zf::product::name);
    // Otherwise closing one window before the next opens could end the application.
    QApplication::setQuitOnLastWindowClosed(false);
    zf::applyLook(application);
    zf::DialogFocus focus;
    zf::showLockWaits();
    zf::registerAllWindows();
    const bool ran = zf::runProgram(QDir::currentPath());
    zf::endWorkBeside();
    return ran ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Looks up a control that the window lacks, as the main window would after
// an edit of its form that renamed one. The program must stop, naming the
// control, in every build type (tests/gui/expect_fatal.cmake checks).
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>

#include "ui/find_control.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    FindControl<QLineEdit>(window, QStringLiteral("Edit42"));
    return 0;
}

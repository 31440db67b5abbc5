// The floor: a bare Qt Widgets program with one empty main window of the
// main window's size, up to its first completed paint.

#include <QApplication>
#include <QMainWindow>

#include "first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(748, 309);
    new TFirstPaintProbe(&window);
    window.show();
    return application.exec();
}

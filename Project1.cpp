// Starts Kickora: the main window first, then the help and the about dialog,
// hidden until the menu opens them. Closing the main window ends the program.

#include <QApplication>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "kickora_icon.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kickora.Kickora"));
    QApplication::setWindowIcon(KickoraIcon());

    TForm1 mainWindow;
    Form1 = &mainWindow;
    // Owned by the main window, so that they stay above it.
    Form2 = new TForm2(&mainWindow);
    Form3 = new TForm3(&mainWindow);

    mainWindow.show();
    return application.exec();
}

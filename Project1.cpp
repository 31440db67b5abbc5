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

    // The dialogs are windows of the application, not children of the main
    // window, so that each control name appears once in the main window's tree.
    TForm1 mainWindow;
    Form1 = &mainWindow;
    TForm2 help;
    Form2 = &help;
    TForm3 about;
    Form3 = &about;

    mainWindow.show();
    return application.exec();
}

/*
 * Both functions show one modal box with a single OK button and return once it is closed.
 */
#include "ui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/screen_centre.h"

namespace {

void Show(QMessageBox::Icon icon, QWidget* parent, const QString& text)
{
    QMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    CentreOnScreen(box);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) { Show(QMessageBox::NoIcon, parent, text); }

// The full stop is added here, so `message` comes without one.
void ShowError(QWidget* parent, const QString& message) { Show(QMessageBox::Critical, parent, message + u'.'); }

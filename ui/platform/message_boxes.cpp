// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

#include "ui/platform/screen_centre.h"

namespace {

// A message box learns its size only as it is shown, so it is centred then.
class TScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this);
    }
};

void Show(QMessageBox::Icon icon, QWidget* parent, const QString& text)
{
    TScreenCentredMessageBox box(icon, QApplication::applicationName(), text, QMessageBox::Ok, parent);
    // Error messages quote pasted text, which is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text) { Show(QMessageBox::NoIcon, parent, text); }

void ShowError(QWidget* parent, const QString& message) { Show(QMessageBox::Critical, parent, message + u'.'); }

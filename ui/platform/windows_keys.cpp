// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/windows_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QShortcut>

namespace {

class TEnterPresses : public QObject {
public:
    explicit TEnterPresses(QAbstractButton& button) : QObject(&button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                static_cast<QAbstractButton*>(watched)->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void PressOnEnter(QAbstractButton& button) { button.installEventFilter(new TEnterPresses(button)); }

void TakeMenuBarOnF10(QMainWindow& window)
{
    // Qt's menu bar has no call that takes it from the keyboard; it does so
    // when an Alt press that no shortcut claims is followed by its release,
    // both seen by the window. F10 hands it exactly that.
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(f10, &QShortcut::activated, &window, [&window] {
        QWidget* focus = QApplication::focusWidget();
        QObject* receiver = focus && focus->window() == &window ? static_cast<QObject*>(focus) : &window;
        // The modifiers are those held before the key: the event adds Alt.
        QKeyEvent altPress(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
        altPress.ignore();  // as the desktop sends it: no control has claimed the key yet
        QApplication::sendEvent(receiver, &altPress);
        QKeyEvent altRelease(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(receiver, &altRelease);
    });
}

// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/digit_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

namespace {

bool TypesNothing(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return true;
    default: return false;
    }
}

// Ctrl with a letter types a control character (Ctrl+V is character 22). The
// key is checked rather than the text: X11 delivers "\x16" for Ctrl+V, while
// synthetic events carry "v".
bool IsControlLetter(const QKeyEvent& event)
{
    return event.modifiers().testFlag(Qt::ControlModifier) && event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z;
}

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool IsDigit(const QString& text) { return text.size() == 1 && IsDigit(text[0]); }

bool Passes(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace) return true;
    if (IsControlLetter(event)) return false;
    // Moving and editing keys pass whatever text the keyboard attaches to them.
    if (TypesNothing(event.key()) || event.text().isEmpty()) return true;
    return IsDigit(event.text()) && !event.modifiers().testFlag(Qt::ControlModifier);
}

QString DigitsOf(const QString& text)
{
    QString digits;
    for (QChar c : text)
        if (IsDigit(c)) digits += c;
    return digits;
}

// Text composed with an input method (accented letters, dead keys, Asian
// scripts) arrives committed in one event rather than as key presses: it
// goes on to the field with its digits only.
bool DropsNonDigits(QObject* field, const QInputMethodEvent& event)
{
    const QString digits = DigitsOf(event.commitString());
    if (digits == event.commitString()) return false;
    QInputMethodEvent filtered(event.preeditString(), event.attributes());
    filtered.setCommitString(digits, event.replacementStart(), event.replacementLength());
    QCoreApplication::sendEvent(field, &filtered);
    return true;
}

}  // namespace

bool TDigitFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return !Passes(static_cast<const QKeyEvent&>(*event));
    case QEvent::InputMethod: return DropsNonDigits(watched, static_cast<const QInputMethodEvent&>(*event));
    default: return QObject::eventFilter(watched, event);
    }
}

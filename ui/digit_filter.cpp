#include "ui/digit_filter.h"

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

bool IsDigit(const QString& text) { return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9'; }

bool Passes(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Backspace) return true;
    if (IsControlLetter(event)) return false;
    // Moving and editing keys pass whatever text the keyboard attaches to them.
    if (TypesNothing(event.key()) || event.text().isEmpty()) return true;
    return IsDigit(event.text()) && !event.modifiers().testFlag(Qt::ControlModifier);
}

}  // namespace

bool TDigitFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) return !Passes(static_cast<const QKeyEvent&>(*event));
    return QObject::eventFilter(watched, event);
}

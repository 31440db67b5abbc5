// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/focus_selection.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "ui/accessibility/text_field_accessible.h"

namespace {

// The field whose selection a focus event to `watched` changes: a list's
// field takes the list's focus events.
QLineEdit* FieldOf(QObject* watched)
{
    if (auto* list = qobject_cast<QComboBox*>(watched)) return list->lineEdit();
    return qobject_cast<QLineEdit*>(watched);
}

// Makes, before the field does, the changes of QLineEdit::focusInEvent() and
// focusOutEvent(), which then find nothing left to change.
class TFocusSelection : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut) return false;
        QLineEdit* field = FieldOf(watched);
        if (!field) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const TUnreported unreported(*field);
        if (event->type() == QEvent::FocusIn) {
            const bool byKeys =
                reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
            if (byKeys && field->inputMask().isEmpty() && !field->hasSelectedText()) field->selectAll();
        } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            field->deselect();
        }
        return false;
    }
};

}  // namespace

void SelectQuietlyAsFocusMoves(QWidget& window)
{
    auto* filter = new TFocusSelection(&window);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        auto* list = qobject_cast<QComboBox*>(field->parentWidget());
        if (list && list->lineEdit() == field) {
            list->installEventFilter(filter);
        } else {
            field->installEventFilter(filter);
        }
    }
}

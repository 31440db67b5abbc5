// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/choice_list.h"

#include <QCompleter>
#include <QLineEdit>
#include <QWheelEvent>

int ChoiceIndex(const QComboBox& list)
{
    const QString text = list.currentText();
    return text.isEmpty() ? -1 : list.findText(text, Qt::MatchFixedString);
}

TChoiceList::TChoiceList(QWidget* parent) : QComboBox(parent)
{
    // What setEditable(true) does, less building the popup. A field that
    // already has a completer keeps it: this one, with no items to complete
    // from, stands in until the list first takes the focus.
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    field->setCompleter(new QCompleter(field));
    setLineEdit(field);
    // Qt's lists take the focus from the wheel, and then turn with it.
    setFocusPolicy(Qt::StrongFocus);
}

void TChoiceList::wheelEvent(QWheelEvent* event)
{
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        event->ignore();
    }
}

void TChoiceList::focusInEvent(QFocusEvent* event)
{
    if (!completing_) {
        completing_ = true;
        // The completer QComboBox makes for an editable list.
        auto* completer = new QCompleter(model(), lineEdit());
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCompletionColumn(modelColumn());
        setCompleter(completer);  // the field deletes the stand-in it owns
    }
    QComboBox::focusInEvent(event);
}

/*
 * Takes a list's choice from its field's text, not its current index.
 */
#include "ui/choice_list.h"

#include <QLineEdit>

int ChoiceIndex(const QComboBox& list)
{
    const QString text = list.currentText();
    // Without this check, an empty field would match an empty item.
    return text.isEmpty() ? -1 : list.findText(text, Qt::MatchFixedString);
}

TChoiceList::TChoiceList(QWidget* parent) : QComboBox(parent)
{
    // What setEditable(true) does, less building the popup.
    auto* field = new QLineEdit(this);
    field->setPalette(palette());
    setLineEdit(field);
}

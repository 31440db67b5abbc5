#include "ui/choice_list.h"

#include <QComboBox>

int ChoiceIndex(const QComboBox& list)
{
    const QString text = list.currentText();
    return text.isEmpty() ? -1 : list.findText(text, Qt::MatchFixedString);
}

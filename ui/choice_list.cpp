#include "ui/choice_list.h"

#include <QComboBox>
#include <QSignalBlocker>

int ChoiceIndex(const QComboBox& list)
{
    const QString text = list.currentText();
    return text.isEmpty() ? -1 : list.findText(text, Qt::MatchFixedString);
}

void SetChoiceFromCode(QComboBox& list, int index)
{
    const QSignalBlocker silence(list);
    list.setCurrentIndex(index);
}

#pragma once

#include <QComboBox>

// The drop-down lists have an editable text field. Their choice is the item
// the field's text names (letter case aside), or -1 when it names none: while
// the user types, the field can show an item Qt has not committed yet, or a
// text that no longer matches the item committed before.
int ChoiceIndex(const QComboBox& list);

// A drop-down list born editable. Making a list editable afterwards also
// builds its popup (a frame, a list view, scroll bars) at once; born with its
// field, the list builds the popup when it first opens, so the main window's
// twelve lists cost start-up only their fields.
class TChoiceList : public QComboBox {
public:
    explicit TChoiceList(QWidget* parent = nullptr);
};

#pragma once

class QComboBox;

// The drop-down lists have an editable text field. Their choice is the item
// the field's text names (letter case aside), or -1 when it names none: while
// the user types, the field can show an item Qt has not committed yet, or a
// text that no longer matches the item committed before.
int ChoiceIndex(const QComboBox& list);

// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/numeric_fields.h"

#include <algorithm>

#include <QLineEdit>

#include "tests/gui/shown_text.h"

namespace {

// An empty text passes, since std::all_of holds for an empty range, so an emptied field counts as
// digits only. The comparison is with "0" to "9" alone: full-width or Arabic-Indic digits fail it,
// though Unicode calls them digits too.
bool AllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// `after` is `before` with one stretch of characters taken out, or none.
bool OneStretchRemoved(const QString& before, const QString& after)
{
    // A longer text cannot come from a removal, and this also keeps the offset below from falling
    // short of `common`.
    if (after.size() > before.size()) return false;
    qsizetype common = 0;
    while (common < after.size() && after[common] == before[common]) ++common;
    // From "1223" to "123", `common` stops at 2, and the rests from 2 + 4 - 3 = 3 and from 2 are
    // both "3", so it holds. Equal texts leave two empty rests and pass as well, which covers
    // Backspace at the very start of a field.
    return QStringView(before).mid(common + before.size() - after.size()) == QStringView(after).mid(common);
}

}  // namespace

TFieldEdit KeyEdit(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text, const QString& clipboard)
{
    using TKind = TFieldEdit::TKind;
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    // Ctrl+V, Ctrl+X and Ctrl+Z end here as Nothing, so After demands that the field keep its
    // text.
    if (control && key >= Qt::Key_A && key <= Qt::Key_Z) return {};
    // With Shift, Delete cuts; with Ctrl, both delete a word.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete) return {TKind::Removes, {}};
    // Shift must be the only modifier. The piece is the clipboard as it was before the key was
    // sent.
    if (key == Qt::Key_Insert)
        return modifiers == Qt::ShiftModifier ? TFieldEdit{TKind::Inserts, clipboard} : TFieldEdit{};
    // The text decides and not the key code, so a key that sends some other script's digit makes
    // no edit.
    const bool digit = text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
    return digit && !control ? TFieldEdit{TKind::Inserts, text} : TFieldEdit{};
}

TFieldEdit InputMethodEdit(const QString& committed)
{
    // "4a2" goes in as "42". A text without digits must change nothing, not even replace the
    // selection.
    QString digits;
    for (QChar c : committed)
        if (c >= u'0' && c <= u'9') digits += c;
    return digits.isEmpty() ? TFieldEdit{} : TFieldEdit{TFieldEdit::TKind::Inserts, digits};
}

bool TNumericFields::IsNumeric(const TMainWindowFixture& window, int edit)
{
    const std::vector<int> numeric = window.NumericEditNumbers();
    return std::find(numeric.begin(), numeric.end(), edit) != numeric.end();
}

void TNumericFields::Start(TMainWindowFixture& window)
{
    // This empties Held too, so that no text from an earlier window passes as undone.
    fields_ = {};
    TakeAsTheyAre(window);
}

void TNumericFields::TakeAsTheyAre(TMainWindowFixture& window)
{
    // Passing the old mark on keeps it for a text that still has other characters; Take drops it
    // from one that has only digits.
    for (int edit : window.NumericEditNumbers())
        Take(edit, window.Edit(edit)->text(), fields_[static_cast<std::size_t>(edit)].PastedNonDigits);
    target_ = {};
}

// Must run before the event is sent, because the event itself moves the cursor and clears the
// selection that Expected works from.
void TNumericFields::Before(TMainWindowFixture& window, int edit)
{
    if (!IsNumeric(window, edit)) {
        target_ = {};
        return;
    }
    const QLineEdit* field = window.Edit(edit);
    target_ = {edit,
               field->text(),
               field->cursorPosition(),
               field->selectionStart(),
               static_cast<int>(field->selectionLength()),
               field->maxLength()};
}

QString TNumericFields::Expected(const TFieldEdit& edit, bool& pasted) const
{
    const TField& field = fields_[static_cast<std::size_t>(target_.Edit)];
    switch (edit.Kind) {
    case TFieldEdit::TKind::Nothing: return field.Text;
    case TFieldEdit::TKind::Removes:
    case TFieldEdit::TKind::Restores: return {};  // no one text: After checks these
    case TFieldEdit::TKind::Inserts: break;
    }
    // What goes in replaces the selection, or goes in at the cursor, as far
    // as the field has room.
    QString rest = target_.Text;
    // With "12", the cursor at the end, room for 3 and the piece "345", one place is left and
    // "123" is due. With the "1" selected, `rest` is "2", two places are free and "342" is due.
    qsizetype at = target_.Cursor;
    if (target_.SelectionLength > 0) {
        rest.remove(target_.SelectionStart, target_.SelectionLength);
        at = target_.SelectionStart;
    }
    // Measured after the selection is gone, since that frees its places. The bound of 0 matters:
    // QString::left returns the whole text for a negative count.
    const qsizetype room = std::max<qsizetype>(target_.MaxLength - rest.size(), 0);
    pasted = pasted || !AllDigits(edit.Piece);
    return rest.left(at) + edit.Piece.left(room) + rest.mid(at);
}

QString TNumericFields::After(TMainWindowFixture& window, const TFieldEdit& edit, const QString& cause)
{
    const int tableSize1 = window.EditNumber(window.Team(1).TableSize());
    const int tableSize2 = window.EditNumber(window.Team(2).TableSize());
    // Kept before the loop, as Take overwrites the record once the loop reaches that field.
    const QString tableSize1Before = fields_[static_cast<std::size_t>(tableSize1)].Text;
    for (int number : window.NumericEditNumbers()) {
        const TField& field = fields_[static_cast<std::size_t>(number)];
        const QString now = window.Edit(number)->text();
        QString expected = field.Text;
        bool pasted = field.PastedNonDigits;
        if (number == target_.Edit) {
            expected = Expected(edit, pasted);
            // The account does not work out which characters a removal takes, so whatever is left
            // is accepted if one stretch is gone.
            if (edit.Kind == TFieldEdit::TKind::Removes && OneStretchRemoved(field.Text, now)) expected = now;
            if (edit.Kind == TFieldEdit::TKind::Restores && field.Held.count(qHash(now))) {
                expected = now;
                pasted = true;  // as it came in before
            }
        } else if (number == tableSize2) {
            // Team 1's table size goes to team 2's whenever it is edited, even
            // when the edit leaves the same text (a digit typed over itself).
            const QString tableSize1Now = window.Edit(tableSize1)->text();
            const bool edited = target_.Edit == tableSize1 && edit.Kind != TFieldEdit::TKind::Nothing;
            // An edit by kind may still do nothing, like Backspace in an empty field. With team
            // 1's text unchanged, the copy is therefore accepted where it shows but not demanded.
            if (tableSize1Now != tableSize1Before || (edited && now == tableSize1Now)) {
                expected = tableSize1Now;
                pasted = fields_[static_cast<std::size_t>(tableSize1)].PastedNonDigits;
                fields_[static_cast<std::size_t>(tableSize2)].Held.clear();  // setting the text clears its undo
            }
        }
        if (now != expected)
            return QStringLiteral("%1 holds %2 where %3 was due after %4")
                .arg(window.Edit(number)->objectName(), Shown(now), Shown(expected), cause);
        Take(number, now, pasted);
    }
    target_ = {};
    return {};
}

// Compares with what After or TakeAsTheyAre last recorded, so it is meaningful only once those
// have seen every edit.
QString TNumericFields::Unchanged(TMainWindowFixture& window) const
{
    for (int number : window.NumericEditNumbers()) {
        const TField& field = fields_[static_cast<std::size_t>(number)];
        const QString now = window.Edit(number)->text();
        const QString name = window.Edit(number)->objectName();
        if (now != field.Text)
            return QStringLiteral("%1 changed from %2 to %3 by no key").arg(name, Shown(field.Text), Shown(now));
        if (!field.PastedNonDigits && !AllDigits(now))
            return QStringLiteral("%1 holds %2, which was neither typed through the digit filter nor pasted")
                .arg(name, Shown(now));
    }
    return {};
}

void TNumericFields::Take(int edit, const QString& text, bool pasted)
{
    TField& field = fields_[static_cast<std::size_t>(edit)];
    field.Text = text;
    // The mark goes as soon as the text has only digits: after pasting "1a", a Backspace leaves
    // "1", and from then on other characters need a new paste.
    field.PastedNonDigits = pasted && !AllDigits(text);
    field.Held.insert(qHash(text));
}

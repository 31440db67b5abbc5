// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/text_field_accessible.h"

#include <algorithm>
#include <cmath>

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QSet>
#include <QTextLayout>
#include <QValidator>

namespace {

// The fields whose reports are held back now.
QSet<const QObject*>& UnreportedFields()
{
    // Made at the first call and shared by every field: TUnreported puts fields in and takes them
    // out, isValid() looks them up. The pointers serve only as keys and are not followed.
    static QSet<const QObject*> fields;
    return fields;
}

// Everything but the attribute runs, the character rectangles and the
// validity is as Qt's QAccessibleLineEdit has it.
class TTextFieldAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit TTextFieldAccessible(QLineEdit* field) : QAccessibleWidget(field, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // A field held by a TUnreported answers as invalid although its widget is still there.
    // PathOf() in screen_pixels.cpp then gives the null path for it, and geometry questions pass
    // on to Qt's bridge.
    bool isValid() const override { return QAccessibleWidget::isValid() && !UnreportedFields().contains(object()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The result is a bare pointer that the caller casts back to the interface type. Each base
        // lies at its own address within the object, so the cast to that base must come before the
        // conversion to void*.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text;
        // In Password mode "abc" gives "***". With NoEcho the field adds nothing, and the base
        // class is asked instead.
        if (kind == QAccessible::Value && Field()->echoMode() != QLineEdit::NoEcho)
            text = Hidden() ? QString(Field()->text().size(), u'*') : Field()->text();
        if (text.isEmpty()) text = QAccessibleWidget::text(kind);
        // The placeholder stands in only where the widget has no description of its own.
        if (text.isEmpty() && kind == QAccessible::Description) text = Field()->placeholderText();
        return text;
    }

    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        // A validator may rewrite the text it is given, so it works on a copy, and the rewritten
        // copy is what the field gets. Text that is merely Intermediate is refused like Invalid
        // text, and the field keeps what it had.
        QString accepted = text;
        int position = 0;
        if (Field()->validator() && Field()->validator()->validate(accepted, position) != QValidator::Acceptable)
            return;
        Field()->setText(accepted);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.readOnly = Field()->isReadOnly();
        state.passwordEdit = Hidden();
        state.selectableText = true;
        return state;
    }

    // The field has no attributes: one run, the same from the first
    // character to the last.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // Laid out as the field lays out the text it shows, and placed by the
    // field's caret, whose rectangle reaches as far to either side of it.
    QRect characterRect(int offset) const override
    {
        const QString shown = Field()->displayText();
        // The offset after the last character has no rectangle. GetRangeExtents in
        // screen_pixels.cpp asks for the end offset too, and a null rectangle adds nothing to its
        // union.
        if (offset < 0 || offset >= shown.size()) return {};
        QTextLayout layout(shown, Field()->font());
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        layout.beginLayout();
        // The line is given no width, so endLayout() puts the whole text on it. Positions can be
        // asked only after that.
        const QTextLine line = layout.createLine();
        layout.endLayout();

        const QRectF caret = Field()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
        // The x, within the field, at which the laid out line starts; it takes in alignment and
        // scrolling, as the caret does. With the caret's centre at 54 and the caret 40 into the
        // line, the origin is 14, and a character from 16 to 24 in the line starts at 30 and is 8
        // wide.
        const qreal origin = caret.center().x() - line.cursorToX(Field()->cursorPosition());
        const qreal left = line.cursorToX(offset);
        const qreal right = line.cursorToX(offset + 1);
        // In right-to-left text a character's end lies left of its start: from 24 to 16 still
        // gives a left edge of 16 and a width of 8.
        const QPoint topLeft(static_cast<int>(std::lround(origin + std::min(left, right))),
                             static_cast<int>(std::lround(caret.top())));
        return {Field()->mapToGlobal(topLeft), QSize(static_cast<int>(std::lround(std::abs(right - left))),
                                                     static_cast<int>(std::lround(caret.height())))};
    }

    // The character under the point: the field gives the caret position
    // nearest to it, which is past the character from its middle on.
    int offsetAtPoint(const QPoint& point) const override
    {
        // For a character 2 drawn from x 30 to 38, a point at 36 has caret position 3 nearest, and
        // the rectangle of character 2 holds the point, so the answer is 2. At 31 the nearest is
        // already 2. The rectangle is compared with the unmapped point, since both are global.
        const int nearest = Field()->cursorPositionAt(Field()->mapFromGlobal(point));
        if (nearest > 0 && characterRect(nearest - 1).contains(point)) return nearest - 1;
        return nearest;
    }

    int cursorPosition() const override { return Field()->cursorPosition(); }
    void setCursorPosition(int position) override { Field()->setCursorPosition(position); }

    int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // A line edit has one selection, index 0; any other index reads as 0 to 0. With "cko"
        // selected in "Kickora" the offsets are 2 and 5, the end being exclusive. With nothing
        // selected, index 0 gives -1 for both.
        if (selectionIndex != 0) return;
        *startOffset = Field()->selectionStart();
        *endOffset = *startOffset + static_cast<int>(Field()->selectedText().size());
    }
    // The new selection replaces the present one, as the field can hold only one.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0) Field()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // QLineEdit takes a start and a length: offsets 2 and 5 become 2 and 3.
        if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
    }

    QString text(int startOffset, int endOffset) const override
    {
        if (startOffset > endOffset || Field()->echoMode() != QLineEdit::Normal) return {};
        return Field()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Field()->text().size()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        if (!Readable(startOffset, endOffset)) return {};
        // The base class finds the boundaries in what text(int, int) and characterCount() return
        // here. It gets a real offset, the caret's -2 being resolved first.
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        if (!Readable(startOffset, endOffset)) return {};
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        if (!Readable(startOffset, endOffset)) return {};
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset, endOffset);
    }

    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Each move scrolls the field to the caret. The start comes last, so it is in view even if
        // the substring is wider than the field, and the caret stays there.
        Field()->setCursorPosition(endIndex);
        Field()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // This and the two edits below set the whole text anew, which moves the caret to the end,
        // drops the selection and the undo history, and emits textChanged but not textEdited.
        // Deleting 2 to 4 from "abcdef" leaves "abef".
        Field()->setText(Field()->text().remove(startOffset, endOffset - startOffset));
    }
    void insertText(int offset, const QString& text) override
    {
        Field()->setText(Field()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        // Equal offsets replace nothing and so insert: 2, 2 and "x" turn "abcd" into "abxcd".
        Field()->setText(Field()->text().replace(startOffset, endOffset - startOffset, text));
    }

private:
    // The constructor accepts only a QLineEdit, so the type needs no check.
    QLineEdit* Field() const { return static_cast<QLineEdit*>(widget()); }
    bool Hidden() const { return Field()->echoMode() != QLineEdit::Normal; }

    // A hidden text is read by no boundary.
    bool Readable(int* startOffset, int* endOffset) const
    {
        // The offsets are written only for a hidden text; otherwise the base class's methods fill
        // them.
        if (Hidden()) *startOffset = *endOffset = -1;
        return !Hidden();
    }
    // -2 is the caret's offset.
    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

}  // namespace

QAccessibleInterface* CreateTextFieldAccessible(QLineEdit* field) { return new TTextFieldAccessible(field); }

TUnreported::TUnreported(const QLineEdit& field) : field_(field) { UnreportedFields().insert(&field_); }

// Reports resume as the scope ends, on every way out of it. In TFocusSelection::eventFilter() that
// is before the field handles the focus event itself.
TUnreported::~TUnreported() { UnreportedFields().remove(&field_); }

// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/accessible_controls.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QDialog>
#include <QLineEdit>

#include "ui/accessibility/announcement.h"
#include "ui/accessibility/screen_pixels.h"
#include "ui/accessibility/text_field_accessible.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/link_label.h"
#include "ui/widgets/result_line.h"
#include "ui/widgets/star_rating.h"

namespace {

class TStarBoxAccessible : public QAccessibleWidget {
public:
    explicit TStarBoxAccessible(TStarBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box()->Chosen();
        return state;
    }

    // Desktops press a check box through either action. Both choose this
    // star, as a click does: a lit star stays lit.
    QStringList actionNames() const override { return {pressAction(), toggleAction()}; }
    void doAction(const QString& action) override
    {
        if (Box()->isEnabled() && actionNames().contains(action)) Box()->Press();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TStarBox* Box() const { return static_cast<TStarBox*>(widget()); }
};

// A team's star row: a slider read with its rating, in its name («Команда 1:
// Класс команды, 4 из 5», «не выбран» before the first choice) and as its
// text, spread over the row like the stars that show it. Increasing and
// decreasing it clicks the star it names, as the row's keys do.
//
// It has no value interface. Orca 43 speaks a slider's value after its name
// as a bare number («…, 4 из 5 slider 4»), and a change of it as that number
// alone («3»); Qt 6.4's bridge gives no way to word the value. Without one,
// the name says the rating once, and the row announces each change it makes
// while it has the focus, with its scale (TStarRating::Choose).
class TStarRowAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TStarRowAccessible(TStarRating* row) : QAccessibleWidget(row, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) return Row()->SpokenName();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() + QStringList{increaseAction(), decreaseAction()};
    }
    void doAction(const QString& action) override
    {
        if (action == increaseAction()) {
            Choose(Row()->Rating() + 1);
        } else if (action == decreaseAction()) {
            Choose(Row()->Rating() - 1);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QString text(int startOffset, int endOffset) const override
    {
        return Row()->RatingText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Row()->RatingText().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    QRect characterRect(int offset) const override
    {
        const int count = characterCount();
        if (offset < 0 || offset >= count) return {};
        const QRect row = rect();
        const int left = row.left() + row.width() * offset / count;
        return {left, row.top(), row.left() + row.width() * (offset + 1) / count - left, row.height()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QRect row = rect();
        if (!row.contains(point)) return -1;
        return (point.x() - row.left()) * characterCount() / row.width();
    }
    // Read only, with neither caret nor selection.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    static constexpr int LowestRating = TStarRating::LowestRating;
    static constexpr int HighestRating = TStarRating::HighestRating;

    TStarRating* Row() const { return static_cast<TStarRating*>(widget()); }
    void Choose(int rating) const
    {
        if (Row()->isEnabled()) Row()->Choose(std::clamp(rating, LowestRating, HighestRating));
    }
};

// Known by its accessible name alone: with none, it has no name, where Qt
// would take the title of the group box around it.
class TOwnNameAccessible : public QAccessibleWidget {
public:
    TOwnNameAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) return widget()->accessibleName();
        return QAccessibleWidget::text(kind);
    }
};

// As Qt's own interface for a list, except for the name.
class TChoiceListAccessible : public QAccessibleWidget {
public:
    explicit TChoiceListAccessible(TChoiceList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value) return List()->currentText();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.expandable = true;
        // The popup and its list are made when the popup first opens.
        const auto* popupList = List()->findChild<QAbstractItemView*>();
        state.expanded = popupList && popupList->isVisible();
        return state;
    }

    // The text field takes what is typed while the list has the focus.
    QAccessibleInterface* focusChild() const override
    {
        return QAccessible::queryAccessibleInterface(List()->lineEdit());
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() + QStringList{showMenuAction(), pressAction()};
    }
    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (!List()->isEnabled()) return;
        if (state().expanded) {
            List()->hidePopup();
        } else {
            List()->showPopup();
        }
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    TChoiceList* List() const { return static_cast<TChoiceList*>(widget()); }
};

class TLinkLabelAccessible : public QAccessibleWidget, public QAccessibleHyperlinkInterface {
public:
    explicit TLinkLabelAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::HyperlinkInterface) return static_cast<QAccessibleHyperlinkInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && Link()->accessibleName().isEmpty()) return Link()->text();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (Link()->isEnabled() && action == pressAction()) emit Link()->Click();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The whole label is the link, and the address it shows is its target.
    QString anchor() const override { return Link()->text(); }
    QString anchorTarget() const override { return Link()->text(); }
    int startIndex() const override { return 0; }
    int endIndex() const override { return static_cast<int>(Link()->text().size()); }
    bool isValid() const override { return QAccessibleWidget::isValid(); }

private:
    TLinkLabel* Link() const { return static_cast<TLinkLabel*>(widget()); }
};

// Marks a picture that only decorates its window (HideFromScreenReaders).
constexpr char DecorationProperty[] = "kickoraDecoration";

bool IsDecoration(const QAccessibleInterface* accessible)
{
    return accessible && accessible->object() && accessible->object()->property(DecorationProperty).toBool();
}

// As Qt's own interface for a dialog, less the pictures that decorate it.
class TDialogAccessible : public QAccessibleWidget {
public:
    explicit TDialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Children().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Children().indexOf(child));
    }

private:
    QList<QAccessibleInterface*> Children() const
    {
        QList<QAccessibleInterface*> children;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !IsDecoration(child)) children.append(child);
        }
        return children;
    }
};

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("TStarBox")) return new TStarBoxAccessible(static_cast<TStarBox*>(object));
    if (className == QLatin1String("TStarRating")) return new TStarRowAccessible(static_cast<TStarRating*>(object));
    if (className == QLatin1String("TResultLine"))
        return new TOwnNameAccessible(static_cast<TResultLine*>(object), QAccessible::StaticText);
    if (className == QLatin1String("TAnnouncement"))
        return new TOwnNameAccessible(static_cast<TAnnouncement*>(object), QAccessible::Notification);
    if (className == QLatin1String("TChoiceList")) return new TChoiceListAccessible(static_cast<TChoiceList*>(object));
    if (className == QLatin1String("TLinkLabel")) return new TLinkLabelAccessible(static_cast<TLinkLabel*>(object));
    if (className == QLatin1String("QLineEdit")) return CreateTextFieldAccessible(static_cast<QLineEdit*>(object));
    if (className == QLatin1String("QDialog")) return new TDialogAccessible(static_cast<QDialog*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    QAccessible::installFactory(CreateAccessible);
    ReportExtentsInScreenPixels();
}

void HideFromScreenReaders(QWidget& picture) { picture.setProperty(DecorationProperty, true); }

void PlaceCarets(QWidget& window)
{
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) field->setCursorPosition(field->cursorPosition());
}

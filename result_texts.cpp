// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "result_texts.h"

#include <algorithm>
#include <functional>

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

#include "core/prediction.h"

namespace {

constexpr char32_t FirstStrongIsolate = 0x2068;
constexpr char32_t PopDirectionalIsolate = 0x2069;

bool IsIsolateInitiator(QChar::Direction direction)
{
    return direction == QChar::DirLRI || direction == QChar::DirRLI || direction == QChar::DirFSI;
}

// Right-to-left letters, Arabic digits and direction marks in a name would
// reorder the text around it: the share after a Hebrew name would be drawn
// to its left, and an unclosed override would turn the share round.
// Isolating such a name keeps it to itself; an isolate also ends every
// embedding or override opened inside it. Other names are left as they are.
QString Isolated(const QString& name)
{
    bool reorders = false;
    int openIsolates = 0;
    for (const char32_t c : name.toUcs4()) {
        const QChar::Direction direction = QChar::direction(c);
        switch (direction) {
        case QChar::DirL:
        case QChar::DirEN:
        case QChar::DirES:
        case QChar::DirET:
        case QChar::DirCS:
        case QChar::DirNSM:
        case QChar::DirBN:
        case QChar::DirB:
        case QChar::DirS:
        case QChar::DirWS:
        case QChar::DirON: break;
        default: reorders = true;
        }
        if (IsIsolateInitiator(direction)) ++openIsolates;
        if (direction == QChar::DirPDI && openIsolates > 0) --openIsolates;
    }
    if (!reorders) return name;
    // The name's own unclosed isolates are closed first, so that the last
    // mark closes the one opened here.
    QString isolated = QString::fromUcs4(&FirstStrongIsolate, 1) + name;
    for (int i = 0; i <= openIsolates; ++i) isolated += QString::fromUcs4(&PopDirectionalIsolate, 1);
    return isolated;
}

// A named text as Qt strings.
struct TNamedParts {
    QString Before;
    QString Name;
    QString After;

    explicit TNamedParts(const kickora::TNamedText& text)
        : Before(QString::fromStdString(text.Before)), Name(QString::fromStdString(text.Name)),
          After(QString::fromStdString(text.After))
    {
    }
    QString Around(const QString& name) const { return Before + name + After; }
};

struct TFitted {
    QString Text;
    bool Shortened = false;
};

// The whole text when that `fits`, or else the text with the longest
// beginning of the name that fits, ended by an ellipsis.
TFitted FitName(const TNamedParts& parts, const QFontMetrics& metrics, const std::function<bool(const QString&)>& fits)
{
    const QString whole = parts.Around(Isolated(parts.Name));
    if (fits(whole)) return {whole, false};
    // The widest space for the shortened name that still fits, found by
    // halving: a name can be tens of thousands of characters long.
    int low = 0;
    int high = metrics.horizontalAdvance(parts.Name);
    QString best = parts.Around({});
    while (low <= high) {
        const int budget = low + (high - low) / 2;
        const QString candidate = parts.Around(Isolated(metrics.elidedText(parts.Name, Qt::ElideRight, budget)));
        if (fits(candidate)) {
            best = candidate;
            low = budget + 1;
        } else {
            high = budget - 1;
        }
    }
    return {best, true};
}

// Where the panel's style draws `title`.
QRect TitleRect(const QGroupBox& panel, const QString& title)
{
    QStyleOptionGroupBox option;
    option.initFrom(&panel);
    option.text = title;
    option.textAlignment = panel.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return panel.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &panel);
}

// A group box title turns "&" into a shortcut mark; "&&" shows one "&".
QString Literal(QString title) { return title.replace(u'&', QStringLiteral("&&")); }

// A tooltip of the panel would also show over every control inside it that
// has none of its own; the caption's shows over the title only.
class TTitleTooltip : public QObject {
public:
    explicit TTitleTooltip(QGroupBox& panel) : QObject(&panel) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ToolTip) {
            const auto& panel = static_cast<const QGroupBox&>(*watched);
            if (!TitleRect(panel, panel.title()).contains(static_cast<QHelpEvent*>(event)->pos())) {
                event->ignore();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void OfferFullText(QWidget& control, const QString& full, bool shortened)
{
    // Screen readers hear of a new name; an unchanged one is not sent again.
    if (control.accessibleName() != full) control.setAccessibleName(full);
    if (!shortened) {
        control.setToolTip({});
        return;
    }
    // A tooltip would read markup in the text: it gets the markup that shows
    // the text as it is. Qt wraps a tooltip of markup into a box of its own
    // proportions, where a plain one stays on one line unless it is wider
    // than the screen: this one does the same.
    const bool fitsScreen =
        QFontMetrics(QToolTip::font()).horizontalAdvance(full) <= control.screen()->geometry().width();
    control.setToolTip(fitsScreen ? QStringLiteral("<p style='white-space:nowrap'>%1</p>").arg(full.toHtmlEscaped())
                                  : Qt::convertFromPlainText(full, Qt::WhiteSpaceNormal));
}

}  // namespace

void ShowResultLine(QLabel& label, const kickora::TNamedText& line, int maxWidth)
{
    const TNamedParts parts(line);
    const QFontMetrics metrics = label.fontMetrics();
    // Measured as the label measures itself: a pixel wider than the text's
    // advance at times, and with a tab in a name drawn out to the next stop.
    const TFitted shown = FitName(parts, metrics, [&](const QString& text) {
        return metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextExpandTabs, text).width() <= maxWidth;
    });

    // Named first: a label that has a name of its own does not announce its
    // text as a new name too.
    OfferFullText(label, parts.Around(parts.Name), shown.Shortened);
    label.setTextFormat(Qt::PlainText);
    label.setText(shown.Text);
    label.adjustSize();
}

void ShowPanelCaption(QGroupBox& panel, const kickora::TNamedText& caption)
{
    const TNamedParts parts(caption);
    // The title may reach as close to the panel's right edge as it starts
    // from the left one.
    const TFitted shown = FitName(parts, panel.fontMetrics(), [&](const QString& title) {
        const QRect rect = TitleRect(panel, Literal(title));
        return rect.right() < panel.width() - rect.left();
    });

    panel.setTitle(Literal(shown.Text));
    OfferFullText(panel, parts.Around(parts.Name), shown.Shortened);
    const QObjectList& helpers = panel.children();
    if (std::none_of(helpers.begin(), helpers.end(),
                     [](QObject* child) { return dynamic_cast<TTitleTooltip*>(child); }))
        panel.installEventFilter(new TTitleTooltip(panel));
}

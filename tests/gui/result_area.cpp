// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/result_area.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "tests/gui/shown_text.h"

namespace {

const QChar Ellipsis(0x2026);

// A control shows its full text itself until a request gives it one to stand for.
QString Full(const QWidget& control, const QString& shown)
{
    return control.accessibleName().isEmpty() ? shown : control.accessibleName();
}

QString WithoutIsolates(QString text) { return text.remove(QChar(0x2068)).remove(QChar(0x2069)); }

// The visible characters: no direction marks, joiners or other format characters.
QString Visible(const QString& text)
{
    QString visible;
    for (QChar c : text)
        if (c.category() != QChar::Other_Format) visible += c;
    return visible;
}

// `shown` is `name` whole, or a beginning of it ended by "…", or nothing
// when not even that fits. Shortening may keep a direction mark from
// beyond the cut, which shows nothing.
bool ShowsName(const QString& shown, const QString& name)
{
    const QString visible = Visible(shown);
    if (WithoutIsolates(shown) == WithoutIsolates(name) || visible.isEmpty()) return true;
    return visible.endsWith(Ellipsis) && Visible(name).startsWith(visible.chopped(1));
}

// `room`: the width the line may take.
QString LineDisagreement(const QLabel& label, int room)
{
    const QString shown = label.text();
    const QString full = Full(label, shown);
    if (!label.accessibleName().isEmpty() && label.textFormat() != Qt::PlainText)
        return label.objectName() + QStringLiteral(" reads its text as markup");
    // A line's width as the label draws it: tabs in a name are drawn out to
    // the next tab stop, which the text's advance leaves out.
    const QFontMetrics metrics = label.fontMetrics();
    const auto drawnWidth = [&](const QString& text) {
        return metrics.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextExpandTabs, text).width();
    };
    if (WithoutIsolates(shown) == WithoutIsolates(full)) {
        if (drawnWidth(shown) > room)
            return QStringLiteral("%1 runs out of its place with %2").arg(label.objectName(), Shown(full));
        return {};
    }
    // A shortened line: the share ends it whole (" - ", the share, "%").
    static const QRegularExpression share(QStringLiteral(" - [^ ]*%$"));
    const QString rest = share.match(full).captured();
    if (rest.isEmpty() || !shown.endsWith(rest) || !ShowsName(shown.chopped(rest.size()), full.chopped(rest.size())))
        return QStringLiteral("%1 shows %2 for %3").arg(label.objectName(), Shown(shown), Shown(full));
    if (drawnWidth(WithoutIsolates(full)) <= room)
        return QStringLiteral("%1 shortened %2, which fits").arg(label.objectName(), Shown(full));
    return {};
}

QString CaptionDisagreement(const QGroupBox& panel)
{
    // Every "&" of the caption is doubled, so that none marks a shortcut.
    const QString title = panel.title();
    QString shown;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && (i + 1 == title.size() || title[++i] != u'&'))
            return QStringLiteral("%1 has a single \"&\" in %2").arg(panel.objectName(), Shown(title));
        shown += title[i];
    }
    const QString full = Full(panel, shown);
    const bool blanksAround = shown.startsWith(u' ') && shown.endsWith(u' ') && shown.size() >= 2;
    if (shown != full && (!blanksAround || !ShowsName(shown.mid(1).chopped(1), full.mid(1).chopped(1))))
        return QStringLiteral("%1 shows %2 for %3").arg(panel.objectName(), Shown(shown), Shown(full));
    return {};
}

}  // namespace

TMainWindowFixture::TOutcome FullOutcome(TMainWindowFixture& window)
{
    const QLabel* label1 = window.Controls().ResultLines[0];
    const QLabel* label2 = window.Controls().ResultLines[1];
    const QGroupBox* panel1 = window.Team(1).Panel;
    const QGroupBox* panel2 = window.Team(2).Panel;
    // Titles quote "&" as "&&"; before the first request there is none.
    return {Full(*label1, label1->text()), Full(*label2, label2->text()), Full(*panel1, panel1->title()),
            Full(*panel2, panel2->title())};
}

QString ResultAreaDisagreement(TMainWindowFixture& window)
{
    // Each line keeps as far from the next one, or from the result area's
    // right edge, as the first one starts from the left edge.
    const QLabel* line1 = window.Controls().ResultLines[0];
    const QLabel* line2 = window.Controls().ResultLines[1];
    const int margin = line1->x();
    const int room1 = line2->x() - margin - line1->x();
    const int room2 = line2->parentWidget()->width() - margin - line2->x();
    if (QString fault = LineDisagreement(*line1, room1); !fault.isEmpty()) return fault;
    if (QString fault = LineDisagreement(*line2, room2); !fault.isEmpty()) return fault;
    for (const TTeamControls& team : window.Controls().Teams)
        if (QString fault = CaptionDisagreement(*team.Panel); !fault.isEmpty()) return fault;
    return {};
}

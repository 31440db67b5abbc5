#include "result_area.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include "shown_text.h"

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

QString LineDisagreement(const QLabel& label)
{
    const QString shown = label.text();
    const QString full = Full(label, shown);
    if (!label.accessibleName().isEmpty() && label.textFormat() != Qt::PlainText)
        return label.objectName() + QStringLiteral(" reads its text as markup");
    if (WithoutIsolates(shown) == WithoutIsolates(full)) return {};
    // A shortened line: the share ends it whole (" - ", the share, "%").
    static const QRegularExpression share(QStringLiteral(" - [^ ]*%$"));
    const QString rest = share.match(full).captured();
    if (rest.isEmpty() || !shown.endsWith(rest) || !ShowsName(shown.chopped(rest.size()), full.chopped(rest.size())))
        return QStringLiteral("%1 shows %2 for %3").arg(label.objectName(), Shown(shown), Shown(full));
    const QFontMetrics metrics = label.fontMetrics();
    if (metrics.horizontalAdvance(shown) >= metrics.horizontalAdvance(full))
        return QStringLiteral("%1 shortened %2, which is no wider").arg(label.objectName(), Shown(full));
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
    const auto* label1 = window.Control<QLabel>("Label19");
    const auto* label2 = window.Control<QLabel>("Label20");
    const auto* panel1 = window.Control<QGroupBox>("GroupBox1");
    const auto* panel2 = window.Control<QGroupBox>("GroupBox2");
    // Titles quote "&" as "&&"; before the first request there is none.
    return {Full(*label1, label1->text()), Full(*label2, label2->text()), Full(*panel1, panel1->title()),
            Full(*panel2, panel2->title())};
}

QString ResultAreaDisagreement(TMainWindowFixture& window)
{
    // Each line keeps to its place: the first left of the second, the second
    // inside the result area.
    const auto* line1 = window.Control<QLabel>("Label19");
    const auto* line2 = window.Control<QLabel>("Label20");
    if (line1->geometry().right() >= line2->x() || line2->geometry().right() >= line2->parentWidget()->width())
        return QStringLiteral("the result lines %1 and %2 run out of their places")
            .arg(Shown(line1->text()), Shown(line2->text()));
    for (const char* name : {"Label19", "Label20"})
        if (QString fault = LineDisagreement(*window.Control<QLabel>(name)); !fault.isEmpty()) return fault;
    for (const char* name : {"GroupBox1", "GroupBox2"})
        if (QString fault = CaptionDisagreement(*window.Control<QGroupBox>(name)); !fault.isEmpty()) return fault;
    return {};
}

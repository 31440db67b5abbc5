// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/result_area.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QtMath>

#include "ui/widgets/result_line.h"

namespace {

// What a line's text is measured by: the letters of the start-up names, the
// digits and the per cent sign, the tallest of what a result line shows.
const QString SampleLine = QStringLiteral("Команда 1 - 50.00%");

// Where a line's letters are drawn, from the top of its text: the baseline,
// and how far the letters reach above it.
struct TInk {
    qreal Baseline;
    qreal Height;
};

TInk InkOf(const QFont& font)
{
    // A label sizes itself to its line of text in whole pixels and centres
    // the line in that.
    const QFontMetricsF metrics(font);
    const qreal box = qCeil(metrics.height());
    // Letter by letter: how far the letters reach needs no shaping of the
    // line, which would cost start-up more than all the rest of this.
    qreal height = 0;
    for (QChar letter : SampleLine) height = std::max(height, -metrics.boundingRect(letter).top());
    return {(box - metrics.height()) / 2 + metrics.ascent(), height};
}

// The device row the letters start in with the text's top at `top`:
// painting puts the baseline on the nearest row and the letters a whole
// number of rows above it, as many as their height at the scale reaches into.
int FirstInkRow(const TInk& ink, int top, qreal scale)
{
    return qRound((top + ink.Baseline) * scale) - qCeil(ink.Height * scale);
}

}  // namespace

TResultArea::TResultArea(QWidget* parent) : QGroupBox(parent) {}

void TResultArea::PlaceLines()
{
    const int clearRow = FirstRowBelowFrameLine();
    const qreal scale = devicePixelRatioF();
    for (TResultLine* line : findChildren<TResultLine*>(Qt::FindDirectChildrenOnly)) {
        // The text moves down until one device row stays free between it
        // and the frame's line.
        const TInk ink = InkOf(line->font());
        int shift = 0;
        while (FirstInkRow(ink, line->y() + shift, scale) <= clearRow && line->y() + shift < height()) ++shift;
        line->setContentsMargins(0, shift, 0, 0);
        line->adjustSize();
    }
}

int TResultArea::FirstRowBelowFrameLine() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QStyle* drawing = style();
    const int frameWidth = drawing->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    // The frame's top line runs along the top of its rectangle, as the
    // Windows styles draw it, across the caption's middle. Fusion's
    // rectangle is the whole box, caption and all, which does not say where:
    // its frame picture starts where its contents do for the window font
    // (higher for a taller one), the line a frame width inside the picture.
    int lineTop = drawing->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this).top();
    if (lineTop <= option.rect.top())
        lineTop =
            drawing->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxContents, this).top() + frameWidth;
    // Drawn as lines, the frame's pixels are each a whole number of device
    // rows thick from the row nearest the line's top; drawn as a picture
    // scaled smoothly, the line tints every row whose centre lies within
    // half a pixel below it. The text clears whichever reaches lower.
    const qreal scale = devicePixelRatioF();
    const int belowLines = qRound(lineTop * scale) + frameWidth * qRound(scale);
    const int belowPicture = qCeil((lineTop + frameWidth + 0.5) * scale - 0.5);
    return std::max(belowLines, belowPicture);
}

void TResultArea::changeEvent(QEvent* event)
{
    QGroupBox::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) PlaceLines();
}

void TResultArea::showEvent(QShowEvent* event)
{
    QGroupBox::showEvent(event);
    // Shown, the box knows the screen it is on and that screen's scale.
    PlaceLines();
}

// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/result_area.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QStyle>

#include "ui/widgets/result_line.h"

namespace {

// The column the frame's top line is looked for in lies this far in from the
// side away from the caption, clear of the frame's rounded corner.
constexpr int CaptionFreeInset = 12;

// What a style draws fainter than this (of 255, in any channel), such as
// Fusion's shading just under its frame line, is not part of the line.
constexpr int Faint = 8;

// What a line's text is measured by: the letters of the start-up names, the
// digits and the per cent sign, the tallest of what a result line shows.
const QString SampleLine = QStringLiteral("Команда 1 - 50.00%");

bool Differs(QRgb a, QRgb b)
{
    const auto apart = [](int x, int y) { return std::abs(x - y) > Faint; };
    return apart(qAlpha(a), qAlpha(b)) || apart(qRed(a), qRed(b)) || apart(qGreen(a), qGreen(b)) ||
           apart(qBlue(a), qBlue(b));
}

QImage Transparent(QSize size, qreal scale)
{
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    return image;
}

// The first row of `image` anything is drawn in, or its height.
int FirstDrawnRow(const QImage& image)
{
    for (int row = 0; row < image.height(); ++row)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, row) != 0) return row;
    return image.height();
}

}  // namespace

TResultArea::TResultArea(QWidget* parent) : QGroupBox(parent) {}

// Drawing the box and its sample text costs start-up some millions of
// instructions: it is done again only where what decides it changed, and
// once for lines of one top and font.
void TResultArea::PlaceLines()
{
    const TDrawnWith now{style()->name(), font().key(), devicePixelRatioF(), size()};
    if (placedFor_ && *placedFor_ == now) return;
    placedFor_ = now;
    const int clearRow = FirstRowBelowFrameLine();
    std::map<std::pair<int, QString>, int> shifts;  // by the line's top and font
    for (TResultLine* line : findChildren<TResultLine*>(Qt::FindDirectChildrenOnly)) {
        const auto key = std::make_pair(line->y(), line->font().key());
        auto shift = shifts.find(key);
        if (shift == shifts.end()) shift = shifts.emplace(key, ShiftToClear(*line, clearRow)).first;
        line->setContentsMargins(0, shift->second, 0, 0);
        line->adjustSize();
    }
}

int TResultArea::FirstRowBelowFrameLine()
{
    // The box alone, its frame and caption without background or lines, at
    // the resolution it is shown at.
    const qreal scale = devicePixelRatioF();
    QImage drawn = Transparent(size(), scale);
    render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());

    const int inset = qCeil(CaptionFreeInset * scale);
    const int x = layoutDirection() == Qt::RightToLeft ? inset : drawn.width() - 1 - inset;
    const auto pixel = [&](int row) { return drawn.pixel(x, row); };
    int row = 0;
    while (row < drawn.height() && pixel(row) == 0) ++row;  // nothing is drawn above the frame
    if (row == drawn.height()) return 0;
    // Inside the frame the style draws one colour, or none: the one that most
    // rows below its top show. The top line is what stands out from it.
    std::map<QRgb, int> rows;
    for (int below = row; below < drawn.height(); ++below) ++rows[pixel(below)];
    const QRgb inside = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
    while (row < drawn.height() && !Differs(pixel(row), inside)) ++row;
    while (row < drawn.height() && Differs(pixel(row), inside)) ++row;
    return row;
}

// How high a text's letters reach in its line depends on the font's size in
// device pixels, which the scale sets: the sample text is drawn ever lower
// from the line's place until one row stays free between it and the frame.
int TResultArea::ShiftToClear(const QLabel& line, int clearRow)
{
    const qreal scale = devicePixelRatioF();
    QLabel sample(SampleLine);
    sample.setFont(line.font());
    sample.adjustSize();
    for (int shift = 0; line.y() + shift < height(); ++shift) {
        QImage drawn = Transparent(size(), scale);
        sample.render(&drawn, QPoint(line.x(), line.y() + shift), QRegion(), QWidget::RenderFlags());
        if (FirstDrawnRow(drawn) > clearRow) return shift;
    }
    return 0;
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

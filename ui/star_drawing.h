#pragma once

#include <array>

#include <QColor>
#include <QPoint>

class QPainter;
class QPalette;

// The two looks of a rating star.
enum class TStarKind { Unlit, Lit };

// How a star of a kind is drawn on a palette. On a light one, as the
// original draws it: a yellow outline lit, a black one unlit. Elsewhere
// (ui/palette_looks.h) an unlit star is outlined in the palette's text
// colour, and a lit one is filled, in its highlight colour: the fill tells
// the two kinds apart where their colours need not differ.
struct TStarPen {
    QColor Colour;
    bool Filled = false;
};
TStarPen StarPen(TStarKind kind, const QPalette& palette);

// The outline of a five-pointed star standing on two points, one point
// straight up: eleven vertices, the last equal to the first, alternating
// between the points at `radius` and the inner corners at `radius` / 2.
std::array<QPoint, 11> StarVertices(int centerX, int centerY, int radius);

// Draws the outline as one open polyline with the painter's default pen in the
// colour of the kind's pen on `palette`, filled where that pen fills; no
// background is painted.
void DrawStar(int centerX, int centerY, int radius, TStarKind kind, QPainter& canvas, const QPalette& palette);

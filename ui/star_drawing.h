#pragma once

#include <array>

#include <QPoint>

class QPainter;

// The two looks of a rating star: the pen colour of its outline.
enum class TStarKind { Unlit = 1, Lit = 3 };

// The outline of a five-pointed star standing on two points, one point
// straight up: eleven vertices, the last equal to the first, alternating
// between the points at `radius` and the inner corners at `radius` / 2.
std::array<QPoint, 11> StarVertices(int centerX, int centerY, int radius);

// Draws the outline as one open polyline with the painter's default pen in the
// kind's colour; nothing is filled and no background is painted.
void DrawStar(int centerX, int centerY, int radius, TStarKind kind, QPainter& canvas);

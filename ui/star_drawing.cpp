#include "ui/star_drawing.h"

#include <cmath>
#include <numbers>

#include <QPainter>
#include <QPalette>

#include "ui/palette_looks.h"

namespace {

// std::nearbyint rounds half to even in the default rounding mode.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// A star is a part of a control that has to be told apart (WCAG 2, 1.4.11).
constexpr double StarContrast = 3.0;

}  // namespace

std::array<QPoint, 11> StarVertices(int centerX, int centerY, int radius)
{
    std::array<QPoint, 11> vertices;
    for (int k = 1; k <= 11; ++k) {
        const double angle = (18 + 36 * (k - 1)) * std::numbers::pi / 180;
        const double distance = k % 2 == 1 ? radius : radius / 2.0;
        // Screen y grows downwards, so the sine is subtracted.
        vertices[k - 1] = QPoint(centerX + RoundHalfEven(std::cos(angle) * distance),
                                 centerY - RoundHalfEven(std::sin(angle) * distance));
    }
    // At 378 degrees the cosine can round differently from 18 degrees; pin the
    // closing vertex to the first so the outline always closes.
    vertices[10].setX(vertices[0].x());
    return vertices;
}

TStarPen StarPen(TStarKind kind, const QPalette& palette)
{
    if (LookOf(palette) == TPaletteLook::Light)
        return {kind == TStarKind::Lit ? QColor(255, 255, 0) : QColor(0, 0, 0), false};
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (kind == TStarKind::Unlit) return {text, false};
    return {Legible(palette.color(QPalette::Highlight), window, text, StarContrast), true};
}

void DrawStar(int centerX, int centerY, int radius, TStarKind kind, QPainter& canvas, const QPalette& palette)
{
    const TStarPen look = StarPen(kind, palette);
    QPen pen = canvas.pen();
    pen.setColor(look.Colour);
    canvas.setPen(pen);
    const auto vertices = StarVertices(centerX, centerY, radius);
    if (look.Filled) {
        canvas.setBrush(look.Colour);
        // The last vertex closes the outline; a polygon closes by itself.
        canvas.drawPolygon(vertices.data(), static_cast<int>(vertices.size()) - 1);
    } else {
        canvas.drawPolyline(vertices.data(), static_cast<int>(vertices.size()));
    }
}

/*
 * Draws a pane's primitives kind by kind in the order of the enum, so that later kinds cover
 * earlier ones. For each one the pen and the brush are set from its style, and then it becomes a
 * ring or line of world points, a mark or a text. Rings and lines are projected to pane pixels and
 * share one function, which chooses between a curve, a clipped outline, a polygon and a polyline.
 * That choice depends on the brush, so the style must be set first.
 */
#include "drawing/primitive_painter.h"

#include <QPainterPath>
#include <QtMath>

#include "drawing/canvas.h"
#include "drawing/outlines.h"

namespace glasspane {
namespace {

constexpr int kWidestLine = 256;
constexpr int kUsualMarkSize = 6;
constexpr int kLargestMark = 1024;

void Wield(QPainter& painter, const Style& style) {
    QColor colour = QColor::fromRgb(style.colour);
    colour.setAlphaF(static_cast<float>(style.opacity));
    const double width = std::clamp(style.lineWidth, 1, kWidestLine);
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (style.dotted) {
        // Dashes are counted in pen widths. Round caps would add half a width at both ends of a
        // dash, turning 4 on and 3 off into 5 on and 2 off.
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({4, 3});
    }
    painter.setPen(pen);
    painter.setBrush(style.filled ? QBrush(colour) : QBrush());
}

/// Consecutive points that fall on one place are kept once.
QPolygonF Projected(const Canvas& canvas, std::span<const Vec3> points) {
    QPolygonF polygon;
    for (const Vec3 world : points) {
        const QPointF point = canvas.FromWorld(world);
        // A repeated point would give the curve a span without length. In a closed ring the last
        // point may still equal the first.
        if (polygon.empty() || polygon.back() != point) polygon << point;
    }
    return polygon;
}

/// A curve through the points. Its tangents are scaled to each span, so that close points make no loops.
QPainterPath CurveThrough(const QPolygonF& points, bool closed) {
    const qsizetype count = points.size();
    const auto at = [&](qsizetype i) {
        // A closed ring wraps round, also for -1. An open line repeats its end points, so the
        // tangent there follows the outermost span.
        return points[closed ? (i + count) % count : std::clamp<qsizetype>(i, 0, count - 1)];
    };
    const auto tangent = [&](qsizetype i, double length) {
        const QLineF chord(at(i - 1), at(i + 1));
        return chord.length() > 0 ? (chord.p2() - chord.p1()) * (length / chord.length()) : QPointF();
    };
    QPainterPath path(points.front());
    for (qsizetype i = 0; i < (closed ? count : count - 1); ++i) {
        // With points at 0, 30 and 330 on one line, the handles are 10 and 100 long, so the first
        // span's controls lie at 10 and 20 and do not overshoot.
        const double handle = QLineF(at(i), at(i + 1)).length() / 3;
        path.cubicTo(at(i) + tangent(i, handle), at(i + 1) - tangent(i + 1, handle), at(i + 1));
    }
    return path;
}

/// The part of the segment that lies in `area`.
std::optional<QLineF> Clipped(const QLineF& segment, const QRectF& area) {
    // The shares of the segment at which it enters and leaves the area; each axis can only narrow
    // them. A segment from x = -100 to 300 in an area from 0 to 200 keeps 0.25 to 0.75.
    double enter = 0, leave = 1;
    const auto narrow = [&](double start, double step, double low, double high) {
        // A segment parallel to these two sides never crosses them, and dividing by its step would
        // fail; it is either between them or not.
        if (step == 0) return start >= low && start <= high;
        enter = std::max(enter, ((step > 0 ? low : high) - start) / step);
        leave = std::min(leave, ((step > 0 ? high : low) - start) / step);
        return enter <= leave;
    };
    const bool meets = narrow(segment.x1(), segment.dx(), area.left(), area.right()) &&
                       narrow(segment.y1(), segment.dy(), area.top(), area.bottom());
    return meets ? std::optional(QLineF(segment.pointAt(enter), segment.pointAt(leave))) : std::nullopt;
}

/// The painter's time grows with the length of all it is given, and after a deep zoom nearly all of an
/// outline lies outside the pane.
QPainterPath ClippedOutline(const QPolygonF& points, bool closed, const QRectF& area) {
    QPainterPath path;
    for (qsizetype i = 0; i < points.size() - (closed ? 0 : 1); ++i) {
        const auto part = Clipped({points[i], points[(i + 1) % points.size()]}, area);
        if (!part) continue;
        // A part that begins where the last one ended continues the same subpath, which keeps the
        // joins and the run of the dashes.
        if (path.elementCount() == 0 || path.currentPosition() != part->p1()) path.moveTo(part->p1());
        path.lineTo(part->p2());
    }
    return path;
}

void DrawPath(Canvas& canvas, std::span<const Vec3> world, bool closed, bool smooth = false) {
    const QPolygonF points = Projected(canvas, world);
    QPainter& painter = canvas.Painter();
    // The margin is twice what the widest line extends to either side, so neither the cut ends nor
    // their caps can show in the pane.
    const QRectF reach =
        QRectF(0, 0, canvas.Width(), canvas.Height()).marginsAdded(QMarginsF() + kWidestLine);
    if (points.size() < 2) {
        painter.drawPoints(points);
    } else if (smooth) {
        // QPainter fills an open path as if its ends were joined, whereas it never fills a
        // polyline.
        if (!closed) painter.setBrush(Qt::NoBrush);
        painter.drawPath(CurveThrough(points, closed));
    } else if (painter.brush() == Qt::NoBrush && !reach.contains(points.boundingRect())) {
        // Only unfilled outlines may be cut: clipping leaves separate open pieces, and a brush
        // would fill those instead of the shape.
        painter.drawPath(ClippedOutline(points, closed, reach));
    } else if (closed) {
        painter.drawPolygon(points);
    } else {
        painter.drawPolyline(points);
    }
}

void DrawMark(Canvas& canvas, const Primitive& vertex) {
    QPainter& painter = canvas.Painter();
    const QPointF centre = canvas.FromWorld(vertex.Anchor());
    const double half =
        (vertex.markSize > 0 ? std::min(vertex.markSize, kLargestMark) : kUsualMarkSize) / 2.0;
    const QPointF right(half, 0), down(0, half);
    // `tip` runs from the centre to the point, and the base lies as far on the other side. With a
    // half size of 3, the upward triangle has its point at (0, -3) and its base corners at (3, 3)
    // and (-3, 3), as y grows downwards.
    const auto triangle = [&](QPointF tip, QPointF side) {
        painter.drawPolygon(QPolygonF({centre + tip, centre - tip + side, centre - tip - side}));
    };
    switch (vertex.markShape) {
    case VertexShape_Cross:
        return painter.drawLines(
            QList<QLineF>{{centre - right, centre + right}, {centre - down, centre + down}});
    case VertexShape_Circle: return painter.drawEllipse(centre, half, half);
    case VertexShape_TriangleUp: return triangle(-down, right);
    case VertexShape_TriangleDown: return triangle(down, right);
    case VertexShape_TriangleLeft: return triangle(-right, down);
    case VertexShape_TriangleRight: return triangle(right, down);
    default: return painter.drawRect(QRectF(centre - right - down, centre + right + down));
    }
}

void DrawText(Canvas& canvas, const Primitive& text, QPointF corner) {
    // Rounds outwards to whole pixels, left and down: (10.4, 20.2) becomes (10, 21).
    text.text.Draw(canvas.Painter(), {qFloor(corner.x()), qCeil(corner.y())}, text.style.colour);
}

void DrawPrimitive(Canvas& canvas, Kind kind, const Primitive& primitive, bool overVolume) {
    const Camera& camera = canvas.GetCamera();
    const Vec3 anchor = primitive.Anchor();
    Wield(canvas.Painter(), primitive.style);
    switch (kind) {
    case Kind::Sphere:
    case Kind::Cylinder:
    case Kind::Ellipsoid: {
        // The focal point lies on the camera's plane, so off-centre solids show a smaller section
        // or none there.
        const Vec3 onPlane = overVolume ? anchor : camera.FocalPoint();
        return DrawPath(canvas, SolidSection(kind, anchor, primitive.solid, onPlane, camera.Direction()),
                        true);
    }
    case Kind::Rectangle: return DrawPath(canvas, primitive.points, true);
    case Kind::Ellipse: return DrawPath(canvas, EllipseOutline(primitive.points), true);
    case Kind::Polyline:
    case Kind::Line: return DrawPath(canvas, primitive.points, primitive.closed, primitive.smooth);
    case Kind::Vertex: return DrawMark(canvas, primitive);
    case Kind::Text3D: return DrawText(canvas, primitive, canvas.FromWorld(anchor));
    case Kind::Text2D: return DrawText(canvas, primitive, canvas.FromWindow(anchor.x, anchor.y));
    }
}

}  // namespace

void DrawPrimitives(Canvas& canvas, const Primitives& primitives, bool overVolume) {
    for (int index = 0; index < kKindCount; ++index) {
        const auto kind = static_cast<Kind>(index);
        if (kind == Kind::Text2D && !primitives.showsText2D) continue;
        // The map runs in ascending id, so within a kind the higher id lies on top.
        for (const auto& [id, primitive] : primitives.All(kind)) {
            if (primitive.visible && !primitive.points.empty())
                DrawPrimitive(canvas, kind, primitive, overVolume);
        }
    }
}

}  // namespace glasspane

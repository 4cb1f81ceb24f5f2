/*
 * Checks the flat shapes for picking, resizing, moving, captions and vertex editing. At turns
 * plane coordinates into world points, InPlane gives a shape the matching axes, and Picks
 * condenses the three pick answers into a string. Nothing measures text here, so MeasureCaption
 * has to supply the corners before a caption can be hit.
 */
#include <gtest/gtest.h>

#include "geometry/roi_areas.h"
#include "geometry/roi_lines.h"
#include "geometry/roi_polygon.h"
#include "geometry/roi_text.h"

namespace KELOGEOMETRY {
namespace {

// An oblique plane off the origin, so that no test passes by reading world x and y.
constexpr Point3D kRight{0.6, 0.8, 0};
constexpr Point3D kUp{0, 0, -1};

Point3D At(double x, double y, double depth = 0) {
    return Point3D{100, -50, 7} + kRight * x + kUp * y + Cross(kRight, kUp) * depth;
}

template <class Shape>
struct InPlane : Shape {
    InPlane() { this->SetAxis(kRight, kUp); }
};

void NumberChildren(CROIBaseObject& shape) {
    int id = 10;
    // Resize looks vertices up by id, so those it is to find need distinct ones.
    for (CGeometryObject* child : shape.GetAllChild()) child->SetID(id++);
}

/// What the render view would answer for a text of 20 by 6 mm.
void MeasureCaption(CROIBaseObject& shape) {
    const Point3D anchor = shape.Get3DTextPosition();
    shape.GetText3D()->SetCornerPoints(
        {anchor, anchor + kRight * 20, anchor + kRight * 20 + kUp * 6, anchor + kUp * 6});
}

testing::AssertionResult Near(Point3D a, Point3D b) {
    if (Distance(a, b) < 1e-9) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Distance(a, b) << " mm apart";
}

/// "I", "E" and "M" for inside, on the edge and grabbed for moving.
std::string Picks(const CROIBaseObject& shape, double x, double y) {
    // The depth of 5 is more than the reach of a pick, so a hit comes about only if depth is
    // ignored.
    const Point3D point = At(x, y, 5);
    return std::string(shape.IsPointInside(point) ? "I" : "") + (shape.IsEdgePicked(point) ? "E" : "") +
           (shape.IsMovePicked(point) ? "M" : "");
}

TEST(ROIShapes, AnswerPicksByKind) {
    InPlane<CROIRect> rect;
    rect.CreateRectangle(At(0, 0), At(40, 0), At(40, 20), At(0, 20));
    InPlane<CROIEllipse> ellipse;
    ellipse.CreateEllipse(At(0, 0), At(40, 0), At(40, 20), At(0, 20));
    InPlane<CROICircle> circle;
    circle.CreateCircle(At(0, 0), At(6, 8));
    const std::vector path{At(0, 0), At(40, 0), At(40, 30), At(40, 30)};
    InPlane<CROIPolygon> open, closed;
    open.CreatePolygon(path);
    closed.CreatePolygon(path);
    closed.SetClosedState(true);
    InPlane<CROIBrush> brush;
    brush.CreateBrush(path);
    InPlane<CROIAngle> angle;
    angle.CreateAngle();
    angle.SetAngle(path[0], path[1], path[2]);
    InPlane<CROIArrow> arrow;
    arrow.CreateArrow(At(0, 0));
    arrow.SetArrow(At(0, 0), At(40, 0));
    InPlane<CROIPoint> point;
    point.CreatePoint(At(5, 5));

    const struct {
        const CROIBaseObject& shape;
        double x, y;
        const char* picks;
    } cases[] = {
        {rect, 20, 10, "I"},     {rect, 39, 10, "IE"},   {rect, -1.9, 10, "E"}, {rect, -2.1, 10, ""},
        {ellipse, 20, 10, "I"},  {ellipse, 41, 10, "E"}, {ellipse, 1, 1, ""},   {circle, 3, 3, "I"},
        {circle, 0, 11.9, "IE"}, {circle, 8.1, 0, "IE"}, {circle, 9, 9, ""},    {open, 30, 10, ""},
        {open, 20, 1, "E"},      {open, 20, 15.5, ""},   {closed, 30, 10, "I"}, {closed, 20, 15.5, "E"},
        {closed, 10, 20, ""},    {brush, 20, 1, "I"},    {brush, 30, 10, ""},   {angle, 41, 15, "I"},
        {angle, 20, 15, ""},     {arrow, 20, -1, "I"},   {arrow, 43, 0, ""},    {point, 6, 6, "IM"},
        {point, 7, 7, ""},
    };
    // The edge reach is 2 mm: the rectangle's left edge is hit from -1.9 and missed from -2.1. The
    // circle's radius is 10, so 8.1 and 11.9 both hit it. At (20, 15.5) the slanted closing edge
    // is 0.4 away, which only the closed polygon has.
    for (const auto& c : cases) {
        EXPECT_EQ(Picks(c.shape, c.x, c.y), c.picks) << c.shape.GetROIType() << " at " << c.x << ", " << c.y;
    }
}

TEST(ROIShapes, LineWithoutAxesIsPickedInSpace) {
    CROILine line;
    line.CreateLine();
    line.SetLine({0, 0, 20}, {0, 0, 400});
    line.SetPrecision(5);
    EXPECT_TRUE(line.IsPicked({4.9, 0, 100}));
    EXPECT_FALSE(line.IsPicked({0, 5.1, 100}));
    // The point lies on the line's extension, 120 mm before its start, so distance along the line
    // counts too.
    EXPECT_FALSE(line.IsPicked({0, 0, -100}));
}

TEST(ROIShapes, ResizingABoxKeepsTheNamedCornerAndTheRing) {
    // Row n holds the corners after vertex n was named: that vertex stays, the opposite one goes
    // to (-7, 9) and the other two follow. Indices keep their place around the ring even when the
    // box turns over.
    const std::vector<Point3D> expected[] = {
        {At(0, 0), At(-7, 0), At(-7, 9), At(0, 9)},
        {At(-7, 0), At(40, 0), At(40, 9), At(-7, 9)},
        {At(-7, 9), At(40, 9), At(40, 20), At(-7, 20)},
        {At(0, 9), At(-7, 9), At(-7, 20), At(0, 20)},
    };
    for (int fixed = 0; fixed < 4; ++fixed) {
        InPlane<CROIRect> rect;
        rect.CreateRectangle(At(0, 0), At(40, 0), At(40, 20), At(0, 20));
        NumberChildren(rect);
        rect.Resize(rect.GetVertex(fixed)->GetID(), At(-7, 9, 3));
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(Near(rect.GetVertexPositions()[i], expected[fixed][i])) << fixed;
    }
}

TEST(ROIShapes, CaptionStaysAboveTheShapeAndGrabsItOnlyOffTheEdge) {
    InPlane<CROICircle> circle;
    circle.CreateCircle(At(0, 0), At(3, 0));
    circle.Create3DText();
    MeasureCaption(circle);
    // No vertex is named, so the point sets the radius: 3 becomes 10.
    circle.Resize(-1, At(0, -10));
    circle.Move(kRight * 50);
    EXPECT_TRUE(Near(circle.GetVertex(2)->GetWorldPosition(), At(60, -10)));
    // The caption starts 3 above the top left corner, at (40, 13), and covers 20 by 6.
    EXPECT_EQ(Picks(circle, 45, 15), "M");

    circle.Set3DTextPosition(At(45, 5));
    // The caption now covers the top of the circle, where the edge wins over the move.
    EXPECT_EQ(Picks(circle, 50, 10), "IE");
    // Off the edge, and 4 mm from the vertex at (60, 10).
    EXPECT_EQ(Picks(circle, 64, 10), "M");
    circle.Set3DTextVisibility(false);
    EXPECT_EQ(Picks(circle, 64, 10), "");
}

TEST(ROIShapes, InsertedVerticesJoinTheShapeAndDisturbNoOthers) {
    InPlane<CROIPolygon> polygon;
    polygon.CreatePolygon({At(0, 0), At(40, 0), At(40, 30)});
    polygon.SetClosedState(true);
    polygon.SetID(7);
    polygon.SetColor({0, 1, 0});
    const CVertex* last = polygon.GetVertex(2);
    EXPECT_FALSE(last->GetVisibility());

    polygon.SetSelected(true);
    polygon.SetHighLight(true);
    ASSERT_TRUE(polygon.IsEdgePicked(At(41, 10)));
    // The pick above remembers edge 1, from (40, 0) to (40, 30), so the new vertex goes to index 2
    // and the old one there moves to 3.
    const CVertex* added = polygon.InsertVertex(polygon.GetVertexIDOfPickedEdge(), At(41, 10));
    EXPECT_EQ(polygon.GetVertexIndex(added), 2);
    EXPECT_EQ(polygon.GetVertexIndex(last), 3);
    EXPECT_EQ(added->GetParent(), 7);
    EXPECT_EQ(added->GetParentROIType(), ROIType_Polygon);
    EXPECT_TRUE(added->GetVisibility());
    EXPECT_EQ(added->GetColor(), polygon.GetHighLightColor());
    EXPECT_EQ(polygon.GetColor(), (Color{0, 1, 0}));

    polygon.SetHighLight(false);
    EXPECT_EQ(added->GetColor(), (Color{0, 1, 0}));
}

TEST(ROIShapes, TextCornerCarriesTheBoxAndLeavesTheTip) {
    InPlane<CROIText3D> text;
    text.CreateText(At(0, 0));
    NumberChildren(text);
    EXPECT_EQ(Picks(text, 0, 0), "");
    MeasureCaption(text);
    text.Resize(text.GetVertex(CROIText3D::kTipVertex)->GetID(), At(60, -30));
    // Vertex 2 was at (20, 6), so the box moves by 50 and now spans 50 to 70; its point nearest to
    // the tip is then (60, 0).
    text.Resize(text.GetVertex(2)->GetID(), At(70, 6));

    EXPECT_TRUE(Near(text.Get3DTextPosition(), At(50, 0)));
    EXPECT_EQ(Picks(text, 69, 5), "I");
    // The caption comes last among the children, after the lines, and the leader is the last line.
    const auto* leader = dynamic_cast<const CLine*>(text.GetAllChild().end()[-2]);
    ASSERT_NE(leader, nullptr);
    EXPECT_TRUE(Near(leader->GetStartWorldPosition(), At(60, 0)));
    EXPECT_TRUE(Near(leader->GetEndWorldPosition(), At(60, -30)));
}

}  // namespace
}  // namespace KELOGEOMETRY

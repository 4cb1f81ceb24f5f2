/*
 * Draws and picks the box that marks a CT scan range. The four corners are the source of
 * everything else: `Update` derives the central line, the pick points and the direction icon from
 * them, using the pixel size to keep marks the same size on screen. The caption is placed
 * separately, from display coordinates. Each change of visibility or highlight goes through
 * `UpdateVisibility`, which combines the separate flags.
 */
#include <cmath>

#include "geometry/locator.h"
#include "keelbase/clamp.h"

namespace KELOGEOMETRY {
namespace {

constexpr Color kInitialColor{0, 1, 0};

// Pixels.
constexpr double kSelectPrecision = 5;
constexpr double kPickPointRadius = 4;
constexpr int kIconSize = 10;
constexpr double kIconInset = 14;
constexpr double kCaptionGap = 3;

// The larger component decides. A tie counts as vertical, and no upward part as down.
MarkShape TrianglePointing(double right, double up) {
    if (std::abs(right) > std::abs(up)) return right > 0 ? MarkShape::TriangleRight : MarkShape::TriangleLeft;
    return up > 0 ? MarkShape::TriangleUp : MarkShape::TriangleDown;
}

}  // namespace

CCTLocator::CCTLocator(ROIType type) : CROIBox(type) {
    // The corners and the central line must exist before `Update` at the end reads them.
    CreateCorners(std::vector<Point3D>(4));
    CreateLines(1);
    SetCentralLineShape(true);
    for (auto& pickPoint : m_edgePickPoints) pickPoint = std::make_unique<CROICircle>();
    m_directionIcon->SetSize(kIconSize);
    m_directionIcon->SetLineThickness(1);

    SetSelectPrecision(kSelectPrecision);
    CROIBox::SetColor(kInitialColor);
    SetCaptionColor(kInitialColor);
    UpdateVisibility();
    CCTLocator::Update();
}

void CCTLocator::CreateLocator(const Corners& corners) {
    PlaceVertices({corners.begin(), corners.end()});
}

CCTLocator::Corners CCTLocator::GetCorners() const {
    return {VertexPosition(0), VertexPosition(1), VertexPosition(2), VertexPosition(3)};
}

void CCTLocator::SetPixelSize(double millimetres) {
    // Zero, a negative number or NaN keeps the old size, because `GetPickedEdge` divides by it.
    if (millimetres > 0) m_pixelSize = millimetres;
}

Point3D CCTLocator::ScreenOffset(double right, double up) const {
    return (GetAxisX() * right + GetAxisY() * up) * m_pixelSize;
}

Point3D CCTLocator::EdgeCentre(int edge) const {
    // The remainder wraps edge 3 round to end at vertex 0.
    return (VertexPosition(edge) + VertexPosition((edge + 1) % 4)) / 2;
}

void CCTLocator::Update() {
    UpdateCentralLineWorld();
    UpdateDirectionIcon();
}

void CCTLocator::UpdateCentralLineWorld() {
    GetCentralLine()->SetLine(EdgeCentre(0), EdgeCentre(2));

    const Point3D right = ScreenOffset(kPickPointRadius, 0), up = ScreenOffset(0, kPickPointRadius);
    for (int edge = 0; edge < 4; ++edge) {
        CROICircle& pickPoint = *m_edgePickPoints[edge];
        // The axes come first, because the circle lays out its corners along them when it is
        // created.
        pickPoint.SetAxis(GetAxisX(), GetAxisY());
        pickPoint.CreateCircle(EdgeCentre(edge), EdgeCentre(edge) + right);
        // The filled circle marks the edge where the scan starts, 0 or 2; the other three are
        // hollow.
        pickPoint.SetSolid(edge == (m_startsAtEdge0 ? 0 : 2));
    }
    const Point3D centre = (EdgeCentre(0) + EdgeCentre(2)) / 2;
    m_middlePickPoint->CreateRectangle(centre - right + up, centre + right + up, centre + right - up,
                                       centre - right - up);
}

void CCTLocator::UpdateDirectionIcon() {
    const Point3D travel = m_reversed ? -ScanAxis() : ScanAxis();
    // Reversing swaps the entry edge as well as the travel: a scan that starts at edge 0 enters at
    // edge 2 once reversed. The icon then sits 14 pixels from that edge along the travel.
    const Point3D entry = EdgeCentre(m_startsAtEdge0 != m_reversed ? 0 : 2);
    m_directionIcon->SetWorldPosition(entry + travel * (kIconInset * m_pixelSize));
    m_directionIcon->SetShape(TrianglePointing(Dot(travel, GetAxisX()), Dot(travel, GetAxisY())));
}

void CCTLocator::UpdateCaption() {
    // Reads the display position of vertex 0, which has to be current before this is called.
    const Point2D corner = GetVertex(0)->GetDisplayPosition();
    m_caption->SetPosition({corner.x, KELOLUMAREX::ClampedCast(corner.y + kCaptionGap)});
}

std::vector<CGeometryObject*> CCTLocator::GetAllChild() const {
    std::vector<CGeometryObject*> children{GetCentralLine(), GetMiddlePickPoint(), GetDirectonIcon()};
    for (const auto& pickPoint : m_edgePickPoints) children.push_back(pickPoint.get());
    return children;
}

void CCTLocator::SetHighLight(bool on) {
    // Sets only the locator's own flag; the children show the highlight by having their pick
    // points appear.
    CGeometryObject::SetHighLight(on);
    UpdateVisibility();
}

void CCTLocator::SetVisibility(bool visible) {
    CROIBox::SetVisibility(visible);
    UpdateVisibility();
}

void CCTLocator::SetCentralLineVisibility(bool visible) {
    m_centralLineVisible = visible;
    UpdateVisibility();
}

void CCTLocator::SetDirectionIconVisibility(bool visible) {
    m_directionIconVisible = visible;
    UpdateVisibility();
}

void CCTLocator::UpdateVisibility() {
    const bool visible = GetVisibility();
    // The blanket setting must come first, since the lines below narrow it for single children.
    // Pick points show only while the locator is both visible and highlighted.
    for (CGeometryObject* child : GetAllChild()) child->SetVisibility(visible);
    m_caption->SetVisibility(visible);
    GetCentralLine()->SetVisibility(visible && m_centralLineVisible);
    m_directionIcon->SetVisibility(visible && m_directionIconVisible);
    m_middlePickPoint->SetVisibility(visible && GetHighLight());
    for (const auto& pickPoint : m_edgePickPoints) pickPoint->SetVisibility(visible && GetHighLight());
}

bool CCTLocator::IsPointInside(Point3D point) const {
    // A hidden locator cannot be picked, here or by its edges.
    return GetVisibility() && CROIBox::IsPointInside(point);
}

std::optional<int> CCTLocator::GetPickedEdge(Point3D point) const {
    if (!GetVisibility()) return std::nullopt;
    std::vector<Point3D> inPixels = GetVertexPositions();
    // Moves the picked point to the origin and scales to pixels, so the picking distance does not
    // change with zoom. At 0.5 mm a pixel, a corner 30 mm away ends up 60 from the origin.
    for (Point3D& corner : inPixels) corner = (corner - point) / m_pixelSize;
    return PickSegment(inPixels, true, {});
}

}  // namespace KELOGEOMETRY

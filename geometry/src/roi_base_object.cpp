/*
 * Keeps the vertices, the lines and the optional caption of a region shape together, so that
 * colour, highlight and movement reach them as one. Vertex positions are the leading state: Resize
 * and PlaceVertices change them and then call Update, which here puts the caption above the
 * topmost vertex and which some shapes extend. Picks are measured in the plane spanned by the X
 * and Y axes. New children pass through Adopt and so start out with the shape's colour and
 * highlight.
 */
#include "geometry/roi_base_object.h"

#include <algorithm>
#include <cmath>

namespace KELOGEOMETRY {
namespace {

// Millimetres. The gap keeps the caption clear of the band in which the outline is picked.
constexpr double kCaptionGap = 3;
// Rises below this count as level, so that rounding in an oblique plane does not decide which
// vertex carries the caption.
constexpr double kSameHeight = 1e-3;
// Reached from a shaft of 18 on, since a barb is a third of the shaft until then.
constexpr double kLongestArrowHead = 6;

constexpr double kArrowHeadDegrees = 25;

}  // namespace

CVertex* CROIBaseObject::GetVertex(int index) const {
    return index >= 0 && index < GetVertexCount() ? m_vertices[index].get() : nullptr;
}

int CROIBaseObject::FindVertexIndex(int vertexId) const {
    const auto found = std::ranges::find(m_vertices, vertexId, &CVertex::GetID);
    // A negative id matches nothing, even when vertices carry it. GetVertex turns the -1 into
    // null.
    return vertexId < 0 || found == m_vertices.end() ? -1 : static_cast<int>(found - m_vertices.begin());
}

std::vector<Point3D> CROIBaseObject::GetVertexPositions() const {
    std::vector<Point3D> positions;
    positions.reserve(m_vertices.size());
    for (const auto& vertex : m_vertices) positions.push_back(vertex->GetWorldPosition());
    return positions;
}

std::vector<CVertex*> CROIBaseObject::GetAllVertex() const {
    std::vector<CVertex*> handles;
    for (const auto& vertex : m_vertices) handles.push_back(vertex.get());
    return handles;
}

std::vector<CGeometryObject*> CROIBaseObject::GetAllChild() const {
    const std::vector<CVertex*> handles = GetAllVertex();
    std::vector<CGeometryObject*> children(handles.begin(), handles.end());
    for (const auto& line : m_lines) children.push_back(line.get());
    if (m_caption) children.push_back(m_caption.get());
    return children;
}

void CROIBaseObject::SetColor(Color color) {
    CGeometryObject::SetColor(color);
    // This includes the caption, so a colour given to Set3DTextColor lasts only until the next
    // call.
    for (CGeometryObject* child : GetAllChild()) child->SetColor(color);
}

void CROIBaseObject::SetHighLight(bool on) {
    CGeometryObject::SetHighLight(on);
    for (CGeometryObject* child : GetAllChild()) child->SetHighLight(on);
}

void CROIBaseObject::SetSelected(bool selected) {
    // Remembered so that AddVertex can show or hide later vertices to match.
    m_selected = selected;
    SetVertexVisibility(selected);
}

void CROIBaseObject::SetVertexVisibility(bool visible) {
    for (CVertex* handle : GetAllVertex()) handle->SetVisibility(visible);
}

bool CROIBaseObject::IsMovePicked(Point3D point) const {
    if (!m_caption || !m_caption->GetVisibility() || !m_caption->Contains(point)) return false;
    // The edge and the vertices take precedence where the caption overlaps them, so resizing stays
    // possible there.
    return !IsEdgePicked(point) && std::ranges::none_of(GetAllVertex(), [&](const CVertex* handle) {
        return PlaneDistance(handle->GetWorldPosition(), point) <= GetSelectPrecision();
    });
}

Point3D CROIBaseObject::ProjectOnPlane(Point3D point) const {
    return m_vertices.empty() ? point : VertexPosition(0) + InPlane(point - VertexPosition(0));
}

void CROIBaseObject::Move(Point3D offset) {
    // Derived shapes may take their position from a vertex, which must not move twice.
    CGeometryObject::SetWorldPosition(CGeometryObject::GetWorldPosition() + offset);
    for (const auto& vertex : m_vertices) vertex->SetWorldPosition(vertex->GetWorldPosition() + offset);
    for (const auto& line : m_lines) {
        line->SetLine(line->GetStartWorldPosition() + offset, line->GetEndWorldPosition() + offset);
    }
    // Update is not called, so a caption placed by hand keeps its distance from the shape.
    Set3DTextPosition(Get3DTextPosition() + offset);
}

void CROIBaseObject::Resize(int vertexId, Point3D point) {
    CVertex* vertex = GetVertex(FindVertexIndex(vertexId));
    if (!vertex) return;
    vertex->SetWorldPosition(point);
    Update();
}

void CROIBaseObject::Update() {
    if (!m_caption || m_vertices.empty()) return;
    Point3D top = VertexPosition(0);
    for (const Point3D position : GetVertexPositions()) {
        const double rise = Dot(position - top, GetAxisY());
        // Between level vertices the left one wins. For (0, 0), (40, 0), (40, 20), (0, 20) the top
        // goes from the first to the third and then, at equal height, to the fourth, which puts
        // the caption at (0, 23).
        if (std::abs(rise) < kSameHeight ? Dot(position - top, GetAxisX()) < 0 : rise > 0) top = position;
    }
    m_caption->SetWorldPosition(top + GetAxisY() * kCaptionGap);
}

void CROIBaseObject::Create3DText() {
    if (m_caption) return;
    m_caption = std::make_unique<CText3D>();
    Adopt(*m_caption);
    Update();
}

void CROIBaseObject::Set3DTextID(int id) {
    if (m_caption) m_caption->SetID(id);
}

void CROIBaseObject::Set3DTextVisibility(bool visible) {
    if (m_caption) m_caption->SetVisibility(visible);
}

void CROIBaseObject::Set3DTextContent(std::string text) {
    if (m_caption) m_caption->SetText(std::move(text));
}

void CROIBaseObject::Set3DTextPosition(Point3D position) {
    if (m_caption) m_caption->SetWorldPosition(position);
}

void CROIBaseObject::Set3DTextFontSize(int pixels) {
    if (m_caption) m_caption->SetFontSize(pixels);
}

void CROIBaseObject::Set3DTextColor(Color color) {
    if (m_caption) m_caption->SetColor(color);
}

void CROIBaseObject::CreateVertices(const std::vector<Point3D>& positions) {
    m_vertices.clear();
    for (const Point3D position : positions) AddVertex(GetVertexCount(), position);
}

void CROIBaseObject::PlaceVertices(const std::vector<Point3D>& positions) {
    // Surplus positions or vertices are left alone, so the vertices must have been created
    // beforehand.
    for (std::size_t i = 0; i < std::min(positions.size(), m_vertices.size()); ++i) {
        m_vertices[i]->SetWorldPosition(positions[i]);
    }
    Update();
}

CVertex* CROIBaseObject::AddVertex(int index, Point3D position) {
    // The index must lie between 0 and the vertex count. Owning pointers let the list grow or
    // shift without moving the vertices themselves, so handles to the others stay valid.
    CVertex& vertex = **m_vertices.insert(m_vertices.begin() + index, std::make_unique<CVertex>(position));
    Adopt(vertex);
    vertex.SetVisibility(m_selected);
    return &vertex;
}

void CROIBaseObject::CreateLines(int count) {
    m_lines.clear();
    while (count-- > 0) Adopt(*m_lines.emplace_back(std::make_unique<CLine>()));
}

void CROIBaseObject::PlaceArrowHead(Point3D tail, Point3D tip) {
    const Point3D barb = Normalized(tail - tip) * std::min(kLongestArrowHead, Distance(tail, tip) / 3);
    const Point3D normal = Cross(GetAxisX(), GetAxisY());
    Line(0).SetLine(tip, tip + KeloMath::PointRotateByAxis(barb, normal, kArrowHeadDegrees));
    Line(1).SetLine(tip, tip + KeloMath::PointRotateByAxis(barb, normal, -kArrowHeadDegrees));
}

void CROIBaseObject::Adopt(CGeometryObject& child) const {
    child.SetParent(this);
    // The own colour is what the child falls back to when the highlight ends.
    child.SetColor(GetOwnColor());
    child.SetHighLight(GetHighLight());
}

// Returns the nearest segment within reach, where segment i runs from point i to the next. Three
// points give segments 0 and 1 when open, and also 2, back to the start, when closed. At equal
// distances the later segment wins.
std::optional<int> CROIBaseObject::PickSegment(const std::vector<Point3D>& path, bool closed,
                                               Point3D point) const {
    const int count = static_cast<int>(path.size());
    std::optional<int> nearest;
    double reach = GetSelectPrecision();
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const double distance = KeloMath::PointSegmentDistance({}, InPlane(path[i] - point),
                                                               InPlane(path[(i + 1) % count] - point));
        if (distance <= reach) {
            nearest = i;
            reach = distance;
        }
    }
    return nearest;
}

// Counts the edges crossed by a ray from the point along X; an odd number means inside. An edge
// must have ends on both sides of the ray, which skips level and zero-length edges and keeps the
// division away from zero. In a 40 by 20 ring, (30, 10) crosses only the right edge, 10 ahead.
bool CROIBaseObject::RingEncloses(const std::vector<Point3D>& ring, Point3D point) const {
    const auto x = [&](Point3D corner) { return Dot(corner - point, GetAxisX()); };
    const auto y = [&](Point3D corner) { return Dot(corner - point, GetAxisY()); };
    bool inside = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point3D a = ring[i];
        const Point3D b = ring[(i + 1) % ring.size()];
        if ((y(a) > 0) != (y(b) > 0) && std::lerp(x(a), x(b), y(a) / (y(a) - y(b))) > 0) inside = !inside;
    }
    return inside;
}

Point3D CROIBaseObject::InPlane(Point3D vector) const {
    const Point3D normal = Normalized(Cross(GetAxisX(), GetAxisY()));
    return vector - normal * Dot(vector, normal);
}

}  // namespace KELOGEOMETRY

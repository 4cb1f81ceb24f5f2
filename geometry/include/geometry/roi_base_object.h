#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/children.h"

namespace KELOGEOMETRY {

/// A shape that owns vertices, lines and a caption. Pointers to them stay valid until they are deleted.
///
/// A new shape is empty: give it its axes, then call the builder of its class once. Pick tests look square to
/// the plane of the axes (without axes they measure in space) and accept what is within the select precision.
class KIT_API CROIBaseObject : public CGeometryObject {
public:
    CROIBaseObject(const CROIBaseObject&) = delete;
    CROIBaseObject& operator=(const CROIBaseObject&) = delete;

    // Children

    /// Null for an index out of range.
    CVertex* GetVertex(int index = 0) const;
    int GetVertexCount() const { return static_cast<int>(m_vertices.size()); }
    /// The index of the vertex with this id; -1 when there is none.
    int FindVertexIndex(int vertexId) const;
    /// The world positions of the vertices, in index order.
    std::vector<Point3D> GetVertexPositions() const;
    /// The handles, in index order.
    virtual std::vector<CVertex*> GetAllVertex() const;
    /// What is drawn beside the shape's own outline: the handles, then the lines, then the caption.
    virtual std::vector<CGeometryObject*> GetAllChild() const;

    // Look

    void SetColor(Color color) override;
    void SetHighLight(bool on) override;
    bool GetSelected() const { return m_selected; }
    /// Handles show only while the shape is selected.
    void SetSelected(bool selected);
    void SetVertexVisibility(bool visible);

    // Picking

    virtual bool IsPointInside(Point3D) const { return false; }
    virtual bool IsEdgePicked(Point3D) const { return false; }
    bool IsPicked(Point3D point) const { return IsPointInside(point) || IsEdgePicked(point); }
    /// Whether the point grabs the shape by its shown caption; never on an edge or a handle.
    virtual bool IsMovePicked(Point3D point) const;

    // Editing

    /// The point of the shape's plane that is nearest to `point`; `point` itself without axes or vertices.
    Point3D ProjectOnPlane(Point3D point) const;
    /// Shifts the shape with all its children.
    virtual void Move(Point3D offset);
    void Translate(Point3D offset) { Move(offset); }
    /// Puts the vertex with this id at `point` and updates the shape; nothing for an unknown id.
    virtual void Resize(int vertexId, Point3D point);
    /// Brings what depends on the vertices up to date. Here: puts the caption just above the topmost one.
    virtual void Update();

    // Caption. Without one the setters do nothing and the getters answer empty values.

    /// Whether the caption shows measurements, rather than a name.
    bool GetStatisticsState() const { return m_statistics; }
    void SetStatisticsState(bool on) { m_statistics = on; }

    CText3D* GetText3D() const { return m_caption.get(); }
    /// Gives the shape a caption if it has none.
    void Create3DText();
    void Set3DTextID(int id);
    void Set3DTextVisibility(bool visible);
    std::string Get3DTextContent() const { return m_caption ? m_caption->GetText() : ""; }
    void Set3DTextContent(std::string text);
    Point3D Get3DTextPosition() const { return m_caption ? m_caption->GetWorldPosition() : Point3D{}; }
    void Set3DTextPosition(Point3D position);
    int Get3DTextFontSize() const { return m_caption ? m_caption->GetFontSize() : 0; }
    void Set3DTextFontSize(int pixels);
    Color Get3DTextColor() const { return m_caption ? m_caption->GetOwnColor() : Color{}; }
    void Set3DTextColor(Color color);

protected:
    explicit CROIBaseObject(ROIType type) : CGeometryObject(type) {}

    /// Replaces the vertices.
    void CreateVertices(const std::vector<Point3D>& positions);
    /// Moves the first vertices to these positions and updates the shape.
    void PlaceVertices(const std::vector<Point3D>& positions);
    /// The new vertex gets `index`, from 0 to the count.
    CVertex* AddVertex(int index, Point3D position);
    void EraseVertex(int index) { m_vertices.erase(m_vertices.begin() + index); }
    Point3D VertexPosition(int index) const { return m_vertices.at(index)->GetWorldPosition(); }

    /// Replaces the lines.
    void CreateLines(int count);
    CLine& Line(int index) const { return *m_lines.at(index); }
    /// Makes lines 0 and 1 the head of an arrow from `tail` to `tip`.
    void PlaceArrowHead(Point3D tail, Point3D tip);

    /// Makes `child` a child of this shape, with the shape's colour and highlight.
    void Adopt(CGeometryObject& child) const;

    /// The distance between two points as seen square to the shape's plane.
    double PlaneDistance(Point3D a, Point3D b) const { return Length(InPlane(a - b)); }
    /// The index of the first point of the path's nearest segment, if that is within the select precision.
    std::optional<int> PickSegment(const std::vector<Point3D>& path, bool closed, Point3D point) const;
    /// The even-odd rule, along the shape's axes.
    bool RingEncloses(const std::vector<Point3D>& ring, Point3D point) const;

private:
    Point3D InPlane(Point3D vector) const;

    std::vector<std::unique_ptr<CVertex>> m_vertices;
    std::vector<std::unique_ptr<CLine>> m_lines;
    std::unique_ptr<CText3D> m_caption;
    bool m_selected = false;
    bool m_statistics = true;
};

}  // namespace KELOGEOMETRY

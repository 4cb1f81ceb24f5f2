/*
 * Makes, copies and reshapes 2-D shapes. Each creator hands a small builder to `Create`, which
 * checks the key, numbers the shape and its children and files the result in the store. A copy
 * goes the same way: `CreateLike` calls the creator for the source's kind with placeholder
 * positions, then `Copy` overwrites geometry and style. Cloning and conversion to another image
 * build on `Copy`, while `EditROIVertices` writes the geometry into a shape that already exists.
 */
#include "annotation/roi_manager.h"
#include "keelbase/std_math.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

// Trims or grows the path at its end. A copied polygon of five vertices starts with the two that
// `CreatePolygon` makes, so three are appended. They need ids here, because `Create` numbered just
// the children present at the time.
void MatchVertexCount(CROIPolygon& path, int count) {
    while (path.GetVertexCount() > count) path.DeleteVertexFromPolygon(path.GetVertexCount() - 1);
    while (path.GetVertexCount() < count) {
        path.InsertVertex(path.GetVertexCount() - 1, {})->SetID(CROIManager::NewROIID());
    }
}

/// Both shapes are of one kind.
void CopyVertices(const CROIBaseObject& source, CROIBaseObject& target) {
    // Has to come before the loop, which uses the source's indices on the target.
    if (auto* path = dynamic_cast<CROIPolygon*>(&target)) MatchVertexCount(*path, source.GetVertexCount());
    for (int i = 0; i < source.GetVertexCount(); ++i) {
        target.GetVertex(i)->SetWorldPosition(source.GetVertex(i)->GetWorldPosition());
        target.GetVertex(i)->SetDisplayPosition(source.GetVertex(i)->GetDisplayPosition());
    }
    // The cast of the source relies on both shapes being circles. `Update` comes last, once the
    // positions and the radius are in place.
    if (auto* circle = dynamic_cast<CROICircle*>(&target)) {
        circle->SetRadius(static_cast<const CROICircle&>(source).GetRadius());
    }
    target.Update();
}

void CopyAnnotation(const CROIText3D& source, CROIText3D& target) {
    target.Set3DTextContent(source.Get3DTextContent());
    target.Set3DTextFontSize(source.Get3DTextFontSize());
    target.Set3DTextPosition(source.Get3DTextPosition());
    target.GetText3D()->SetCornerPoints(source.GetText3D()->GetCornerPoints());
    target.SetArrowVisible(source.GetArrowVisible());
}

}  // namespace

// The key is checked before anything is built or numbered, so a refusal costs no id. The axes are
// set before `build` runs, so a builder can count on the shape's plane. `Shape` must offer
// `Create3DText` even for kinds that pass a null caption.
template <class Shape, class Builder>
Shape* CROIManager::Create(const ROIOwnerKey& owner, Vec3 axisX, Vec3 axisY, const char* caption,
                           Builder build) {
    if (!owner.IsValid()) return nullptr;
    auto owned = std::make_unique<Shape>();
    Shape* shape = owned.get();
    shape->SetID(NewROIID());
    shape->SetAxis(axisX, axisY);
    build(*shape);
    if (caption) {
        shape->Create3DText();
        shape->Set3DTextContent(caption);
    }
    // Follows the builder and the caption, so that children added by either get ids. With 7 as the
    // next id, a shape with four children takes 7 and they take 8 to 11.
    for (CGeometryObject* child : shape->GetAllChild()) child->SetID(NewROIID());
    // The store owns the shape from here on. `shape` stays valid, since moving the owner does not
    // move the object.
    entries_.emplace(shape->GetID(), Entry{std::move(owned), owner});
    return shape;
}

CROIPoint* CROIManager::CreatePoint(const ROIOwnerKey& owner, Vec3 position, Vec3 axisX, Vec3 axisY) {
    return Create<CROIPoint>(owner, axisX, axisY, "Point", [&](auto& point) { point.CreatePoint(position); });
}

CROIRect* CROIManager::CreateRectangle(const ROIOwnerKey& owner, Vec3 p1, Vec3 p2, Vec3 axisX, Vec3 axisY) {
    const auto c = ComputeRectangleCorners(p1, p2, axisX, axisY);
    return Create<CROIRect>(owner, axisX, axisY, "Rectangle",
                            [&](auto& rectangle) { rectangle.CreateRectangle(c[0], c[1], c[2], c[3]); });
}

CROIEllipse* CROIManager::CreateEllipse(const ROIOwnerKey& owner, Vec3 p1, Vec3 p2, Vec3 axisX, Vec3 axisY) {
    const auto c = ComputeRectangleCorners(p1, p2, axisX, axisY);
    return Create<CROIEllipse>(owner, axisX, axisY, "Ellipse",
                               [&](auto& ellipse) { ellipse.CreateEllipse(c[0], c[1], c[2], c[3]); });
}

CROICircle* CROIManager::CreateCircle(const ROIOwnerKey& owner, Vec3 centre, Vec3 edge, Vec3 axisX,
                                      Vec3 axisY) {
    return Create<CROICircle>(owner, axisX, axisY, "Circle",
                              [&](auto& circle) { circle.CreateCircle(centre, edge); });
}

CROIText3D* CROIManager::CreateText(const ROIOwnerKey& owner, Vec3 position, Vec3 axisX, Vec3 axisY) {
    return Create<CROIText3D>(owner, axisX, axisY, "Text", [&](auto& text) { text.CreateText(position); });
}

CROIPolygon* CROIManager::CreateCurve(const ROIOwnerKey& owner, std::span<const Vec3> points, Vec3 axisX,
                                      Vec3 axisY, bool closed, bool bspline) {
    return Create<CROIPolygon>(owner, axisX, axisY, "Curve", [&](auto& curve) {
        // Copies the points, so the caller's span need not outlive the call.
        curve.CreatePolygon({points.begin(), points.end()});
        curve.SetClosedState(closed);
        curve.SetBsplineState(bspline);
        curve.SetColor(kCurveColor);
    });
}

CROILine* CROIManager::CreateLine(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY) {
    // The line has to exist before its ends can be placed; both begin at `start`, and a later
    // resize draws them apart.
    return Create<CROILine>(owner, axisX, axisY, "Line", [&](auto& line) {
        line.CreateLine();
        line.SetLine(start, start);
    });
}

CROIArrow* CROIManager::CreateArrow(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY) {
    return Create<CROIArrow>(owner, axisX, axisY, nullptr, [&](auto& arrow) { arrow.CreateArrow(start); });
}

CROIAngle* CROIManager::CreateAngle(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY) {
    return Create<CROIAngle>(owner, axisX, axisY, "ANGLE", [&](auto& angle) {
        angle.CreateAngle();
        angle.SetAngle(start, start, start);
    });
}

CROIPolygon* CROIManager::CreatePolygon(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY,
                                        bool closed, bool bspline) {
    return Create<CROIPolygon>(owner, axisX, axisY, "Polygon", [&](auto& polygon) {
        polygon.CreatePolygon({start, start});
        polygon.SetClosedState(closed);
        polygon.SetBsplineState(bspline);
    });
}

CROIBrush* CROIManager::CreateBrush(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY) {
    return Create<CROIBrush>(owner, axisX, axisY, nullptr, [&](auto& brush) {
        brush.CreateBrush({start, start});
    });
}

// Corner 1 is where the line through `p1` along `axisX` meets the line through `p2` along `axisY`;
// corner 3 swaps the two points. With plain x and y axes, (0,0) and (4,3) give (0,0), (4,0),
// (4,3), (0,3). The axes must not be parallel.
std::array<Vec3, 4> CROIManager::ComputeRectangleCorners(Vec3 p1, Vec3 p2, Vec3 axisX, Vec3 axisY) {
    return {p1, CStdMath::Line2LineIntersect({p1, axisX}, {p2, axisY}), p2,
            CStdMath::Line2LineIntersect({p2, axisX}, {p1, axisY})};
}

void CROIManager::ResizeROI(ROIIDPair roi, int vertexId, Vec3 position) {
    if (ROI* shape = FindROI(roi)) shape->Resize(vertexId, shape->ProjectOnPlane(position));
}

CVertex* CROIManager::AddVertex(ROIIDPair roi, int index, Vec3 position, Point2D display) {
    // The cast gives null both for an unknown id and for a shape that is not a path, so one test
    // covers both.
    auto* path = dynamic_cast<CROIPolygon*>(FindROI(roi));
    if (!path) return nullptr;
    CVertex* vertex = path->InsertVertex(index, path->ProjectOnPlane(position));
    // `Create` numbered the children long before this vertex existed, so it takes its id here.
    vertex->SetID(NewROIID());
    if (roi.type == ROIType_Polygon) vertex->SetDisplayPosition(display);
    return vertex;
}

// The zero positions are placeholders that `CopyVertices` replaces. The closed and B-spline states
// are passed on at this point because nothing later in `Copy` carries them over. Null for a kind
// without a case or for an invalid owner.
CROIBaseObject* CROIManager::CreateLike(const ROI& source, const ROIOwnerKey& owner) {
    const Vec3 x = source.GetAxisX();
    const Vec3 y = source.GetAxisY();
    switch (source.GetROIType()) {
    case ROIType_Point: return CreatePoint(owner, {}, x, y);
    case ROIType_Arrow: return CreateArrow(owner, {}, x, y);
    case ROIType_Line: return CreateLine(owner, {}, x, y);
    case ROIType_Rect: return CreateRectangle(owner, {}, {}, x, y);
    case ROIType_Circle: return CreateCircle(owner, {}, {}, x, y);
    case ROIType_Ellipse: return CreateEllipse(owner, {}, {}, x, y);
    case ROIType_Angle: return CreateAngle(owner, {}, x, y);
    case ROIType_Text: return CreateText(owner, {}, x, y);
    case ROIType_Brush: return CreateBrush(owner, {}, x, y);
    case ROIType_Polygon: {
        const auto& path = static_cast<const CROIPolygon&>(source);
        return CreatePolygon(owner, {}, x, y, path.GetClosedState(), path.GetBsplineState());
    }
    default: return nullptr;
    }
}

CROIBaseObject* CROIManager::Copy(const ROI& source, const ROIOwnerKey& owner) {
    ROI* copy = CreateLike(source, owner);
    if (!copy) return nullptr;
    // `CreateLike` returns the source's own kind, so testing the copy is enough to cast the
    // source. The annotation goes first, so the `Update` that ends `CopyVertices` runs with it in
    // place.
    if (auto* text = dynamic_cast<CROIText3D*>(copy))
        CopyAnnotation(static_cast<const CROIText3D&>(source), *text);
    CopyVertices(source, *copy);
    copy->SetColor(source.GetColor());
    copy->SetLineThickness(source.GetLineThickness());
    copy->SetOpacity(source.GetOpacity());
    return copy;
}

CROIBaseObject* CROIManager::CloneROI(ROIIDPair source, Vec3 offset) {
    const Entry* entry = FindEntry(source);
    ROI* copy = entry ? Copy(*entry->shape, entry->owner) : nullptr;
    if (!copy) return nullptr;
    // The copy lies exactly on its source until this moves it.
    MoveROI(PairOf(*copy), offset);
    SelectROI(PairOf(*copy), true);
    return copy;
}

ROIIDPair CROIManager::ConvertROIForDynamicPET(ROIIDPair source, int seriesIndex, int sliceIndex,
                                               std::string caption) {
    const Entry* entry = FindEntry(source);
    if (!entry) return {};
    ROIOwnerKey owner = entry->owner;
    owner.seriesIndex = seriesIndex;
    owner.sliceIndex = sliceIndex;
    // Comes before the test of the kind: a line asked for on its own image returns itself, while
    // on another image it gives an empty pair. For a source on series 0, slice 12, asking for 0
    // and 12 makes no copy and leaves the caption alone.
    if (owner == entry->owner) return source;

    ROI* copy = IsAreaKind(source.type) ? Copy(*entry->shape, owner) : nullptr;
    if (!copy) return {};
    copy->Set3DTextContent(std::move(caption));
    // `ROIMeasurement::Applies` turns down a shape whose statistics are off, which keeps measured
    // text from taking the place of `caption`.
    copy->SetStatisticsState(false);
    return PairOf(*copy);
}

// The types must match because `CopyVertices` casts one shape by the kind of the other. The target
// keeps its id, colour and caption; a polygon also gains or loses vertices at its end to match the
// source. Does nothing if either id is unknown.
void CROIManager::EditROIVertices(ROIIDPair source, ROIIDPair target) {
    const ROI* from = FindROI(source);
    ROI* to = FindROI(target);
    if (from && to && source.type == target.type && IsAreaKind(source.type)) CopyVertices(*from, *to);
}

}  // namespace KELOLUMAREX

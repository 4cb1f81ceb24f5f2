/*
 * Turns geometry objects into commands for a render view's primitives. `kMirrors` pairs each
 * drawable type with a kind of primitive and two senders, one for look and one for position; the
 * `ShapeDrawing` methods find the row through `MirrorOf` and send nothing when there is none.
 * `CreatePrimitive` has to run first, because it writes back the id that the other commands carry.
 * Data also flows the other way: texts, cylinders and ellipsoids store the box that the render
 * view writes into the record, and a text annotation is laid out from it.
 */
#include "annotation/shape_drawing.h"

#include "control/view_agency.h"
#include "geometry/roi_lines.h"
#include "geometry/roi_polygon.h"
#include "geometry/roi_solids.h"
#include "keelbase/clamp.h"
#include "keelbase/object.h"
#include "keelbase/text.h"
#include "windowing/timer.h"

namespace KELOLUMAREX {
namespace {

using namespace KELOGEOMETRY;

// `SendMarkLook` casts a `MarkShape` straight to the record's number, so the two enumerations must
// agree. Only these two values are compared, so a reordering of others would still compile.
static_assert(static_cast<int32_t>(MarkShape::Cross) == VertexShape_Cross &&
              static_cast<int32_t>(MarkShape::TriangleRight) == VertexShape_TriangleRight);

constexpr std::size_t kLongestWholeText = 256;

/// Records list the corners of a ring in the order 0, 1, 3, 2.
constexpr int kRingIndex[] = {0, 1, 3, 2};

/// The part of a look that the records of vertices, lines and outlines share.
template <class Record>
Record LookOf(const CGeometryObject& object, bool style) {
    // What `style` means depends on the caller: marks, boxes and paths pass whether they are
    // solid, lines whether they are dotted. Fields not set here, such as the shape and size of a
    // mark, are left to the caller.
    Record record;
    record.id = object.GetID();
    ColorBytes(object.GetColor(), record.color);
    record.lineWidth = object.GetLineThickness();
    record.style = style;
    record.opacity = object.GetOpacity();
    return record;
}

template <class Mark>
void SendMarkLook(CViewAgency& agency, CGeometryObject& object) {
    auto record = LookOf<VertexPropertyParam>(object, object.GetSolid());
    record.shape = static_cast<int32_t>(static_cast<Mark&>(object).GetShape());
    record.size = static_cast<Mark&>(object).GetSize();
    agency.SetVertexProperty(record);
}

void SendMarkPosition(CViewAgency& agency, CGeometryObject& object) {
    VertexPositionParam record{.id = object.GetID()};
    object.GetWorldPosition().CopyTo(record.position);
    agency.SetVertexPosition(record);
}

template <class Line>
void SendLineLook(CViewAgency& agency, CGeometryObject& object) {
    agency.SetLineProperty(LookOf<PrimitivePropertyParam>(object, static_cast<Line&>(object).GetDotLine()));
}

void SendEnds(CViewAgency& agency, int id, Vec3 start, Vec3 end) {
    LineParam record{.id = id};
    start.CopyTo(record.start);
    end.CopyTo(record.end);
    agency.SetLinePosition(record);
}

void SendSegmentPosition(CViewAgency& agency, CGeometryObject& object) {
    const auto& line = static_cast<CLine&>(object);
    SendEnds(agency, line.GetID(), line.GetStartWorldPosition(), line.GetEndWorldPosition());
}

void SendLinePosition(CViewAgency& agency, CGeometryObject& object) {
    const auto& line = static_cast<CROILine&>(object);
    SendEnds(agency, line.GetID(), line.GetLinePoint(0), line.GetLinePoint(1));
}

template <auto Send>
void SendBoxLook(CViewAgency& agency, CGeometryObject& object) {
    (agency.*Send)(LookOf<PrimitivePropertyParam>(object, object.GetSolid()));
}

template <auto Send>
void SendBoxPosition(CViewAgency& agency, CGeometryObject& object) {
    ShapePositionParam record{.id = object.GetID()};
    const std::vector<Vec3> ring = static_cast<CROIBaseObject&>(object).GetVertexPositions();
    // The third entry of the record is ring corner 3 and the last is ring corner 2. `at` throws
    // for a shape with fewer than four vertices instead of reading past the end.
    for (int i = 0; i < 4; ++i) ring.at(kRingIndex[i]).CopyTo(record.corners[i]);
    (agency.*Send)(record);
}

void SendPathLook(CViewAgency& agency, CGeometryObject& object) {
    auto record = LookOf<PolylinePropertyParam>(object, object.GetSolid());
    // The cast gives null for a path that is not a `CROIPolygon`, and both flags are then false. A
    // PET bed may count as closed but is not marked as a polygon.
    const auto* polygon = dynamic_cast<CROIPolygon*>(&object);
    record.closed = polygon && polygon->GetClosedState();
    record.polygon = polygon && object.GetROIType() != ROIType_PETBed;
    agency.SetPolylineProperty(record);
}

void SendPathPosition(CViewAgency& agency, CGeometryObject& object) {
    const auto& path = static_cast<CROIBaseObject&>(object);
    // The record is given the address of these numbers, so the vector must live until the command
    // returns. The count beside it is of points: 4 vertices mean 12 numbers. A path without
    // vertices sends nothing.
    const std::vector<double> points = Coordinates(path.GetVertexPositions());
    if (!points.empty()) agency.SetPolylinePoints({path.GetID(), points.data(), path.GetVertexCount()});
}

void SendSphereLook(CViewAgency& agency, CGeometryObject& object) {
    // A sphere sets only id, colour and opacity; unlike in `LookOf`, line width and style stay at
    // the record's defaults.
    PrimitivePropertyParam record{.id = object.GetID(), .opacity = object.GetOpacity()};
    ColorBytes(object.GetColor(), record.color);
    agency.SetSphereProperty(record);
}

template <auto Send>
void SendSolidLook(CViewAgency& agency, CGeometryObject& object) {
    SolidPropertyParam record{.id = object.GetID(), .opacity = object.GetOpacity()};
    ColorBytes(object.GetColor(), record.color);
    (agency.*Send)(record);
}

void SendSpherePosition(CViewAgency& agency, CGeometryObject& object) {
    const auto& sphere = static_cast<CROISphere&>(object);
    SpherePositionParam record{.id = sphere.GetID(), .radius = std::trunc(sphere.GetRadius())};
    sphere.GetCentre().CopyTo(record.centre);
    agency.SetSpherePosition(record);
}

/// Follows the size, so that the box answered is that of both.
void SendDirection(CViewAgency& agency, void (CViewAgency::*send)(ShapeDirectionParam&),
                   CGeometryObject& solid) {
    ShapeDirectionParam record{.id = solid.GetID()};
    solid.GetWorldPosition().CopyTo(record.centre);
    solid.GetLocalAxis(0).CopyTo(record.axisX);
    solid.GetLocalAxis(1).CopyTo(record.axisY);
    solid.GetLocalAxis(2).CopyTo(record.axisZ);
    (agency.*send)(record);
    // The command takes the record by reference and fills `result`, so this line cannot move above
    // it. Numbers 0 to 2 are the first corner of the box and 3 to 5 the second.
    solid.SetBoundBox({Vec3::From(record.result), Vec3::From(record.result + 3)});
}

void SendCylinderPosition(CViewAgency& agency, CGeometryObject& object) {
    const auto& cylinder = static_cast<CROICylinder&>(object);
    CylinderPositionParam record{
        .id = cylinder.GetID(), .height = cylinder.GetHeight(), .radius = cylinder.GetRadius()};
    cylinder.GetCentre().CopyTo(record.centre);
    agency.SetCylinderPosition(record);
    SendDirection(agency, &CViewAgency::SetCylinderDirection, object);
}

void SendEllipsoidPosition(CViewAgency& agency, CGeometryObject& object) {
    const auto& ellipsoid = static_cast<CROIEllipsoid&>(object);
    EllipsoidPositionParam record{.id = ellipsoid.GetID()};
    ellipsoid.GetCentre().CopyTo(record.centre);
    ellipsoid.GetRadii().CopyTo(record.radii);
    agency.SetEllipsoidPosition(record);
    SendDirection(agency, &CViewAgency::SetEllipsoidDirection, object);
}

template <auto Send>
void SendTimed(CViewAgency& agency, CGeometryObject& object) {
    const uint64_t start = windowing::TickCount();
    Send(agency, object);
    CKeloObject::Log("SendROIObjectPosition Time:" + std::to_string(windowing::TickCount() - start) + "\n");
}

void StoreBox(CText3D& text, const double (&answered)[4][3]) {
    CText3D::Corners ring;
    // Undoes the order of the records. Swapping the last two is its own inverse, so one table
    // serves both ways: `answered[2]` goes to `ring[3]` and `answered[3]` to `ring[2]`.
    for (int i = 0; i < 4; ++i) ring[kRingIndex[i]] = Vec3::From(answered[i]);
    text.SetCornerPoints(ring);
}

void SendTextLook(CViewAgency& agency, CGeometryObject& object) {
    auto& text = static_cast<CText3D&>(object);
    Text3DFontParam record{.id = text.GetID(), .fontSize = text.GetFontSize()};
    // The look of a text includes its position, and the command answers with the corners, so a
    // change of font size refreshes the stored box without a separate `SendTextPosition`.
    text.GetWorldPosition().CopyTo(record.position);
    ColorBytes(text.GetColor(), record.color);
    agency.SetText3DProperty(record);
    StoreBox(text, record.corners);
}

void SendTextPosition(CViewAgency& agency, CGeometryObject& object) {
    Text3DPositionParam record{.id = object.GetID()};
    object.GetWorldPosition().CopyTo(record.position);
    agency.SetText3DPosition(record);
    StoreBox(static_cast<CText3D&>(object), record.corners);
}

/// The commands of one kind of primitive.
struct PrimitiveKind {
    int (*create)(CViewAgency&, int);
    void (CViewAgency::*remove)(int);
    void (CViewAgency::*setVisible)(int, bool);
};

using Agency = CViewAgency;
constexpr PrimitiveKind kVertex{[](Agency& agency, int id) { return agency.CreateVertex(id); },
                                &Agency::DeleteVertex, &Agency::SetVertexVisible};
constexpr PrimitiveKind kLine{[](Agency& agency, int id) { return agency.CreateLine(id); },
                              &Agency::DeleteLine, &Agency::SetLineVisible};
constexpr PrimitiveKind kRectangle{[](Agency& agency, int id) { return agency.CreateRectangle(id); },
                                   &Agency::DeleteRectangle, &Agency::SetRectangleVisible};
constexpr PrimitiveKind kEllipse{[](Agency& agency, int id) { return agency.CreateEllipse(id); },
                                 &Agency::DeleteEllipse, &Agency::SetEllipseVisible};
constexpr PrimitiveKind kPolyline{[](Agency& agency, int id) { return agency.CreatePolyline(id); },
                                  &Agency::DeletePolyline, &Agency::SetPolylineVisible};
constexpr PrimitiveKind kSphere{[](Agency& agency, int id) { return agency.CreateSphere(id); },
                                &Agency::DeleteSphere, &Agency::SetSphereVisible};
constexpr PrimitiveKind kCylinder{[](Agency& agency, int id) { return agency.CreateCylinder(id); },
                                  &Agency::DeleteCylinder, &Agency::SetCylinderVisible};
constexpr PrimitiveKind kEllipsoid{[](Agency& agency, int id) { return agency.CreateEllipsoid(id); },
                                   &Agency::DeleteEllipsoid, &Agency::SetEllipsoidVisible};
constexpr PrimitiveKind kText{[](Agency& agency, int id) { return agency.CreateText3D(id); },
                              &Agency::DeleteText3D, &Agency::SetText3DVisible};

/// How one type of object is drawn.
struct Mirror {
    ROIType type;
    const PrimitiveKind& primitive;
    void (*sendLook)(CViewAgency&, CGeometryObject&);
    void (*sendPosition)(CViewAgency&, CGeometryObject&);
};

constexpr auto SendRectangleLook = SendBoxLook<&Agency::SetRectangleProperty>;
constexpr auto SendRectanglePosition = SendBoxPosition<&Agency::SetRectanglePosition>;
constexpr auto SendEllipseLook = SendBoxLook<&Agency::SetEllipseProperty>;
constexpr auto SendEllipsePosition = SendBoxPosition<&Agency::SetEllipsePosition>;

// The senders cast the object to a concrete class without a check, so a row must name one that
// fits the class of its type: `SendSegmentPosition` reads a `CLine` and `SendLinePosition` a
// `CROILine`, though both draw a line. A type stands in one row only, since `MirrorOf` takes the
// first match. A type without a row has no primitive of its own.
constexpr Mirror kMirrors[] = {
    {ROIType_Vertex, kVertex, SendMarkLook<CVertex>, SendMarkPosition},
    {ROIType_Segment, kLine, SendLineLook<CLine>, SendSegmentPosition},
    {ROIType_Text3D, kText, SendTextLook, SendTextPosition},
    {ROIType_Point, kVertex, SendMarkLook<CROIPoint>, SendMarkPosition},
    {ROIType_Arrow, kLine, SendLineLook<CROILine>, SendLinePosition},
    {ROIType_Line, kLine, SendLineLook<CROILine>, SendLinePosition},
    {ROIType_Rect, kRectangle, SendRectangleLook, SendRectanglePosition},
    {ROIType_Circle, kEllipse, SendEllipseLook, SendEllipsePosition},
    {ROIType_Ellipse, kEllipse, SendEllipseLook, SendEllipsePosition},
    {ROIType_Angle, kPolyline, SendPathLook, SendPathPosition},
    {ROIType_Polygon, kPolyline, SendPathLook, SendPathPosition},
    {ROIType_Brush, kPolyline, SendPathLook, SendPathPosition},
    {ROIType_Sphere, kSphere, SendSphereLook, SendTimed<SendSpherePosition>},
    {ROIType_Cylinder, kCylinder, SendSolidLook<&Agency::SetCylinderProperty>,
     SendTimed<SendCylinderPosition>},
    {ROIType_Ellipsoid, kEllipsoid, SendSolidLook<&Agency::SetEllipsoidProperty>,
     SendTimed<SendEllipsoidPosition>},
    {ROIType_CTLocator, kRectangle, SendRectangleLook, SendRectanglePosition},
    {ROIType_PETBed, kPolyline, SendPathLook, SendPathPosition},
};

/// Null for an object without a primitive of its own.
const Mirror* MirrorOf(const CGeometryObject& object) {
    // This test comes before the search because a vertex does have a row in the table. As each
    // command asks here first, a brush's vertex is skipped by create, send and delete alike.
    if (object.GetROIType() == ROIType_Vertex && object.GetParentROIType() == ROIType_Brush) return nullptr;
    const Mirror* found = std::ranges::find(kMirrors, object.GetROIType(), &Mirror::type);
    return found == std::end(kMirrors) ? nullptr : found;
}

}  // namespace

void ColorBytes(Color color, uint8_t (&bytes)[3]) {
    for (int channel = 0; channel < 3; ++channel) bytes[channel] = ClampedCast<uint8_t>(color[channel] * 255);
}

std::vector<double> Coordinates(const std::vector<Vec3>& points) {
    // Sized up front, so that point `i` can be written at `3 * i`: the second of two points fills
    // places 3 to 5 of 6. No points give an empty vector.
    std::vector<double> coordinates(3 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) points[i].CopyTo(&coordinates[3 * i]);
    return coordinates;
}

void ShapeDrawing::CreatePrimitive(Object& object) const {
    const Mirror* mirror = MirrorOf(object);
    if (!mirror) return;
    // The id is stored before the content goes out, since `SendTextContent` names the primitive by
    // it. `ROIStore` finds a shape only while its id equals the key it is filed under, so an id
    // that changes here after filing would hide the shape from `FindEntry`.
    object.SetID(mirror->primitive.create(agency_, object.GetID()));
    auto* text = dynamic_cast<CText3D*>(&object);
    if (text && !text->GetText().empty()) SendTextContent(text);
}

void ShapeDrawing::DeletePrimitive(const Object& object) const {
    // The object keeps its id, so a later `CreatePrimitive` asks for the same one again.
    if (const Mirror* mirror = MirrorOf(object)) (agency_.*mirror->primitive.remove)(object.GetID());
}

void ShapeDrawing::SendProperty(Object& object) const {
    if (const Mirror* mirror = MirrorOf(object)) mirror->sendLook(agency_, object);
}

void ShapeDrawing::SendPosition(Object& object) const {
    if (const Mirror* mirror = MirrorOf(object)) mirror->sendPosition(agency_, object);
}

void ShapeDrawing::SendVisibility(const Object& object) const {
    if (const Mirror* mirror = MirrorOf(object)) {
        (agency_.*mirror->primitive.setVisible)(object.GetID(), object.GetVisibility());
    }
}

void ShapeDrawing::Draw(Object& object) const {
    CreatePrimitive(object);
    SendProperty(object);
    SendPosition(object);
    SendVisibility(object);
}

void ShapeDrawing::SendTextContent(CText3D* text) const {
    if (!text) return;
    Text3DContentParam record{.id = text->GetID()};
    const std::string_view content = text->GetText();
    const bool fits = CountCharacters(content) <= kLongestWholeText;
    SetField(record.text, fits ? content : CutToCharacters(content, kLongestWholeText - 1));
    agency_.SetText3DContent(record);
    StoreBox(*text, record.corners);
}

void ShapeDrawing::CreateChildPrimitives(const Shape& shape) const {
    for (Object* child : shape.GetAllChild()) CreatePrimitive(*child);
}

void ShapeDrawing::DeleteChildPrimitives(const Shape& shape) const {
    for (const Object* child : shape.GetAllChild()) DeletePrimitive(*child);
}

void ShapeDrawing::SendChildProperties(const Shape& shape) const {
    for (Object* child : shape.GetAllChild()) SendProperty(*child);
}

void ShapeDrawing::SendChildPositions(const Shape& shape) const {
    for (Object* child : shape.GetAllChild()) SendPosition(*child);
}

void ShapeDrawing::SendChildVisibility(const Shape& shape) const {
    for (const Object* child : shape.GetAllChild()) SendVisibility(*child);
}

void ShapeDrawing::DrawROI(Shape& shape, bool withChildren) const {
    Draw(shape);
    // Without its children a text annotation draws nothing at all, since its type has no row in
    // `kMirrors`.
    if (!withChildren) return;
    CreateChildPrimitives(shape);
    SendChildProperties(shape);
    // This sends the shape's own position a second time, because a text annotation can be laid out
    // only once its text has a primitive and has answered with a box. Visibility follows when the
    // children have their final places.
    SendROIPosition(shape);
    SendChildVisibility(shape);
}

void ShapeDrawing::SendROIPosition(Shape& shape) const {
    // The order matters: sending the text's position stores its present corners in the text,
    // `Update` then refits the handles and the arrow, and only after that do the children go out.
    // Sent earlier, they would still surround the former box. The annotation must have its text
    // object.
    if (shape.GetROIType() == ROIType_Text) {
        SendPosition(*shape.GetText3D());
        shape.Update();
    }
    SendPosition(shape);
    SendChildPositions(shape);
}

void ShapeDrawing::EraseROI(const Shape& shape) const {
    // Both deletions name primitives by the ids held in the objects, so the shape must still be
    // alive: erase it before removing it from a store.
    DeleteChildPrimitives(shape);
    DeletePrimitive(shape);
}

}  // namespace KELOLUMAREX

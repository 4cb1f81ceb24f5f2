/// The bridge's drawing primitives.
#include "annotation/shape_drawing.h"
#include "control/view_agency_commands.h"
#include "control/view_window.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {

// Wraps the id in a record that `Fill` sends and gives back, so the result is the id as the record
// holds it after the send. The create calls return that id; the delete calls take the same path
// and drop it.
int CViewAgency::SendId(ViewCommand command, int id) {
    return Fill(command, PrimitiveIdParam{id}).id;
}

// Callers should go on with the returned id and not with the one they passed, since it is read
// from the record after the render view has had it.
int CViewAgency::CreateVertex(int id) {
    return SendId(ViewCommand::CreateVertex, id);
}

// The answer is dropped, so a caller does not learn here whether the vertex existed.
void CViewAgency::DeleteVertex(int id) {
    SendId(ViewCommand::DeleteVertex, id);
}

// There is no id argument, so the record itself has to tell which vertex is meant. It goes out by
// address, without a copy being made here.
void CViewAgency::SetVertexPosition(const VertexPositionParam& position) {
    Send(ViewCommand::SetVertexPosition, &position);
}

void CViewAgency::SetVertexProperty(const VertexPropertyParam& property) {
    Send(ViewCommand::SetVertexProperty, &property);
}

// The id and the flag travel as two plain arguments and not in a record, so nothing can come back
// through them.
void CViewAgency::SetVertexVisible(int id, bool visible) {
    Send(ViewCommand::SetVertexVisible, id, visible);
}

int CViewAgency::CreateLine(int id) {
    return SendId(ViewCommand::CreateLine, id);
}

void CViewAgency::DeleteLine(int id) {
    SendId(ViewCommand::DeleteLine, id);
}

void CViewAgency::SetLinePosition(const LineParam& position) {
    Send(ViewCommand::SetLinePosition, &position);
}

// Lines, rectangles, ellipses and spheres share this record type, so the compiler does not notice
// one shape's record going out under another shape's command. Each method has to name its own
// command.
void CViewAgency::SetLineProperty(const PrimitivePropertyParam& property) {
    Send(ViewCommand::SetLineProperty, &property);
}

void CViewAgency::SetLineVisible(int id, bool visible) {
    Send(ViewCommand::SetLineVisible, id, visible);
}

int CViewAgency::CreateRectangle(int id) {
    return SendId(ViewCommand::CreateRectangle, id);
}

void CViewAgency::DeleteRectangle(int id) {
    SendId(ViewCommand::DeleteRectangle, id);
}

// Ellipses take the same position record; what makes this one a rectangle is the command.
void CViewAgency::SetRectanglePosition(const ShapePositionParam& position) {
    Send(ViewCommand::SetRectanglePosition, &position);
}

void CViewAgency::SetRectangleProperty(const PrimitivePropertyParam& property) {
    Send(ViewCommand::SetRectangleProperty, &property);
}

void CViewAgency::SetRectangleVisible(int id, bool visible) {
    Send(ViewCommand::SetRectangleVisible, id, visible);
}

int CViewAgency::CreateEllipse(int id) {
    return SendId(ViewCommand::CreateEllipse, id);
}

void CViewAgency::DeleteEllipse(int id) {
    SendId(ViewCommand::DeleteEllipse, id);
}

void CViewAgency::SetEllipsePosition(const ShapePositionParam& position) {
    Send(ViewCommand::SetEllipsePosition, &position);
}

void CViewAgency::SetEllipseProperty(const PrimitivePropertyParam& property) {
    Send(ViewCommand::SetEllipseProperty, &property);
}

void CViewAgency::SetEllipseVisible(int id, bool visible) {
    Send(ViewCommand::SetEllipseVisible, id, visible);
}

// Only the id is set before the send; the other members keep their initial values until the render
// view fills them in, and the whole record is returned.
PrimitiveOutlineParam CViewAgency::GetPrimitiveOutline(int id) {
    return Fill(ViewCommand::GetPrimitiveOutline, PrimitiveOutlineParam{.id = id});
}

// The flag has to go along with the id at creation, so this call fills its own record instead of
// using `SendId`. In that record the flag comes before the id, the reverse of the parameters here.
int CViewAgency::CreatePolyline(int id, bool straight) {
    return Fill(ViewCommand::CreatePolyline, PolylineCreateParam{straight, id}).id;
}

void CViewAgency::DeletePolyline(int id) {
    SendId(ViewCommand::DeletePolyline, id);
}

void CViewAgency::SetPolylinePoints(const PolylinePointsParam& points) {
    Send(ViewCommand::SetPolylinePoints, &points);
}

void CViewAgency::SetPolylineProperty(const PolylinePropertyParam& property) {
    Send(ViewCommand::SetPolylineProperty, &property);
}

void CViewAgency::SetPolylineVisible(int id, bool visible) {
    Send(ViewCommand::SetPolylineVisible, id, visible);
}

int CViewAgency::CreateSphere(int id) {
    return SendId(ViewCommand::CreateSphere, id);
}

void CViewAgency::DeleteSphere(int id) {
    SendId(ViewCommand::DeleteSphere, id);
}

void CViewAgency::SetSpherePosition(const SpherePositionParam& position) {
    Send(ViewCommand::SetSpherePosition, &position);
}

void CViewAgency::SetSphereProperty(const PrimitivePropertyParam& property) {
    Send(ViewCommand::SetSphereProperty, &property);
}

void CViewAgency::SetSphereVisible(int id, bool visible) {
    Send(ViewCommand::SetSphereVisible, id, visible);
}

int CViewAgency::CreateCylinder(int id) {
    return SendId(ViewCommand::CreateCylinder, id);
}

void CViewAgency::DeleteCylinder(int id) {
    SendId(ViewCommand::DeleteCylinder, id);
}

// The record is not const, unlike that of the flat shapes and the sphere, so the receiver can
// write into the caller's own copy.
void CViewAgency::SetCylinderPosition(CylinderPositionParam& position) {
    Send(ViewCommand::SetCylinderPosition, &position);
}

// Position and direction are separate commands: a caller that changes both makes two calls.
// Ellipsoids share this direction record.
void CViewAgency::SetCylinderDirection(ShapeDirectionParam& direction) {
    Send(ViewCommand::SetCylinderDirection, &direction);
}

void CViewAgency::SetCylinderProperty(const SolidPropertyParam& property) {
    Send(ViewCommand::SetCylinderProperty, &property);
}

void CViewAgency::SetCylinderVisible(int id, bool visible) {
    Send(ViewCommand::SetCylinderVisible, id, visible);
}

int CViewAgency::CreateEllipsoid(int id) {
    return SendId(ViewCommand::CreateEllipsoid, id);
}

void CViewAgency::DeleteEllipsoid(int id) {
    SendId(ViewCommand::DeleteEllipsoid, id);
}

void CViewAgency::SetEllipsoidPosition(EllipsoidPositionParam& position) {
    Send(ViewCommand::SetEllipsoidPosition, &position);
}

void CViewAgency::SetEllipsoidDirection(ShapeDirectionParam& direction) {
    Send(ViewCommand::SetEllipsoidDirection, &direction);
}

void CViewAgency::SetEllipsoidProperty(const SolidPropertyParam& property) {
    Send(ViewCommand::SetEllipsoidProperty, &property);
}

void CViewAgency::SetEllipsoidVisible(int id, bool visible) {
    Send(ViewCommand::SetEllipsoidVisible, id, visible);
}

int CViewAgency::CreateText3D(int id) {
    return SendId(ViewCommand::CreateText3D, id);
}

void CViewAgency::DeleteText3D(int id) {
    SendId(ViewCommand::DeleteText3D, id);
}

void CViewAgency::SetText3DPosition(Text3DPositionParam& position) {
    Send(ViewCommand::SetText3DPosition, &position);
}

// The font record carries the text's look; the wording goes separately through `SetText3DContent`,
// so changing one does not resend the other.
void CViewAgency::SetText3DProperty(Text3DFontParam& font) {
    Send(ViewCommand::SetText3DProperty, &font);
}

void CViewAgency::SetText3DContent(Text3DContentParam& content) {
    Send(ViewCommand::SetText3DContent, &content);
}

void CViewAgency::SetText3DVisible(int id, bool visible) {
    Send(ViewCommand::SetText3DVisible, id, visible);
}

// Creates the text and returns its size as the render view measured it. The caller's `source` gets
// the id back, so it must outlive the call and be used for later ones.
CViewAgency::Size CViewAgency::CreateText2D(Text2DSource& source) {
    Text2DCreateParam text{source.id, source.fontSize, source.position.x, source.position.y};
    // The colour is converted into the record's own bytes, which has to happen before the record
    // is sent.
    ColorBytes(source.color, text.color);
    Send(ViewCommand::CreateText2D, &text);
    // Id and size are read without a look at the result of the send: if the render view leaves the
    // record alone, the id stays as it was and the size keeps its initial values.
    source.id = text.id;
    return {text.width, text.height};
}

void CViewAgency::DeleteText2D(int id) {
    SendId(ViewCommand::DeleteText2D, id);
}

// Returns the size that belongs to the new wording, so a caller that aligns the text can place it
// again with `MoveText2D`.
CViewAgency::Size CViewAgency::SetText2DContent(int id, std::string_view text) {
    Text2DContentParam content{id};
    // The record holds UTF-8, so the text is converted before it goes into the field.
    SetField(content.text, ToUtf8(text));
    Send(ViewCommand::SetText2DContent, &content);
    return {content.width, content.height};
}

void CViewAgency::MoveText2D(int id, Point display) {
    Text2DMoveParam move{id, display.x, display.y};
    if (const CKeloView* window = view_ ? view_->GetWindow() : nullptr) {
        // The render view places texts in the whole window, from its bottom; the pane's rectangle counts from
        // the top.
        const windowing::Rect pane = view_->GetRectInWindow();
        // With a client height of 600 and a pane whose left is 50 and bottom 400, the point (10,
        // 20) becomes (60, 220). Without a view or a window the point goes out unshifted.
        move.x += pane.left;
        move.y += window->GetClientSize().height - pane.bottom;
    }
    Send(ViewCommand::MoveText2D, &move);
}

void CViewAgency::SetText2DVisible(int id, bool visible) {
    Send(ViewCommand::SetText2DVisible, id, visible);
}

// Carries no id, so it is not about a single text; `SetText2DVisible` is the call for one.
void CViewAgency::ShowText2D(bool show) {
    Send(ViewCommand::ShowText2D, show);
}

}  // namespace KELOLUMAREX

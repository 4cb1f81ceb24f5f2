/*
 * Places a text with an arrow that runs from its box to a free tip. Vertices 0 to 3 follow the box
 * corners and the last is the tip, so Update derives the rest of the layout from the caption and
 * the tip.
 */
#include "geometry/roi_text.h"

namespace KELOGEOMETRY {
namespace {

constexpr double kFirstTipOffset = 15;  // Millimetres along each axis.
constexpr int kLineCount = 3;
constexpr int kLeaderLine = 2;  // Lines 0 and 1 are the head.

}  // namespace

void CROIText3D::CreateText(Point3D position) {
    CreateVertices(
        {position, position, position, position, position - (GetAxisX() + GetAxisY()) * kFirstTipOffset});
    CreateLines(kLineCount);
    Create3DText();
    Set3DTextPosition(position);
    Update();
}

void CROIText3D::SetArrowVisible(bool visible) {
    m_arrowVisible = visible;
    Update();
}

void CROIText3D::RecoverVertexHightLightColor() {
    SetHighLight(GetHighLight());
    SetSelected(GetSelected());
}

void CROIText3D::Resize(int vertexId, Point3D point) {
    const int index = FindVertexIndex(vertexId);
    // The caption moves by the corner's offset; Update then reads all four corners back from it.
    if (index >= 0 && index != kTipVertex)
        Set3DTextPosition(Get3DTextPosition() + point - VertexPosition(index));
    CROIBaseObject::Resize(vertexId, point);
}

void CROIText3D::Update() {
    const CText3D* text = GetText3D();
    if (!text || !GetVertex(kTipVertex)) return;
    for (int i = 0; i < kTipVertex; ++i) GetVertex(i)->SetWorldPosition(text->GetCornerPoints()[i]);
    // A hidden arrow keeps its tip on the first corner, so no handle is left away from the text.
    if (!m_arrowVisible) GetVertex(kTipVertex)->SetWorldPosition(VertexPosition(0));

    const Point3D tip = VertexPosition(kTipVertex);
    const Point3D tail = text->NearestPoint(tip);
    Line(kLeaderLine).SetLine(tail, tip);
    PlaceArrowHead(tail, tip);
    for (int i = 0; i < kLineCount; ++i) Line(i).SetVisibility(m_arrowVisible);
}

}  // namespace KELOGEOMETRY

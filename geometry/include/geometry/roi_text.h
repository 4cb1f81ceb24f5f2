#pragma once

#include "geometry/roi_base_object.h"

namespace KELOGEOMETRY {

/// A text annotation: its caption, and an arrow of three lines from the caption's box to a tip. Vertices 0 to
/// 3 take the corners of the box on `Update`.
class KIT_API CROIText3D : public CROIBaseObject {
public:
    static constexpr int kTipVertex = 4;

    CROIText3D() : CROIBaseObject(ROIType_Text) {}

    /// `position` is the text's bottom left; the arrow starts out pointing down and to the left of it.
    void CreateText(Point3D position);

    bool GetArrowVisible() const { return m_arrowVisible; }
    /// Without the arrow the tip stays on vertex 0, so that there is no unseen handle to catch.
    void SetArrowVisible(bool visible);

    /// Gives the handles back the highlight and the visibility that go with the shape's state.
    void RecoverVertexHightLightColor();

    /// In the box.
    bool IsPointInside(Point3D point) const override { return GetText3D() && GetText3D()->Contains(point); }
    bool IsMovePicked(Point3D) const override { return false; }

    /// The tip moves alone. A corner takes the box with it and leaves the tip where it points.
    void Resize(int vertexId, Point3D point) override;
    void Update() override;

private:
    bool m_arrowVisible = true;
};

}  // namespace KELOGEOMETRY

/// The store of every 2-D ROI, and the source of all ROI ids.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "annotation/roi_store.h"
#include "geometry/roi_areas.h"
#include "geometry/roi_lines.h"
#include "geometry/roi_polygon.h"
#include "geometry/roi_text.h"

namespace KELOLUMAREX {

class CKeloViewObject;

/// Whether the type is one of those that can enclose pixels: rectangle, circle, ellipse and polygon.
constexpr bool IsAreaKind(int type) {
    using namespace KELOGEOMETRY;
    return type == ROIType_Rect || type == ROIType_Circle || type == ROIType_Ellipse ||
           type == ROIType_Polygon;
}

/// Of the curved path and its markers, which mostly lie on a white vessel.
inline constexpr KELOGEOMETRY::Color kCurveColor{1, 0, 1};

/// Files each shape under the key of its image; see `ROIStore` for the rules of searches and misses.
class CROIManager : public ROIStore<ROIOwnerKey, KELOGEOMETRY::CROIBaseObject> {
public:
    static CROIManager* GetInstance();
    /// 1, 2, 3 and so on: shared by all ROIs, their children, the MPR axes and the curved path.
    static int NewROIID();

    // Lookups (roi_manager.cpp).
    std::vector<ROI*> GetAllROIs() const;
    ROIIDPair FindROIForMove(const ROIOwnerKey& owner, Vec3 point) const;
    bool IsPointOnROIEdge(ROIIDPair roi, Vec3 point) const;

    // A handle is hit within its line thickness, in pixels of the view along each axis.
    KELOGEOMETRY::CVertex* FindVertexAt(const ROIOwnerKey& owner, Vec3 point,
                                        const CKeloViewObject& view) const;
    bool IsPointOnROIVertex(ROIIDPair roi, Vec3 point, const CKeloViewObject& view) const;

    void TranslateROI(ROIIDPair roi, Vec3 offset) { MoveROI(roi, offset); }
    /// Whatever their image.
    void RemoveROIsOfView(const CKeloViewBase* view);

    // Creation (roi_manager_creation.cpp). The axes are the screen's right and up. The shape takes an id,
    // then its children do; its caption reads the name of its kind. Null, and no id taken, for an invalid
    // key.
    KELOGEOMETRY::CROIPoint* CreatePoint(const ROIOwnerKey& owner, Vec3 position, Vec3 axisX, Vec3 axisY);
    /// `p1` and `p2` become vertices 0 and 2.
    KELOGEOMETRY::CROIRect* CreateRectangle(const ROIOwnerKey& owner, Vec3 p1, Vec3 p2, Vec3 axisX,
                                            Vec3 axisY);
    KELOGEOMETRY::CROIEllipse* CreateEllipse(const ROIOwnerKey& owner, Vec3 p1, Vec3 p2, Vec3 axisX,
                                             Vec3 axisY);
    KELOGEOMETRY::CROICircle* CreateCircle(const ROIOwnerKey& owner, Vec3 centre, Vec3 edge, Vec3 axisX,
                                           Vec3 axisY);
    KELOGEOMETRY::CROIText3D* CreateText(const ROIOwnerKey& owner, Vec3 position, Vec3 axisX, Vec3 axisY);
    KELOGEOMETRY::CROIPolygon* CreateCurve(const ROIOwnerKey& owner, std::span<const Vec3> points, Vec3 axisX,
                                           Vec3 axisY, bool closed, bool bspline);

    // These start with all their vertices at `start`, the polygon and the brush with two, to be drawn out.
    KELOGEOMETRY::CROILine* CreateLine(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY);
    KELOGEOMETRY::CROIArrow* CreateArrow(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY);
    KELOGEOMETRY::CROIAngle* CreateAngle(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY);
    KELOGEOMETRY::CROIPolygon* CreatePolygon(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY,
                                             bool closed, bool bspline);
    KELOGEOMETRY::CROIBrush* CreateBrush(const ROIOwnerKey& owner, Vec3 start, Vec3 axisX, Vec3 axisY);

    /// The ring from `p1` along `axisX` and on to `p2`.
    static std::array<Vec3, 4> ComputeRectangleCorners(Vec3 p1, Vec3 p2, Vec3 axisX, Vec3 axisY);

    // The view may have left the ROI's plane and kept its key, as a single-slice view does with every image.
    // These two therefore project the position on that plane, lest a length gain a depth that nobody sees.
    /// The shape's `Resize`: for a rectangle or an ellipse the id names the corner that stays, a circle needs
    /// none, and for every other kind it names the vertex that moves.
    void ResizeROI(ROIIDPair roi, int vertexId, Vec3 position);
    /// Adds a vertex to a polygon or a brush, after the one at `index`.
    KELOGEOMETRY::CVertex* AddVertex(ROIIDPair roi, int index, Vec3 position, KELOGEOMETRY::Point2D display);

    /// A selected copy on the same image, moved by `offset`. Only a text's copy takes over the caption.
    ROI* CloneROI(ROIIDPair source, Vec3 offset);
    /// A copy of a rectangle, circle, ellipse or polygon on another image, which shows `caption` in place of
    /// statistics. The source itself when that image is its own.
    ROIIDPair ConvertROIForDynamicPET(ROIIDPair source, int seriesIndex, int sliceIndex, std::string caption);
    /// Gives a rectangle, circle, ellipse or polygon the geometry of another of its kind.
    void EditROIVertices(ROIIDPair source, ROIIDPair target);

private:
    /// A null `caption` adds none.
    template <class Shape, class Builder>
    Shape* Create(const ROIOwnerKey& owner, Vec3 axisX, Vec3 axisY, const char* caption, Builder build);
    /// A shape of the source's kind, in its plane, at the origin.
    ROI* CreateLike(const ROI& source, const ROIOwnerKey& owner);
    ROI* Copy(const ROI& source, const ROIOwnerKey& owner);
};

}  // namespace KELOLUMAREX

/// The store of every 2-D ROI, and the source of all ROI ids.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "control/roi_keys.h"
#include "geometry/roi_areas.h"
#include "geometry/roi_lines.h"
#include "geometry/roi_polygon.h"
#include "geometry/roi_text.h"
#include "keelbase/object.h"

namespace KELOLUMAREX {

class CKeloViewObject;

/// The pair that names a shape, stored or not.
inline ROIIDPair PairOf(const KELOGEOMETRY::CGeometryObject& shape) {
    return {shape.GetID(), shape.GetROIType()};
}

/// Whether the type is one of those that can enclose pixels: rectangle, circle, ellipse and polygon.
constexpr bool IsAreaKind(int type) {
    using namespace KELOGEOMETRY;
    return type == ROIType_Rect || type == ROIType_Circle || type == ROIType_Ellipse ||
           type == ROIType_Polygon;
}

/// Owns the shapes and files each under the key of its image. It draws nothing and sends no message. Searches
/// and lists go from the oldest ROI to the newest. A miss gives null, false, an empty pair or the default
/// key, and an operation on a missing ROI does nothing. Points and offsets are world millimetres.
class CROIManager : public CKeloObject {
public:
    using ROI = KELOGEOMETRY::CROIBaseObject;

    static CROIManager* GetInstance();
    /// 1, 2, 3 and so on: shared by all ROIs, their children, the MPR axes and the curved path.
    static int NewROIID();

    // Lookups (roi_manager.cpp).
    ROI* FindROI(ROIIDPair roi) const;
    ROIIDPair GetIDPair(const ROI* roi) const;
    ROIOwnerKey GetOwnerKey(const ROI* roi) const { return GetOwnerKeyByID(GetIDPair(roi)); }
    ROIOwnerKey GetOwnerKeyByID(ROIIDPair roi) const;
    std::vector<ROI*> GetROIsOfOwner(const ROIOwnerKey& owner) const;
    std::vector<ROI*> GetAllROIs() const;

    // The first of the owner's ROIs that accepts the point. Hidden ones count.
    ROIIDPair FindROIAt(const ROIOwnerKey& owner, Vec3 point) const;
    ROIIDPair FindROIByEdge(const ROIOwnerKey& owner, Vec3 point) const;
    ROIIDPair FindROIInside(const ROIOwnerKey& owner, Vec3 point) const;
    ROIIDPair FindROIForMove(const ROIOwnerKey& owner, Vec3 point) const;
    bool IsPointInROI(ROIIDPair roi, Vec3 point) const;
    bool IsPointOnROIEdge(ROIIDPair roi, Vec3 point) const;

    // A handle is hit within its line thickness, in pixels of the view along each axis.
    KELOGEOMETRY::CVertex* FindVertexAt(const ROIOwnerKey& owner, Vec3 point,
                                        const CKeloViewObject& view) const;
    bool IsPointOnROIVertex(ROIIDPair roi, Vec3 point, const CKeloViewObject& view) const;

    /// Shows the handles and highlights the children, or undoes that.
    void SelectROI(ROIIDPair roi, bool selected);
    void MoveROI(ROIIDPair roi, Vec3 offset);
    void TranslateROI(ROIIDPair roi, Vec3 offset) { MoveROI(roi, offset); }
    /// False only when the store is empty.
    bool SetROICaptionVisible(ROIIDPair roi, bool visible);

    void RemoveROI(ROIIDPair roi);
    void RemoveROIsOfOwner(const ROIOwnerKey& owner);
    /// Whatever their image.
    void RemoveROIsOfView(const CKeloViewBase* view);
    void RemoveAll() { entries_.clear(); }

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
    struct Entry {
        std::unique_ptr<ROI> shape;
        ROIOwnerKey owner;
    };
    using PointTest = bool (ROI::*)(Vec3) const;

    const Entry* FindEntry(ROIIDPair roi) const;
    ROIIDPair FindFirst(const ROIOwnerKey& owner, PointTest accepts, Vec3 point) const;
    /// A null `caption` adds none.
    template <class Shape, class Builder>
    Shape* Create(const ROIOwnerKey& owner, Vec3 axisX, Vec3 axisY, const char* caption, Builder build);
    /// A shape of the source's kind, in its plane, at the origin.
    ROI* CreateLike(const ROI& source, const ROIOwnerKey& owner);
    ROI* Copy(const ROI& source, const ROIOwnerKey& owner);

    std::map<int, Entry> entries_;  ///< by id
};

}  // namespace KELOLUMAREX

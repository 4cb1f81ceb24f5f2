/// The shapes that plan a scan on a scout image: a CT range, and a PET range that is divided into beds.
#pragma once

#include "geometry/corner.h"
#include "geometry/roi_areas.h"
#include "geometry/roi_polygon.h"

namespace KELOGEOMETRY {

/// A parallelogram whose sides run along the scan axis, the world's Y. Edge i joins vertices i and i + 1
/// (mod 4): edge 0 is the end at the greater Y, edge 2 the other end, and edges 1 and 3 are the sides.
///
/// Its children are the central line, five pick points and the direction icon, which `Update` lays out for
/// the present corners, axes and pixel size. The vertices are not drawn. The select precision is in pixels.
class KIT_API CCTLocator : public CROIBox {
public:
    using Corners = std::array<Point3D, 4>;

    CCTLocator() : CCTLocator(ROIType_CTLocator) {}

    /// Takes the corners in the order given. May be called again to move them.
    void CreateLocator(const Corners& corners);
    Corners GetCorners() const;
    /// Millimetres that a pixel covers, so that the marks keep their size on the screen.
    void SetPixelSize(double millimetres);

    void Update() override;
    /// Puts the caption just above the display position of vertex 0.
    void UpdateCaption();

    // What is kept for the series.
    int GetIdentity() const { return m_identity; }
    void SetIdentity(int identity) { m_identity = identity; }
    uint8_t GetLocatorType() const { return m_locatorType; }
    void SetLocatorType(uint8_t type) { m_locatorType = type; }
    uint8_t GetTiltStatus() const { return m_tiltStatus; }
    void SetTiltStatus(uint8_t status) { m_tiltStatus = status; }
    double GetReconInterval() const { return m_reconInterval; }
    void SetReconInterval(double millimetres) { m_reconInterval = millimetres; }
    /// Whether the patient lies head first. The world is fixed to the table, so no part depends on it.
    bool GetHFSState() const { return m_headFirst; }
    void SetHFSState(bool headFirst) { m_headFirst = headFirst; }

    /// True: the range starts at edge 0. The pick point of the starting edge is filled.
    bool GetScanningDirection() const { return m_startsAtEdge0; }
    void SetScanningDirection(bool towardsSmallerY) { m_startsAtEdge0 = towardsSmallerY; }
    /// Whether the range is run through backwards, which the icon or the beds' numbers show.
    bool GetDirectionReverseState() const { return m_reversed; }
    void SetDirectionReverseState(bool reversed) { m_reversed = reversed; }

    // Parts. The caption is placed on the screen, and so is not among the children.
    std::vector<CGeometryObject*> GetAllChild() const override;
    CText* GetCaption() const { return m_caption.get(); }
    void SetCaption(std::string text) { m_caption->SetText(std::move(text)); }
    CLine* GetCentralLine() const { return &Line(0); }
    CROICircle* GetEdgePickPoint(int edge) const { return m_edgePickPoints.at(edge).get(); }
    CROIRect* GetMiddlePickPoint() const { return m_middlePickPoint.get(); }
    CVertex* GetDirectonIcon() const { return m_directionIcon.get(); }

    // Look. The colour reaches every child.
    Color GetCaptionColor() const { return m_caption->GetColor(); }
    void SetCaptionColor(Color color) { m_caption->SetColor(color); }
    int GetCaptionFontSize() const { return m_caption->GetFontSize(); }
    void SetCaptionFontSize(int pixels) { m_caption->SetFontSize(pixels); }
    void SetCentralLineOpacity(double opacity) { GetCentralLine()->SetOpacity(opacity); }
    void SetCentralLineThickness(int pixels) { GetCentralLine()->SetLineThickness(pixels); }
    /// Whether it is dotted, as it is at first.
    bool GetCentralLineShape() const { return GetCentralLine()->GetDotLine(); }
    void SetCentralLineShape(bool dotted) { GetCentralLine()->SetDotLine(dotted); }
    /// Shows the pick points, and changes no colour.
    void SetHighLight(bool on) override;
    /// A part shows while both the locator and the part itself are visible.
    void SetVisibility(bool visible) override;
    void SetCentralLineVisibility(bool visible);
    void SetDirectionIconVisibility(bool visible);

    // Picking. A hidden locator is never hit.
    bool IsPointInside(Point3D point) const override;
    bool IsEdgePicked(Point3D point) const override { return GetPickedEdge(point).has_value(); }
    /// The nearest edge within the select precision.
    std::optional<int> GetPickedEdge(Point3D point) const;

protected:
    explicit CCTLocator(ROIType type);

    /// From the start of the range towards its end.
    Point3D ScanAxis() const { return {0, m_startsAtEdge0 ? -1.0 : 1.0, 0}; }
    /// The world offset of so many pixels to the right and up.
    Point3D ScreenOffset(double right, double up) const;
    void UpdateVisibility();

private:
    Point3D EdgeCentre(int edge) const;
    /// Also the pick points.
    void UpdateCentralLineWorld();
    void UpdateDirectionIcon();

    std::unique_ptr<CText> m_caption = std::make_unique<CText>();
    std::array<std::unique_ptr<CROICircle>, 4> m_edgePickPoints;
    std::unique_ptr<CROIRect> m_middlePickPoint = std::make_unique<CROIRect>();
    std::unique_ptr<CVertex> m_directionIcon = std::make_unique<CVertex>();

    double m_pixelSize = 1;
    int m_identity = -1;
    uint8_t m_locatorType = 0;
    uint8_t m_tiltStatus = 0;
    double m_reconInterval = 0;
    bool m_headFirst = false;
    bool m_startsAtEdge0 = false;
    bool m_reversed = false;
    bool m_centralLineVisible = true;
    bool m_directionIconVisible = true;
};

/// One table position of a PET scan: a closed outline without handles, and its number as the caption.
class KIT_API CPETBed : public CROIPolygon {
public:
    CPETBed();

    std::vector<Point3D> GetPoints() const { return GetVertexPositions(); }
    CText3D* GetCaption() const { return GetText3D(); }
    std::vector<CVertex*> GetAllVertex() const override { return {}; }
};

/// A range that is drawn by its beds, and has no direction icon. The beds and their captions are children.
///
/// Bed i starts i (height - overlap) from the start of the range. There are as many as cover the range, so
/// the last may reach beyond it. Sizes with which no sensible number of beds does that give one bed that is
/// the range itself.
class KIT_API CPETLocator : public CCTLocator {
public:
    CPETLocator();

    /// Millimetres. A change takes effect with `CreateBed`.
    double GetBedHeight() const { return m_bedHeight; }
    void SetBedHeight(double millimetres) { m_bedHeight = millimetres; }
    double GetBedOverlapHeight() const { return m_bedOverlap; }
    void SetBedOverlapHeigth(double millimetres) { m_bedOverlap = millimetres; }

    /// Replaces the beds by as many as the range needs now.
    void CreateBed();
    void DeleteBed() { m_beds.clear(); }
    /// From the start of the range.
    const std::vector<std::unique_ptr<CPETBed>>& GetBed() const { return m_beds; }

    /// `bed` indexes `GetBed`; any other number clears the highlight.
    void SetBedHighLight(int bed);
    Color GetBedHighLightColor() const { return GetHighLightColor(); }
    void SetBedHighLightColor(Color color);

    std::vector<CGeometryObject*> GetAllChild() const override;
    void SetOpacity(double opacity) override;
    void SetLineThickness(int pixels) override;
    void Update() override;

private:
    double RangeLength() const { return Distance(VertexPosition(0), VertexPosition(3)); }
    /// Nothing when the bed's sizes do not divide the range.
    std::optional<int> CountBeds() const;
    void UpdateBedLook();
    void UpdateBedWorld();

    std::vector<std::unique_ptr<CPETBed>> m_beds;
    double m_bedHeight = 0;
    double m_bedOverlap = 0;
    int m_highLightedBed = -1;
};

}  // namespace KELOGEOMETRY

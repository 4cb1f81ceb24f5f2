/// The locators and guide lines of one localizer view.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "annotation/shape_drawing.h"
#include "geometry/locator.h"
#include "geometry/roi_lines.h"
#include "keelbase/mv_math.h"
#include "keelbase/object.h"
#include "panewright/localizer.h"
#include "windowing/pixels.h"

namespace KELOLUMAREX {

class CKeloViewBase;

/// The identity of no locator.
inline constexpr int kNoLocator = -1;

/// Keeps one shape for each location series, and the render view in step with it. The host names a series by
/// its key, which is the locator's caption; the viewer by an identity that no other locator of the process
/// ever has. A key or an identity that names nothing does nothing, and gives false.
///
/// The shape is the only record of a series' geometry, so what the host reads back is what is on the screen.
/// Every change requests a render. Display points count y from the view's bottom row.
class CLocatorManager : public CKeloObject {
public:
    using Locator = KELOGEOMETRY::CCTLocator;
    using Corners = Locator::Corners;
    using Point = windowing::Point;

    /// Both must outlive the manager.
    CLocatorManager(CKeloViewBase& view, CViewAgency& agency) : m_view(view), m_agency(agency) {}

    // The scout.
    /// From image millimetres to the world.
    void SetImageMatrix(const mv_math::Matrix& imageInScanner);
    /// Millimetres.
    void SetImageExtent(double width, double height);
    /// For the CT locators created from now on.
    void SetHeadFirst(bool headFirst) { m_headFirst = headFirst; }

    // Series (locator_manager.cpp).
    /// The identity of the series with that key, which is created unless it exists. `kNoLocator` when its
    /// outline would not be finite, or lie a kilometre away.
    int AddLocationSeries(const KVS_LOCATION_PARAM& param);
    bool RemoveLocationSeries(int identity);
    void RemoveAllLocationSeries();

    const Locator* FindLocatorByIdentity(int identity) const;
    /// Null, or `kNoLocator`, for an unknown key. Only renaming can give two series one key: the first of
    /// these then answers the earlier, on which the operations that take a key act, and the second the later.
    Locator* FindLocationSeries(const std::string& key);
    int FindLocationSeriesByIdentity(const std::string& key) const;
    /// Empty for an unknown identity.
    std::string GetLocationSeriesCaption(int identity) const;
    bool IsLocked(int identity) const;
    /// Whether the locator exists and is visible.
    bool IsShown(int identity) const;

    /// The record's `seriesID` becomes the key. A locator stays of the kind that it was created as. False,
    /// too, for an outline that `AddLocationSeries` refuses.
    bool SetLocationSeriesParam(int identity, const KVS_LOCATION_PARAM& param);
    bool GetLocationSeriesParam(int identity, KVS_LOCATION_PARAM& param) const;
    bool SetLocationSeriesViewStyle(int identity, const KVS_LOCATION_VIEWSTYLE& style);
    /// A CT locator leaves `bedHighlightColor` alone.
    bool GetLocationSeriesViewStyle(int identity, KVS_LOCATION_VIEWSTYLE& style) const;
    /// The record's own `seriesID` is not read.
    void SetLocationSeriesStatus(const std::string& key, const KVS_LOCATION_SERIESSTATUS& status);
    bool GetLocationSeriesStatus(const std::string& key, KVS_LOCATION_SERIESSTATUS& status) const;

    /// Flips the scanning direction and keeps the outline.
    bool ReverseLocationSeries(int identity);
    /// Flips the direction icon, or the numbers of the beds.
    bool ReverseLocationDirection(int identity);
    bool GetReverseLocationDirectionState(int identity) const;
    /// Draws a PET locator's beds anew.
    void ResetPETLocation(const std::string& key);
    void SetPETBedHighLight(const std::string& key, int bed);

    // Drawing (locator_manager_drawing.cpp).
    /// Fits the marks and captions of all locators to the view's present camera and size.
    void UpdateAllLocators();
    void OnCameraChanged() { UpdateAllLocators(); }

    // Picking and dragging (locator_manager_mouse.cpp).
    /// The locator at the point that is not locked: the earliest selected one, or else the topmost. Failing
    /// that the first selected series that is shown, wherever it is, or `kNoLocator`.
    int PickLocator(Point display) const;
    /// Whether the point is inside the outline.
    bool HitLocator(int identity, Point display) const;
    std::optional<int> PickLocatorEdge(int identity, Point display) const;

    /// The two drags move nothing. They tell the host the parameters that the locator would have after the
    /// step, and the host may answer with anything, even by destroying this manager.
    void SetLocationSeriesParamChangedCallBack(LocationSeriesParamCallback callback) {
        m_paramChanged = callback;
    }
    /// A PET locator moves only across the table.
    void MoveLocator(int identity, Point current, Point previous);
    /// An end moves alone, and a side together with its mirror image. A step that would take the edge onto or
    /// across the opposite one is dropped.
    void MoveLocatorEdge(int identity, int edge, Point current, Point previous);

    // The guide lines (locator_manager_lines.cpp). Each takes its colour from the settings when it is built.
    /// Down the middle of the image. Nothing when it exists, here and for the scanning line.
    void CreateImageCentralLine();
    void RemoveImageCentralLine() { RemoveLine(m_imageCentralLine); }
    /// Along the image's first row.
    void CreateScanningLine();
    void RemoveScanningLine() { RemoveLine(m_scanningLine); }
    bool GetShowScanningLine() const { return m_showScanningLine; }
    void SetShowScanningLine(bool show);
    /// Lays the scanning line across the image at that world Y, tilted like a locator. It stays as it is for
    /// numbers that give no such line.
    void SetScanningSeriesPos(float position, float tiltDegrees);

private:
    using PETLocator = KELOGEOMETRY::CPETLocator;
    using GuideLine = std::unique_ptr<KELOGEOMETRY::CROILine>;

    struct Series {
        std::unique_ptr<Locator> locator;
        KVS_LOCATION_SERIESSTATUS status;  ///< its `seriesID` is unused: the caption is the key

        int Identity() const { return locator->GetIdentity(); }
        const std::string& Key() const { return locator->GetCaption()->GetText(); }
    };

    const Series* FindSeries(int identity) const;
    Locator* FindLocator(int identity);
    std::unique_ptr<Locator> CreateCTLocator(const KVS_LOCATION_PARAM& param) const;
    std::unique_ptr<Locator> CreatePETLocator(const KVS_LOCATION_PARAM& param) const;
    void UpdateCTLocatorFromParam(Locator& locator, const KVS_LOCATION_PARAM& param) const;
    void UpdatePETLocatorFromParam(PETLocator& locator, const KVS_LOCATION_PARAM& param) const;
    void RebuildBeds(PETLocator& locator, const KVS_LOCATION_PARAM& param) const;

    // Between parameters and corners (locator_manager_geometry.cpp).
    /// In the scout's plane, and in the order of a locator's vertices.
    Corners ParamToCorners(const KVS_LOCATION_PARAM& param) const;
    /// Reads `tiltStatus` and `scanningDirection`, and writes the tilt, position, length, centre and width.
    void CornersToParam(const Corners& corners, KVS_LOCATION_PARAM& param) const;
    KVS_LOCATION_PARAM LocatorToParam(const Locator& locator) const;
    /// Between the host's position and the world's Y, either way.
    double ConvertPosition(double position) const;
    Vec3 ImageOrigin() const { return m_imageMatrix.GetCol(3); }

    ShapeDrawing Drawing() const { return ShapeDrawing(m_agency); }
    /// Lays the locator's parts out for the view, and sends them all; those that are new get a primitive.
    void DrawLocator(Locator& locator) const;
    void UpdateLocatorCaption(Locator& locator) const;
    void EraseLocator(const Locator& locator) const;

    void ProposeCorners(const Locator& locator, const Corners& corners, const char* logText) const;

    GuideLine BuildLine(const char* colorKey) const;
    void PlaceLine(KELOGEOMETRY::CROILine& line, Vec3 start, Vec3 end) const;
    /// Nothing while there is no such line.
    void PlaceImageCentralLine() const;
    void SetScanningLinePoints(Vec3 start, Vec3 end);
    void RemoveLine(GuideLine& line) const;

    CKeloViewBase& m_view;
    CViewAgency& m_agency;
    std::vector<Series> m_series;  ///< in the order of creation
    GuideLine m_imageCentralLine;
    GuideLine m_scanningLine;
    mv_math::Matrix m_imageMatrix;
    double m_imageWidth = 0;
    double m_imageHeight = 0;
    bool m_showScanningLine = true;
    bool m_headFirst = false;
    LocationSeriesParamCallback m_paramChanged = nullptr;
};

}  // namespace KELOLUMAREX

/// The captions of ROIs: what is measured, and its wording.
#pragma once

#include <optional>
#include <string>

#include "control/view_agency.h"
#include "geometry/roi_solids.h"
#include "mosslib/roi_statistic.h"

namespace KELOLUMAREX {

/// The ring around an area: x, y and z of each point in turn. That of a circle or an ellipse is the render
/// view's, and empty unless the bridge's pane draws the shape.
std::vector<double> OutlineOf(const KELOGEOMETRY::CROIBaseObject& area, CViewAgency& agency);

/// The ring is projected onto the image, and the samples whose centres lie inside it are measured.
ROIInfo MeasureRing(const Image2D& image, const std::vector<double>& ring);

/// Whether a ring held any sample; one that held none has no statistics, which is not the same as zeros.
bool HasSamples(const ROIInfo& ring);

/// `value` printed with six decimals and then cut, not rounded, after `decimals` of them.
std::string CutNumber(double value, int decimals);

/// "Length:25.0 mm" for the path through the shape's vertices.
std::string FormatLength(const KELOGEOMETRY::CROIBaseObject& path);

/// "Angle :36.8 Degree" for the angle at vertex 1; 0 when an arm has no length.
std::string FormatAngle(const KELOGEOMETRY::CROIBaseObject& angle);

/// How the stored values of a series are shown.
struct ValueScale {
    /// Only PET takes the unit: a view keeps the one it had when it goes on to another modality.
    ValueScale(const CKeloSeries* series, KVE_PixelWWWLUnit viewUnit = KVEPixelUnitBase);

    const CKeloSeries* series;
    KVE_PixelWWWLUnit unit;
};

/// "HU: -7", a bare whole number where the series is not CT, or "SUV: 2.3(g/ml)" in any converted unit.
std::string FormatPointValue(double value, ValueScale scale);

struct RegionValues {
    ROIInfo info;
    ValueScale scale;
};

/// Two lines of values for the image, two for the fusion image if the region holds any of its samples, and a
/// line of geometry. An image region without samples, or whose sum, mean and maximum are all zero, gives the
/// last line alone.
std::string FormatStatistics(const RegionValues& image, const std::optional<RegionValues>& fusion);

/// The voxels whose centres lie in the solid. The cost goes with the solid's size, not the series'.
ROIInfo MeasureSolid(const KELOGEOMETRY::CROISolid& solid, const CKeloSeries& series);

/// The hot spot in a sphere; its own centre when the voxels there are all alike.
Vec3 WeightedCentre(const KELOGEOMETRY::CROISphere& sphere, const CKeloSeries& series);

/// Two lines of values and "Vol: 2.1 cm3", cut after one decimal. A region whose sum, mean and maximum are
/// all zero gives the last line alone.
std::string FormatSolidStatistics(const RegionValues& region);

/// Measures 2-D ROIs on the slice that a view shows. The slice is fetched once, when first needed, so an
/// object serves one batch of ROIs and must not outlive a change of the view.
class ROIMeasurement {
public:
    explicit ROIMeasurement(const CKeloViewObject& view);

    /// Whether `Caption` has something to say about this shape: a point or an area kind, except a polygon of
    /// two vertices or fewer, whose statistics are on.
    static bool Applies(const KELOGEOMETRY::CROIBaseObject& shape);

    /// Empty without a slice, in a volume rendering, for a point outside the slice, and for a circle or an
    /// ellipse that is not drawn.
    std::string Caption(const KELOGEOMETRY::CROIBaseObject& shape);

private:
    std::string PointCaption(Vec3 position);
    std::string RegionCaption(const std::vector<double>& ring);
    const Image2D& Slice();
    const Image2D& FusionSlice();

    const CKeloViewObject& view_;
    CViewAgency& agency_;
    std::optional<SliceImage> slice_;
    std::optional<SliceImage> fusionSlice_;
};

}  // namespace KELOLUMAREX

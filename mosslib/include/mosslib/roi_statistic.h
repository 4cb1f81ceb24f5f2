#pragma once

#include "keelbase/api.h"
#include "keelbase/image_grid.h"
#include "keelbase/image_type.h"

namespace KELOLUMAREX {

/// What was measured in a region. A polygon of one sample has that sample as its minimum, maximum, mean and
/// sum, and a spread of 0; one of no sample has NaN for all five, for it has no statistics. The other shapes
/// give 0 for all five with fewer than two samples.
struct ROIInfo {
    double minValue = 0;
    double maxValue = 0;
    double meanValue = 0;
    double stdDev = 0;  ///< Of the sample: the divisor is n - 1.
    double sum = 0;
    double area = 0;       ///< mm² of a circle or polygon; mm³ of a ball, cylinder or ellipsoid.
    double perimeter = 0;  ///< mm; circle and polygon only, as are the extents.
    double extentX = 0;    ///< mm along the image's rows, from column to column.
    double extentY = 0;
};

/// Statistics of the samples whose centres lie inside a shape or on its surface.
///
/// Shapes are given in world millimetres. Every routine returns true; an image without samples counts as
/// empty. The class has no state and may be used on any thread.
class KIT_API CROIStatistic {
public:
    bool GetBallROIInfo(const Image3D* image, double radius, const double* center, PYM::ImageType type,
                        ROIInfo& info) const;

    /// Writes the world position of the hot spot in a ball: the centre, weighted by value, of the samples
    /// above their mean, sought once more around the first answer. Negative values do not count. `out` stays
    /// untouched when there are fewer than two samples or all are equal.
    bool GetBallROIWeightCenter(const Image3D* image, double radius, const double* center,
                                PYM::ImageType type, double* out) const;

    /// The circle lies in the image's plane, around the projection of `center`.
    bool GetCircleROIInfo(const Image2D* image, double radius, const double* center, PYM::ImageType type,
                          ROIInfo& info) const;

    /// The cylinder reaches `height` / 2 from `center` both ways along `axis`.
    bool GetCylinderROIInfo(const Image3D* image, double radius, const double* center, double height,
                            const double* axis, PYM::ImageType type, ROIInfo& info) const;

    /// An ellipsoid. COLUMN c of `axes` is the world direction of `radii[c]`.
    bool GetEllipseROIInfo(const Image3D* image, const double* center, const double* radii,
                           const double axes[3][3], PYM::ImageType type, ROIInfo& info) const;

    /// A closed polygon of `count` points (x, y, z each) over an image of floats. The samples are those whose
    /// centres lie inside the polygon as it is drawn over the image, even-odd; a centre on a left or top edge
    /// is inside, one on a right or bottom edge is not, so that polygons which tile a plane share each sample
    /// out once. Area, perimeter and extents are the exact polygon's, and alone are given when `data` is
    /// null.
    bool GetPolygonROIInfo(const Image2D* image, int32_t count, const double* points, ROIInfo& info) const;

protected:
    /// The continuous column and row of a world point's projection onto the image.
    void getIndex(const double* world, const Image2D* image, double& i, double& j) const;

    /// Whether a corner of pixel (i, j) lies in a polygon given as (x, y) millimetres in the image's plane.
    bool isInPolygon2D(const Image2D* image, int32_t i, int32_t j, int32_t count, const double* points) const;

    /// The same for a polygon of world points with these `bounds`.
    bool isInPolygon(const Image2D* image, int32_t i, int32_t j, int32_t count, const double* points,
                     const double* bounds) const;
};

}  // namespace KELOLUMAREX

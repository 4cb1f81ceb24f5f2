/// Finding the spheres of a calibration phantom, and rendering a volume from all around.
///
/// Positions are in volume millimetres (records.h).
#pragma once

#include "keelbase/api.h"
#include "pymdll/records.h"

enum PymRotationMode : int32_t {
    PymRotationMode_AboutX = 0,
    PymRotationMode_AboutY = 1,
    PymRotationMode_AboutZ = 2,  ///< As is any other code.
};

KIT_BEGIN_C

/// Both finders take a float volume and, for each sphere, its radius and a seed near its centre. They find a
/// circle in the maximum projections of three slabs through the seed; the centre is where the circles' axes
/// meet, and its `quality` the mean distance by which they miss each other, so 0 is best.
///
/// A sphere that is not found, or whose seed is outside the volume, gets NaN for both, and the result is then
/// false. With an argument missing nothing is written.

/// For six spheres, brighter than 128 on a ground darker than 66, whose centres lie 70 mm above (at greater z
/// than) a plate brighter than 140. The plate is looked for 10 mm inside the wall around the spheres, which
/// is taken to be the outline nearest to (x of the first seed, 100) in that seed's slice. A volume of fewer
/// than four samples along an axis may throw as pymGaussian does.
KIT_API bool pymFindSphereCenterByShape(const PymImage* volume, const double radii[6],
                                        const double seeds[6][3], double centres[6][3], double quality[6]);

/// For four spheres whose edges show in the values from 0 to 255, at least 5 mm inside the volume. It draws
/// from rand(), and prints "error input" for a projection without edges and "no result" for one without a
/// circle.
KIT_API bool pymFindSphereCenterRansac(const PymImage* volume, const double radii[4],
                                       const double seeds[4][3], double centres[4][3], double quality[4]);

/// Renders `frameCount` (held within 1 to 360) views of a 16-bit volume (PYM::ImageType_Int16), evenly around
/// the axis of a PymRotationMode, into one file; without samples the frames are black. A volume of another
/// kind is refused, and nothing is written. The window, in whole numbers, maps samples to opacity and to the
/// greys, or to the colours of a table file (ReadXMLFile) that has exactly 256. Failures are not reported.
///
/// Each frame is a header of 95 bytes, little-endian, then its rows of red, green, blue bytes:
///
///      0  float[16]  placement, row after row. Its columns are the directions of increasing column, of
///                    increasing row and of the rays, and the first sample of pixel (0, 0).
///     64  int32      columns
///     68  int32      rows
///     72  float      millimetres between columns
///     76  float      millimetres between rows, then 4 zero bytes
///     84  int32      samples along a ray
///     88  float      millimetres between them, then 3 zero bytes
KIT_API void RotationRayCasting(const PymImage* volume, int mode, float windowWidth, float windowLevel,
                                int frameCount, const char* lookupTablePath, const char* outputPath);

KIT_END_C

/// Stored sample values to and from the units of `KVE_PixelWWWLUnit`.
///
/// The factors are those of a series' first slice. Without a series, and for an unknown unit, a value passes
/// through unchanged.
#pragma once

#include <string>

#include "keelbase/pixel_unit.h"
#include "keelbase/series.h"

namespace KELOLUMAREX {

/// Sets `out` to the unit's text, or empties it for an unknown unit; returns `out`.
KIT_API std::string& GetPixelUnitName(std::string& out, int unit);
KIT_API std::string GetPixelUnitName(int unit);

KIT_API double PixelValueToUnit(double value, const CKeloSeries* series, int unit);
KIT_API double UnitValueToPixel(double value, const CKeloSeries* series, int unit);

/// `PixelValueToUnit` for a slice that is not part of a series.
KIT_API double ImagePixelValueToUnit(double value, const MED_STRUCT_IMAGE* slice, int unit);

/// Whether values of the series whose first slice has `header` can be shown in `unit`: for PET, whether its
/// samples' meaning is known and the header has what the unit's factor needs. Images other than PET, and a
/// missing header, have their stored values (unit 0) only.
KIT_API bool ValidatePixelUnit(const Med_ImageHeader* header, int unit);

/// The ends of a window in `unit`. For unit 0, and without a series, `low` is the width and `high` the level.
KIT_API void WWWLToRange(int width, int level, const CKeloSeries* series, int unit, double* low,
                         double* high);

/// The inverse of `WWWLToRange`, truncated to whole numbers. Without a series nothing is written.
KIT_API void RangeToWWWL(double low, double high, const CKeloSeries* series, int unit, int* width,
                         int* level);

/// `WWWLToRange` and `RangeToWWWL` without cutting anything to whole numbers, for windows on samples that
/// have a unit: the ends are level -+ width / 2.
KIT_API void WindowToRange(double width, double level, const CKeloSeries* series, int unit, double* low,
                           double* high);
KIT_API void RangeToWindow(double low, double high, const CKeloSeries* series, int unit, double* width,
                           double* level);

}  // namespace KELOLUMAREX

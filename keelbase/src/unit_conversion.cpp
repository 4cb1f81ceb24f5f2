/*
 * Converts sample values and display windows between stored values and the units in kUnits.
 * Converts decides whether a unit applies at all; if not, the value comes back unchanged.
 * Otherwise the first slice's ratio and the unit's divisor are applied, in opposite directions for
 * the two ways. The window functions build on these, but in the base unit they pass their two
 * numbers straight through.
 */
#include "keelbase/unit_conversion.h"

#include "keelbase/clamp.h"
#include "keelbase/tag_lookup.h"
#include "src/pet_ratio.h"

namespace KELOLUMAREX {
namespace {

/// A value in the unit is the stored value x the image's `ratio` / `divisor`.
struct Unit {
    const char* name;
    ENUM_UNIT_RATIO ratio;
    // How many of the ratio's units make one of this unit, such as 1000 Bq in a kBq.
    double divisor;
};

// Indexed by the unit number, so the order must stay in step with the numbers callers pass.
constexpr Unit kUnits[] = {
    {"Hu", UNIT_RATIO_BQ_PER_ML, 1},          {"kBq/ml", UNIT_RATIO_BQ_PER_ML, 1000},
    {"uCi/ml", UNIT_RATIO_BQ_PER_ML, 37'000}, {"g/ml", UNIT_RATIO_BODY_WEIGHT, 1},
    {"g/ml*", UNIT_RATIO_LEAN_MASS, 1},       {"cm2/ml", UNIT_RATIO_BODY_SURFACE, 1},
};

bool IsKnown(int unit) {
    return unit >= 0 && unit < std::ssize(kUnits);
}

/// Whether values of the series change in `unit`. From `firstGated` on, the voxels must have a volume.
bool Converts(const CKeloSeries* series, int unit, KVE_PixelWWWLUnit firstGated) {
    if (!series || !series->GetImageAt(0) || !IsKnown(unit) || unit == KVEPixelUnitBase) return false;
    const Vec3 spacing = series->GetSpacing();
    return unit < firstGated || spacing.x * spacing.y * spacing.z > 0;
}

double Ratio(const CKeloSeries& series, int unit) {
    // Needs a unit and a first slice that Converts has accepted. The ratio is never zero, since
    // GetRatioByUnit gives 1 when no usable factor exists.
    return series.GetImageAt(0)->GetRatioByUnit(kUnits[unit].ratio);
}

}  // namespace

std::string GetPixelUnitName(int unit) {
    return IsKnown(unit) ? kUnits[unit].name : "";
}

std::string& GetPixelUnitName(std::string& out, int unit) {
    return out = GetPixelUnitName(unit);
}

double PixelValueToUnit(double value, const CKeloSeries* series, int unit) {
    if (!Converts(series, unit, KVEPixelUnituCicc)) return value;
    // With a ratio of 1, a stored 5000 becomes 5000 * 1 / 1000 = 5 kBq/ml.
    return value * Ratio(*series, unit) / kUnits[unit].divisor;
}

double UnitValueToPixel(double value, const CKeloSeries* series, int unit) {
    if (!Converts(series, unit, KVEPixelUnitSUVbw)) return value;
    return value * kUnits[unit].divisor / Ratio(*series, unit);
}

double ImagePixelValueToUnit(double value, const MED_STRUCT_IMAGE* slice, int unit) {
    if (!slice) return value;
    // The record needs a slice it may change, so it gets a copy of the caller's; the samples
    // themselves are shared. The copy outlives the temporary series, being declared before it.
    MED_STRUCT_IMAGE image = *slice;
    const MED_STRUCT_SERIES record{
        .images = &image, .count = 1, .isFloat = image.isFloat, .pixel = image.pixel};
    CKeloSeries series;
    // A slice without samples is refused by Load, and its value stays as it is.
    return series.Load(&record, false) == 0 ? PixelValueToUnit(value, &series, unit) : value;
}

bool ValidatePixelUnit(const Med_ImageHeader* header, int unit) {
    if (!IsKnown(unit)) return false;
    if (unit == KVEPixelUnitBase) return true;
    // Only a PET's samples have a unit; views show other images in their stored values alone.
    if (!header || FieldText(header->modality) != MED_MARKER_PET) return false;
    // Tells a real factor from the 1 that GetRatioByUnit gives in its absence.
    return PetRatio(*header, kUnits[unit].ratio).has_value();
}

void WWWLToRange(int width, int level, const CKeloSeries* series, int unit, double* low, double* high) {
    if (!series || unit == KVEPixelUnitBase) {
        *low = width;
        *high = level;
        return;
    }
    // Whole-number division: a width of 401 has a half of 200, where WindowToRange takes 200.5.
    const double half = width / 2;
    *low = PixelValueToUnit(level - half, series, unit);
    *high = PixelValueToUnit(level + half, series, unit);
}

void RangeToWWWL(double low, double high, const CKeloSeries* series, int unit, int* width, int* level) {
    // Without a series the outputs keep their old values, whereas WWWLToRange still copies its
    // inputs.
    if (!series) return;
    if (unit == KVEPixelUnitBase) {
        *width = ClampedCast(low);
        *level = ClampedCast(high);
        return;
    }
    // In kBq/ml with a ratio of 1, the range 0 to 10 is stored as 0 to 10000, hence width 10000
    // and level 5000. The bounds may come in either order, as the width is taken without its sign.
    const double storedLow = UnitValueToPixel(low, series, unit);
    const double storedHigh = UnitValueToPixel(high, series, unit);
    *width = ClampedCast(std::abs(storedHigh - storedLow));
    *level = ClampedCast((storedLow + storedHigh) / 2);
}

void WindowToRange(double width, double level, const CKeloSeries* series, int unit, double* low,
                   double* high) {
    // The same steps as WWWLToRange, but in doubles, so fractions of the width and level survive.
    if (!series || unit == KVEPixelUnitBase) {
        *low = width;
        *high = level;
        return;
    }
    *low = PixelValueToUnit(level - width / 2, series, unit);
    *high = PixelValueToUnit(level + width / 2, series, unit);
}

void RangeToWindow(double low, double high, const CKeloSeries* series, int unit, double* width,
                   double* level) {
    if (!series) return;
    if (unit == KVEPixelUnitBase) {
        *width = low;
        *level = high;
        return;
    }
    // Undoes WindowToRange without rounding to whole numbers, as RangeToWWWL would.
    const double storedLow = UnitValueToPixel(low, series, unit);
    const double storedHigh = UnitValueToPixel(high, series, unit);
    *width = std::abs(storedHigh - storedLow);
    *level = (storedLow + storedHigh) / 2;
}

}  // namespace KELOLUMAREX

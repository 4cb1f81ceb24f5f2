#include "views/pet_units.h"

#include <cmath>

#include "keelbase/unit_conversion.h"

namespace KELOLUMAREX {

bool ConvertPETWindow(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                      KVE_PixelWWWLUnit to, double& outA, double& outB) {
    outA = a;
    outB = b;
    return from != KVEPixelUnitBase && to != KVEPixelUnitBase &&
           ConvertPETRange(series, from, a, b, to, outA, outB);
}

bool ConvertPETRange(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                     KVE_PixelWWWLUnit to, double& outA, double& outB) {
    // A conversion that moves a value by less than this counts as none.
    constexpr double kSmallestChange = 1e-7;
    if (!IsPET(series)) return false;
    outA = PixelValueToUnit(UnitValueToPixel(a, series, from), series, to);
    outB = PixelValueToUnit(UnitValueToPixel(b, series, from), series, to);
    return std::abs(a - outA) >= kSmallestChange || std::abs(b - outB) >= kSmallestChange;
}

}  // namespace KELOLUMAREX

/*
 * Decides in which unit a series may be shown, and carries pairs of values from one unit to
 * another by way of stored pixel values. Whether a unit is valid is judged from the first image's
 * header alone, so a series without images honours no unit and starts with stored values.
 */
#include "views/pet_units.h"

#include <cmath>

#include "keelbase/tag_lookup.h"
#include "keelbase/unit_conversion.h"

namespace KELOLUMAREX {

bool HonoursUnit(const CKeloSeries* series, KVE_PixelWWWLUnit unit) {
    const CKeloImage* first = series ? series->GetImageAt(0) : nullptr;
    return first && ValidatePixelUnit(&first->GetImageHeader()->header, unit);
}

KVE_PixelWWWLUnit StartingUnit(const Med_ImageHeader& first, KVE_PixelWWWLUnit preferred) {
    if (FieldText(first.modality) != MED_MARKER_PET) return KVEPixelUnitBase;
    for (const KVE_PixelWWWLUnit unit : {preferred, KVEPixelUnitKBqcc}) {
        if (ValidatePixelUnit(&first, unit)) return unit;
    }
    return KVEPixelUnitBase;
}

KVE_PixelWWWLUnit StartingUnit(const CKeloSeries* series, KVE_PixelWWWLUnit preferred) {
    const CKeloImage* first = series ? series->GetImageAt(0) : nullptr;
    return first ? StartingUnit(first->GetImageHeader()->header, preferred) : KVEPixelUnitBase;
}

std::string ShownUnitName(const CKeloSeries* series, KVE_PixelWWWLUnit unit) {
    const bool isCT = series && series->GetImageType() == IMG_SOURCE_CT;
    // No series counts as not CT, so its stored values get an empty name.
    return unit == KVEPixelUnitBase && !isCT ? "" : GetPixelUnitName(unit);
}

bool ConvertPETWindow(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                      KVE_PixelWWWLUnit to, double& outA, double& outB) {
    // The inputs are copies, so a caller may pass the same variables for input and output. Setting
    // the outputs first leaves them usable when either unit is KVEPixelUnitBase and nothing is
    // converted.
    outA = a;
    outB = b;
    return from != KVEPixelUnitBase && to != KVEPixelUnitBase &&
           ConvertPETRange(series, from, a, b, to, outA, outB);
}

bool ConvertPETRange(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                     KVE_PixelWWWLUnit to, double& outA, double& outB) {
    // A conversion that moves a value by less than this counts as none.
    constexpr double kSmallestChange = 1e-7;
    // Returns before the outputs are written, so for other series they keep what the caller had in
    // them.
    if (!IsPET(series)) return false;
    outA = PixelValueToUnit(UnitValueToPixel(a, series, from), series, to);
    outB = PixelValueToUnit(UnitValueToPixel(b, series, from), series, to);
    // One changed end is enough for true. Both outputs have been written even when the answer is
    // false.
    return std::abs(a - outA) >= kSmallestChange || std::abs(b - outB) >= kSmallestChange;
}

}  // namespace KELOLUMAREX

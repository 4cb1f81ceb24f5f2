/// Values of a PET series in other units.
#pragma once

#include <string>

#include "keelbase/pixel_unit.h"
#include "keelbase/series.h"

namespace KELOLUMAREX {

inline bool IsPET(const CKeloSeries* series) {
    return series && series->GetImageType() == IMG_SOURCE_PET;
}

/// Whether the series can show its values in `unit`: what `KV_ValidateUnit` answers for its record.
bool HonoursUnit(const CKeloSeries* series, KVE_PixelWWWLUnit unit);

/// The unit in which a view starts to show the series: `preferred` where the series honours it, else kBq/ml
/// where that is valid, else stored values. Only PET has units.
KVE_PixelWWWLUnit StartingUnit(const CKeloSeries* series, KVE_PixelWWWLUnit preferred = KVEPixelUnitSUVbw);
KVE_PixelWWWLUnit StartingUnit(const Med_ImageHeader& first, KVE_PixelWWWLUnit preferred = KVEPixelUnitSUVbw);

/// The unit's name as captions and corner texts show it. Stored values are in "Hu" only on CT; on other
/// images they have no name.
std::string ShownUnitName(const CKeloSeries* series, KVE_PixelWWWLUnit unit);

/// What `CKeloViewBase::ConvertWWWLByUnit` and `ConvertPETDoseRangeByUnit` promise, for any series or none.
bool ConvertPETWindow(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                      KVE_PixelWWWLUnit to, double& outA, double& outB);
bool ConvertPETRange(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                     KVE_PixelWWWLUnit to, double& outA, double& outB);

}  // namespace KELOLUMAREX

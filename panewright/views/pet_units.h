/// Values of a PET series in other units.
#pragma once

#include "keelbase/pixel_unit.h"
#include "keelbase/series.h"

namespace KELOLUMAREX {

inline bool IsPET(const CKeloSeries* series) {
    return series && series->GetImageType() == IMG_SOURCE_PET;
}

/// What `CKeloViewBase::ConvertWWWLByUnit` and `ConvertPETDoseRangeByUnit` promise, for any series or none.
bool ConvertPETWindow(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                      KVE_PixelWWWLUnit to, double& outA, double& outB);
bool ConvertPETRange(const CKeloSeries* series, KVE_PixelWWWLUnit from, double a, double b,
                     KVE_PixelWWWLUnit to, double& outA, double& outB);

}  // namespace KELOLUMAREX

/// Usable from C11.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The unit of pixel values and display ranges. The three SUVs need the patient's data in the series.
KIT_ENUM(KVE_PixelWWWLUnit){
    KVEPixelUnitBase,    ///< the samples as they are: HU for CT, Bq/ml for PET
    KVEPixelUnitKBqcc,   ///< kBq/ml
    KVEPixelUnituCicc,   ///< uCi/ml
    KVEPixelUnitSUVbw,   ///< SUV by body weight, g/ml
    KVEPixelUnitSUVlbw,  ///< SUV by lean body weight, g/ml
    KVEPixelUnitSUVbsa,  ///< SUV by body surface area, cm2/ml
};

KIT_END_NAMESPACE

/// The units in which sample values are shown. Usable from C11.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

// clang-format off
KIT_ENUM(KVE_PixelWWWLUnit) {
    KVE_PixelWWWLUnit_Hu = 0,        ///< "Hu": the stored value as it is.
    KVE_PixelWWWLUnit_KBqPerMl = 1,  ///< "kBq/ml".
    KVE_PixelWWWLUnit_UCiPerMl = 2,  ///< "uCi/ml".
    KVE_PixelWWWLUnit_SUVbw = 3,     ///< "g/ml": SUV by body weight; needs weight and dose.
    KVE_PixelWWWLUnit_SUVlbm = 4,    ///< "g/ml*": SUV by lean body mass; also needs the patient's size.
    KVE_PixelWWWLUnit_SUVbsa = 5,    ///< "cm2/ml": SUV by body surface area; also needs the patient's size.
};
// clang-format on

KIT_END_NAMESPACE

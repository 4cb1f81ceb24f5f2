/// How an image is shown: its colours and its unit. The plane, the filter and the camera are the render
/// view's, in glasspane/view_properties.h.
#pragma once

#include "glasspane/view_properties.h"
#include "keelbase/api.h"
#include "keelbase/pixel_unit.h"

KIT_BEGIN_NAMESPACE

typedef struct KVS_RGB {
    uint8_t r, g, b;
} KVS_RGB;
KIT_ASSERT_SIZE(KVS_RGB, 3);

/// A host's own colour table. Entry 0 colours the bottom of the window and entry 255 its top.
typedef struct KVS_LookupTable {
    KVS_RGB table[256];
} KVS_LookupTable;
KIT_ASSERT_SIZE(KVS_LookupTable, 768);

/// The built-in colour tables. The first two are computed; the others are files in Data/LookupTable.
KIT_ENUM(KVE_LookupTable){
    KVELUTBW,           KVELUTBWInverse,
    KVELUTRainbow,      KVELUTHotIron,
    KVELUTHotMetal,     KVELUTNIH,
    KVELUTPerfusion,    KVELUTPET,
    KVELUTSpectrum,     KVELUTRainbow2,
    KVELUTRainbow3,     KVELUTCardiac,
    KVELUTBlackBody,    KVELUTFlow,
    KVELUTFrench,       KVELUTGrayRainbow,
    KVELUTHotGreen,     KVELUTHue1,
    KVELUTHue2,         KVELUTired,
    KVELUTJet,          KVELUTRatio,
    KVELUTStern,        KVELUTUCLA,
    KVELUTVRBones,      KVELUTVRMusclesBones,
    KVELUTVRRedVessels,
};

/// What the overlay tells of the point under the cursor.
KIT_ENUM(KVE_CursorValue){KVECursorValuePixel, KVECursorValuePosition, KVECursorValueBoth};

KIT_END_NAMESPACE

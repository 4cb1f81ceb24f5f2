/// The texts in the corners and along the edges of a view.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The places of a view that hold texts.
KIT_ENUM(KVE_OverlayAlignment){
    KVEOverlayTopLeft, KVEOverlayTop,        KVEOverlayTopRight, KVEOverlayRight,  KVEOverlayBottomRight,
    KVEOverlayBottom,  KVEOverlayBottomLeft, KVEOverlayLeft,     KVEOverlayCenter,
};

KIT_ENUM(KVE_OverlayTextSource){
    KVEOverlayDicomTag,     ///< the value of the tag (Group, Element) in the shown series
    KVEOverlayUserDefined,  ///< the item's Middle
};

/// The live value that an interactive item shows. What follows "KVEOverlayMode" is its keyword in
/// CommonOverlays.xml.
KIT_ENUM(KVE_OverlayTextInterMode){
    KVEOverlayModeWW,                     ///< "W: " and the window width
    KVEOverlayModeWL,                     ///< "L: " and the window level
    KVEOverlayModeViewerMode,             ///< "Axial", "Sagittal", "Coronal", "MIP" or "Oblique"
    KVEOverlayModeSliceNumber,            ///< slice number and slice count
    KVEOverlayModeSlicePosition,          ///< the slice's position along the patient axis across it
    KVEOverlayModeOrientationCharTop,     ///< the patient direction at the top edge
    KVEOverlayModeOrientationCharRight,   ///< ... the right edge
    KVEOverlayModeOrientationCharBottom,  ///< ... the bottom edge
    KVEOverlayModeOrientationCharLeft,    ///< ... the left edge
    KVEOverlayModeThickness,              ///< the series' spacing across the shown plane
    KVEOverlayModeSliceThickness,         ///< the thickness of the shown slice or slab
    KVEOverlayModeCursorValue,            ///< value or position under the cursor, or both
    KVEOverlayModeDynamicPETImageTime,    ///< the acquisition time of the shown series
    KVEOverlayModePETPixelValue,          ///< the value under the cursor in the view's unit
    KVEOverlayModePETPixelBodyPos,        ///< the cursor's position in patient directions
    KVEOverlayModeSeriesIndex,            ///< the series index; in a dynamic PET browser, the frame number
    KVEOverlayModeMA,                     ///< shows nothing
    KVEOverlayModeKVP,                    ///< shows nothing
    KVEOverlayModeAge,                    ///< the patient's age
    KVEOverlayModeZoomRatio,              ///< the length that a view's or pane's shorter side covers
    KVEOverlayModeSUVType,                ///< the name of a PET view's unit
    KVEOverlayModeDose,                   ///< a PET view's display range in its unit
    KVEOverlayModeNone,                   ///< shows nothing, and has no keyword
};

/// One text, shown as Prefix, value, Suffix. The three strings are UTF-8 and zero-terminated.
typedef struct KVS_OverlayText {
    int32_t ID KIT_DEFAULT(-1);  ///< an item replaces the one with the same id; a negative id is never stored
    int32_t Alignment KIT_DEFAULT(KVEOverlayTopLeft);  ///< a KVE_OverlayAlignment
    int32_t Row KIT_DEFAULT(-1);                       ///< within that place, lowest on top
    int32_t Column KIT_DEFAULT(-1);                    ///< within that row, lowest on the left
    KVE_OverlayTextSource TextSource KIT_DEFAULT(KVEOverlayUserDefined);
    char Prefix[20] KIT_DEFAULT("");
    char Suffix[20] KIT_DEFAULT("");
    char Middle[128] KIT_DEFAULT("");
    uint16_t Red KIT_DEFAULT(255);  ///< 0..255, like Green and Blue
    uint16_t Green KIT_DEFAULT(255);
    uint16_t Blue KIT_DEFAULT(255);
    uint16_t Size KIT_DEFAULT(13);  ///< kept, but the font size comes from the view's size and Lumarex.INI
    uint16_t Group KIT_DEFAULT(0xFFFF);
    uint16_t Element KIT_DEFAULT(0xFFFF);
    bool bInteractive KIT_DEFAULT(false);  ///< shows the live value that Mode names
    KVE_OverlayTextInterMode Mode KIT_DEFAULT(KVEOverlayModeNone);
    int32_t Region KIT_DEFAULT(1);  ///< kept, without effect
} KVS_OverlayText;
KIT_ASSERT_SIZE(KVS_OverlayText, 212);
KIT_ASSERT_OFFSET(KVS_OverlayText, Middle, 60);
KIT_ASSERT_OFFSET(KVS_OverlayText, Red, 188);
KIT_ASSERT_OFFSET(KVS_OverlayText, Mode, 204);

KIT_END_NAMESPACE

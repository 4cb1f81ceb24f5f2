/// How a view of several panes arranges them.
#pragma once

#include "keelbase/api.h"

KIT_BEGIN_NAMESPACE

/// The names read rows x columns; L2R1 is two panes on the left and one on the right, T1B2 one on top of two.
/// No view accepts KVEBrowser4x1, KVEBrowser6x1 or KVECPRBaseL1R3.
KIT_ENUM(KVE_Layout){
    KVEBrowser1x1 = 0,     KVEBrowser1x2,    KVEBrowser1x3,    KVEBrowser1x4,    KVEBrowser2x1,
    KVEBrowser2x2,         KVEBrowser2x3,    KVEBrowser2x4,    KVEBrowser3x1,    KVEBrowser3x2,
    KVEBrowser3x3,         KVEBrowser4x1,    KVEBrowser4x3,    KVEBrowser4x4,    KVEBrowser6x1,
    KVEBrowser6x6,

    KVEOrthoMPR1x3 = 16,   KVEOrthoMPRL2R1,  KVEOrthoMPRT1B2,  KVEOrthoMPR3x1,   KVEOrthoMPR2x2,

    KVECPRBaseL1R3 = 21,   KVECPR2x2,        KVECPRT3B1,

    KVEDynamicPET1x1 = 24, KVEDynamicPET2x2, KVEDynamicPET2x3, KVEDynamicPET2x4, KVEDynamicPET3x4,
    KVEDynamicPET4x4,      KVEDynamicPET6x6,

    KVEFusion2x2 = 31,
};

/// A rectangle in pixels, origin top left.
typedef struct KVS_RECT {
    int32_t x, y, width, height;
} KVS_RECT;
KIT_ASSERT_SIZE(KVS_RECT, 16);

KIT_END_NAMESPACE

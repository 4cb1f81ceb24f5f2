// The native enumerations of the same meaning have the same values.
namespace VistrelInterop
{
    /// <summary>The button that a mouse action is bound to.</summary>
    public enum KVEMouseButton
    {
        KVELeftMouseButton,
        KVERightMouseButton,
        KVEMouseWheelButton,
    }

    /// <summary>What a mouse button does in a browser.</summary>
    public enum KVEBrowserMouseAction
    {
        KVEBrowserMouseActionSelector,
        KVEBrowserMouseActionMove,
        KVEBrowserMouseActionZoom,
        KVEBrowserMouseActionSlicing,
        KVEBrowserMouseActionWWWL,
        KVEBrowserMouseActionRotate,
        KVEBrowserMouseActionMagnify,
        KVEBrowserMouseActionVolumeSeed,
        KVEBrowserMouseActionNone,
    }

    /// <summary>What a mouse button does in an MPR view.</summary>
    public enum KVEMPRMouseAction
    {
        KVEMPRMouseAction_Selector,
        KVEMPRMouseAction_Move,
        KVEMPRMouseAction_Zoom,
        KVMPRMouseAction_WWWL,
        KVEMPRMouseAction_Rotate,
        KVEMPRMouseAction_MoveOrigin,
        KVEMPRMouseAction_RotateAxis,
        KVEMPRMouseAction_VolumeSeed,
        KVEMPRMouseAction_Slicing,
        KVEMPRMouseAction_None,
    }

    /// <summary>What a mouse button does in a fusion view.</summary>
    public enum KVEFusionMouseAction
    {
        KVEFusionMouseActionSelector,
        KVEFusionMouseActionMove,
        KVEFusionMouseActionZoom,
        KVEFusionMouseActionWWWL,
        KVEFusionMouseActionRotate,
        KVEFusionMouseActionSlicing,
        KVEFusionMouseActionVolumeSeed,
        KVEFusionMouseActionNone,
    }

    /// <summary>The shape of a region of interest or measurement.</summary>
    public enum KVEROIType
    {
        KVEROIRect,
        KVEROICircle,
        KVEROIEllipse,
        KVEROIFreehandClosed,
        KVEROIFreehandClosedBspline,
        KVEROIPolygon,
        KVEROIPolygonBspline,
        KVEROIPolygonClosed,
        KVEROIPolygonClosedBspline,
        KVEROILength,
        KVEROIAngle,
        KVEROIArrow,
        KVEROIText,
        KVEROIPoint,
        KVEROIBrush,
        KVEROI3DSphere,
        KVEROI3DEllipsoid,
        KVEROI3DCylinder,
        KVEROI3DAlignment,
    }

    /// <summary>How the panes of a view are arranged.</summary>
    public enum KVELayout
    {
        KVEBrowser1x1,
        KVEBrowser1x2,
        KVEBrowser1x3,
        KVEBrowser1x4,
        KVEBrowser2x1,
        KVEBrowser2x2,
        KVEBrowser2x3,
        KVEBrowser2x4,
        KVEBrowser3x1,
        KVEBrowser3x2,
        KVEBrowser3x3,
        KVEBrowser4x1,
        KVEBrowser4x3,
        KVEBrowser4x4,
        KVEBrowser6x1,
        KVEBrowser6x6,
        KVEOrthoMPR1x3,
        KVEOrthoMPRL2R1,
        KVEOrthoMPRT1B2,
        KVEOrthoMPR3x1,
        KVEOrthoMPR2x2,
        KVECPRBaseL1R3,
        KVECPR2x2,
        KVECPRT3B1,
        KVEDynamicPET1x1,
        KVEDynamicPET2x2,
        KVEDynamicPET2x3,
        KVEDynamicPET2x4,
        KVEDynamicPET3x4,
        KVEDynamicPET4x4,
        KVEDynamicPET6x6,
        KVEFusion2x2,
    }

    /// <summary>The patient's planes.</summary>
    public enum KVEViewOrientation
    {
        KVEAxial,
        KVESagittal,
        KVECoronal,
    }

    /// <summary>The built-in colour tables.</summary>
    public enum KVELookupTable
    {
        KVELUTBW,
        KVELUTBWInverse,
        KVELUTRainbow,
        KVELUTHotIron,
        KVELUTHotMetal,
        KVELUTNIH,
        KVELUTPerfusion,
        KVELUTPET,
        KVELUTSpectrum,
        KVELUTRainbow2,
        KVELUTRainbow3,
        KVELUTCardiac,
        KVELUTBlackBody,
        KVELUTFlow,
        KVELUTFrench,
        KVELUTGrayRainbow,
        KVELUTHotGreen,
        KVELUTHue1,
        KVELUTHue2,
        KVELUTired,
        KVELUTJet,
        KVELUTRatio,
        KVELUTStern,
        KVELUTUCLA,
        KVELUTVRBones,
        KVELUTVRMusclesBones,
        KVELUTVRRedVessels,
    }

    /// <summary>How windowed values are spread over the colour table.</summary>
    public enum KVEOpacityMode
    {
        KVEOpacityLinear,
        KVEOpacityLog,
    }

    /// <summary>The unit of pixel values; the three SUV units need patient data in the series.</summary>
    public enum KVEPixelWWWLUnit
    {
        KVEPixelUnitBase,
        KVEPixelUnitKBqcc,
        KVEPixelUnituCicc,
        KVEPixelUnitSUVbw,
        KVEPixelUnitSUVlbw,
        KVEPixelUnitSUVbsa,
    }

    /// <summary>The kinds of status notification.</summary>
    public enum KVE_StatusNotify
    {
        KVE_Status_ImageIndex = 0,
        KVE_Status_MouseWheel = 1,
        KVE_Status_MouseDBClick = 2,
        KVE_Status_CameraProperty = 3,
        KVE_Status_WWWL = 4,
        KVE_Status_MouseLeave = 5,
        KVE_Status_MouseEnter = 6,
        KVE_Status_ViewSelected = 7,
        KVE_Status_MPRCoordinate = 8,
        KVE_Status_CineFinished = 9,
        KVE_Status_MPRSliceCinePosition = 10,
        KVE_Status_DynamicPETROIProperty = 12,
        KVE_Status_DynamicPETROIIdentify = 13,
        KVE_Status_DynamicPETROIRemoved = 14,
        KVE_Status_DynamicPETImageKey = 15,
        KVE_Status_DynamicPETPlotType = 16,
        KVE_Status_DynamicPETROIName = 17,
        KVE_Status_SubViewIdentify = 18,
        KVE_Status_ROI3DSelected = 19,
        KVE_Status_VolumeSeedPosition = 20,
        KVE_Status_AlignmentSphere = 21,
        KVE_Status_AlignmentDelete = 22,
    }
}

#pragma once

#include <cstdint>

/// What COpensView::SendCommand can be asked.
///
/// Each comment lists the items of the command's CHybirdData in push order. "T*" is the address of a T,
/// pushed as an unsigned 64-bit value; "answered" means that the command fills the record's out fields.
/// "Answers" lists items that the command pushes into the buffer, to be read after Reset. A command
/// without items may be sent without a buffer.
enum class ENUM_VIEW_COMMAND : int32_t {
    // Showing the pane and placing it in its window.
    ShowView = 0,              ///< Shows the pane.
    HideView = 1,              ///< Blanks the pane.
    IsViewShown = 149,         ///< bool*, answered.
    SetViewRect = 116,         ///< double left, bottom, right, top: fractions of the client area.
    SetImageTiling = 115,      ///< int 1, 4, 6, 9 or 16 consecutive slices.
    SetBackgroundColor = 142,  ///< int red, green, blue.
    Capture = 150,             ///< CaptureRequest*, answered.

    // Slices. The three plane commands without a slice show the middle one.
    SetAxial = 2,                  ///< Optional int slice: the volume's axis nearest the axial plane.
    SetSagittal = 4,               ///< Optional int slice.
    SetCoronal = 5,                ///< Optional int slice.
    SetAxialAtPoint = 6,           ///< double x, y, z: the exact world plane through the point.
    SetSagittalAtPoint = 7,        ///< double x, y, z.
    SetCoronalAtPoint = 8,         ///< double x, y, z.
    SetAcquisitionSlice = 3,       ///< int slice, shown in the acquisition orientation.
    GetOrientation = 141,          ///< Answers int KVE_ViewOrientation of the acquisition.
    NextSlice = 9,                 ///< int step, added to the index.
    PriorSlice = 10,               ///< int step, subtracted from the index.
    SetSliceIndex = 11,            ///< int index, clamped.
    SetSliceNearPoint = 12,        ///< double x, y, z.
    GetSliceIndex = 101,           ///< Answers int index of the nearest slice, int count.
    GetSliceThickness = 102,       ///< Answers double mm: the slice distance, or the slab when thicker.
    GetSliceCenter = 121,          ///< double(*)[3], answered.
    GetSliceIndexAtPoint = 148,    ///< SliceIndexAtPointParam*, answered.
    SetMPRCoordinate = 136,        ///< MPRCoordinateParam*: any plane.
    SetSlabMode = 117,             ///< int SlabMode.
    SetSlabThickness = 118,        ///< double mm in all, centred on the plane; 0 is one slice.
    ChangeResampleInterval = 135,  ///< double mm, added to the step between slab samples of reslicing.
    SetRenderTypeReslice = 22,     ///< Shows slices, with slab samples a resample interval apart.
    SetRenderTypeGeneral = 23,     ///< Shows slices, with slab samples a slice distance apart.

    // The camera.
    Pan = 15,                    ///< double dx, dy: pixels that the camera moves to the right and up.
    Zoom = 20,                   ///< double factor on the half height: below 1 enlarges.
    Rotate = 16,                 ///< double radians: positive turns the picture counter-clockwise.
    Rotate3D = 17,               ///< double a, b in degrees: the near side moves right, and down.
    TurnAboutRight = 137,        ///< int degrees, in the sense of Rotate3D's b.
    TurnAboutUp = 138,           ///< int degrees, in the sense of Rotate3D's a.
    WheelTurn = 160,             ///< double degrees, in the sense of Rotate3D's a.
    FlipX = 18,                  ///< Mirrors left and right.
    FlipY = 19,                  ///< Mirrors top and bottom.
    ResetView = 30,              ///< The standard camera, centred and fitted.
    FitView = 161,               ///< Centres and fits; the direction stays.
    SetFitShare = 36,            ///< float*: the share of the pane that a fitted image fills.
    GetCamera = 112,             ///< KVS_Status_CameraProperty*, answered.
    SetCamera = 113,             ///< KVS_Status_CameraProperty*. Never changes the slice.
    GetViewAxes = 114,           ///< PointPairParam*, answered: screen right, then screen up.
    GetOrientationLabels = 103,  ///< OrientationLabels*, answered.
    DisplayToWorld = 96,         ///< DisplayWorldPoint*: answers the world point on the shown plane.
    WorldToDisplay = 97,         ///< DisplayWorldPoint*: answers the display point.

    // Values.
    PickPixel = 27,             ///< PixelPickParam*, answered.
    GetSliceImage = 119,        ///< Image2D*, answered; its floats are the caller's to delete[].
    GetFusionSliceImage = 159,  ///< Image2D*, likewise; null data without a fusion series.
    GetValueRange = 164,        ///< ValueRange*, answered.

    // Windows and colours. A table holds 0x00BBGGRR entries and is copied.
    SetWWWL = 33,                ///< int or double width, level, in stored values.
    SetFusionWWWL = 34,          ///< int or double width, level.
    GetWWWL = 99,                ///< Answers double width, level.
    GetFusionWWWL = 100,         ///< Answers double width, level.
    SetDefaultWWWL = 31,         ///< Restores the headers' window for both images.
    SetLookupTable = 25,         ///< table, int count.
    SetFusionLookupTable = 26,   ///< table, int count.
    SetImageFilter = 51,         ///< int* KVE_ImageFilter.
    SetOpacityMode = 122,        ///< int KVE_OpacityMode.
    SetFusionOpacityMode = 123,  ///< int KVE_OpacityMode.
    SetFusionRatio = 124,        ///< double 0..1: the fusion image's share of the colour.
    GetImageProperty = 125,      ///< KVS_Status_ImageProperty*, answered.
    SetImageProperty = 126,      ///< KVS_Status_ImageProperty*.
    GetFusionProperty = 127,     ///< KVS_Status_ImageProperty*, answered.
    SetFusionProperty = 128,     ///< KVS_Status_ImageProperty*.

    // Volume rendering.
    EnterVolumeRendering = 139,  ///< Shows the volume until the next SetRenderType command.
    FitVolume = 140,             ///< Fits the whole volume, with room to turn.
    SetVRMode = 154,             ///< int KVE_VRMode.
    SetVRLOD = 155,              ///< double 0..1; 1 is finest.
    SetVRClut = 156,             ///< table of 256 entries.
    SetVROpacity = 157,          ///< KVS_VROpacity*.
    PickVolumePoint = 158,       ///< DisplayWorldPoint*: answers the ray's brightest point, or the plane's.

    // Decorations.
    ShowSelectionBox = 129,        ///< Frames the pane.
    HideSelectionBox = 130,        ///< Removes the frame.
    ShowRuler = 131,               ///< int flag.
    GetRulerStep = 132,            ///< float*, answered: pixels in a 10 mm division.
    ShowGreyBar = 133,             ///< int flag.
    ShowFusionGreyBar = 134,       ///< int flag.
    SetSeedPosition = 90,          ///< double x, y, z.
    ShowSeed = 91,                 ///< int flag.
    GetSeedDisplayPosition = 163,  ///< SeedDisplayPosition*, answered.

    // Texts placed in window pixels.
    CreateText2D = 42,       ///< Text2DCreateParam*, answered. An existing text keeps its content.
    SetText2DContent = 43,   ///< Text2DContentParam*, answered.
    MoveText2D = 44,         ///< Text2DMoveParam*.
    DeleteText2D = 45,       ///< PrimitiveIdParam*.
    SetText2DVisible = 104,  ///< int id, flag.
    ShowText2D = 52,         ///< int flag, for all of them, present and future.

    // Texts anchored in the world.
    CreateText3D = 46,       ///< PrimitiveIdParam*, answered.
    SetText3DProperty = 47,  ///< Text3DFontParam*, answered.
    SetText3DContent = 48,   ///< Text3DContentParam*, answered.
    SetText3DPosition = 49,  ///< Text3DPositionParam*, answered.
    DeleteText3D = 50,       ///< PrimitiveIdParam*.
    SetText3DVisible = 105,  ///< int id, flag.

    // Flat shapes.
    CreateVertex = 61,          ///< PrimitiveIdParam*, answered.
    DeleteVertex = 62,          ///< PrimitiveIdParam*.
    SetVertexPosition = 63,     ///< VertexPositionParam*.
    SetVertexProperty = 64,     ///< VertexPropertyParam*.
    SetVertexVisible = 108,     ///< int id, flag.
    CreateLine = 81,            ///< PrimitiveIdParam*, answered.
    DeleteLine = 82,            ///< PrimitiveIdParam*.
    SetLinePosition = 83,       ///< LineParam*.
    SetLineProperty = 84,       ///< PrimitivePropertyParam*.
    SetLineVisible = 110,       ///< int id, flag.
    CreateRectangle = 53,       ///< PrimitiveIdParam*, answered.
    DeleteRectangle = 54,       ///< PrimitiveIdParam*.
    SetRectanglePosition = 55,  ///< ShapePositionParam*.
    SetRectangleProperty = 56,  ///< PrimitivePropertyParam*.
    SetRectangleVisible = 107,  ///< int id, flag.
    CreateEllipse = 57,         ///< PrimitiveIdParam*, answered.
    DeleteEllipse = 58,         ///< PrimitiveIdParam*.
    SetEllipsePosition = 59,    ///< ShapePositionParam*.
    SetEllipseProperty = 60,    ///< PrimitivePropertyParam*.
    SetEllipseVisible = 109,    ///< int id, flag.
    GetPrimitiveOutline = 120,  ///< PrimitiveOutlineParam*, answered for an ellipse.
    CreatePolyline = 85,        ///< PolylineCreateParam*, answered.
    DeletePolyline = 86,        ///< PrimitiveIdParam*.
    SetPolylinePoints = 87,     ///< PolylinePointsParam*.
    SetPolylineProperty = 89,   ///< PolylinePropertyParam*.
    SetPolylineVisible = 111,   ///< int id, flag.

    // Solids, drawn where the shown plane cuts them.
    CreateSphere = 65,           ///< PrimitiveIdParam*, answered.
    DeleteSphere = 66,           ///< PrimitiveIdParam*.
    SetSpherePosition = 67,      ///< SpherePositionParam*.
    SetSphereProperty = 68,      ///< PrimitivePropertyParam*.
    SetSphereVisible = 106,      ///< int id, flag.
    CreateCylinder = 69,         ///< PrimitiveIdParam*, answered.
    DeleteCylinder = 70,         ///< PrimitiveIdParam*.
    SetCylinderPosition = 71,    ///< CylinderPositionParam*, answered.
    SetCylinderDirection = 72,   ///< ShapeDirectionParam*, answered.
    SetCylinderProperty = 73,    ///< SolidPropertyParam*.
    SetCylinderVisible = 74,     ///< int id, flag.
    CreateEllipsoid = 75,        ///< PrimitiveIdParam*, answered.
    DeleteEllipsoid = 76,        ///< PrimitiveIdParam*.
    SetEllipsoidPosition = 77,   ///< EllipsoidPositionParam*, answered.
    SetEllipsoidDirection = 78,  ///< ShapeDirectionParam*, answered.
    SetEllipsoidProperty = 79,   ///< SolidPropertyParam*.
    SetEllipsoidVisible = 80,    ///< int id, flag.

    // Hints that a renderer on the CPU has no use for: they succeed and change nothing.
    PrepareView = 24,      ///< Sent by a view command of the host.
    SetUpdateRate = 37,    ///< double frames a second.
    RequestRender = 143,   ///< A paint will follow.
    EndRender = 144,       ///< The paint is over.
    EnableGPU = 145,       ///< The settings ask for the graphics card.
    MarkResultView = 147,  ///< The pane will show a computed image.
};

using ViewCommand = ENUM_VIEW_COMMAND;

/// The numbers by which menus, hosts and views tell the interaction styles what to do.
#pragma once

#include <cstdint>

namespace KELOLUMAREX {

/// A context-menu item, a mouse binding or a one-off view operation. Hosts see these numbers as
/// `KVS_Menu::id`. A style that does not know a command releases the command's button, so that one tool takes
/// over from another.
enum class UICommand : int32_t {
    First = 1000,
    Unbound = 1001,
    NoAction = 1002,
    ClearData = 1003,
    Selector = 1006,
    Slicing = 1007,
    WindowLevel = 1008,
    ResetView = 1009,
    Zoom = 1010,
    Move = 1011,
    Axial = 1012,
    Sagittal = 1013,
    Coronal = 1014,
    SliceImage = 1015,
    SlabImage = 1016,
    VolumeRendering = 1017,
    PrepareView = 1018,
    ColorBW = 1019,
    ColorBWInverse = 1020,
    ColorRainbow = 1021,
    PickPixel = 1022,
    Rotate = 1023,
    Turn = 1024,
    FlipX = 1025,
    FlipY = 1026,
    FilterNone = 1028,
    FilterMean = 1029,
    FilterGauss = 1030,
    FilterSharpen = 1031,
    SetSeed = 1032,
    AddAngle = 1033,
    AddRectangle = 1034,
    AddCircle = 1035,
    AddEllipse = 1036,
    AddPoint = 1037,
    AddLine = 1038,
    AddArrow = 1039,
    AddText = 1040,
    AddPolygon = 1041,
    AddClosedPolygon = 1042,
    AddBrush = 1043,
    DeleteROI = 1044,
    DeleteAllROI = 1045,
    Tile1x1 = 1046,
    Tile2x2 = 1047,
    Tile3x2 = 1048,
    Tile3x3 = 1049,
    Tile4x4 = 1050,
    CreateLocator = 1051,
    DeleteLocator = 1052,
    CopyLocator = 1053,
    DeleteAllLocators = 1054,
    ShowCentralLine = 1055,
    HideCentralLine = 1056,
    IncreaseResampleInterval = 1057,
    DecreaseResampleInterval = 1058,
    MoveOrigin = 1059,
    RotateAxis = 1060,
    DrawCurve = 1061,
    ClearCurve = 1062,
    ProjectMax = 1063,
    ProjectMean = 1064,
    ProjectMin = 1065,
    Stretched = 1066,
    Straightened = 1067,
    Magnifier = 1068,
    AddSphere = 1069,
    AddEllipsoid = 1070,
    AddCylinder = 1071,
    AddAlignmentSphere = 1072,
    Delete3DROI = 1073,
    DeleteAll3DROI = 1074,
    VolumeSeed = 1075,
    Last = 1076,
};

/// Whether the command arms one of the 2-D ROI drawing tools.
constexpr bool IsROITool(UICommand command) {
    return command >= UICommand::AddAngle && command <= UICommand::AddBrush;
}

/// What a mouse button does in one style.
enum class MouseActionCode : int32_t {
    None = 0,
    Selector = 1,
    Slicing = 2,
    Zoom = 3,
    Rotate = 4,
    Turn = 5,
    Move = 6,
    WindowLevel = 7,
    Seed = 9,
    Rectangle = 10,
    Circle = 11,
    Ellipse = 12,
    Point = 13,
    Angle = 14,
    Line = 15,
    Arrow = 16,
    Text = 17,
    Polygon = 18,
    ClosedPolygon = 20,
    Brush = 22,
    MoveOrigin = 23,
    RotateAxis = 25,
    DrawCurve = 26,
    Magnifier = 27,
    Sphere = 28,
    Ellipsoid = 29,
    VolumeSeed = 30,
    Cylinder = 31,
    AlignmentSphere = 32,
};

/// The kind of a style. A composite view reports its style's kind as its own type.
enum class InteractorStyleType : int32_t {
    None = 0,
    Image = 1,
    FlatImage = 2,  ///< an image that has no slab and is not paged by dragging
    Overlay = 3,
    Browser = 4,
    SliceBrowser = 5,
    OrthoMPR = 6,
    Locator = 7,
    CPR = 8,
    MPR = 9,
    Volume = 10,
    DynamicPET = 11,
    Alignment = 12,
    Fusion = 13,
};

}  // namespace KELOLUMAREX

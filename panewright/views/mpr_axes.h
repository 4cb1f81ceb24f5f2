/// The crosshair of three orthogonal planes.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "geometry/roi_lines.h"
#include "keelbase/mv_math.h"
#include "keelbase/object.h"
#include "windowing/pixels.h"

namespace KELOLUMAREX {

class CKeloViewObject;

/// The trace of one plane in another: two half-axes, and the two faces of its slab.
struct CMPRAxisLines {
    enum Line { PositiveHalf, PositiveFace, NegativeFace, NegativeHalf, kLineCount };

    CMPRAxisLines(int drawnIn, int along);

    /// 0x00BBGGRR.
    void SetColor(uint32_t color);
    /// The axis along which the traced plane is seen.
    int Normal() const { return 3 - viewAxis - axis; }
    /// The traced plane, as a `KVE_MPRCutPlane`.
    int CutPlane() const { return (Normal() + 1) % 3; }

    int viewAxis;  ///< of the view that shows the trace
    int axis;      ///< that the trace follows
    std::array<KELOGEOMETRY::CROILine, kLineCount> lines;
};

/// Holds one frame of three axes and an origin in the world. Each of three views is bound to the axis along
/// which it looks ("its axis"); the crosshair gives it its plane and draws the other two planes in it.
///
/// Display points count y from the view's bottom row. The mouse operations do nothing for a view that is not
/// bound or whose axis is not visible. Giving a view its plane posts messages, and so may call the host.
class CMPRAxes : public CKeloObject {
public:
    using Point = windowing::Point;
    static constexpr int kAxisCount = 3;
    static constexpr int kUnbound = -1;

    CMPRAxes();

    // The views. They must last until `ClearAxisLines`.
    /// `reversed`: the view looks against the axis.
    void RegisterView(int axis, bool reversed, CKeloViewObject& view);
    int FindAxisOfView(const CKeloViewObject& view) const;
    /// Removes the traces and unbinds the views.
    void ClearAxisLines();

    // The frame: columns x, y, z and origin.
    const mv_math::Matrix& GetAxes() const { return m_axes; }
    Vec3 GetAxisDirection(int axis) const { return m_axes.GetCol(axis); }
    Vec3 GetOrigin() const { return m_axes.GetCol(3); }
    /// Takes the frame and draws it, but leaves the views' planes alone.
    void InitAxes(const mv_math::Matrix& frame);
    /// Takes an orthonormal frame, and turns the views with it.
    void SetAxes(const mv_math::Matrix& frame);
    void SetOrigin(Vec3 origin);

    /// Notes how the view's camera stands to the axes, so that it keeps standing so when they turn.
    void UpdateCutPlane(CKeloViewObject& view);
    /// For a view whose camera has just been reset: puts it back on its plane, unflipped and upright.
    void ResetCutPlane(CKeloViewObject& view);
    /// Gives the view its plane, once `UpdateCutPlane` has seen it.
    void ApplyToView(CKeloViewObject& view);
    void UpdateAxisLines();

    // The mouse.
    void SetOriginAtPoint(Point display, CKeloViewObject& view);
    /// Whether the point lies in the gap between the half-axes.
    bool PickCenter(Point display, CKeloViewObject& view) const;
    /// Chooses the nearest trace whose positive half the point touches.
    bool PickAxis(Point display, CKeloViewObject& view);
    /// Shifts the chosen trace to pass through the point.
    void MoveAxis(Point display, CKeloViewObject& view);
    /// Turns the axes about the view's viewing direction; its own picture stays.
    void RotateAxis(double radians, CKeloViewObject& view);
    /// Whether the mouse works in the other views. Changes no line.
    void SetAxesVisibleExcept(const CKeloViewObject& view, bool visible);

    // The look.
    bool AreAxesShown() const { return m_shown; }
    void SetAxesShown(bool show);
    void ShowAxesInView(const CKeloViewObject& view, bool show);
    /// By `KVE_MPRCutPlane`, 0 to 2. Colours are 0x00BBGGRR.
    void SetAxisColor(int cutPlane, uint32_t color);
    uint32_t GetAxisColor(int cutPlane) const { return m_colors.at(cutPlane); }
    /// For the lines and the ROIs' figures; the views are told the thickness by their owner.
    void SetSlabThickness(double thickness);
    double GetSlabThickness() const { return m_slabThickness; }

private:
    struct Binding {
        CKeloViewObject* view = nullptr;
        bool reversed = false;
        bool visible = true;
    };

    std::vector<CKeloViewObject*> BoundViews() const;
    /// The view's axis, provided that it is visible.
    std::optional<int> MouseAxisOf(const CKeloViewObject& view) const;
    bool HasSlab() const;
    /// After a change that leaves the plane of `still` where it was.
    void MoveOtherViews(CKeloViewObject& still);
    void BuildTraces();
    void PlaceTrace(CMPRAxisLines& trace) const;
    void SendTrace(CMPRAxisLines& trace) const;

    std::array<uint32_t, kAxisCount> m_colors;
    bool m_moveEnabled;
    mv_math::Matrix m_axes;
    double m_slabThickness = 0;
    bool m_shown = true;
    std::array<Binding, kAxisCount> m_bindings;
    std::vector<std::unique_ptr<CMPRAxisLines>> m_traces;
    const CMPRAxisLines* m_pickedTrace = nullptr;
    /// Each view's right, down and viewing direction, in the coordinates of the axes.
    std::map<const CKeloViewObject*, mv_math::Matrix> m_viewFrames;
};

}  // namespace KELOLUMAREX

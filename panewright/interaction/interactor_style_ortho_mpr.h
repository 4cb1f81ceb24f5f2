/// The mouse and the keys in three orthogonal planes.
#pragma once

#include <memory>

#include "geometry/roi_polygon.h"
#include "interaction/interactor_style_composite.h"
#include "keelbase/mv_math.h"

namespace KELOLUMAREX {

class CKeloViewOrthoMPR;
class CMPRAxes;

/// Moves and turns the crosshair with the left button, steps the planes, keeps their windows and 3-D ROIs
/// alike, and draws the path of a curved reformation in them.
class CInteractorStyleOrthoMPR : public CInteractorStyleComposite {
public:
    explicit CInteractorStyleOrthoMPR(CKeloViewOrthoMPR& owner);

    void OnMessage(const ViewMessage& message) override;
    void OnUICommand(UICommand command, const UICommandParam& param) override;

    /// These two are documented at `CKeloViewOrthoMPR::GetCPRPathPoints` and `GetPlaneAxes`.
    std::vector<Vec3> GetCPRPathPoints() const;
    void GetAxes(double (&out)[3][3]) const;
    void ClearCPRPath();

protected:
    void OnLeftButtonDown() override;
    void OnMouseMove() override;
    void OnLeftButtonUp() override;
    void OnRightButtonUp() override { ReportDoubleClick(); }
    void OnKeyDown() override;

private:
    /// What the left press took hold of.
    enum class Grab { Nothing, Center, Axis };

    /// Null when the event came from none of the planes.
    CKeloViewObject* EventPlane() const;
    /// Whether the left or the right button has the action; it is carried out with the left either way.
    bool IsArmed(MouseActionCode action) const { return leftAction == action || rightAction == action; }
    bool MovesCrosshair() const;
    void Hold(Grab what, CKeloViewObject& plane);
    void DragCrosshair(CKeloViewObject& plane);
    void RotateByDrag(CKeloViewObject& plane);
    void SliceByDrag();
    void FollowCamera(const ViewMessage& message);
    void ApplyToPlane(UICommand command, CKeloViewObject& plane);

    void AddCPRPathPoint(CKeloViewObject& plane);
    void BeginCPRPath(CKeloViewObject& plane, Vec3 point);

    CKeloViewOrthoMPR& view;
    CMPRAxes& axes;
    bool fixPositionOnPress;  ///< a press beside the crosshair fetches it
    Grab grab = Grab::Nothing;
    std::unique_ptr<KELOGEOMETRY::CROIPolygon> path;
    mv_math::Matrix planeAxes;
};

}  // namespace KELOLUMAREX

#pragma once

#include <span>

#include "control/pym_functions.h"
#include "views/view_multi.h"

namespace KELOLUMAREX {

class CInteractorStyleCPR;
class CKeloViewOrthoMPR;

/// Curved planar reformation. Its sub-views are three orthogonal planes on which the user draws a path, the
/// result pane with the volume unrolled along that path, and three panes with sections across it.
class CKeloViewCPR final : public CKeloViewMulti {
public:
    explicit CKeloViewCPR(CKeloView* window);

    // The composite's operations (view_cpr.cpp).
    bool Initialize() override;
    /// Drops the path and the four pictures made from it.
    using CKeloViewMulti::SetViewData;
    void SetViewData(CKeloSeries* series, bool update) override;
    /// For the planes only: the other pictures do not lie in the world.
    using CKeloViewMulti::SetFusionViewData;
    void SetFusionViewData(CKeloSeries* series, bool update) override;
    /// Keeps the path, but not its pictures; the left button becomes the selector.
    void ResetView() override;
    /// The planes and the result pane report; the view itself and the cross-sections do not.
    void SetStatusNotifyCallBack(StatusCallback callback) override;
    void SetViewRect(int x, int y, int cx, int cy) override;
    /// `KVECPR2x2` and `KVECPRT3B1` also reconstruct anew. Any other but `KVEBrowser1x1`, which is what
    /// `GetLayout` always answers, takes the result pane away until the next placing.
    void SetLayout(KVE_Layout layout) override;
    /// The planes count as one sub-view, and every pane keeps its own camera.
    void MaximizeSelectedView(bool maximize, KVS_RECT& rect) override { PlaceSelectedView(maximize, rect); }
    void SetSlabThickness(double thickness) override;

    CKeloViewOrthoMPR& GetOrthoView() const { return *m_orthoView; }
    /// For the next reconstruction.
    void SetCPRRotationAngle(float degrees);
    void SetCPRReconAlgorithm(KVE_CPRReconAlgorithm algorithm);
    /// Removes the path as well as its pictures.
    void ClearCPRReconResult();
    /// For the result and the cross-sections.
    void ApplyWWWL(double width, double level);

    // Making the pictures (view_cpr_reconstruction.cpp).
    /// `points` are the path's vertices, and the columns of `axes` right, down and ahead on the plane where
    /// it was begun, all in the series' own frame. Too short a path, or a failure, leaves the old pictures.
    void ReconstructCPR(const double (&axes)[3][3], std::span<const Vec3> points);
    /// Empties the result and the cross-sections.
    void ClearResultImage();

private:
    struct Reformation;
    class ToolkitVolume;
    static constexpr int kCrossSections = 3;

    CInteractorStyleCPR& Style() const;
    CKeloViewObject* AddResultPane();
    void PlaceParts();
    void ResetCPR();

    void ShowCrossSections(const ToolkitVolume& volume, const Reformation& reformation);
    /// `frame` places the image's first pixel and its directions. The image is of 16-bit or float samples.
    void ShowCPRImage(CKeloViewObject& pane, const PymImage& image, const mv_math::Matrix& frame);
    void MarkResult(std::span<const PymPoint2F> markers);

    PymFunctions m_toolkit;
    float m_rotationAngle = 0;  ///< radians

    // The composite's own, from `Initialize` to `Destroy`.
    CKeloViewOrthoMPR* m_orthoView = nullptr;
    CKeloViewObject* m_resultView = nullptr;
    std::array<CKeloViewObject*, kCrossSections> m_crossViews{};
};

}  // namespace KELOLUMAREX

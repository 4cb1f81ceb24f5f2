#pragma once

#include <optional>

#include "glasspane/view_properties.h"
#include "imaging/volume.h"
#include "windowing/pixels.h"

namespace glasspane {

/// A place in the pane. Whole numbers are the centres of pixels; (0, 0) is the bottom left one.
struct DisplayPoint {
    double x = 0;
    double y = 0;
};

/// Which way a camera looks: two perpendicular unit vectors.
struct Pose {
    Vec3 direction{0, 1, 0};
    Vec3 up{0, 0, 1};

    /// Straightens `up` against `direction`. Nothing when either is zero or they are parallel.
    static std::optional<Pose> From(Vec3 direction, Vec3 up);

    Vec3 Right() const { return Cross(direction, up); }
};

/// A parallel camera whose focal point is at the centre of its viewport.
class Camera {
public:
    /// `bottom` is the display row of the viewport's lowest pixels; its left edge is the pane's.
    void SetViewport(windowing::Size size, int bottom = 0);

    Vec3 FocalPoint() const { return m_focalPoint; }
    const Pose& GetPose() const { return m_pose; }
    Vec3 Direction() const { return m_pose.direction; }
    void MoveTo(Vec3 focalPoint) { m_focalPoint = focalPoint; }
    void SetPose(const Pose& pose) { m_pose = pose; }

    /// Half the viewport's height in millimetres.
    double HalfHeight() const;
    double PixelSize() const { return 2 * HalfHeight() / m_size.height; }
    /// False, and nothing changes, for a scale that is not positive or is absurd.
    bool SetHalfHeight(double millimetres);

    /// Scales to show this much to each side of the focal point, at every size of the viewport, until a
    /// pan or a new scale.
    void Fit(double halfWidth, double halfHeight);
    bool IsFitted() const { return m_fitted.has_value(); }
    /// The share of the viewport that a fit fills.
    void SetFitShare(double share) { m_fitShare = share; }

    /// Moves by pixels to the right and up.
    void Pan(double dx, double dy);
    /// Positive turns the picture counter-clockwise.
    void Roll(double radians);
    /// Around the focal point: positive angles move the near side right, and down.
    void Orbit(double rightwardDegrees, double downwardDegrees);
    void FlipX() { m_pose.direction = -m_pose.direction; }
    void FlipY() { m_pose = {-m_pose.direction, -m_pose.up}; }

    /// The point on the plane through the focal point.
    Vec3 ToWorld(DisplayPoint point) const;
    DisplayPoint ToDisplay(Vec3 point) const;
    /// The viewport's pixels on that plane.
    Grid PixelGrid() const;

    KELOLUMAREX::KVS_Status_CameraProperty ToRecord() const;
    /// Takes what a parallel projection does not use, so that the record reads back as it was given.
    void KeepUnusedValues(const KELOLUMAREX::KVS_Status_CameraProperty& record);

private:
    struct HalfExtent {
        double width, height;
    };

    DisplayPoint Centre() const { return {(m_size.width - 1) / 2.0, m_bottom + (m_size.height - 1) / 2.0}; }
    void Turn(Vec3 axis, double radians);

    windowing::Size m_size{1, 1};
    int m_bottom = 0;
    Vec3 m_focalPoint;
    Pose m_pose;
    double m_halfHeight = 100;
    std::optional<HalfExtent> m_fitted = HalfExtent{100, 100};
    double m_fitShare = 1;
    double m_distance = 1000;
    std::array<double, 2> m_extra{};
};

}  // namespace glasspane

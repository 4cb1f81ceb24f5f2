/*
 * Converts between pane pixels and world millimetres for a parallel projection, and moves, turns
 * and scales that view. Both conversions go through the focal point, the pose and the pixel size.
 * The half height is worked out at each call, so a fitted view follows a resized viewport.
 */
#include "scene/camera.h"

namespace glasspane {

using KELOLUMAREX::KVS_Status_CameraProperty;
using KELOLUMAREX::Radians;

namespace {

/// Far beyond any use, and far from where a pixel's size would overflow or vanish.
constexpr double kMinHalfHeight = 1e-6;
constexpr double kMaxHalfHeight = 1e9;

}  // namespace

std::optional<Pose> Pose::From(Vec3 direction, Vec3 up) {
    constexpr double kSmallestSine = 1e-6;
    direction = Normalized(direction);
    const Vec3 upright = OntoPlane(Normalized(up), {}, direction);
    // Both inputs have unit length, so the length of upright is the sine of the angle between
    // them. The negated test also rejects NaN.
    if (!(Length(direction) > 0.5 && Length(upright) > kSmallestSine)) return std::nullopt;
    return Pose{direction, Normalized(upright)};
}

void Camera::SetViewport(windowing::Size size, int bottom) {
    m_size = {std::max(size.width, 1), std::max(size.height, 1)};
    m_bottom = bottom;
}

double Camera::HalfHeight() const {
    if (!m_fitted) return m_halfHeight;
    // Half extents of 100 by 100 need a half height of 100 in a 400 by 200 viewport, but 100 * 400
    // / 200 = 200 in a 200 by 400 one.
    const double fitting = std::max(m_fitted->height, m_fitted->width * m_size.height / m_size.width);
    return std::clamp(fitting / m_fitShare, kMinHalfHeight, kMaxHalfHeight);
}

bool Camera::SetHalfHeight(double millimetres) {
    if (!(millimetres >= kMinHalfHeight && millimetres <= kMaxHalfHeight)) return false;
    m_halfHeight = millimetres;
    m_fitted.reset();
    return true;
}

void Camera::Fit(double halfWidth, double halfHeight) {
    m_fitted = HalfExtent{halfWidth, halfHeight};
}

void Camera::Pan(double dx, double dy) {
    // Freezes a fitted scale at its present value, so that later resizes no longer refit the view.
    SetHalfHeight(HalfHeight());
    m_focalPoint += (m_pose.Right() * dx + m_pose.up * dy) * PixelSize();
}

void Camera::Roll(double radians) {
    m_pose.up = Normalized(Rotated(m_pose.up, m_pose.direction, radians));
}

void Camera::Orbit(double rightwardDegrees, double downwardDegrees) {
    Turn(m_pose.up, Radians(-rightwardDegrees));
    Turn(m_pose.Right(), Radians(-downwardDegrees));
}

void Camera::Turn(Vec3 axis, double radians) {
    // Straightening again after each turn keeps rounding errors from adding up.
    m_pose = Pose::From(Rotated(m_pose.direction, axis, radians), Rotated(m_pose.up, axis, radians))
                 .value_or(m_pose);
}

Vec3 Camera::ToWorld(DisplayPoint point) const {
    return m_focalPoint +
           (m_pose.Right() * (point.x - Centre().x) + m_pose.up * (point.y - Centre().y)) * PixelSize();
}

DisplayPoint Camera::ToDisplay(Vec3 point) const {
    const Vec3 pixels = (point - m_focalPoint) / PixelSize();
    return {Centre().x + Dot(pixels, m_pose.Right()), Centre().y + Dot(pixels, m_pose.up)};
}

Grid Camera::PixelGrid() const {
    // The grid starts at the top left pixel and runs down, whereas display rows count upwards.
    return {ToWorld({0, m_bottom + m_size.height - 1.0}), m_pose.Right() * PixelSize(),
            -m_pose.up * PixelSize(), m_size.width, m_size.height};
}

KVS_Status_CameraProperty Camera::ToRecord() const {
    KVS_Status_CameraProperty record = {.extra = {m_extra[0], m_extra[1], HalfHeight()}};
    (m_focalPoint - m_pose.direction * m_distance).CopyTo(record.position);
    m_focalPoint.CopyTo(record.focalPoint);
    m_pose.up.CopyTo(record.viewUp);
    return record;
}

void Camera::KeepUnusedValues(const KVS_Status_CameraProperty& record) {
    // Only the distance is kept: ToRecord rebuilds the position from the current focal point and
    // direction.
    m_distance = Distance(Vec3::From(record.focalPoint), Vec3::From(record.position));
    m_extra = {record.extra[0], record.extra[1]};
}

}  // namespace glasspane

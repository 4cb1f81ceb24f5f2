/// What the tests of the MPR views share.
#pragma once

#include "support/matchers.h"
#include "support/view_fixture.h"

namespace support {

struct Frame {
    Vec3 origin, x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
};

inline Frame FrameOf(int view) {
    double parts[4][3]{};
    KV_GetMPRCoordinate(view, parts[0], parts[1], parts[2], parts[3]);
    return {Vec3::From(parts[0]), Vec3::From(parts[1]), Vec3::From(parts[2]), Vec3::From(parts[3])};
}

/// Answers what the call left in the caller's arrays.
inline Frame SetFrame(int view, Frame frame) {
    KV_SetMPRCoordinate(view, &frame.origin.x, &frame.x.x, &frame.y.x, &frame.z.x);
    return frame;
}

inline KVS_Status_CameraProperty CameraOf(int view, int plane) {
    KVS_Status_CameraProperty camera{};
    KV_GetSubViewCamera(view, plane, &camera);
    return camera;
}

inline Vec3 DirectionOf(int view, int plane) {
    const KVS_Status_CameraProperty camera = CameraOf(view, plane);
    return Normalized(Vec3::From(camera.focalPoint) - Vec3::From(camera.position));
}

/// -1 when the view does not answer.
inline double PositionOf(int view, int plane) {
    double position = -1;
    KV_GetSlicePosition(view, plane, position);
    return position;
}

/// Three planes in a row, each 256 pixels square.
class MPRTest : public ViewTest {
protected:
    static constexpr int kPane = 256;
    static constexpr Vec3 kStart{0, 20, 0};  ///< the standard phantom's crosshair
    // By the plane that they trace.
    static constexpr Rgb kAxial{0, 0, 255}, kSagittal{0, 255, 0}, kCoronal{255, 0, 0};

    MPRTest() { UseMPRSettings(""); }

    void UseMPRSettings(const std::string& lines) {
        UseSettings("[MPR]\nAxesColorX=255,0,0\nAxesColorY=0,255,0\nAxesColorZ=0,0,255\n" + lines);
    }

    View ShowMPR(const Phantom& phantom = CtPhantom(), Creator create = KV_CreateOrthoMPR) {
        return Show(phantom, create, {3 * kPane, kPane});
    }

    static Rect RectOf(int plane) { return {plane * kPane, 0, (plane + 1) * kPane, kPane}; }
    static Point At(const View& view, int plane, Vec3 world) {
        return PixelOf(world, CameraOf(view, plane), RectOf(plane));
    }
    static Picture PaneOf(const View& view, int plane) { return view.Capture().Crop(RectOf(plane)); }
    /// For a plane that is not selected yet, where a click does no more.
    static void Select(View& view, int plane) { view.Click({plane * kPane + 9, 9}); }

    /// Every plane passes through the crosshair's origin and looks along one of its axes.
    static void ExpectPlanesOnCrosshair(const View& view) {
        const Frame frame = FrameOf(view);
        for (int plane = 0; plane < 3; ++plane) {
            const Vec3 direction = DirectionOf(view, plane);
            const double along =
                std::max({std::abs(Dot(direction, frame.x)), std::abs(Dot(direction, frame.y)),
                          std::abs(Dot(direction, frame.z))});
            EXPECT_NEAR(along, 1, 1e-9) << "plane " << plane;
            EXPECT_NEAR(Dot(direction, Vec3::From(CameraOf(view, plane).focalPoint) - frame.origin), 0, 1e-6)
                << "plane " << plane;
        }
    }
};

}  // namespace support

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "glasspane/opens_view.h"
#include "keelbase/hybird_data.h"
#include "keelbase/image_grid.h"
#include "support/phantom.h"
#include "support/picture.h"

namespace glasspane::test {

using namespace KELOLUMAREX;
using namespace support;
using enum ENUM_VIEW_COMMAND;

constexpr Rgb kBlack = {0, 0, 0}, kWhite = {255, 255, 255}, kRed = {255, 0, 0};

inline testing::AssertionResult IsNear(Vec3 a, Vec3 b, double tolerance = 1e-4) {
    if (Distance(a, b) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x
                                       << ", " << b.y << ", " << b.z << ")";
}

/// The world point of a patient point, head first supine.
constexpr Vec3 Supine(Vec3 patient) {
    return {patient.x, patient.z, -patient.y};
}

/// A CT of `side` voxels of 1 mm each way, centred on the origin, in the window 0 to 1000.
inline Phantom Cube(int side, std::function<double(const Voxel&)> value) {
    Phantom ct = CtPhantom();
    ct.columns = ct.rows = ct.slices = side;
    ct.spacing = {1, 1, 1};
    ct.CenterOn({});
    ct.value = std::move(value);
    return ct;
}

/// 1000 inside a ball and 0 outside, half way exactly at the radius.
inline std::function<double(const Voxel&)> Ball(Vec3 centre, double radius) {
    return [=](const Voxel& v) {
        return 1000 * std::clamp(0.5 + (radius - Distance(v.patient, centre)) / 2, 0.0, 1.0);
    };
}

/// What `GetSliceImage` answers, owning its samples.
struct SliceImage : Image2D {
    std::shared_ptr<float[]> samples;

    float At(int column, int row) const { return samples[row * width + column]; }
    Vec3 World(int column, int row) const {
        return mv_math::Matrix::FromRows(matrix[0]).TransformPoint(
            {column * spacing[0], row * spacing[1], 0});
    }
};

/// A render view and the commands that tests send most.
class TestPane : public COpensView {
public:
    explicit TestPane(windowing::Window* window) : COpensView(window) {}
    explicit TestPane(CKeloSeries* series, int width = 128, int height = 128) : COpensView(nullptr) {
        SetImage(series, false);
        OnWindowSize(width, height);
    }

    bool Try(ViewCommand command, auto... items) {
        CHybirdData data = CHybirdData::Of(items...);
        return SendCommand(command, sizeof...(items) ? &data : nullptr);
    }
    void Send(ViewCommand command, auto... items) {
        EXPECT_TRUE(Try(command, items...)) << "command " << static_cast<int>(command);
    }
    /// Sends a record and gives it back answered.
    template <class Record>
    Record Ask(ViewCommand command, Record record = {}) {
        Send(command, &record);
        return record;
    }
    CHybirdData Answers(ViewCommand command) {
        CHybirdData data;
        EXPECT_TRUE(SendCommand(command, &data));
        data.Reset();
        return data;
    }
    std::pair<int, int> Ints(ViewCommand command) {
        CHybirdData data = Answers(command);
        return {data.PopInt().value(), data.PopInt().value()};
    }

    std::pair<double, double> Doubles(ViewCommand command) {
        CHybirdData data = Answers(command);
        return {data.PopDouble().value(), data.PopDouble().value()};
    }

    int Index() { return Ints(GetSliceIndex).first; }
    KVS_Status_CameraProperty Camera() { return Ask<KVS_Status_CameraProperty>(GetCamera); }
    Vec3 Direction() { return Normalized(Vec3::From(Camera().focalPoint) - Vec3::From(Camera().position)); }
    /// Left, right, top and bottom, with blanks between.
    std::string Labels() {
        const auto [l] = Ask<OrientationLabels>(GetOrientationLabels);
        return std::string(l[0]) + " " + l[1] + " " + l[2] + " " + l[3];
    }

    Vec3 ToWorld(double x, double y) {
        return Vec3::From(Ask(DisplayToWorld, DisplayWorldPoint{{x, y}}).world);
    }
    /// With z = 0.
    Vec3 ToDisplay(Vec3 world) {
        const auto [display, _] = Ask(WorldToDisplay, DisplayWorldPoint{{}, {world.x, world.y, world.z}});
        return {display[0], display[1], 0};
    }
    /// Makes one pixel this many millimetres.
    void SetPixelSize(double millimetres) {
        Send(Zoom, millimetres / Distance(ToWorld(0, 0), ToWorld(1, 0)));
    }

    SliceImage Slice(ViewCommand command = GetSliceImage) {
        const auto image = Ask<Image2D>(command);
        return {image, std::shared_ptr<float[]>(static_cast<float*>(image.data))};
    }

    Picture Shot(CaptureRequest area = {0, 0, 1, 1}) {
        area = Ask(Capture, area);
        const std::unique_ptr<uint8_t[]> bytes(area.pixel);
        return Picture::FromRgb(bytes.get(), {area.width, area.height});
    }
    /// The display point of the middle of what passes the test.
    Vec3 Find(const ColorTest& test = Bright(128)) {
        const Picture picture = Shot();
        const Blob blob = picture.Find(test);
        EXPECT_GT(blob.area, 0);
        return {blob.x - 0.5, picture.height - blob.y - 0.5, 0};
    }
};

/// From black to pure red.
inline std::array<uint32_t, 256> RedTable() {
    std::array<uint32_t, 256> table;
    for (uint32_t i = 0; i < table.size(); ++i) table[i] = i;
    return table;
}

}  // namespace glasspane::test

/// What the tests of 2-D ROIs share: a phantom whose values tell the place, and a user who draws on it.
#pragma once

#include <gmock/gmock.h>

#include "support/view_fixture.h"
#include "views/view_object.h"

namespace support {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The standard grid, with the value column + 100 x slice.
inline Phantom RampPhantom() {
    Phantom ct = CtPhantom();
    ct.value = [](const Voxel& v) { return v.i + 100 * v.k; };
    return ct;
}

inline auto HasMean(const std::string& mean) {
    return HasSubstr("Mean: " + mean + " ");
}

class ROITest : public ViewTest {
protected:
    /// Five pixels to a voxel of the standard grid, so that voxel centres fall on pixel centres.
    static constexpr Size kSize{320, 240};

    void Start(const Phantom& phantom = RampPhantom()) { view = Show(phantom, KV_CreateView2, kSize); }

    /// The pixel that shows a place of the voxel grid.
    Point At(double column, double row, double slice = 0) const {
        const CKeloSeries& series = *view.Object().GetSeries();
        return view.PixelOf(
            series.GetImageInScanner().TransformPoint(Scaled({column, row, slice}, series.GetSpacing())));
    }

    void DragOut(KVE_ROIType tool, Point from, Point to) {
        KV_CreateROI(view, tool);
        view.Drag(from, to);
    }

    /// Clicks each point; a polygon's last one twice.
    void ClickOut(KVE_ROIType tool, const std::vector<Point>& points) {
        KV_CreateROI(view, tool);
        for (const Point& point : points) {
            const bool finishes =
                &point == &points.back() && (tool == KVEROIPolygon || tool == KVEROIPolygonClosed);
            finishes ? view.DoubleClick(point) : view.Click(point);
        }
    }

    void UseSelector() {
        KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionSelector);
    }

    void ControlKey(uint32_t key) {
        view.Hold({.control = true});
        view.Key(key);
        view.Hold({});
    }

    void SetPixelsPerMillimetre(double scale) {
        KVS_Status_CameraProperty camera = view.Camera();
        camera.extra[2] = kSize.height / scale / 2;
        KV_SetCamera(view, &camera);
    }

    CKeloViewObject& Pane() const { return dynamic_cast<CKeloViewObject&>(view.Object()); }
    /// Everything that is drawn over the grey image.
    Blob Drawn() const { return view.Screen().Find(Colored()); }

    View view{-1, clock};
};

}  // namespace support

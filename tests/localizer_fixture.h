/// A localizer view on a scout of 512 x 512 pixels of 1 mm, and a host that notes its callbacks.
#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "support/view_fixture.h"

namespace support {

inline constexpr Rgb kLocatorColor{255, 0, 0};
inline constexpr Rgb kCaptionColor{255, 0, 255};
inline constexpr Rgb kBedHighlightColor{0, 255, 255};
inline constexpr Rgb kCentralLineColor{0, 0, 255};
inline constexpr Rgb kScanningLineColor{255, 255, 0};

/// Black. World Y is 100 in its first row, and the table's middle is in column 256.
inline Phantom Scout(ScoutView view = ScoutView::Frontal) {
    Phantom scout = ScoutPhantom(view);
    scout.columns = scout.rows = 512;
    scout.spacing = {1, 1, 1};
    scout.origin = view == ScoutView::Frontal ? Vec3{-256, 0, 100} : Vec3{0, -256, 100};
    scout.value = [](const Voxel&) { return 0.0; };
    return scout;
}

/// Columns 106 to 406 and rows 100 to 300 of the frontal scout.
inline KVS_LOCATION_PARAM FrontalCT(std::string key = "CT") {
    return {.seriesID = std::move(key),
            .locatorType = 1,
            .scanningDirection = true,
            .tiltStatus = 1,
            .length = 200,
            .reconInterval = 2.5,
            .width = 300};
}

/// The same outline as three beds, from rows 100, 160 and 220.
inline KVS_LOCATION_PARAM FrontalPET(std::string key = "PET") {
    KVS_LOCATION_PARAM param = FrontalCT(std::move(key));
    param.locatorType = 2;
    param.bedHeight = 80;
    param.bedOverlap = 20;
    return param;
}

inline KVS_LOCATION_PARAM LateralCT() {
    return {.seriesID = "CT",
            .locatorType = 1,
            .scanningDirection = true,
            .tiltAngle = 10,
            .length = 100,
            .width = 200};
}

/// Where a range lies, to a thousandth of a millimetre or degree.
struct Range {
    float position = 0, length = 0, width = 0, centerX = 0, centerY = 0, tilt = 0;

    static Range Of(const KVS_LOCATION_PARAM& p) {
        return {p.position, p.length, p.width, p.centerX, p.centerY, p.tiltAngle};
    }
    std::array<float, 6> Numbers() const { return {position, length, width, centerX, centerY, tilt}; }
    bool operator==(const Range& other) const {
        return std::ranges::equal(Numbers(), other.Numbers(),
                                  [](float a, float b) { return std::abs(a - b) < 1e-3; });
    }
    friend void PrintTo(const Range& range, std::ostream* out) {
        *out << testing::PrintToString(range.Numbers());
    }
};

class Localizer : public ViewTest {
protected:
    Localizer() {
        calls.clear();
        echoes = true;
        onCall = nullptr;
        KV_RemoveAllOverlay(view);  // Hiding them, as the fixture's settings do, would hide the captions too.
        KV_RegisterAddLocationSeriesCallBack(view, [](int) { return Note("Add"); });
        KV_RegisterRemoveAllLocationSeriesCallBack(view, [](int) { return Note("RemoveAll"); });
        KV_RegisterCopySeriesCallBack(view, [](int, std::string key) { return Note("Copy " + key); });
        KV_RegisterRemoveLocationSeriesCallBack(view, [](int, auto key) { return Note("Remove " + key); });
        KV_RegisterLocationSeriesSelectedCallBack(view,
                                                  [](int, auto key) { return Note("Selected " + key); });
        KV_RegisterPETLocationMatchCallBack(view, [](int, auto& param) { return Note("Match", param); });
        KV_RegisterPETLocationWideChangeCallBack(view, [](int, auto& param) { return Note("Wide", param); });
        KV_RegisterLocationMoveFinishCallBack(view, [](int, auto& param) { return Note("Finish", param); });
        KV_RegisterLocationSeriesParamChangedCallBack(view, [](int viewId, auto key, auto& param) {
            if (echoes) KV_SetLocationSeriesParam(viewId, key, param);
            return Note("Changed", param);
        });
    }

    void ShowScout(ScoutView side = ScoutView::Frontal) { KV_SetSeries(view, Load(Scout(side))); }

    /// In the colours above, with lines of one pixel.
    void Add(const KVS_LOCATION_PARAM& param) {
        ASSERT_EQ(KV_AddLocationSeries(view, param), 1);
        KV_SetLocationSeriesViewStyle(view, param.seriesID,
                                      {{1, 0, 0}, 1, 1, 0, 15, {1, 0, 1}, {0, 1, 1}, false, 5});
    }

    KVS_LOCATION_PARAM Param(const std::string& key = "CT") const {
        KVS_LOCATION_PARAM param;
        EXPECT_EQ(KV_GetLocationSeriesParam(view, key, param), 1) << key;
        return param;
    }

    template <class Value>
    void SetStatus(const std::string& key, Value KVS_LOCATION_SERIESSTATUS::*field, Value value) {
        KVS_LOCATION_SERIESSTATUS status;
        ASSERT_EQ(KV_GetLocationSeriesStatus(view, key, status), 1);
        status.*field = value;
        KV_SetLocationSeriesStatus(view, key, status);
    }

    /// What the window itself shows in that colour, so that a missing render is caught too.
    Blob Find(Rgb color) const { return view.Screen().Find(Near(color, 120)); }

    /// One pixel of the view is one of the scout.
    View view = Open(KV_CreateLocatorView, {512, 512});

    inline static std::vector<std::string> calls;
    inline static KVS_LOCATION_PARAM reported;  ///< by the last callback that had parameters
    inline static bool echoes = true;           ///< whether the host takes the steps of a drag
    inline static std::function<void()> onCall;

private:
    static int64_t Note(std::string call) {
        calls.push_back(std::move(call));
        if (onCall) onCall();
        return 0;
    }
    static int64_t Note(const std::string& name, const KVS_LOCATION_PARAM& param) {
        reported = param;
        return Note(name + " " + param.seriesID);
    }
};

}  // namespace support

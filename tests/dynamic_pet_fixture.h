/// What the tests of the dynamic PET browser share: a study whose values name its images.
#pragma once

#include "glasspane/opens_view.h"
#include "roi_fixture.h"
#include "views/view_multi.h"

namespace support {

/// Six frames 20 seconds apart, across midnight. Image (t, l) is uniformly 1000 t + 100 l + 100 Bq/ml.
inline Phantom Frame(int t, int locations = 5) {
    Phantom pet = PetPhantom();
    pet.seriesNumber = t + 1;
    pet.slices = locations;
    pet.value = [t](const Voxel& v) { return 1000 * t + 100 * v.k + 100; };
    const char* times[] = {"235930", "235950.75", "000010", "000030", "000050", "000110"};
    pet.tags.Set(tags::AcquisitionTime, times[t]).Set(tags::WindowWidth, 6375).Set(tags::WindowCenter, 3187);
    return pet;
}

/// Its `view` starts as a matrix of four panes, each four pixels to a voxel.
class DynamicPETTest : public ROITest {
protected:
    static constexpr int kBlank = -1;

    DynamicPETTest() {
        view = Open(KV_CreateDynamicPETBrowser, {512, 384});
        KV_HideOverlay(view);  // no setting takes the texts from this kind of view
    }

    void Give(const std::vector<Phantom>& phantoms) {
        std::vector<MED_STRUCT_SERIES*> loaded;
        for (const Phantom& phantom : phantoms) loaded.push_back(Load(phantom));
        frames = loaded;
        sets = {static_cast<int32_t>(frames.size()), frames.data()};
        KV_SetDynamicPETSeries(view, &sets);
    }
    void GiveStudy() { Give({Frame(0), Frame(1), Frame(2), Frame(3), Frame(4), Frame(5)}); }

    CKeloViewMulti& Browser() const { return dynamic_cast<CKeloViewMulti&>(view.Object()); }
    Rect RectOf(int pane) const { return Browser().GetPane(pane)->GetViewRect(); }
    /// A pixel of a pane, in the window.
    Point In(int pane, int x, int y) const { return {RectOf(pane).left + x, RectOf(pane).top + y}; }

    /// 10 t + l of the image on the screen in each pane, told by its grey.
    std::vector<int> Shown() const {
        KV_Render(view);
        const Picture screen = view.Screen();
        std::vector<int> images;
        for (int pane = 0; pane < Browser().GetSubViewCount(); ++pane) {
            const Point centre = In(pane, RectOf(pane).Width() / 2, RectOf(pane).Height() / 2);
            images.push_back((screen.Grey(centre.x, centre.y) + 2) / 4 - 1);
        }
        return images;
    }

    std::vector<std::string> CaptionsIn(int pane) const {
        return Browser().GetPane(pane)->GetRenderView()->GetShownCaptions();
    }

    std::vector<MED_STRUCT_SERIES*> frames;
    MED_STRUCT_DYNAMICPETDATASETS sets;
};

}  // namespace support

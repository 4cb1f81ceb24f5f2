// A leak checker sees only what is lost at the end; this also sees what piles up in lists and caches.
#include <malloc.h>

#include <filesystem>

#include "every_view.h"
#include "support/view_fixture.h"
#include "windowing/application.h"

// Comes from the AddressSanitizer runtime and is called only in builds that have it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();

namespace {

using namespace support;

size_t BytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps directly are not part of uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
#endif
}

class Memory : public ViewTest {
protected:
    Memory() {
        UseShippedSettings();
        Shrunk(PetPhantom(), 6).Write(folder / "pet");
    }

    /// Each kind of view ignores the calls that are not for it.
    void CreateLoadMeasureAndRemove(Creator create) {
        const std::u16string path = std::filesystem::path(folder / "pet").u16string();
        // The same series stands in for both frames of the dynamic PET, which saves a second load.
        MED_STRUCT_SERIES series{}, *frames[] = {&series, &series};
        KV_LoadDicomSeries(path.c_str(), &series);
        ASSERT_EQ(series.count, 6);

        View view(create(host), clock);
        KV_MoveView(view, 0, 0, 120, 100);
        KV_ShowView(view);
        KV_SetViewData(view, path.c_str());
        KV_SetFusionSeries(view, &series);
        MED_STRUCT_DYNAMICPETDATASETS sets{2, frames};
        KV_SetDynamicPETSeries(view, &sets);
        for (KVE_ROIType type : {KVEROIEllipse, KVEROI3DSphere}) {
            KV_CreateROI(view, type);
            view.Drag({20, 20}, {35, 30});
        }
        // The view goes before the series it was given, and queued events are handled before the
        // bytes are counted.
        KV_RemoveView(view);
        KV_ReleaseMedSeries(&series);
        windowing::ProcessEvents();
    }
};

TEST_F(Memory, StaysFlatOverManyViews) {
    const auto rounds = [this](int count) {
        for (int round = 0; round < count; ++round)
            CreateLoadMeasureAndRemove(kCreators[round % std::size(kCreators)]);
        return BytesInUse();
    };
    // Three rounds of the 12 kinds fill the caches first. The next 204 are 17 more of each, so the
    // 65536 bytes allowed come to about 321 for a view; 400 lost bytes in each would add up to
    // 81600 and fail.
    const size_t warm = rounds(36);
    EXPECT_LT(rounds(204), warm + 64 * 1024);
}

}  // namespace

// Which kinds of view each flat function reaches.
#include <set>
#include <sstream>

#include "support/view_fixture.h"

namespace {

using namespace support;
using Names = std::set<std::string>;

// The names are the vocabulary of the case tables below. KindsIn looks only for these, so a new
// kind needs a row here, and every list that begins with "all" then includes it.
constexpr std::pair<const char*, int (*)(HWND)> kKinds[] = {
    {"plain", KV_CreateView2},
    {"single", KV_CreateSingleSliceView},
    {"volume", KV_CreateSingleVRView},
    {"localizer", KV_CreateLocatorView},
    {"browser", KV_CreateBrowser},
    {"slices", KV_CreateSliceBrowser},
    {"dynamic", KV_CreateDynamicPETBrowser},
    {"mpr", KV_CreateOrthoMPR},
    {"vrmpr", KV_CreateVRMPR},
    {"cpr", KV_CreateViewCPR},
    {"fusion", KV_CreateFusionView},
    {"alignment", KV_CreateAlignmentView},
};

/// The kinds that a text names; after "all", those that it does not.
Names KindsIn(const std::string& text) {
    std::istringstream words(text);
    const Names named{std::istream_iterator<std::string>(words), {}};
    Names kinds;
    for (const auto& [name, create] : kKinds) {
        // The two tests differ in just the wanted cases. For "all but alignment", plain gives
        // false and true and is taken, while alignment gives true and true and is left out. For
        // "plain fusion" there is no "all", so the named kinds are taken. A word that is not in
        // the table, such as "but", has no effect.
        if (named.contains(name) != named.contains("all")) kinds.insert(name);
    }
    return kinds;
}

/// Whether `ask` writes to an output that starts as `unanswered`.
template <class Output>
bool Writes(Output unanswered, auto ask) {
    // An answer equal to the starting value counts as no answer, so `unanswered` must be a value
    // that no view would give, such as -1 for a slice index.
    Output output = unanswered;
    ask(output);
    return output != unanswered;
}

// Runs one question against a fresh view of every kind and collects the names of those for which
// it holds. The tests compare that set with the one KindsIn reads from a case, so a kind that
// reacts unexpectedly fails just as one that stays silent does.
class Routing : public ViewTest {
protected:
    /// A PET whose picture differs from slice to slice, and from its mirror image.
    static Phantom Pet() {
        Phantom pet = PetPhantom();
        // The differing factors for i and j show a flip or a turn, and the square of k makes the
        // step between slices grow: 40 from slice 0 to 1, but 120 from 1 to 2.
        pet.value = [](const Voxel& v) { return 100 * v.i + 50 * v.j + 40 * v.k * v.k; };
        pet.tags.Set(tags::WindowWidth, 20'000).Set(tags::WindowCenter, 10'000);
        return pet;
    }

    /// The kinds for which `holds` is true of a new view of the PET.
    Names KindsWhere(const std::function<bool(View&)>& holds) {
        Names kinds;
        for (const auto& [name, create] : kKinds) {
            View view = Open(create, {400, 300});
            KV_SetSeries(view, series);
            // Every kind is handed both the series and the dynamic study, so the cases need not
            // know which of the two a kind displays.
            KV_SetDynamicPETSeries(view, &study);
            // A fusion view also needs its second series and a layout that shows it, before the
            // question is asked.
            if (create == KV_CreateFusionView) {
                KV_SetFusionSeries(view, series);
                KV_SetLayout(view, KVEFusion2x2);
            }
            if (holds(view)) kinds.insert(name);
            // Each kind starts with no other view alive, so an answer cannot come from the view
            // before it.
            KV_RemoveAll();
        }
        return kinds;
    }

    MED_STRUCT_SERIES* series = Load(Pet());
    // The study points into this array, and the array is filled from `series`, so the three
    // members must stay in this order. Both frames are the same series.
    MED_STRUCT_SERIES* frames[2] = {series, series};
    MED_STRUCT_DYNAMICPETDATASETS study{2, frames};
};

TEST_F(Routing, AChangeReachesTheScreenOfTheKindsThatTakeIt) {
    static constexpr double kPoint[] = {0, 30, 0};
    const struct {
        const char* name;
        void (*change)(int view);
        const char* kinds;
    } cases[] = {
        {"window", [](int v) { KV_SetWWWL(v, 3000, 4000); }, "all"},
        {"range", [](int v) { KV_SetPETDoseRange(v, 0, 2); }, "all but alignment"},
        {"colours", [](int v) { KV_SetLookupTable(v, KVELUTHotIron); }, "all"},
        {"opacity", [](int v) { KV_SetOpacityMode(v, KVEOpacityLog); }, "all"},
        {"flip", KV_FlipX, "all"},
        {"turn", [](int v) { KV_Rotate(v, 30); }, "all"},
        {"ruler", [](int v) { KV_ShowRuler(v, true); }, "all"},
        {"bar", [](int v) { KV_ShowGreyBar(v, true); }, "all"},
        {"hide", KV_HideView, "all"},
        {"clear", KV_ClearViewData, "all"},
        {"plane", [](int v) { KV_SetViewOrientation(v, KVECoronal); },
         "plain volume localizer browser fusion"},
        {"index", [](int v) { KV_SetSliceIndex(v, 15); }, "plain browser slices dynamic fusion"},
        {"point", [](int v) { KV_SetSliceIndexByNearPoint(v, kPoint); }, "plain fusion"},
        {"pane's point", [](int v) { KV_SetSubViewSliceIndexByNearPoint(v, 0, kPoint); }, "browser"},
        {"origin", [](int v) { KV_SetMPROriginPosition(v, kPoint); }, "mpr vrmpr"},
        {"crosshair", [](int v) { KV_SetMPRAxisVisibility(v, false); }, "mpr vrmpr cpr"},
        {"slab", [](int v) { KV_SetSlabThickness(v, 30); }, "browser mpr vrmpr cpr fusion"},
        {"grid", [](int v) { KV_SetLayout(v, KVEBrowser1x2); }, "browser slices fusion"},
        {"planes", [](int v) { KV_SetLayout(v, KVEOrthoMPR3x1); }, "mpr vrmpr fusion"},
    };
    for (const auto& [name, change, kinds] : cases) {
        // The init capture copies the function pointer into a variable of its own, because not
        // every compiler lets a lambda capture a structured binding by name.
        const auto showsChange = [change = change](View& view) {
            const Picture before = view.Screen();
            change(view);
            // Only a visible difference counts. A case must therefore ask for something other than
            // the state in which the view opens, or a kind that obeys would look like one that
            // ignores the call.
            return view.Screen() != before;
        };
        EXPECT_EQ(KindsWhere(showsChange), KindsIn(kinds)) << name;
    }
}

TEST_F(Routing, OnlyTheKindsThatKnowAnswer) {
    using Triple = std::array<double, 3>;
    // Stands for an unwritten point. A view that writes even one other coordinate counts as
    // answering.
    static constexpr Triple kNowhere{-1, -1, -1};
    const struct {
        const char* name;
        bool (*answers)(int view);
        const char* kinds;
    } cases[] = {
        {"handle", [](int v) { return KV_GetSafeHWND(v) != nullptr; }, "plain single"},
        {"count", [](int v) { return Writes(-1, [=](int& n) { KV_GetSliceNumber(v, n); }); },
         "plain single volume localizer browser slices dynamic"},
        {"index", [](int v) { return Writes(-1, [=](int& i) { KV_GetSliceIndex(v, i); }); },
         "plain browser slices dynamic"},
        {"layout", [](int v) { return Writes(KVEBrowser6x1, [=](auto& l) { KV_GetLayout(v, l); }); },
         "all but plain alignment"},
        {"slab", [](int v) { return Writes(-1.0, [=](double& t) { KV_GetSlabThickness(v, t); }); },
         "browser mpr vrmpr"},
        {"position", [](int v) { return Writes(-1.0, [=](double& p) { KV_GetSlicePosition(v, 0, p); }); },
         "mpr vrmpr"},
        {"centre", [](int v) { return Writes(kNowhere, [=](auto& p) { GetSliceCenterPoint(v, &p[0]); }); },
         "plain"},
        {"cross", [](int v) { return Writes(kNowhere, [=](auto& p) { KV_GetCrossPosition(v, &p[0]); }); },
         "volume browser fusion"},
        {"end", [](int v) { return Writes(-9.0, [=](double& z) { KV_GetAlignmentCTZEnd(v, z); }); },
         "alignment"},
        {"scout", [](int v) { return KV_RemoveAllLocationSeries(v) == 1; }, "localizer"},
        {"pane's camera",
         [](int v) {
             // Here a kind without an answer is expected to clear the camera, not to leave it
             // alone. The 7 makes sure of that: an untouched camera would stay above zero and
             // count as an answer.
             KVS_Status_CameraProperty camera{.extra = {0, 0, 7}};
             KV_GetSubViewCamera(v, 0, &camera);
             return camera.extra[2] != 0;
         },
         "plain single volume localizer browser mpr vrmpr"},
        {"conversion",
         [](int v) {
             // Only the return value decides here, so the two limits need no starting values.
             double low, high;
             return KV_ConvertPETDoseRangeByUnit(v, KVEPixelUnitKBqcc, 0, 5, KVEPixelUnitSUVbw, low, high) ==
                    1;
         },
         "all"},
    };
    for (const auto& [name, answers, kinds] : cases) EXPECT_EQ(KindsWhere(answers), KindsIn(kinds)) << name;
}

TEST_F(Routing, NoRemovedViewKeepsASeriesThatTheHostIsFreeToRelease) {
    for (const auto& [name, create] : kKinds) {
        const Picture expected = Show(CtPhantom(), create).Capture();
        // This view gets a fusion series but no main one, whatever its kind, so that removing it
        // is the only occasion to let go of the series.
        const View onlyFused = Open(create);
        KV_SetFusionSeries(onlyFused, series);
        KV_RemoveView(onlyFused);
        // A series kept from the removed view would show up in the next view of the same kind,
        // whose picture must match the one taken before.
        EXPECT_EQ(Show(CtPhantom(), create).Capture(), expected) << name;
    }
}

}  // namespace

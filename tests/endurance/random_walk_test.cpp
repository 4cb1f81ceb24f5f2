// A careless host and an impatient user. Nothing is expected of the viewer but that it survives them.
//
// WALK_SEED and WALK_STEPS choose another walk or a longer one; WALK_TRACE prints each step before it is
// taken.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>

#include "dice.h"
#include "every_view.h"
#include "lumarex/host.h"
#include "support/view_fixture.h"
#include "windowing/application.h"

namespace {

using namespace support;
using windowing::GestureEvent;
using windowing::MouseEvent;

/// Not called with arbitrary arguments: they pass memory between host and viewer, cost in proportion to an
/// argument, or would end every view too often.
bool NeedsCare(std::string_view name) {
    constexpr std::string_view kNames[] = {"KV_CaptureView",
                                           "KV_MoveView",
                                           "KV_CreateView",
                                           "KV_RemoveAll",
                                           "KV_RemoveAllView",
                                           "KV_SetFusionMatrix",
                                           "KV_GetDynamicPETROIStatisticsData"};
    // The prefixes take in whole families such as KV_LoadDicomSeries, while the listed names must
    // match in full: KV_CreateView does not exclude KV_CreateView2.
    return name.starts_with("KV_Load") || name.starts_with("KV_Release") ||
           std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// Text that is not a number counts as 0, so a WALK_STEPS of that sort takes no step at all.
int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

// Takes a reproducible walk through the viewer. The constructor loads the series and learns the
// flat functions with their parameter types; Step then draws one action after another, and the
// actions share the dice, the series and the list of view ids. Callbacks given to the viewer may
// take further steps while a call is still running, so any action can find its view gone when a
// call returns.
class RandomWalk : public ViewTest, public testing::WithParamInterface<int> {
protected:
    RandomWalk() {
        // The callbacks are plain function pointers without captures and reach the running test
        // only through this pointer, so it is set before anything else.
        walk = this;
        UseShippedSettings();
        Phantom oblique = Shrunk(MrPhantom(), 3);
        oblique.patientPosition = "FFDL";
        oblique.rowDirection = {0.8, 0, 0.6};
        // The order matters: OpenView uses entries 1 and 2, the two PET series, as fusion series
        // and as the frames of a dynamic one, and Argument relies on there being at least six
        // entries.
        for (const Phantom& phantom :
             {Shrunk(CtPhantom(), 9), Shrunk(PetPhantom(), 6), Shrunk(PetPhantom(), 4),
              Shrunk(NmPhantom(), 2), oblique, ScoutPhantom(), ScoutPhantom(ScoutView::Lateral)}) {
            m_series.push_back(Load(phantom));
        }
        Shrunk(CtPhantom(), 5).Write(folder / "walk");
        m_path = std::filesystem::path(folder / "walk").u16string();
// The included list expands to one Learn call for each entry, with the function's name as text and
// its address.
#define FLAT_FUNCTION(name) Learn(#name, name);
#include "flat_functions.inc"
    }
    ~RandomWalk() override {
        // This runs before the members are destroyed, so a callback made while the views go can
        // still use the dice and the lists.
        KV_RemoveAll();
    }

    void Step() {
        // The bounds are cumulative. Of 1000 steps about 8 open a view, 1 loses the views, 10
        // capture, 10 resize, 5 read a curve, 6 post a command, 30 arm a tool, 480 are user input
        // and 450 call a learned function.
        const int roll = m_dice.Between(0, 999);
        // The test for an empty list comes first because ViewId reads the last entry of m_views.
        if (m_views.empty() || roll < 8) return OpenView();
        if (roll < 9) return LoseViews();
        if (roll < 19) return Capture();
        if (roll < 29) return Resize(ViewId());
        if (roll < 34) return ReadCurve();
        if (roll < 40) return PostCommand();
        if (roll < 70) return ArmTool();
        if (roll < 550) return Work();
        // The reference stays valid even if the call takes nested steps, since m_calls does not
        // change after the constructor.
        const auto& [name, call] = m_calls[m_dice.Between(0, std::ssize(m_calls) - 1)];
        Trace(name);
        call();
    }

private:
    // Deduces the parameter types from the function pointer and stores a closure that draws fresh
    // arguments at each call.
    template <class Result, class... Parameters>
    void Learn(std::string_view name, Result (*function)(Parameters...)) {
        if (NeedsCare(name)) return;
        m_calls.emplace_back(name, [this, function] {
            // Owns whatever the pointer and reference arguments refer to until the call has
            // returned.
            std::vector<std::shared_ptr<void>> records;
            // Braces evaluate the pack from left to right, so the draws follow the order of the
            // parameters.
            std::tuple<Parameters...> arguments{Argument<Parameters>(records)...};
            // A leading int is taken for a view id and replaced by one from the walk. The extra
            // void keeps the element type valid for a function without parameters.
            if constexpr (std::is_same_v<std::tuple_element_t<0, std::tuple<Parameters..., void>>, int>) {
                std::get<0>(arguments) = ViewId();
            }
            std::apply(function, arguments);
        });
    }

    // The first matching case decides, so the special types must stay above the general ones:
    // char16_t is arithmetic too and would otherwise get an array of random numbers instead of a
    // path.
    template <class T>
    T Argument(std::vector<std::shared_ptr<void>>& records) {
        using Target = std::remove_cvref_t<std::remove_pointer_t<T>>;
        // Copies the value to the heap and returns its address, which stays put when the vector
        // grows. The shared_ptr<void> remembers how to destroy the real type.
        const auto keep = [&](auto value) {
            return static_cast<decltype(value)*>(
                records.emplace_back(std::make_shared<decltype(value)>(value)).get());
        };
        if constexpr (std::is_pointer_v<T>) {
            // Comes before the cases by type, so callbacks, paths and series can be null as well.
            if (m_dice.Percent(3)) return nullptr;
        }
        if constexpr (std::is_function_v<Target>) {
            // The null pointer only carries the signature from which Callback deduces its types.
            return Callback(T{});
        } else if constexpr (std::is_same_v<T, HWND>) {
            return host;
        } else if constexpr (std::is_same_v<Target, char16_t>) {
            return m_dice.From({m_path.c_str(), u"", u"nowhere"});
        } else if constexpr (std::is_same_v<Target, MED_STRUCT_SERIES>) {
            return m_dice.From(m_series);
        } else if constexpr (std::is_same_v<Target, MED_STRUCT_IMAGE>) {
            return m_dice.From(m_series)->images;
        } else if constexpr (std::is_same_v<Target, MED_STRUCT_DYNAMICPETDATASETS>) {
            // At most three entries from offset 3 at the latest end at index 5, inside the seven
            // loaded series.
            return keep(Target{m_dice.Between(-1, 3), m_series.data() + m_dice.Between(0, 3)});
        } else if constexpr (std::is_pointer_v<T> && std::is_arithmetic_v<Target>) {
            // Gives the callee room for three elements to read or write, enough for a point.
            return keep(m_dice.Any<std::array<Target, 3>>())->data();
        } else if constexpr (std::is_array_v<Target> || std::is_same_v<Target, KVS_CaptureView>) {
            return nullptr;
        } else if constexpr (std::is_same_v<Target, std::vector<char16_t*>>) {
            return *keep(Target{});
        } else if constexpr (std::is_pointer_v<T>) {
            return keep(m_dice.Any<Target>());
        } else if constexpr (std::is_reference_v<T>) {
            return *keep(m_dice.Any<Target>());
        } else {
            return m_dice.Any<T>();
        }
    }

    /// A callback of that type which now and then calls back into the viewer.
    template <class Result, class... Parameters>
    static auto Callback(Result (*)(Parameters...)) {
        // The plus turns the lambda into a plain function pointer.
        return +[](Parameters...) -> Result {
            // The depth limit ends the recursion: a callback during a nested step may nest once
            // more, and at depth 2 it just returns a default result.
            if (walk->m_depth < 2 && walk->m_dice.Percent(10)) {
                ++walk->m_depth;
                // The nested step may remove the very view that is calling back.
                walk->Step();
                --walk->m_depth;
            }
            return Result();
        };
    }

    void Trace(std::string_view step) const {
        // std::cerr is flushed after each output, so the line is there even if the step crashes.
        // Nested steps are indented by two blanks a level.
        if (m_trace) std::cerr << std::string(2 * m_depth, ' ') << step << '\n';
    }

    int ViewId() {
        // Two calls in a hundred get an arbitrary number; the rest get mostly the newest id, so
        // that successive steps build on one another.
        if (m_dice.Percent(2)) return m_dice.Any<int>();
        return m_dice.Percent(92) ? m_views.back() : m_dice.From(m_views);
    }

    void Resize(int view) {
        Trace("resize");
        const auto extent = [&] {
            // One extent in ten lies between -2 and 4, which includes empty and negative sizes.
            return m_dice.Percent(90) ? m_dice.Between(60, 160) : m_dice.Between(-2, 4);
        };
        KV_MoveView(view, m_dice.Any<int>(), m_dice.Any<int>(), extent(), extent());
    }

    /// Each kind of view ignores the data that are not for it.
    void OpenView() {
        const int kind = m_dice.Between(0, std::size(kCreators) - 1);
        Trace("open a view of kind " + std::to_string(kind));
        // Removes the fourth newest before another is added: with indices 0 to 3 filled, index 0
        // goes and the new view joins 1 to 3. This limits how many views have to be drawn.
        if (m_views.size() > 3) KV_RemoveView(m_views[m_views.size() - 4]);
        const int view = kCreators[kind](host);
        m_views.push_back(view);
        Resize(view);
        KV_ShowView(view);
        // Set before the data, so statuses sent while the data arrive can already lead to nested
        // steps.
        if (m_dice.Percent(70)) KV_SetStatusNotifyCallBack(view, Callback(StatusCallback{}));
        // Leaves some views without data for the steps that follow.
        if (m_dice.Percent(10)) return;
        KV_SetLayout(view,
                     m_dice.From({KVEBrowser2x2, KVEOrthoMPR2x2, KVECPR2x2, KVEDynamicPET2x2, KVEFusion2x2}));
        KV_SetSeries(view, m_dice.From(m_series));
        KV_SetFusionSeries(view, m_series[1]);
        MED_STRUCT_DYNAMICPETDATASETS frames{2, &m_series[1]};
        KV_SetDynamicPETSeries(view, &frames);
        KV_AddLocationSeries(view, m_dice.Any<KVS_LOCATION_PARAM>());
    }

    void LoseViews() {
        Trace("lose the views");
        if (m_dice.Percent(30)) {
            KV_RemoveAll();
        } else if (m_dice.Percent(50)) {
            KV_RemoveAllView(host);
        } else {
            // The new window is created before the old one is destroyed, so callbacks during the
            // destruction already find the new host.
            windowing::DestroyHostWindow(std::exchange(host, windowing::CreateHostWindow(kViewSize)));
        }
        // Otherwise the walk goes on with ids whose views are gone.
        if (m_dice.Percent(80)) OpenView();
    }

    void Capture() {
        Trace("capture");
        const auto extent = [&] { return m_dice.From({0, 0, 0, 0, 1, 90, -1, INT_MAX}); };
        KVS_CaptureView capture{.width = extent(), .height = extent()};
        KV_CaptureView(ViewId(), m_dice.Any<KVE_CaptureView>(), &capture);
        // The pixels belong to the caller after the call. If there are none, deleting a null
        // pointer does nothing.
        delete[] capture.pixel;
    }

    void ReadCurve() {
        Trace("read a curve");
        KVS_StatisticsData curve{};
        KV_GetDynamicPETROIStatisticsData(ViewId(), m_dice.Any<KVS_Status_DynamicPETROIProperty>(), curve);
    }

    /// What a host that draws the menus itself hands back, to be carried out at the next pump.
    void PostCommand() {
        const int command = m_dice.Between(995, 1080);
        Trace("post command " + std::to_string(command));
        KH_PostViewCommand(ViewId(), command);
        // In the other half of the cases the command stays queued, and its view may be gone by the
        // time it is carried out.
        if (m_dice.Percent(50)) windowing::ProcessEvents();
    }

    void ArmTool() {
        const int view = ViewId(), action = m_dice.Between(0, 9);
        Trace("arm a tool");
        if (m_dice.Percent(50)) return KV_CreateROI(view, m_dice.Any<KVE_ROIType>());
        const auto button = m_dice.Any<KVE_MouseButton>();
        // The kind of view behind the id is not known here, so the same action number goes to the
        // setters of all four kinds.
        KV_SetBrowserViewMouseAction(view, button, KVE_BrowserMouseAction(action));
        KV_SetMPRViewMouseAction(view, button, KVE_MPRMouseAction(action));
        KV_SetCPRViewMouseAction(view, button, KVE_CPRMouseAction(action));
        KV_SetFusionViewMouseAction(view, button, KVE_FusionMouseAction(action));
    }

    /// One thing that a user does in the newest visible window.
    void Work() {
        // Asked for anew at each step, because the step before may have closed or opened windows.
        std::vector<windowing::Window*> windows = windowing::testing::ChildrenOf(host);
        std::erase_if(windows, std::not_fn(&windowing::Window::IsVisible));
        if (windows.empty()) return;
        windowing::Window& window = m_dice.Percent(80) ? *windows.back() : *m_dice.From(windows);
        const int roll = m_dice.Between(0, 99);
        if (roll < 75) return UseMouse(window);
        if (roll < 85) {
            const uint32_t key = m_dice.From({8, 13, 27, 33, 34, 35, 37, 38, 39, 40, 46, 67, 86, 229});
            Trace("key " + std::to_string(key));
            windowing::testing::Send(
                window, windowing::KeyEvent{m_dice.Percent(50), key, {false, m_dice.Percent(50)}});
        } else if (roll < 90) {
            Trace("gesture");
            // The factor 1.0 makes the number a double, as braces do not accept a narrowing int.
            windowing::testing::Send(window, GestureEvent{GestureEvent::Kind(m_dice.Between(0, 4)),
                                                          GestureEvent::Phase(m_dice.Between(0, 2)),
                                                          m_pointer, 1.0 * m_dice.Between(1, 200)});
        } else {
            ChooseFromMenu(window);
        }
    }

    void UseMouse(windowing::Window& window) {
        using enum MouseEvent::Kind;
        MouseEvent event{
            m_dice.From({Move, Move, Move, Move, Move, Down, Down, Down, Wheel, DoubleClick, Leave})};
        if (event.kind == Move) {
            // A reach of 3 or 20 moves the pointer from where it is, which makes coherent drags; 0
            // puts it anywhere in the window or up to 5 pixels outside.
            const int reach = m_dice.From({3, 3, 20, 20, 0});
            const Size size = window.GetClientSize();
            m_pointer = reach
                            ? Point{m_pointer.x + m_dice.Between(-reach, reach),
                                    m_pointer.y + m_dice.Between(-reach, reach)}
                            : Point{m_dice.Between(-5, size.width + 5), m_dice.Between(-5, size.height + 5)};
        } else if (event.kind == Wheel) {
            event.wheelDelta = m_dice.From({windowing::kWheelStep, -windowing::kWheelStep});
        } else if (event.kind != Leave) {
            // While a button is held, 95 of 100 drawn presses or double clicks become its release.
            // The rest press again without one.
            const bool release = m_held != MouseButton::None && m_dice.Percent(95);
            event.button = release ? m_held : MouseButton(m_dice.From({1, 1, 1, 1, 2, 3}));
            if (release) event.kind = Up;
            m_held = release ? MouseButton::None : event.button;
        }
        event.position = m_pointer;
        event.flags = m_dice.Percent(10) ? windowing::kControlFlag : 0u;
        Trace("mouse " + std::to_string(static_cast<int>(event.kind)));
        windowing::testing::Send(window, event);
        // Nested steps run inside a callback, where advancing the clock could start timers within
        // timers.
        if (m_depth == 0) clock.Advance(35);
    }

    void ChooseFromMenu(windowing::Window& window) {
        // Goes down one level at a time: a submenu replaces the list and the loop draws again; an
        // entry without children is chosen, and its empty list ends the loop. The item is a copy
        // because the assignment destroys the list it came from.
        for (auto items = windowing::testing::OpenMenu(window); !items.empty();) {
            const windowing::MenuItem item = m_dice.From(items);
            items = item.children;
            if (!items.empty()) continue;
            Trace("menu item " + std::to_string(item.id));
            windowing::testing::ChooseMenuItem(window, item.id);
        }
    }

    static inline RandomWalk* walk = nullptr;

    // The test parameter is added to WALK_SEED: 10 gives the walks 10 to 13.
    Dice m_dice{static_cast<unsigned>(Setting("WALK_SEED", 0) + GetParam())};
    bool m_trace = Setting("WALK_TRACE", 0) != 0;
    std::vector<std::pair<std::string_view, std::function<void()>>> m_calls;
    std::vector<MED_STRUCT_SERIES*> m_series;
    std::u16string m_path;
    // Ids in the order of opening. None is taken out, so an entry may name a view that no longer
    // exists.
    std::vector<int> m_views;
    // The number of callbacks that are taking a step at this moment.
    int m_depth = 0;
    Point m_pointer{40, 40};
    // Kept across windows, so a button pressed in one may be released in another.
    MouseButton m_held = MouseButton::None;
};

TEST_P(RandomWalk, EndsWell) {
    for (int steps = Setting("WALK_STEPS", 3000); steps > 0; --steps) Step();
}

// The end of the range is excluded: seeds 0 to 3, by default 12000 steps in all besides the nested
// ones.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Range(0, 4));

}  // namespace

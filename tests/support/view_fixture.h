/// The fixture of the end-to-end tests: a host that drives the flat interface, and a user with a mouse.
///
///     TEST_F(ViewTest, DraggingPans) {
///         View view = Show(CtPhantom());
///         KV_SetBrowserViewMouseAction(view, KVELeftMouseButton, KVEBrowserMouseActionMove);
///         view.Drag({100, 100}, {140, 75});
///         const Blob block = view.Capture().Find(Bright());
///     }
///
/// The tests link the viewer's code itself, so where nothing else shows a result they can also look inside.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "keelbase/series_memory.h"
#include "lumarex/lumarex.h"
#include "support/phantom.h"
#include "support/picture.h"
#include "windowing/testing.h"

namespace KELOLUMAREX {
class CKeloViewBase;
}

namespace support {

using windowing::MouseButton;
using windowing::Point;
using windowing::Rect;
using windowing::Size;

/// The colour that the fixture's settings give to ROIs.
inline constexpr Rgb kRoiColor{0, 255, 0};

/// A status notification, with copies of the records that its two values pointed to.
struct Status {
    KVE_StatusNotify kind;
    int viewId;
    std::string first, second;

    template <class Record>
    Record As() const {
        return Unpack<Record>(first);
    }
    template <class Record>
    Record SecondAs() const {
        return Unpack<Record>(second);
    }

private:
    template <class Record>
    static Record Unpack(const std::string& bytes) {
        Record record{};
        EXPECT_EQ(bytes.size(), sizeof record) << "the notification carries another record";
        std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
        return record;
    }
};

/// One view. It converts to its id, for the flat functions. Points are pixels of its window, origin top left.
class View {
public:
    View(int id, windowing::testing::FakeClock& clock) : m_id(id), m_clock(&clock) {}
    operator int() const { return m_id; }

    /// Both throw when the view is no longer live.
    KELOLUMAREX::CKeloViewBase& Object() const;
    windowing::Window& Window() const;

    /// What `KV_CaptureView` delivers; the first frame of several, and empty when it delivers nothing.
    Picture Capture(KVE_CaptureView kind = KVECaptureWholeView, Size wanted = {}) const;
    std::vector<Picture> CaptureTurntable() const;
    /// Only `part` of each frame, for frames too large to keep whole; nothing unless they have the size
    /// wanted.
    std::vector<Picture> CaptureTurntable(Size wanted, Rect part) const;
    /// What the window shows, magnifier and edit box included. Nothing is rendered for it.
    Picture Screen() const;
    /// The ROI captions and annotations that a view of one pane shows, oldest first.
    std::vector<std::string> Captions() const;

    KVS_Status_CameraProperty Camera() const;
    int SliceIndex() const;
    /// Width and level.
    std::pair<int, int> WindowLevel() const;
    /// The pixel of a view of one pane that shows a world point.
    Point PixelOf(Vec3 world) const;

    /// Comes late enough after the last move not to be dropped.
    void MoveTo(Point point);
    void Press(MouseButton button = MouseButton::Left);
    void Release(MouseButton button = MouseButton::Left);
    void Click(Point point, MouseButton button = MouseButton::Left);
    void DoubleClick(Point point, MouseButton button = MouseButton::Left);
    /// Goes to `from`, presses, goes to `to` in one move, and releases.
    void Drag(Point from, Point to, MouseButton button = MouseButton::Left);
    /// Turns the wheel where the pointer is; forward is positive.
    void Wheel(int notches);
    void Leave();
    /// Presses and releases a key.
    void Key(uint32_t key);
    /// Held during all mouse and key input from now on.
    void Hold(windowing::Modifiers modifiers) { m_modifiers = modifiers; }
    /// Clicks the right button and chooses an item of the menu. False when no such item is offered.
    [[nodiscard]] bool ChooseFromMenu(Point point, int command);

    /// This view's notifications of one kind since it was opened, or since `ForgetStatuses`.
    std::vector<Status> Statuses(KVE_StatusNotify kind) const;
    void ForgetStatuses();

private:
    void Send(windowing::MouseEvent::Kind kind, MouseButton button = MouseButton::None, int wheelDelta = 0);

    int m_id;
    windowing::testing::FakeClock* m_clock;
    Point m_pointer;
    uint32_t m_heldButtons = 0;
    windowing::Modifiers m_modifiers;
};

/// The pixel of `pane` that shows a world point to that camera, worked out from the camera alone.
Point PixelOf(Vec3 world, const KVS_Status_CameraProperty& camera, Rect pane);

/// Starts the viewer with its built-in settings, except that nothing is drawn in black and that no ruler or
/// colour bar covers the image. As those settings have it, there are no corner texts.
class ViewTest : public ::testing::Test {
protected:
    using Creator = int (*)(HWND parent);

    /// Shows the standard phantom's 64 x 48 voxels at four pixels each.
    static constexpr Size kViewSize{256, 192};

    ViewTest();
    ~ViewTest() override;

    /// Puts these lines of an INI file over the fixture's settings, for views opened from now on.
    void UseSettings(const std::string& lines);
    /// Goes over to the Lumarex.INI that is shipped.
    void UseShippedSettings();

    /// Loads the phantom's files through the flat interface. The record lasts as long as the test.
    MED_STRUCT_SERIES* Load(const Phantom& phantom);
    /// Creates a view, sizes and shows it, and records its notifications.
    View Open(Creator create = KV_CreateView2, Size size = kViewSize);
    /// Opens a view and gives it the phantom.
    View Show(const Phantom& phantom, Creator create = KV_CreateView2, Size size = kViewSize);

    windowing::testing::FakeClock clock;
    HWND host = nullptr;
    TempFolder folder;

private:
    std::deque<KELOLUMAREX::OwnedSeries> m_series;
};

}  // namespace support

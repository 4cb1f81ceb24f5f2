// Making, parking and destroying views, and calls that name none.
#include "support/view_fixture.h"
#include "windowing/application.h"

namespace {

using namespace support;
using windowing::testing::ChildrenOf;
using ViewLife = ViewTest;

int SliceCount(int view) {
    // KV_GetSliceNumber leaves the count alone when the id names no view, so -1 coming back is how
    // these tests tell that a view is gone.
    int count = -1;
    KV_GetSliceNumber(view, count);
    return count;
}

TEST_F(ViewLife, ARemovedViewIsRevivedEmptyAndHiddenWithItsCallbackUnderANewId) {
    const View first = Show(CtPhantom());
    const HWND window = KV_GetSafeHWND(first);
    KV_RemoveView(first);
    EXPECT_EQ(SliceCount(first), -1);

    View second(KV_CreateView2(host), clock);
    // The window is reused but the id is not, so a host that still holds the old id cannot reach
    // the revived view.
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(KV_GetSafeHWND(second), window);
    EXPECT_FALSE(second.Window().IsVisible());
    EXPECT_EQ(second.Capture().Find(Bright(1)).area, 0);

    // Revival left the view empty and hidden, so it needs both a series and KV_ShowView before it
    // can show a picture again.
    KV_SetSeries(second, Load(CtPhantom()));
    KV_ShowView(second);
    second.Click({10, 10});
    EXPECT_EQ(second.Statuses(KVE_Status_ViewSelected).size(), 1u);
    EXPECT_GT(second.Screen().Find(Bright()).area, 0);
}

TEST_F(ViewLife, OnlyAViewOfTheSameKindAndParentIsRevived) {
    const HWND otherHost = windowing::CreateHostWindow({100, 100});
    const int elsewhere = KV_CreateView2(otherHost);
    KV_CreateView2(host);
    KV_CreateView2(host);
    // Parks the two views of this host only; the one under the other host must keep its window.
    KV_RemoveAllView(host);
    EXPECT_NE(KV_GetSafeHWND(elsewhere), nullptr);

    // The two parked views are of another kind, so this makes a third window. The next call finds
    // nothing parked under its own parent and makes a second window there. Only the last creation
    // matches a parked view, so the count stays at 3.
    KV_CreateSingleSliceView(host);
    KV_CreateView2(otherHost);
    EXPECT_EQ(ChildrenOf(host).size(), 3u);
    EXPECT_EQ(ChildrenOf(otherHost).size(), 2u);
    KV_CreateView2(host);
    EXPECT_EQ(ChildrenOf(host).size(), 3u);

    // Unlike KV_RemoveAllView, this destroys the windows themselves, including the parked ones.
    KV_RemoveAll();
    EXPECT_TRUE(ChildrenOf(host).empty());
    EXPECT_TRUE(ChildrenOf(otherHost).empty());
    windowing::DestroyHostWindow(otherHost);
}

TEST_F(ViewLife, CreationWithoutAParentFailsAndUsesNoId) {
    const int before = KV_CreateView2(host);
    EXPECT_EQ(KV_CreateView2(nullptr), -1);
    EXPECT_EQ(KV_CreateView(nullptr, 0, 0, 10, 10), -1);
    EXPECT_EQ(KV_CreateSingleVRView(nullptr), -1);
    // The three failures in between must not use up ids, so the next view gets the number right
    // after the first.
    EXPECT_EQ(KV_CreateView2(host), before + 1);
}

TEST_F(ViewLife, ViewsEndWithTheirParent) {
    const View view = Show(CtPhantom());
    // Leaves a cine running and, with the next line, a parked view, so the parent goes down with
    // both a live timer and a hidden child.
    KV_CineStart(view);
    KV_RemoveView(Open());
    windowing::DestroyHostWindow(host);

    // Long enough for several cine ticks, none of which may reach the destroyed view. The calls
    // after it use an id whose view is gone, and a host handle that is no longer valid.
    clock.Advance(100);
    KV_SetSeries(view, Load(CtPhantom()));
    KV_MoveView(view, 0, 0, 50, 50);
    EXPECT_EQ(SliceCount(view), -1);
    EXPECT_EQ(view.Capture().width, 0);
    EXPECT_EQ(KV_CreateView2(host), -1);
    KV_RemoveView(view);
}

TEST_F(ViewLife, AHostMayDestroyAViewFromItsCallback) {
    // The callbacks are plain function pointers, and a lambda can become one only if it captures
    // nothing, so the window has to be reached through a static.
    static HWND parent;
    const StatusCallback endings[] = {
        [](KVE_StatusNotify, int view, uint64_t, uint64_t) { KV_RemoveView(view); },
        [](KVE_StatusNotify, int, uint64_t, uint64_t) { KV_RemoveAll(); },
        [](KVE_StatusNotify, int, uint64_t, uint64_t) { windowing::DestroyHostWindow(parent); },
    };
    const auto renewHost = [&] {
        // After the third ending the host is already destroyed, so this call must tolerate a dead
        // window. The new one is also stored in the fixture's host, where Show makes its views.
        windowing::DestroyHostWindow(host);
        parent = host = windowing::CreateHostWindow({100, 100});
    };
    for (StatusCallback ending : endings) {
        renewHost();
        View byMouse = Show(CtPhantom());
        // The pointer is placed before the callback is set, so the wheel is the first event that
        // can end the view.
        byMouse.MoveTo({5, 5});
        KV_SetStatusNotifyCallBack(byMouse, ending);
        byMouse.Wheel(1);
        EXPECT_EQ(SliceCount(byMouse), -1);

        renewHost();
        const View byCall = Show(CtPhantom());
        KV_SetStatusNotifyCallBack(byCall, ending);
        // Here the view disappears while the call that changed its window is still running, so
        // that call must not touch the view once the callback returns.
        KV_SetWWWL(byCall, 123, 45);
        EXPECT_EQ(SliceCount(byCall), -1);
    }
}

TEST_F(ViewLife, AHostMayFreeTheSeriesOfAViewThatItHasJustDestroyed) {
    static MED_STRUCT_SERIES* series;
    series = Load(CtPhantom());
    const View view = Open();
    KV_SetSeries(view, series);
    KV_SetStatusNotifyCallBack(view, [](KVE_StatusNotify, int, uint64_t, uint64_t) {
        // The views go first, so that none still refers to the samples when they are freed.
        KV_RemoveAll();
        KV_ReleaseMedSeries(series);
    });
    KV_SetWWWL(view, 123, 45);
    // Shows that the callback really ran and released the record.
    EXPECT_EQ(series->count, 0);
}

TEST_F(ViewLife, HidingBlanksThePictureButKeepsTheWindow) {
    const View view = Show(CtPhantom());
    const Picture shown = view.Screen();
    ASSERT_GT(shown.Find(Bright()).area, 0);
    EXPECT_EQ(shown, view.Capture());

    KV_HideView(view);
    EXPECT_TRUE(view.Window().IsVisible());
    EXPECT_EQ(view.Screen().Find(Bright(1)).area, 0);
    KV_ShowView(view);
    // Hiding must keep the series and the camera, because the same picture has to return without
    // anything being set again.
    EXPECT_EQ(view.Screen(), shown);
}

TEST_F(ViewLife, NullRecordsAndUnknownIdsChangeNothing) {
    const View view = Show(CtPhantom());
    const Picture before = view.Capture();
    KV_SetCamera(view, nullptr);
    KV_GetCamera(view, nullptr);
    KV_SetImageProperty(view, nullptr);
    KV_GetImageProperty(view, nullptr);
    KV_SetOverlay(view, nullptr);
    KV_CaptureView(view, KVECaptureWholeView, nullptr);
    KV_SetSliceIndexByNearPoint(view, nullptr);
    GetSliceCenterPoint(view, nullptr);

    // The last of these is the id that would be given out next, so it is well formed but names
    // nothing yet.
    for (int unknown : {-1, 0, view + 1}) {
        KV_SetSeries(unknown, Load(CtPhantom()));
        KV_SetFusionSeries(unknown, Load(PetPhantom()));
        KV_FlipX(unknown);
        KV_RemoveView(unknown);
        KVS_Status_CameraProperty camera{.extra = {1, 2, 3}};
        KV_GetCamera(unknown, &camera);
        // The record was filled beforehand, so an untouched value shows that the call wrote
        // nothing for an unknown id.
        EXPECT_EQ(camera.extra[2], 3);
        EXPECT_EQ(KV_GetSafeHWND(unknown), nullptr);
    }
    EXPECT_EQ(view.Capture(), before);
}

}  // namespace

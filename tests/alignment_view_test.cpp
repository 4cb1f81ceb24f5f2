/*
 * Drives the alignment view through the exported KV_ functions and simulated mouse input, then
 * checks pane cameras, captured pixels and recorded statuses. The axial pane fills the left half
 * and the sagittal pane the right. World axes differ from patient axes: world y is patient z and
 * world z is patient -y, which is why the axial plane's place is read from the focal point's y.
 * Start has to run before a test uses the pane helpers.
 */
#include <gmock/gmock.h>

#include "support/matchers.h"
#include "support/view_fixture.h"
#include "views/view_multi.h"
#include "views/view_object.h"

namespace support {
namespace {

using namespace KELOLUMAREX;
using testing::SizeIs;

constexpr int kAxialPane = 0, kSagittalPane = 1;

class AlignmentTest : public ViewTest {
protected:
    // A second call replaces the view, so new settings can be tried on a fresh one. Statuses
    // raised while the series is shown are dropped, so tests count only what their own actions
    // cause.
    void Start(const Phantom& phantom = CtPhantom()) {
        view = Show(phantom, KV_CreateAlignmentView, {512, 192});
        view.ForgetStatuses();
    }

    // The cast throws std::bad_cast for a view without panes, and the returned pane is
    // dereferenced unchecked, so the index has to be one of the two constants.
    CKeloViewObject& Pane(int index) const {
        return *dynamic_cast<CKeloViewMulti&>(view.Object()).GetPane(index);
    }
    // Returns a copy taken at the time of the call; ask again after each action that may move the
    // plane.
    KVS_Status_CameraProperty CameraOf(int pane) const {
        KVS_Status_CameraProperty camera{};
        Pane(pane).GetCamera(camera);
        return camera;
    }
    /// The world y of the axial plane, and the world x of the sagittal one.
    double AxialAt() const { return CameraOf(kAxialPane).focalPoint[1]; }
    double SagittalAt() const { return CameraOf(kSagittalPane).focalPoint[0]; }

    View view{-1, clock};
};

TEST_F(AlignmentTest, CutsThroughTheMiddleImageOrTheOrigin) {
    Phantom ct = CtPhantom();
    ct.origin = {-21.5, -23.5, -6};
    Start(ct);
    // A page is 2 mm, so image 10 lies 20 mm above the origin's z: -6 + 20 = 14.
    EXPECT_NEAR(AxialAt(), 14, 1e-4);
    EXPECT_NEAR(SagittalAt(), 10, 1e-4);
    // The values rise towards the head, which is at the top of the right pane.
    const Picture picture = view.Capture();
    // Image 10 has the value 500, the middle of a 0 to 1000 window, hence grey 128.
    EXPECT_NEAR(picture.Grey(128, 150), 128, 2);
    EXPECT_GT(picture.Grey(384, 20), picture.Grey(384, 170) + 150);

    UseSettings("[MPR]\nDefalutOrigin=true\n");
    Start(ct);
    // The phantom is still off centre, so 0 cannot be mistaken for the middle image at 14.
    EXPECT_NEAR(AxialAt(), 0, 1e-4);
    EXPECT_NEAR(SagittalAt(), 0, 1e-4);
}

TEST_F(AlignmentTest, PagesOnlyASelectedAndFramedPane) {
    Start();
    KV_MoveToNextSlice(view);
    EXPECT_NEAR(AxialAt(), 20, 1e-4);

    view.Click({100, 100});
    EXPECT_THAT(view.Statuses(KVE_Status_ViewSelected), SizeIs(1));
    KV_MoveToNextSlice(view);
    EXPECT_NEAR(AxialAt(), 22, 1e-4);
    EXPECT_NEAR(SagittalAt(), 0, 1e-4);

    KV_ShowSelectionBox(view, false);
    // Neither kind of capture may bring the hidden frame back, as the paging below would then move
    // the plane to 24.
    for (const KVE_CaptureView kind : {KVECaptureWholeView, KVECaptureSelectedPane}) view.Capture(kind);
    KV_MoveToPriorSlice(view);
    EXPECT_NEAR(AxialAt(), 22, 1e-4);
}

TEST_F(AlignmentTest, SharesTheWindowButNotTheCamera) {
    Start();
    KV_SetAlignmentViewMouseAction(view, KVERightMouseButton, KVEAlignmentMouseActionWWWL);
    view.Drag({100, 100}, {130, 100}, MouseButton::Right);
    double width = 0, level = 0;
    Pane(kSagittalPane).GetWWWL(width, level);
    // A drag of 30 pixels to the right in the axial pane widens the window from 1000 to 1030 in
    // the sagittal one too, yet the host hears of it once.
    EXPECT_EQ(width, 1030);
    const std::vector<Status> statuses = view.Statuses(KVE_Status_WWWL);
    ASSERT_THAT(statuses, SizeIs(1));
    EXPECT_EQ(statuses[0].As<KVS_Status_WWWL>().windowWidth, 1030);

    const double scale = CameraOf(kSagittalPane).extra[2];
    KV_SetAlignmentViewMouseAction(view, KVERightMouseButton, KVEAlignmentMouseActionZoom);
    view.Drag({100, 100}, {100, 150}, MouseButton::Right);
    EXPECT_EQ(CameraOf(kSagittalPane).extra[2], scale);
    view.Wheel(1);
    EXPECT_THAT(view.Statuses(KVE_Status_MouseWheel), SizeIs(1));
}

TEST_F(AlignmentTest, SphereFindsTheSourceNearTheClick) {
    constexpr Vec3 kSource{20, -30, 40};
    Phantom pet = PetPhantom();
    pet.slices = 41;
    pet.spacing = {1, 1, 1};
    pet.CenterOn({10, -20, 40});
    pet.value = [&](const Voxel& v) { return Distance(v.patient, kSource) <= 3 ? 20000 : 0; };
    Start(pet);
    const auto spheresIn = [&](int pane) {
        return view.Capture().Crop(Pane(pane).GetViewRect()).Blobs(Colored()).size();
    };

    view.Click({10, 10});
    KV_CreateROI(view, KVEROI3DAlignment);
    // World (23, 40, 30) is patient (23, -30, 40), 3 mm beside the source's centre and just on its
    // edge. The reported centre moves to the source, while the sagittal plane goes to the clicked
    // x of 23.
    view.Click(PixelOf({23, 40, 30}, CameraOf(kAxialPane), Pane(kAxialPane).GetViewRect()));
    const std::vector<Status> found = view.Statuses(KVE_Status_AlignmentSphere);
    ASSERT_THAT(found, SizeIs(1));
    const auto sphere = found[0].As<KVS_Status_AlignmentSphere>();
    EXPECT_THAT(Vec3::From(sphere.center), IsNear(kSource, 0.1));
    EXPECT_NEAR(SagittalAt(), 23, 0.7);  // the slice nearest the sphere's own centre
    EXPECT_EQ(spheresIn(kSagittalPane), 1u);

    KV_RemoveSelected3DROI(view);
    const std::vector<Status> removed = view.Statuses(KVE_Status_AlignmentDelete);
    ASSERT_THAT(removed, SizeIs(1));
    EXPECT_EQ(removed[0].As<KVS_Status_AlignmentDelete>().roiId, sphere.roiId);
    EXPECT_EQ(spheresIn(kAxialPane) + spheresIn(kSagittalPane), 0u);
}

TEST_F(AlignmentTest, SphereOverEvenValuesReportsItsOwnCentre) {
    Start(PetPhantom());
    view.Click({10, 10});
    KV_CreateROI(view, KVEROI3DAlignment);
    // World (-15, 20, -10) is patient (-15, 10, 20), which comes back unchanged because even
    // values pull the centre nowhere.
    view.Click(PixelOf({-15, 20, -10}, CameraOf(kAxialPane), Pane(kAxialPane).GetViewRect()));
    const auto sphere = view.Statuses(KVE_Status_AlignmentSphere).at(0).As<KVS_Status_AlignmentSphere>();
    EXPECT_THAT(Vec3::From(sphere.center), IsNear({-15, 10, 20}, 0.3));
}

TEST_F(AlignmentTest, TellsWhereTheSeriesEnds) {
    double z = -1;
    EXPECT_FALSE(KV_GetAlignmentCTZEnd(Open(KV_CreateAlignmentView), z));
    EXPECT_FALSE(KV_GetAlignmentCTZEnd(Show(CtPhantom()), z));
    EXPECT_EQ(z, -1);

    Phantom ct = CtPhantom();
    ct.origin.z = 120;
    ct.tags.Set(tags::SliceThickness, "5");
    Start(ct);
    EXPECT_TRUE(KV_GetAlignmentCTZEnd(view, z));
    // Half the slice thickness below the first image: 120 - 5 / 2 = 117.5.
    EXPECT_DOUBLE_EQ(z, 117.5);
}

}  // namespace
}  // namespace support

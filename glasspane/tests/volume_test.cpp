/*
 * Renders phantom volumes by casting rays and checks size, colour, shading, picking and drafts
 * against geometry, a thick slab or a separate renderer. Most tests go through commands to a test
 * pane, using a shared helper that enters volume rendering, sets the mode and turns to the coronal
 * view. The last one drives a pane and its surface directly under a fake clock, because there the
 * moment at which a picture is refined matters.
 */
#include "imaging/image_renderer.h"
#include "scene/pane.h"
#include "test_pane.h"
#include "windowing/application.h"
#include "windowing/testing.h"

namespace glasspane::test {
namespace {

void ShowVolume(TestPane& pane, KVE_VRMode mode) {
    pane.Send(EnterVolumeRendering);
    pane.Send(SetVRMode, mode);
    pane.Send(SetCoronal);
}

TEST(VolumeRendering, TheMaximumOfABallIsADiscOfItsDiameter) {
    Phantom ct = Cube(40, Ball({2, -3, 1}, 12));
    ct.spacing = {1, 0.8, 1.5};
    // The cube was centred for 1 mm voxels, so the new spacing calls for centring again.
    ct.CenterOn({});
    TestPane pane(ct.LoadSeries(), 99, 90);
    ShowVolume(pane, KVEVRMaximumIntensity);
    EXPECT_EQ(pane.GetViewType(), VIEW_TYPE_VOLUME);
    pane.SetPixelSize(0.5);
    // Full detail comes up twice, the second time after the lowest, so a coarse state left behind
    // would show. The turns add up from round to round.
    for (const double detail : {1.0, 0.0, 1.0, 0.5}) {
        pane.Send(SetVRLOD, detail);
        pane.Send(Rotate3D, 50.0, 35.0);
        // The ball is at 500 exactly at its radius, which is the middle of the grey range. The
        // threshold therefore cuts at 12 mm, or 24 pixels of 0.5 mm.
        const Blob disc = pane.Shot().Find(Bright(128));
        EXPECT_NEAR(std::sqrt(disc.area / std::numbers::pi), 24, 0.3);
        EXPECT_NEAR(disc.bounds.Width(), 48, 1);
        EXPECT_NEAR(disc.bounds.Height(), 48, 1);
        EXPECT_TRUE(IsNear(pane.Find(), pane.ToDisplay(Supine({2, -3, 1})), 0.3));
    }
    pane.Send(SetRenderTypeGeneral);
    EXPECT_EQ(pane.GetViewType(), VIEW_TYPE_SLICE);
}

TEST(VolumeRendering, SkippingLosesNoSample) {
    // Lone voxels on every side of the blocks' borders. A slab through the same planes skips nothing.
    const auto sparse = [](const Voxel& v) {
        return (v.i * 7 + v.j * 131 + v.k * 1009) % 499 == 0 ? 300 + 20 * v.i : 0;
    };
    const SeriesRef series = Cube(35, sparse).LoadSeries();
    TestPane rays(series, 75, 70), slab(series, 75, 70);
    ShowVolume(rays, KVEVRMaximumIntensity);
    // Thicker than the cube's diagonal of about 61 mm, so the slab takes in the whole volume at
    // any turn.
    slab.Send(SetSlabThickness, 200.0);
    for (TestPane* pane : {&rays, &slab}) {
        // A blue background sets pixels outside the volume apart from empty voxels, which come out
        // black.
        pane->Send(SetBackgroundColor, 0, 0, 200);
        pane->Send(SetWWWL, 400, 250);
    }
    for (const double turn : {0.0, 90.0, 37.0, 71.0, 155.0}) {
        rays.Send(Rotate3D, turn, turn / 2);
        KVS_Status_CameraProperty camera = rays.Camera();
        // The first voxel lies at patient (-17, -17, -17), which is world (-17, -17, 17). The
        // slab's planes are laid out from there, facing the way the rays run.
        MPRCoordinateParam throughFirstVoxel = {{-17, -17, 17}};
        (-Vec3::From(camera.viewUp)).CopyTo(throughFirstVoxel.axisY);
        rays.Direction().CopyTo(throughFirstVoxel.axisZ);
        slab.Send(SetMPRCoordinate, &throughFirstVoxel);
        slab.Send(SetCamera, &camera);

        // A ray may graze an edge of the volume between two samples.
        const Picture expected = slab.Shot();
        Picture actual = rays.Shot();
        int grazing = 0;
        for (size_t i = 0; i < actual.pixels.size(); ++i) {
            // Forgives just one kind of difference, background in the slab against black in the
            // rays. A lost bright voxel still counts, and the number forgiven is limited below.
            if (expected.pixels[i] != Rgb{0, 0, 200} || actual.pixels[i] != kBlack) continue;
            actual.pixels[i] = expected.pixels[i];
            ++grazing;
        }
        EXPECT_GT(expected.Find(Bright(30)).area, 30);
        EXPECT_LE(actual.Difference(expected), 1) << turn;
        EXPECT_LT(grazing, 100);
    }
}

TEST(VolumeRendering, CompositingAbsorbsByTheMillimetreAndHidesWhatLiesBehind) {
    // Seen from the front: 10 mm of 500, then 1000.
    Phantom ct = Cube(20, [](const Voxel& v) { return v.j < 5 ? 500 : 1000; });
    ct.spacing = {2, 2, 2};
    TestPane pane(ct.LoadSeries(), 41, 41);
    KVS_VROpacity opacity{};
    // These entries cover the value 500 but not 1000, so the front layer alone absorbs, a tenth
    // per millimetre. With a black colour table the blue that is left is the background's: 255 *
    // 0.9^10, about 89.
    std::fill(opacity.opacity, opacity.opacity + 520, 0.1f);
    pane.Send(SetVROpacity, &opacity);
    pane.Send(SetVRClut, std::array<uint32_t, 256>{}.data());
    pane.Send(SetBackgroundColor, 0, 0, 255);
    ShowVolume(pane, KVEVRComposite);
    EXPECT_NEAR(pane.Shot().At(20, 20).b, 255 * std::pow(0.9, 10), 2);
    EXPECT_EQ(pane.Shot().At(0, 0), (Rgb{0, 0, 255}));

    std::array<uint32_t, 256> redThenGreen;
    for (size_t i = 0; i < 256; ++i) redThenGreen[i] = i < 192 ? 0x0000FF : 0x00FF00;
    // An opacity above 1 has to act as fully opaque, so the nearer layer hides the other: 500
    // falls in the red part of the table and 1000 in the green.
    std::ranges::fill(opacity.opacity, 7.0f);
    pane.Send(SetVROpacity, &opacity);
    pane.Send(SetVRClut, redThenGreen.data());
    EXPECT_TRUE(Near(kRed, 60)(pane.Shot().At(20, 20)));
    pane.Send(TurnAboutUp, 180);
    EXPECT_TRUE(Near({0, 255, 0}, 60)(pane.Shot().At(20, 20)));
}

TEST(VolumeRendering, CtIsShadedAndPetIsProjectedUntilTheHostChooses) {
    Phantom ball = Cube(32, Ball({}, 12));
    const auto centreAndRim = [&](const char* modality) {
        ball.modality = modality;
        TestPane pane(ball.LoadSeries(), 65, 65);
        pane.Send(SetWWWL, 1000, 500);
        // No mode is set here, so the modality decides how the volume is drawn.
        pane.Send(EnterVolumeRendering);
        pane.Send(FitVolume);
        pane.SetPixelSize(0.5);
        const Picture shot = pane.Shot();
        // The second pixel is 10.5 mm from the middle of a ball of 12 mm. The surface slants away
        // there and is shaded darker, while a projection still meets the full 1000.
        return std::pair(shot.Grey(32, 32), shot.Grey(32 + 21, 32));
    };
    const auto [centre, rim] = centreAndRim("CT");
    EXPECT_GT(centre, 120);
    EXPECT_NEAR(rim, 0.55 * centre, 0.2 * centre);
    EXPECT_EQ(centreAndRim("PT"), std::pair(255, 255));
}

TEST(VolumeRendering, AFittedVolumeStaysInThePaneWhileItTurns) {
    Phantom block = CtPhantom();
    block.value = [](const Voxel&) { return 1000; };
    TestPane pane(block.LoadSeries(), 60, 90);
    ShowVolume(pane, KVEVRMaximumIntensity);
    pane.Send(FitView);
    for (int turn = 0; turn < 6; ++turn) {
        pane.Send(Rotate3D, 25.0, 10.0);
        const windowing::Rect bounds = pane.Shot().Find(Bright()).bounds;
        EXPECT_GT(bounds.Width(), 30);
        EXPECT_TRUE(IsNear(pane.Find(), {29.5, 44.5}, 0.1));
        // 29.5 give or take 30 runs from -0.5 to 59.5, the outer edges of the first and last pixel
        // columns.
        for (const Vec3 corner : block.LoadSeries()->GetBoundaryPoints())
            EXPECT_NEAR(pane.ToDisplay(corner).x, 29.5, 30);
    }
}

TEST(VolumeRendering, APickFindsTheBrightestPointOfTheRay) {
    const Vec3 spot = {5, -7, 3};
    TestPane pane(Cube(31, Ball(spot, 4)).LoadSeries());
    ShowVolume(pane, KVEVRMaximumIntensity);
    pane.Send(Rotate3D, 30.0, 20.0);
    const Vec3 pixel = pane.ToDisplay(Supine(spot));
    // The ball is at 1000 up to 3 mm from its centre, so the ray meets 6 mm of equal values.
    // Taking the first of them would miss by 3 mm; the answer has to be near their middle.
    EXPECT_TRUE(IsNear(Vec3::From(pane.Ask(PickVolumePoint, DisplayWorldPoint{{pixel.x, pixel.y}}).world),
                       Supine(spot), 0.6));
    EXPECT_EQ(pane.Ask(PickPixel, PixelPickParam{{int(pixel.x), int(pixel.y)}}).value, 1000);
    // A ray that misses the volume still gets an answer, the point that DisplayToWorld gives.
    EXPECT_TRUE(IsNear(Vec3::From(pane.Ask(PickVolumePoint, DisplayWorldPoint{{-500, 0}}).world),
                       pane.ToWorld(-500, 0)));

    const Vec3 before = pane.ToWorld(0, 0);
    // Accepted in a volume view, but it must not move the camera.
    pane.Send(SetSliceNearPoint, 9.0, 9.0, 9.0);
    EXPECT_EQ(pane.ToWorld(0, 0), before);
}

TEST(VolumeRendering, ASlowVolumeTurnsAsADraftAndIsRefinedWhenItStops) {
    using windowing::testing::FakeClock;
    FakeClock clock;
    const HWND host = windowing::CreateHostWindow({64, 64});
    windowing::Window window;
    window.Create(host);
    window.Move(0, 0, 64, 64);
    window.Show();
    const auto screen = [&] { return Picture::FromPixels(windowing::testing::Screenshot(window), {64, 64}); };

    Pane pane(&window);
    pane.Edit().SetSeries(Cube(24, Ball({3, 0, 0}, 7)).LoadSeries());
    pane.Edit().renderType = RenderType::Volume;
    const auto turn = [&] {
        pane.Edit().Orbit(10, 0);
        pane.GetSurface().Paint(Quality::Interactive);
    };
    // Renders the pane's current request with a renderer of its own, so the reference owes nothing
    // to what the surface has kept.
    const auto fullQuality = [&] {
        ImageRenderer renderer;
        renderer.Update(pane.View().Request());
        return Picture::FromPixels({renderer.Pixels().begin(), renderer.Pixels().end()}, {64, 64});
    };
    // No slow frame has been reported yet, so even an interactive paint comes out in full quality.
    turn();
    EXPECT_EQ(screen(), fullQuality());

    // Reports a full frame of 100 ms, which makes the turns that follow drafts.
    pane.Drafts().FullFrameTook(100);
    for (int tick = 0; tick < 8; ++tick) {
        turn();
        clock.Advance(33);
        EXPECT_NE(screen(), fullQuality());
        // The ball sits 3 mm off the axis and moves sideways as it turns, so a draft of an earlier
        // pose would be out of place.
        EXPECT_NEAR(screen().Find(Bright(60)).x, fullQuality().Find(Bright(60)).x, 1);
    }
    // Nothing paints after the last turn; the passing of time alone has to bring the refined
    // picture.
    clock.Advance(DraftPolicy::kRefineAfterMs);
    EXPECT_EQ(screen(), fullQuality());
    windowing::DestroyHostWindow(host);
}

}  // namespace
}  // namespace glasspane::test

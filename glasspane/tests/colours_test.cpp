/*
 * Checks how voxel values turn into colours, through window, opacity curve, table and filter, and
 * how a second series is blended in. The phantoms give a column or a single voxel a known value,
 * so the expected greys follow by arithmetic: values from level - width / 2 to level + width / 2
 * spread over 0 to 255. Settings stay on the pane between shots, so the order of commands within a
 * test matters.
 */
#include "test_pane.h"

namespace glasspane::test {
namespace {

TEST(Colours, ValuesGoThroughWindowOpacityModeAndTable) {
    Phantom ct = CtPhantom();
    ct.value = [](const Voxel& v) { return 10 * v.i; };
    TestPane pane(ct.LoadSeries(), 64, 100);  // A pixel is a voxel, with background above and below.
    EXPECT_EQ(pane.Doubles(GetWWWL), std::pair(1000.0, 500.0));
    // With 1000 and 500 a value of 100 gives 25.5, rounded to 26. On the log curve each doubling
    // from 100 to 400 adds 31. A width of zero or less makes a step at the level, and a value
    // equal to the level stays black.
    const struct {
        int width, level;
        KVE_OpacityMode mode;
        std::array<int, 4> greys;  ///< Of the values 0, 100, 200 and 400.
    } cases[] = {
        {1000, 500, KVEOpacityLinear, {0, 26, 51, 102}}, {200, 200, KVEOpacityLinear, {0, 0, 128, 255}},
        {1000, 500, KVEOpacityLog, {0, 151, 182, 213}},  {0, 150, KVEOpacityLinear, {0, 0, 255, 255}},
        {-50, 0, KVEOpacityLinear, {0, 255, 255, 255}},
    };
    for (const auto& [width, level, mode, greys] : cases) {
        pane.Send(SetWWWL, width, level);
        pane.Send(SetOpacityMode, mode);
        const Picture shot = pane.Shot();
        EXPECT_EQ((std::array{shot.Grey(0, 50), shot.Grey(10, 50), shot.Grey(20, 50), shot.Grey(40, 50)}),
                  greys)
            << width;
    }

    pane.Send(SetDefaultWWWL);
    pane.Send(SetBackgroundColor, 1, 2, 3);
    // Entries hold red in the lowest byte, so 0xC08000 is red 0, green 128, blue 192. Two entries
    // split the default window at its level: column 49 holds 490 and takes the first, column 51
    // holds 510 and takes the second.
    uint32_t table[] = {0x0000FF, 0xC08000};
    pane.Send(SetLookupTable, table, 2);
    // Overwritten after the command to show that the pane kept its own copy.
    table[0] = 0;
    const Picture shot = pane.Shot();
    EXPECT_EQ(shot.At(49, 50), kRed);
    EXPECT_EQ(shot.At(51, 50), (Rgb{0, 128, 192}));
    EXPECT_EQ(shot.Find(Near({1, 2, 3}, 0)).area, 64 * (100 - 48));
}

TEST(Colours, AWindowOnPETNeedNotSpanWholeValues) {
    Phantom pet = PetPhantom();
    pet.slope = 1e-4;
    pet.value = [](const Voxel& v) { return 0.01 * v.i; };  // SUVs from 0 to 0.63
    pet.tags.Set(tags::WindowWidth, 0.6).Set(tags::WindowCenter, 0.3);
    TestPane pane(pet.LoadSeries(), 64, 100);
    const auto [width, level] = pane.Doubles(GetWWWL);
    EXPECT_NEAR(width, 0.6, 1e-6);
    EXPECT_NEAR(level, 0.3, 1e-6);
    // Columns at the bottom, the level and the top of the window.
    for (const std::array<int, 3> columns : {std::array{0, 30, 60}, std::array{0, 10, 20}}) {
        const Picture shot = pane.Shot();
        EXPECT_EQ(shot.Grey(columns[0], 50), 0);
        EXPECT_NEAR(shot.Grey(columns[1], 50), 128, 1);
        EXPECT_EQ(shot.Grey(columns[2], 50), 255);
        // The second pass uses this window from 0 to 0.2, with its level at column 10 and its top
        // at column 20.
        pane.Send(SetWWWL, 0.2, 0.1);
    }
}

TEST(Colours, WithoutAStoredWindowTheValueRangeIsShown) {
    Phantom ct = CtPhantom();  // 0 to 2000.
    // A width of zero counts as no stored window.
    ct.tags.Set(tags::WindowWidth, 0);
    EXPECT_EQ(TestPane(ct.LoadSeries()).Doubles(GetWWWL), std::pair(2000.0, 1000.0));
}

TEST(Colours, AFilterSpreadsAVoxelOverItsNeighboursAtAnyZoom) {
    // The mean spreads the rise as 144 / 9 = 16 and Gauss gives the centre 144 x 4 / 16 = 36.
    // Sharpening weighs the centre 3 and an edge neighbour -1/2; with four such neighbours the
    // weights sum to 1, which leaves flat areas as they are.
    const SeriesRef series =
        Cube(9, [](const Voxel& v) { return v.i == 4 && v.j == 4 ? 644 : 500; }).LoadSeries();
    // Changes of the voxel, its edge neighbour and its corner neighbour, for a rise of 144.
    const std::pair<KVE_ImageFilter, std::array<int, 3>> cases[] = {{KVEFilterNone, {144, 0, 0}},
                                                                    {KVEFilterMean, {16, 16, 16}},
                                                                    {KVEFilterGauss, {36, 18, 9}},
                                                                    {KVEFilterSharpen, {432, -72, 0}}};
    // At zoom 5 the neighbouring voxel's centre is 5 pixels away, so the filter has to work on
    // voxels and not on screen pixels.
    for (const int zoom : {1, 5}) {
        TestPane pane(series, 9 * zoom, 9 * zoom);
        for (const auto& [filter, changes] : cases) {
            pane.Ask(SetImageFilter, filter);
            const Picture shot = pane.Shot();
            const int at = 9 * zoom / 2;
            EXPECT_NEAR(shot.Grey(at, at), (500 + changes[0]) * 0.255, 0.6) << filter;
            EXPECT_NEAR(shot.Grey(at + zoom, at), (500 + changes[1]) * 0.255, 0.6) << filter;
            EXPECT_NEAR(shot.Grey(at - zoom, at + zoom), (500 + changes[2]) * 0.255, 0.6) << filter;
        }
    }
}

TEST(Fusion, ACoarseHotSpotLandsOnItsMarkInTheCt) {
    const Vec3 spot = {7, -5, 3};
    Phantom pet = PetPhantom();
    pet.columns = pet.rows = pet.slices = 7;
    pet.spacing = {4, 4, 4};
    // The shift by whole 4 mm voxels puts the spot on a voxel centre, one off the middle. One
    // voxel is hot, and merely lining up the centres of the two volumes would miss the mark.
    pet.CenterOn(spot - Vec3{4, 0, -4});
    pet.value = [&](const Voxel& v) { return Distance(v.patient, spot) < 1 ? 20000 : 0; };
    TestPane pane(Cube(41, Ball(spot, 2)).LoadSeries(), 160, 160);
    pane.SetFusionImage(pet.LoadSeries(), false);
    pane.Send(SetFusionWWWL, 20000, 10000);
    pane.Send(SetFusionLookupTable, RedTable().data(), 256);

    const Vec3 world = Supine(spot);
    for (const ViewCommand plane : {SetAxialAtPoint, SetSagittalAtPoint, SetCoronalAtPoint}) {
        pane.Send(plane, world.x, world.y, world.z);
        pane.Send(Rotate, 0.5);
        const Vec3 pixel = pane.ToDisplay(world);
        pane.Send(SetFusionRatio, 0.0);
        EXPECT_TRUE(IsNear(pane.Find(), pixel, 0.2));
        pane.Send(SetFusionRatio, 1.0);
        EXPECT_TRUE(IsNear(pane.Find(Near(kRed, 150)), pixel, 0.2));

        const auto pick = pane.Ask(PickPixel, PixelPickParam{{int(pixel.x), int(pixel.y)}});
        EXPECT_EQ(std::pair(pick.value, pick.fusionValue), std::pair(1000.0f, 20000.0f));
        const SliceImage image = pane.Slice(GetFusionSliceImage);
        // The samples come in the second series' own 7 x 7 grid, row by row, so the index splits
        // into column % 7 and row / 7.
        const int hottest = std::max_element(&image.samples[0], &image.samples[49]) - &image.samples[0];
        EXPECT_EQ(image.spacing[0], 4);
        EXPECT_TRUE(IsNear(image.World(hottest % 7, hottest / 7), world));
    }
}

TEST(Fusion, MixesOnlyInsideTheSecondSeriesAndTravelsInThePropertyRecords) {
    const SeriesRef ct = Cube(21, [](const Voxel&) { return 800; }).LoadSeries();
    const SeriesRef small = Cube(9, [](const Voxel&) { return 1000; }).LoadSeries();
    TestPane pane(ct, 21, 21), copy(ct, 21, 21);
    for (TestPane* each : {&pane, &copy}) {
        each->SetFusionImage(small, false);
        each->Send(SetAxial);
    }
    pane.Send(SetFusionLookupTable, RedTable().data(), 256);
    pane.Send(SetFusionRatio, 0.25);
    // The CT grey is 0.8 x 255 = 204. Inside the small cube 0.75 x 204 = 153, and red adds 0.25 x
    // 255 to make 217; outside it the CT keeps its full 204.
    EXPECT_EQ(pane.Shot().At(10, 10), (Rgb{217, 153, 153}));
    EXPECT_EQ(pane.Shot().At(2, 10), (Rgb{204, 204, 204}));

    pane.Send(SetWWWL, 2000, 700);
    pane.Send(SetFusionWWWL, 4000, 1200);
    pane.Send(SetFusionOpacityMode, KVEOpacityLog);
    pane.Send(Pan, 3.0, 0.0);
    // The copy got no table, ratio, window or pan by command, so the two records have to carry
    // them between them.
    copy.Ask(SetImageProperty, pane.Ask<KVS_Status_ImageProperty>(GetImageProperty));
    copy.Ask(SetFusionProperty, pane.Ask<KVS_Status_ImageProperty>(GetFusionProperty));
    EXPECT_EQ(copy.Shot(), pane.Shot());

    pane.Send(SetDefaultWWWL);
    EXPECT_EQ(pane.Doubles(GetFusionWWWL), std::pair(1000.0, 500.0));
}

}  // namespace
}  // namespace glasspane::test

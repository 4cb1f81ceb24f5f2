/*
 * Pages, cuts and picks phantom volumes through a render view, and compares the answers with
 * numbers worked out from the voxel formulas or with pictures made by VTK. Each test loads a
 * phantom series into a pane, changes the pane by commands and then reads back slice images, picks
 * or screenshots. The order of commands matters within a test, since the pane keeps its plane,
 * slab, window and camera from one to the next.
 */
#include <vtkImageData.h>
#include <vtkImageReslice.h>
#include <vtkNew.h>

#include "test_pane.h"

namespace glasspane::test {
namespace {

// Gives each axis its own place in the number, so no two voxels agree as long as there are at most
// 20 columns and 20 rows. 1772 can only be column 12, row 8, slice 4: 12 + 160 + 1600.
double Numbered(const Voxel& v) {
    return v.i + 20 * v.j + 400 * v.k;
}

/// 13 x 9 x 6 voxels that all differ, with three different spacings.
Phantom NumberedCt() {
    Phantom ct = CtPhantom();
    ct.columns = 13;
    ct.rows = 9;
    ct.slices = 6;
    ct.spacing = {0.7, 1.1, 2.5};
    ct.value = Numbered;
    return ct;
}

TEST(Paging, CountsTheSeriesImagesAndOtherwiseUpTheWorldAxes) {
    Phantom ct = NumberedCt();
    ct.patientPosition = "FFS";  // Columns run along -x, rows along -z and slices along -y.
    TestPane pane(ct.LoadSeries());
    EXPECT_EQ(pane.Ints(GetSliceIndex), std::pair(0, 6));
    // Axial paging follows the images of the series, here down the world's y. Sagittal and coronal
    // paging climb x and z, although columns and rows run the other way.
    const struct {
        ViewCommand plane;
        int count;
        Vec3 step;
    } cases[] = {{SetAxial, 6, {0, -2.5, 0}}, {SetSagittal, 13, {0.7, 0, 0}}, {SetCoronal, 9, {0, 0, 1.1}}};
    // `orientation` goes up by one in each round, so the cases must stand in the order of the
    // orientation constants, beginning with axial.
    for (int orientation = KVEAxial; const auto& [plane, count, step] : cases) {
        const auto centre = [&] {
            return Vec3::From(pane.Ask<std::array<double, 3>>(GetSliceCenter).data());
        };
        pane.Send(plane);
        EXPECT_EQ(pane.Ints(GetSliceIndex), std::pair(count / 2, count));
        EXPECT_NEAR(pane.Answers(GetSliceThickness).PopDouble().value(), Length(step), 1e-5);

        pane.Send(plane, 1);
        pane.Send(FlipX);
        pane.Send(Pan, 5.0, 3.0);
        // `near` lies 2.6 steps past slice 1, at 3.6, which rounds to slice 4. Asking for its
        // index leaves the pane on slice 3; SetSliceNearPoint then moves it to slice 4 itself, not
        // to the point.
        const Vec3 first = centre(), corner = pane.ToWorld(0, 0), near = first + step * 2.6;
        pane.Send(NextSlice, 2);
        EXPECT_TRUE(IsNear(centre(), first + step * 2));
        EXPECT_TRUE(IsNear(pane.ToWorld(0, 0), corner + step * 2));
        EXPECT_EQ(
            pane.Ask(GetSliceIndexAtPoint, SliceIndexAtPointParam{{near.x, near.y, near.z}, orientation++})
                .index,
            4);
        EXPECT_EQ(pane.Index(), 3);
        pane.Send(SetSliceNearPoint, near.x, near.y, near.z);
        EXPECT_TRUE(IsNear(centre(), first + step * 3));

        // Added to the current index this count would overflow an int, yet paging has to end on
        // the last slice, as it ends on 0 on the way back.
        pane.Send(NextSlice, std::numeric_limits<int>::max());
        EXPECT_EQ(pane.Index(), count - 1);
        pane.Send(PriorSlice, 100);
        EXPECT_EQ(pane.Index(), 0);
    }
    pane.Send(SetAcquisitionSlice, 2);
    EXPECT_EQ(pane.Slice().At(0, 0), 800);
}

TEST(Paging, ATiltedSeriesIsPagedAlongItsOwnAxisButCutAlongTheWorlds) {
    Phantom ct = NumberedCt();
    ct.columnDirection = {0, std::cos(Radians(15)), -std::sin(Radians(15))};
    TestPane pane(ct.LoadSeries());
    // Paged by index, the pane shows a stored image, so the last sample is voxel (12, 8, 4). Cut
    // at a point, it shows the level plane y = 3.3, which the tilted images meet at an angle.
    pane.Send(SetAxial, 4);
    EXPECT_EQ(pane.Slice().At(12, 8), 12 + 160 + 1600);
    pane.Send(SetAxialAtPoint, 0.0, 3.3, 0.0);
    EXPECT_TRUE(IsNear(pane.Direction(), {0, 1, 0}, 1e-9));
    EXPECT_NEAR(pane.ToWorld(3, 99).y, 3.3, 1e-9);
}

TEST(Values, TheSliceImageAndThePickAreTheVoxels) {
    for (const double slope : {1.0, 0.1}) {  // 16 bits, then floats.
        Phantom ct = NumberedCt();
        ct.slope = slope;
        ct.intercept = 0;
        const SeriesRef series = ct.LoadSeries();
        // Finds the stored voxel from a world point: slices follow world y and rows follow -z.
        // Column 2, row 1, slice 1 lies at (1.4, 2.5, -1.1) mm and gives 2 + 13 * (1 + 9 * 1) =
        // 132.
        const auto voxelAt = [&](Vec3 world) {
            const Vec3 mm = world - Supine(ct.origin);
            const long at =
                std::lround(mm.x / 0.7) + 13 * (std::lround(-mm.z / 1.1) + 9 * std::lround(mm.y / 2.5));
            return slope == 1 ? series->GetImageMemoryShortPointer()[at]
                              : series->GetImageMemoryFloatPointer()[at];
        };
        TestPane pane(series);
        const auto [lower, upper] = pane.Ask<ValueRange>(GetValueRange);
        EXPECT_EQ(lower, 0);
        EXPECT_NEAR(upper, 2172, 1e-3);

        const std::tuple<ViewCommand, int, int> planes[] = {
            {SetAxial, 13, 9}, {SetSagittal, 9, 6}, {SetCoronal, 13, 6}};
        for (const auto& [plane, width, height] : planes) {
            pane.Send(plane, 99);
            const SliceImage upright = pane.Slice();
            // Display y grows upwards, so row 0 of the image is the upper one.
            EXPECT_GT(pane.ToDisplay(upright.World(0, 0)).y, pane.ToDisplay(upright.World(0, 1)).y);
            // Flip, turn, window and filter change how the slice is drawn. The slice image must
            // keep the stored values and the upright layout all the same.
            pane.Send(FlipY);
            pane.Send(Rotate, 1.0);
            pane.Send(SetWWWL, 10, 10);
            pane.Ask(SetImageFilter, KVEFilterMean);
            const SliceImage image = pane.Slice();
            ASSERT_EQ(std::pair(image.width, image.height), std::pair(width, height));
            for (int i = 0; i < width * height; ++i) {
                const int column = i % width, row = i / width;
                const Vec3 world = image.World(column, row), pixel = pane.ToDisplay(world);
                ASSERT_EQ(image.At(column, row), voxelAt(world));
                ASSERT_TRUE(IsNear(world, upright.World(column, row)));
                const auto pick = pane.Ask(
                    PickPixel, PixelPickParam{{int(std::lround(pixel.x)), int(std::lround(pixel.y))}});
                ASSERT_EQ(std::tuple(pick.column, pick.row, pick.value),
                          std::tuple(column, row, voxelAt(world)));
            }
            // A miss is told by column and row -1, and by a value far below the phantom's lowest,
            // 0.
            const auto outside = pane.Ask(PickPixel, PixelPickParam{{-200, 5}});
            EXPECT_EQ(std::pair(outside.column, outside.row), std::pair(-1, -1));
            EXPECT_LT(outside.value, -2000);
        }
        EXPECT_EQ(pane.Slice(GetFusionSliceImage).data, nullptr);
    }
}

TEST(Values, AnObliqueSliceImageLiesOnTheShownPlane) {
    // Linear interpolation gives a linear field back without error, and at this cube's
    // whole-millimetre voxel centres the values are whole numbers from 1400 to 2600, so storing
    // them loses nothing. A deviation then means a wrong position.
    const auto linear = [](Vec3 p) { return 2000 + 10 * p.x + 20 * p.y - 30 * p.z; };
    TestPane pane(Cube(21, [&](const Voxel& v) { return linear(Supine(v.patient)); }).LoadSeries());
    pane.Send(SetAxial);
    pane.Send(Rotate3D, 25.0, 35.0);
    const SliceImage image = pane.Slice();
    for (const auto& [x, y] : {std::pair(64, 64), {40, 80}, {90, 55}}) {
        const auto pick = pane.Ask(PickPixel, PixelPickParam{{x, y}});
        const Vec3 world = image.World(pick.column, pick.row);
        EXPECT_EQ(pick.value, image.At(pick.column, pick.row));
        EXPECT_NEAR(pick.value, linear(world), 0.01);
        EXPECT_NEAR(Dot(world - pane.ToWorld(x, y), pane.Direction()), 0, 1e-9);
        // The pick keeps the exact point, while `world` is the middle of its sample. On a 1 mm
        // grid the two are at most half a diagonal apart, 0.707 mm.
        EXPECT_TRUE(IsNear(world, Vec3::From(pick.world), 0.71));
    }
    EXPECT_EQ(image.At(0, 0), pane.Ask<ValueRange>(GetValueRange).lower) << "a corner outside the volume";
}

TEST(Slab, TakesItsPlanesASliceDistanceOrAResampleIntervalApart) {
    Phantom ct = CtPhantom();  // Slices 2 mm apart.
    ct.value = [](const Voxel& v) { return v.k == 10 ? 900 : 0; };
    TestPane pane(ct.LoadSeries());
    const auto valueAt = [&](int slice, SlabMode mode, double thickness) {
        pane.Send(SetSliceIndex, slice);
        pane.Send(SetSlabMode, mode);
        pane.Send(SetSlabThickness, thickness);
        return pane.Slice().At(5, 5);
    };
    // Slice 10 lies 4 mm from slice 8. A slab reaches half its thickness to either side, so 8 mm
    // just takes it in and 7.9 mm does not.
    EXPECT_EQ(valueAt(8, SlabMode::Maximum, 7.9), 0);
    EXPECT_EQ(valueAt(8, SlabMode::Maximum, 8), 900);
    EXPECT_EQ(pane.Answers(GetSliceThickness).PopDouble(), 8);
    // 4 mm hold slices 9, 10 and 11, whose least value is 0 and whose mean is 900 / 3. The endless
    // slab averages the phantom's 20 slices: 900 / 20 = 45.
    EXPECT_EQ(valueAt(10, SlabMode::Minimum, 4), 0);
    EXPECT_EQ(valueAt(10, SlabMode::Mean, 4), 300);
    EXPECT_EQ(valueAt(10, SlabMode::Mean, 1e9), 45) << "planes outside the volume do not count";

    // Reslicing samples every 1 mm instead of every slice: 0, 450, 900, 450, 0, with a mean of
    // 360. The change of -5 brings the interval to 0.5 mm, and nine planes then give 3600 / 9 =
    // 400.
    pane.Send(SetRenderTypeReslice);
    EXPECT_EQ(valueAt(10, SlabMode::Mean, 4), (900 + 2 * 450) / 5);
    pane.Send(ChangeResampleInterval, -5.0);
    EXPECT_EQ(valueAt(10, SlabMode::Mean, 4), (900 + 2 * (675 + 450 + 225)) / 9);
}

TEST(Slab, PicturesOfAnyPlaneMatchVtkImageReslice) {
    // Large factors modulo 1000 make neighbouring voxels differ widely, so a sample taken slightly
    // off its place shows as another grey.
    Phantom ct = Cube(30, [](const Voxel& v) { return (v.i * 7919 + v.j * 104729 + v.k * 1299709) % 1000; });
    ct.spacing = {0.8, 1.1, 1.7};
    const SeriesRef series = ct.LoadSeries();
    vtkNew<vtkImageData> volume;  // In patient coordinates.
    volume->SetDimensions(30, 30, 30);
    volume->SetSpacing(0.8, 1.1, 1.7);
    volume->SetOrigin(ct.origin.x, ct.origin.y, ct.origin.z);
    volume->AllocateScalars(VTK_FLOAT, 1);
    std::copy_n(series->GetImageMemoryShortPointer(), 27000, static_cast<float*>(volume->GetScalarPointer()));

    constexpr int kWidth = 83, kHeight = 78;
    TestPane pane(series, kWidth, kHeight);
    pane.Send(SetRenderTypeReslice);
    const auto vtkPicture = [&](int planes, int mode) {
        // Undoes Supine, since the VTK volume lies in patient coordinates: world (1, 2, 3) is
        // patient (1, -3, 2).
        const auto patient = [](Vec3 world) { return Vec3{world.x, -world.z, world.y}; };
        // Reads the pose from the pane at each call, so the pane must be placed first. Starting at
        // the top left pixel, with y down the screen, puts the rows in the order of a Picture.
        const Vec3 corner = patient(pane.ToWorld(0, kHeight - 1)), z = patient(pane.Direction());
        const Vec3 y = -patient(Vec3::From(pane.Camera().viewUp)), x = Cross(y, z);
        vtkNew<vtkImageReslice> reslice;
        reslice->SetInputData(volume);
        reslice->SetInterpolationModeToLinear();
        reslice->OptimizationOff();  // Its shortcut for upright planes gives other slabs.
        reslice->SetResliceAxesDirectionCosines(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z);
        reslice->SetResliceAxesOrigin(corner.x, corner.y, corner.z);
        reslice->SetOutputOrigin(0, 0, 0);
        // Must agree with the pane: pixels of 0.5 mm from SetPixelSize and planes 1 mm apart.
        reslice->SetOutputSpacing(0.5, 0.5, 1);
        reslice->SetOutputExtent(0, kWidth - 1, 0, kHeight - 1, 0, 0);
        reslice->SetSlabNumberOfSlices(planes);
        reslice->SetSlabMode(mode);
        reslice->Update();
        Picture picture{kWidth, kHeight};
        for (const float value :
             std::span(static_cast<float*>(reslice->GetOutput()->GetScalarPointer()), kWidth * kHeight)) {
            const int grey = static_cast<int>(std::lround(value * 0.255));
            picture.pixels.push_back({grey, grey, grey});
        }
        return picture;
    };

    struct Plane {
        ViewCommand standard;
        double rightward, downward, roll;
    };
    const Plane planes[] = {{SetAxialAtPoint, 33, -21, 0.4},
                            {SetAxialAtPoint, 0, 0, 0},
                            {SetCoronalAtPoint, 25, 0, 0},
                            {SetSagittalAtPoint, 0, 0, std::numbers::pi / 2}};
    const std::tuple<int, SlabMode, int> slabs[] = {{1, SlabMode::Maximum, VTK_IMAGE_SLAB_MAX},
                                                    {7, SlabMode::Maximum, VTK_IMAGE_SLAB_MAX},
                                                    {7, SlabMode::Mean, VTK_IMAGE_SLAB_MEAN},
                                                    {7, SlabMode::Minimum, VTK_IMAGE_SLAB_MIN}};
    for (const Plane& plane : planes) {
        pane.Send(plane.standard, -2.3, 9.4, -1.2);
        pane.Send(Rotate3D, plane.rightward, plane.downward);
        pane.Send(Rotate, plane.roll);
        pane.SetPixelSize(0.5);
        pane.Send(Pan, 0.3, 0.2);
        for (const auto& [count, mode, vtkMode] : slabs) {
            pane.Send(SetSlabMode, mode);
            // 7 mm reach 3.5 mm each way and so hold the planes at 0, 1, 2 and 3 mm to either
            // side: seven, the count VTK is given.
            pane.Send(SetSlabThickness, double(count));
            EXPECT_LE(pane.Shot().Difference(vtkPicture(count, vtkMode)), 1)
                << "plane " << &plane - planes << ", slab of " << count << ", mode " << int(mode);
        }
    }
}

TEST(LoneImage, StaysFaceOnAndRefusesToBePaged) {
    Phantom scout = ScoutPhantom(ScoutView::Lateral);
    scout.value = [](const Voxel& v) { return v.i < 8 && v.j < 8 ? 3000 : -1000; };
    TestPane pane(scout.LoadSeries(), 64, 96);
    pane.Send(SetWWWL, 2000, 1000);
    const Picture faceOn = pane.Shot();
    EXPECT_EQ(faceOn.Find(Bright()).bounds, (windowing::Rect{0, 0, 8, 8}));
    EXPECT_EQ(pane.Labels(), "A P S I");

    // A single accepted command fails this.
    EXPECT_FALSE(pane.Try(NextSlice, 1) || pane.Try(PriorSlice, 1) || pane.Try(SetSliceIndex, 0) ||
                 pane.Try(SetSliceNearPoint, 0.0, 0.0, 0.0));
    // These commands are accepted, unlike paging, but must leave the picture as it was.
    pane.Send(SetCoronalAtPoint, 50.0, 50.0, 50.0);
    pane.Send(Rotate3D, 20.0, 20.0);
    KVS_Status_CameraProperty tilted = pane.Camera();
    tilted.position[2] += 200;
    pane.Send(SetCamera, &tilted);
    EXPECT_LE(pane.Shot().Difference(faceOn), 1);
}

TEST(LoneImage, NewPixelsAreCopiedAndKeepWindowZoomAndPan) {
    Phantom first = CtPhantom();
    first.slices = 1;
    TestPane pane(first.LoadSeries());
    pane.Send(SetWWWL, 100, 50);
    pane.Send(Zoom, 0.5);
    pane.Send(Pan, 9.0, 4.0);
    const Vec3 corner = pane.ToWorld(0, 0);
    pane.Shot();

    for (const double y : {30.0, 42.0}) {
        const double matrix[4][4] = {{1, 0, 0, -31.5}, {0, 0, 1, y}, {0, -1, 0, 23.5}, {0, 0, 0, 1}};
        {
            // The samples die with this block, before the pane draws or is asked for values, so it
            // needs its own copy by then.
            const std::vector<short> pixels(64 * 48, static_cast<short>(y));
            pane.UpdatePixelData("1", "2", pixels.data(), 64, 48, 1, 1, matrix);
        }
        EXPECT_TRUE(IsNear(pane.ToWorld(0, 0), corner + Vec3{0, y, 0}));
        EXPECT_NEAR(pane.Shot().Grey(64, 64), y * 2.55, 1);
        EXPECT_EQ(pane.Ask(PickPixel, PixelPickParam{{64, 64}}).value, y);
        EXPECT_EQ(pane.Ask<ValueRange>(GetValueRange).upper, y);
        // Empties the pane between the two images. The second round thus shows that window, zoom
        // and pan outlive the image they were set on.
        pane.SetImage(nullptr, false);
        EXPECT_EQ(pane.Shot().Find(Bright(1)).area, 0);
    }
}

TEST(LoneImage, AVolumeOfOneColumnIsNotReadPastItsEnd) {
    Phantom ct = NumberedCt();
    // No voxel has a neighbour to the right or below for interpolation to read. Slice 5 holds 400
    // * 5 = 2000.
    ct.columns = ct.rows = 1;
    TestPane pane(ct.LoadSeries());
    pane.Send(SetSliceIndex, 5);
    EXPECT_EQ(pane.Slice().At(0, 0), 2000);
}

}  // namespace
}  // namespace glasspane::test

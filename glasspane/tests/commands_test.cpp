/*
 * Probes the command interface itself: which numbers are answered, which arguments are refused,
 * and whether extreme values leave the pane working. Try reports whether a command was accepted,
 * and the picture before and after shows whether a refused one left a trace. The first two tests
 * walk the numbers in order, the third lists faulty arguments by hand, and the last draws commands
 * and numbers at random.
 */
#include <random>
#include <set>

#include "test_pane.h"

namespace glasspane::test {
namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(Commands, WithoutABufferOnlyThoseThatNeedNoneSucceed) {
    // Numbers of the commands that work without arguments. The loop also runs past both ends, so
    // -1, 165 and 166 have to be refused.
    const std::set<int> needNone = {0,  1,   2,   4,   5,   18,  19,  22,  23,  24, 30,
                                    31, 129, 130, 139, 140, 143, 144, 145, 147, 161};
    TestPane pane(CtPhantom().LoadSeries());
    for (int id = -1; id <= 166; ++id)
        EXPECT_EQ(pane.Try(static_cast<ViewCommand>(id)), needNone.contains(id)) << id;
}

TEST(Commands, EveryNumberThatTheViewerSendsIsAnswered) {
    const std::set<int> unused = {13, 14, 21, 28, 29, 32, 35,  38,  39,  40,  41,
                                  88, 92, 93, 94, 95, 98, 146, 151, 152, 153, 162};
    // These need a record that makes sense, and have tests of their own.
    const std::set<int> particular = {36, 113, 120, 126, 136, 150};
    const SeriesRef series = CtPhantom().LoadSeries();
    for (int id = 0; id <= 164; ++id) {
        if (particular.contains(id)) continue;
        TestPane pane(series);
        // Serves as a blank record for whichever command is tried, so it must be as large as the
        // largest record that one of them reads or writes, and aligned for doubles.
        alignas(double) std::array<char, sizeof(KVS_VROpacity)> zeros{};
        for (const ViewCommand create :
             {CreateVertex, CreateLine, CreateRectangle, CreateEllipse, CreatePolyline, CreateSphere,
              CreateCylinder, CreateEllipsoid, CreateText3D, CreateText2D}) {
            pane.Send(create, zeros.data());
        }
        const auto command = static_cast<ViewCommand>(id);
        // A record, integers and doubles are tried in turn, and || stops at the first form
        // accepted. An unused number has to refuse all four.
        const bool answered = pane.Try(command, zeros.data(), 1) || pane.Try(command, 0, 0, 0) ||
                              pane.Try(command, 1) || pane.Try(command, 1.0, 1.0, 1.0, 1.0);
        EXPECT_EQ(answered, !unused.contains(id)) << id;
        // This command allocates its samples with new[] and leaves them to the caller.
        if (command == GetSliceImage)
            delete[] static_cast<float*>(reinterpret_cast<Image2D*>(zeros.data())->data);
    }
}

TEST(Commands, BadArgumentsAreRefusedAndChangeNothing) {
    TestPane pane(CtPhantom().LoadSeries());
    pane.Ask(CreateLine, PrimitiveIdParam{1});
    pane.Ask(SetLinePosition, LineParam{1, {-9, 0, 0}, {9, 0, 9}});
    pane.Ask(CreatePolyline, PolylineCreateParam{1, 1});
    const Picture before = pane.Shot();
    // The line made above gives a faulty edit something to damage, so comparing the whole picture
    // says more than the return value alone.
    const auto refuses = [&](ViewCommand command, auto... items) {
        EXPECT_FALSE(pane.Try(command, items...)) << int(command);
        EXPECT_EQ(pane.Shot(), before) << int(command);
    };
    const auto refusesRecord = [&](ViewCommand command, auto record) { refuses(command, &record); };

    refuses(Pan, 5.0);
    // Types count as well: Pan takes doubles and refuses whole numbers, while SetSagittal below
    // refuses a double.
    refuses(Pan, 5, 5);
    refuses(Pan, 5.0, kNan);
    // Finite, so a check for infinity alone would let it through.
    refuses(Pan, 1e308, 0.0);
    refuses(Zoom, 0.0);
    refuses(Zoom, -2.0);
    refuses(Rotate, kInfinity);
    refuses(SetSagittal, 3.0);
    refuses(SetWWWL, 10);
    refuses(SetImageTiling, 5);
    refuses(SetSlabMode, 3);
    refuses(SetLookupTable, RedTable().data(), 0);
    refuses(GetCamera, uint64_t{0});
    refuses(SetLineVisible, 2, 0);
    refusesRecord(SetImageFilter, 4);
    refusesRecord(SetFitShare, 0.0f);
    refusesRecord(CreateLine, PrimitiveIdParam{-2});
    refusesRecord(DeleteLine, PrimitiveIdParam{2});
    refusesRecord(SetLinePosition, LineParam{1, {0, 0, 0}, {kNan, 0, 0}});
    refusesRecord(SetLineProperty, PrimitivePropertyParam{1, {255, 0, 0}, 1, 0, kNan});
    refusesRecord(SetPolylinePoints, PolylinePointsParam{1, nullptr, 3});
    // The second and third axes are parallel, so the three make no frame.
    refusesRecord(SetMPRCoordinate, MPRCoordinateParam{{}, {1, 0, 0}, {0, 0, 1}, {0, 0, 2}});
    refusesRecord(Capture, CaptureRequest{0.5, 0, 0.5, 1});
    // Three unusable cameras: no distance between position and focal point, viewUp along the line
    // of sight, and a half height of zero.
    refusesRecord(SetCamera, KVS_Status_CameraProperty{});
    refusesRecord(SetCamera, KVS_Status_CameraProperty{{0, -9, 0}, {}, {0, 1, 0}, {0, 0, 5}});
    refusesRecord(SetCamera, KVS_Status_CameraProperty{{0, -9, 0}, {}, {0, 0, 1}, {0, 0, 0}});
    // One sensible field does not save a record whose other fields are zero.
    refusesRecord(SetImageProperty, KVS_Status_ImageProperty{.windowWidth = 5});
}

/// Meant for the sanitizers, and for anything that would take forever.
TEST(Commands, NoMixOfExtremeButAcceptedNumbersBreaksTheView) {
    // The square of 1e-300 is zero, which would upset a length or a division that relied on it.
    // NaN and infinity are left out because the numbers here are meant to be accepted.
    const double numbers[] = {0, 1, -1, 0.3, 45, 90, 1e-9, 1e-300, 1e5, -1e5, 1e12, -1e12};
    const int integers[] = {0, 1, 4, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // The fixed seed repeats the same run in the same build, so a failure can be reproduced.
    std::mt19937 random(1);
    const auto any = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    const auto x = [&] { return any(numbers); };
    const SeriesRef series = Cube(9, Ball({}, 3)).LoadSeries();
    const ViewCommand commands[] = {Pan,
                                    Zoom,
                                    Rotate,
                                    Rotate3D,
                                    SetCoronalAtPoint,
                                    SetSliceNearPoint,
                                    SetSlabThickness,
                                    ChangeResampleInterval,
                                    SetVRLOD,
                                    SetSeedPosition,
                                    NextSlice,
                                    SetWWWL,
                                    SetImageTiling,
                                    SetVRMode,
                                    SetSlabMode,
                                    ShowRuler,
                                    ShowSeed,
                                    EnterVolumeRendering,
                                    SetRenderTypeReslice,
                                    ResetView};
    for (int round = 0; round < 30; ++round) {
        TestPane pane(series, 101, 100);
        for (const ViewCommand create : {CreateLine, CreateCylinder, CreateText3D})
            pane.Ask(create, PrimitiveIdParam{1});
        pane.Ask(SetLinePosition, LineParam{1, {x(), x(), x()}, {x(), x(), x()}});
        pane.Ask(SetLineProperty, PrimitivePropertyParam{1, {}, any(integers), true, x()});
        pane.Ask(SetCylinderPosition, CylinderPositionParam{1, {x(), 0, x()}, x(), x()});
        pane.Ask(SetText3DProperty, Text3DFontParam{1, any(integers), {x(), x(), x()}});
        // An invalid UTF-8 byte followed by an empty line.
        pane.Ask(SetText3DContent, Text3DContentParam{1, "\xff\n"});
        pane.Ask(SetImageFilter, round % 4);
        for (int step = 0; step < 20; ++step) {
            const ViewCommand command = any(commands);
            // A command that refuses three doubles gets two integers instead. Both may be refused;
            // the pane is painted and read regardless.
            if (!pane.Try(command, x(), x(), x())) pane.Try(command, any(integers), any(integers));
            pane.OnPaint();
            pane.Slice();
            // The picked pixel may lie far outside the pane, and its world point still has to be
            // finite.
            EXPECT_TRUE(IsFinite(
                Vec3::From(pane.Ask(PickPixel, PixelPickParam{{any(integers), any(integers)}}).world)));
        }
    }
}

}  // namespace
}  // namespace glasspane::test

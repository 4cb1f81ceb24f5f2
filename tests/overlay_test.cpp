// The corner texts of the shipped definition file and of the host, from the flat functions to the picture.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

#include "annotation/overlay_config.h"
#include "annotation/overlay_manager.h"
#include "keelbase/patient_axes.h"
#include "keelbase/text.h"
#include "support/decimal_comma.h"
#include "support/view_fixture.h"
#include "views/view_cpr.h"
#include "views/view_fusion.h"
#include "views/view_multi.h"
#include "views/view_object.h"
#include "views/view_ortho_mpr.h"

namespace {

using namespace support;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The pixel arithmetic of the tests rests on this size: the standard phantoms' axial picture, 64
// by 48 mm, fills it at 8 pixels per mm. A zoom text of 48.0 is then 384 / 8, and a point 22 mm
// right of the centre lies at x = 256 + 22 * 8 = 432.
constexpr Size kSize{512, 384};

/// Of one pane, the first unless told, where there are several.
COverlayManager& OverlayOf(const View& view, int pane = 0) {
    // The cast to a composite is tried first because the one after it is unchecked: whatever is
    // not a CKeloViewMulti is taken for a CKeloViewObject. For such a view the pane number has no
    // effect.
    const auto* composite = dynamic_cast<CKeloViewMulti*>(&view.Object());
    return *(composite ? composite->GetPane(pane) : static_cast<CKeloViewObject*>(&view.Object()))
                ->GetOverlayManager();
}

/// The rows of a place that show something.
std::vector<std::string> Rows(const View& view, int place, int pane = 0) {
    const COverlayManager& overlay = OverlayOf(view, pane);
    std::vector<std::string> rows;
    for (int row = 0; row < overlay.GetCornerRowCount(place); ++row) {
        rows.push_back(overlay.GetCornerText(place, row));
    }
    // A row is blank when it is empty or holds a lone no-break space. Since blanks are dropped, an
    // index into the result is not a row number: back() is the last text shown, whichever row it
    // stands in.
    std::erase_if(rows, [](const std::string& row) { return row.empty() || row == "\u00a0"; });
    return rows;
}

/// Left, right, top and bottom, with blanks between them.
std::string Labels(const View& view) {
    // A side without a label makes at() throw, which fails the test instead of reading beyond an
    // empty vector. Further texts at the same place would be ignored.
    return Rows(view, KVEOverlayLeft).at(0) + " " + Rows(view, KVEOverlayRight).at(0) + " " +
           Rows(view, KVEOverlayTop).at(0) + " " + Rows(view, KVEOverlayBottom).at(0);
}

Phantom Blank(Phantom phantom) {
    // A uniform zero image leaves the texts as the source of bright or coloured pixels in a
    // picture. The phantom is taken by value, so the caller's own keeps its samples.
    phantom.value = [](const Voxel&) { return 0; };
    return phantom;
}

/// A green text in the centre, where the shipped file has none.
KVS_OverlayText HostItem(const char* text, int id = 1) {
    // Green is not named and keeps the struct's default. With red and blue at 0, the tests can
    // find the text by looking for pixels near {0, 255, 0}.
    KVS_OverlayText item{.ID = id, .Alignment = KVEOverlayCenter, .Red = 0, .Blue = 0};
    SetField(item.Middle, text);
    return item;
}

// The mode doubles as the item's ID, so items of different modes stand side by side. Two of them
// in use at once need different rows, or they would claim the same place.
void ShowLive(const View& view, KVE_OverlayTextInterMode mode, int row = 0) {
    const KVS_OverlayText item{
        .ID = mode, .Alignment = KVEOverlayCenter, .Row = row, .bInteractive = true, .Mode = mode};
    KV_SetOverlay(view, &item);
}

// Gives the tests known font sizes in place of the shipped ones, and removes what they leave in
// the shared overlay configuration.
class Overlays : public ViewTest {
protected:
    // The small size is above zero on purpose: a size of 0 hides the texts, and some tests use
    // views or panes small enough to get it.
    Overlays() { UseSettings("[General]\nOverlaySizeBig=20\nOverlaySizeMiddle=14\nOverlaySizeSmall=8\n"); }
    // Host items live in a singleton and outlast the view they were set through, so without this
    // they would turn up in the views of the next test.
    ~Overlays() override { COverlayConfig::GetInstance().ClearCustomOverlays(); }
};

TEST_F(Overlays, DescribeAnAxialSliceAtAnyZoomAndInAnyLocale) {
    // Held until the test ends. The expected texts keep a decimal point, so formatting that
    // follows the locale would show up as 12,50.
    const DecimalComma locale;
    Phantom phantom = CtPhantom();
    phantom.spacing.z = 2.5;
    const View view = Show(phantom, KV_CreateView2, kSize);
    // The index counts from 0 and the text from 1, so index 5 reads 6/20. At 2.5 mm per slice it
    // lies 5 * 2.5 = 12.50 mm towards the head.
    KV_SetSliceIndex(view, 5);

    EXPECT_EQ(Labels(view), "R L A P");
    EXPECT_THAT(Rows(view, KVEOverlayTopLeft), IsSupersetOf({"Phantom^Paul", "PH001", "M 045Y", "Axial"}));
    EXPECT_THAT(Rows(view, KVEOverlayTopRight), Contains("120 kV 200 mA"));
    EXPECT_THAT(Rows(view, KVEOverlayBottomLeft),
                ElementsAre("6/20", "S: 12.50mm", "Thick: 2.5mm", "Zoom: 48.0", "W: 1000 L: 500"));

    KVS_Status_CameraProperty camera = view.Camera();
    // This element is half the world height shown, so halving it takes the zoom from 48 to 24 mm.
    // The text also gains its unit, because a camera change writes it in another form than the
    // opening does.
    camera.extra[2] /= 2;
    KV_SetCamera(view, &camera);
    KV_SetWWWL(view, 400, -40);
    EXPECT_THAT(Rows(view, KVEOverlayBottomLeft),
                ElementsAre("6/20", "S: 12.50mm", "Thick: 2.5mm", "Zoom: 24.0mm", "W: 400 L: -40"));
}

// Checks that texts are drawn, not what they say: some coloured pixel must lie in each of four
// small boxes where the shipped definition puts a text.
TEST_F(Overlays, TheShippedFilesPutTextsOnEveryKindOfViewAndModalityAtAnySize) {
    UseShippedSettings();
    for (const Phantom& phantom : {CtPhantom(), MrPhantom(), PetPhantom()}) {
        MED_STRUCT_SERIES* series = Load(Blank(phantom));
        for (const Creator create : {KV_CreateView2, KV_CreateSingleSliceView, KV_CreateSingleVRView}) {
            const View view = Open(create, kSize);
            KV_SetSeries(view, series);
            // The ruler is switched off so that its pixels cannot stand in for a text that is
            // missing.
            KV_ShowRuler(view, false);
            for (const auto [width, height] : {kSize, Size{256, 256}}) {
                KV_MoveView(view, 0, 0, width, height);
                const Picture picture = view.Capture();
                // Boxes of 60 by 20 pixels: the top left, top right and bottom left corners, and
                // the middle of the right edge, where the side label stands. At 512 by 384 the
                // last one starts at {452, 182} and is centred on y = 192.
                for (const auto [x, y] :
                     {Point{0, 0}, {width - 60, 0}, {0, height - 20}, {width - 60, height / 2 - 10}}) {
                    EXPECT_GT(picture.Crop({x, y, x + 60, y + 20}).Find(Colored()).area, 0)
                        << phantom.modality << " view " << int{view} << " of width " << width << " at " << x
                        << ", " << y;
                }
            }
        }
    }
}

// Ties the labels to the anatomy: the picture shows where the marker is, the labels say which side
// that is, and both must agree before and after a flip.
TEST_F(Overlays, AMarkerOnThePatientsLeftLiesBesideTheLabelLHoweverThePatientLies) {
    Phantom phantom = CtPhantom();
    phantom.slices = 3;
    phantom.value = [](const Voxel& v) {
        // The distance leaves out z, so the marker is a rod through all the slices. Patient x
        // grows towards the left, which puts it 20 mm to the patient's left.
        return Distance({v.patient.x, v.patient.y}, {20, 0}) < 4 ? 1000 : 0;
    };
    for (const char* position : {"HFS", "HFP", "HFDR", "HFDL", "FFS", "FFP", "FFDR", "FFDL"}) {
        phantom.patientPosition = position;
        const View view = Show(phantom, KV_CreateView2, kSize);
        // Hidden texts cannot be mistaken for the bright marker, while their contents can still be
        // read through Rows.
        KV_HideOverlay(view);
        // The second coordinate runs along the body and changes sign with the end that enters
        // first. So 4 for head first and -4 for feet first must both reach the slice at S: 4.00mm.
        KV_SetSliceIndexByNearPoint(view,
                                    std::array<double, 3>{0, position[0] == 'H' ? 4.0 : -4.0, 0}.data());
        EXPECT_THAT(Rows(view, KVEOverlayBottomLeft), Contains("S: 4.00mm")) << position;

        // At 8 pixels per mm the marker lies 160 pixels from the centre: near x = 416 here, beside
        // the label L, and near 96 after the flip. The limits 400 and 112 leave 16 pixels of play.
        EXPECT_GT(view.Capture().Find(Bright()).x, 400) << position;
        EXPECT_EQ(Labels(view), "R L A P") << position;
        KV_FlipX(view);
        EXPECT_LT(view.Capture().Find(Bright()).x, 112) << position;
        EXPECT_EQ(Labels(view), "L R A P") << position;
    }
}

TEST_F(Overlays, FollowThePlaneAndATurn) {
    Phantom phantom = CtPhantom();
    // Three different spacings, so that a thickness taken from the wrong axis gives a wrong
    // number.
    phantom.spacing = {0.5, 0.75, 2};
    const View view = Show(phantom, KV_CreateView2, kSize);
    ShowLive(view, KVEOverlayModeThickness);
    // A live item's first text has one decimal. The plane changes below rewrite it with six, which
    // is why the axial thickness is 2.0 here and 2.000000 in the table.
    EXPECT_THAT(Rows(view, KVEOverlayCenter), ElementsAre("2.0"));

    // Positions at index 3. Sagittal: -31.5 + 3 * 0.5 = -30, so R 30. Coronal planes count from
    // the back of the 48 rows: -23.5 + (47 - 3) * 0.75 = 9.5, so P 9.5. Axial: 3 * 2 = 6, so S 6.
    // The axial plane comes last so that it too is reached by a change of plane.
    const struct {
        KVE_ViewOrientation plane;
        const char *name, *labels, *position, *thickness;
    } planes[] = {
        {KVESagittal, "Sagittal", "A P S I", "R: 30.00mm", "0.500000"},
        {KVECoronal, "Coronal", "R L S I", "P: 9.50mm", "0.750000"},
        {KVEAxial, "Axial", "R L A P", "S: 6.00mm", "2.000000"},
    };
    for (const auto& [plane, name, labels, position, thickness] : planes) {
        KV_SetViewOrientation(view, plane);
        KV_SetSliceIndex(view, 3);
        EXPECT_EQ(Labels(view), labels);
        EXPECT_THAT(Rows(view, KVEOverlayBottomLeft), Contains(position));
        EXPECT_THAT(Rows(view, KVEOverlayCenter), ElementsAre(thickness));
        EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), name);
        // A turn within a named plane makes it oblique; the opposite turn must bring the name
        // back, not leave the view oblique for good.
        KV_Rotate(view, 30);
        EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), "Oblique");
        KV_Rotate(view, -30);
        EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), name);
    }
}

TEST_F(Overlays, ATurnedPlaneHasItsOwnThicknessAndStaysObliqueThroughARebuild) {
    const View view = Show(CtPhantom(), KV_CreateView2, kSize);
    // The plane turns by 45 degrees with each 33 ms that the test's clock advances. It is oblique
    // after the first step and at 90 degrees, a sagittal plane, after the second.
    view.Object().SetCineParam(KVECineMPRRotateY, {.mprRotate = {0, 360, 45}});
    KV_CineStart(view);
    clock.Advance(33);
    // Rebuilds the texts in mid-turn. The name must come from the plane as it stands then, not
    // from the one the view opened with.
    static_cast<CKeloViewObject&>(view.Object()).LoadOverlay(true);
    EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), "Oblique");
    clock.Advance(33);
    EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), "Sagittal");
    // Seen sagittally, the slices are one column apart, 1 mm, and no longer the distance of the
    // axial stack.
    EXPECT_THAT(Rows(view, KVEOverlayBottomLeft), Contains("Thick: 1.0mm"));
}

TEST_F(Overlays, TheLabelsFollowAFlipInADynamicPETPaneAndANewScoutInTheLocalizer) {
    const View browser = Open(KV_CreateDynamicPETBrowser, kSize);
    MED_STRUCT_SERIES* frame = Load(PetPhantom());
    // A study of one frame: the second member points to an array of series, here the single local
    // pointer.
    MED_STRUCT_DYNAMICPETDATASETS study{1, &frame};
    KV_SetDynamicPETSeries(browser, &study);
    KV_FlipX(browser);
    EXPECT_THAT(Rows(browser, KVEOverlayLeft), ElementsAre("L"));

    const View localizer = Show(ScoutPhantom(ScoutView::Frontal), KV_CreateLocatorView, kSize);
    EXPECT_EQ(Labels(localizer), "R L S I");
    // Replaces the scout in an open view. The labels must change from those of a frontal image to
    // those of a lateral one, so they cannot be settled once at opening.
    KV_UpdateLocatorImageData(localizer, Load(ScoutPhantom(ScoutView::Lateral)));
    EXPECT_EQ(Labels(localizer), "A P S I");
}

TEST_F(Overlays, AStackOpensNamedAndLabelledByItsOwnPlaneHoweverThePatientLies) {
    // Directions are in patient axes: x to the left, y to the back, z to the head. A row along y
    // and a column along -z is a sagittal image with A on the left and S on top. Since they
    // already describe the patient, FFP must read like HFS, and HFDL likewise.
    const struct {
        const char* position;
        Vec3 row, column;
        const char *name, *labels, *place;
    } stacks[] = {
        {"HFS", {0, 1, 0}, {0, 0, -1}, "Sagittal", "A P S I", "R: 31.50mm"},
        {"FFP", {0, 1, 0}, {0, 0, -1}, "Sagittal", "A P S I", "R: 31.50mm"},
        {"HFS", {1, 0, 0}, {0, 0, -1}, "Coronal", "R L S I", "A: 23.50mm"},
        {"HFDL", {1, 0, 0}, {0, 0, -1}, "Coronal", "R L S I", "A: 23.50mm"},
    };
    for (const auto& [position, row, column, name, labels, place] : stacks) {
        SCOPED_TRACE(testing::Message() << position << " " << name);
        Phantom phantom = MrPhantom();
        phantom.patientPosition = position;
        phantom.rowDirection = row;
        phantom.columnDirection = column;
        const View view = Show(phantom, KV_CreateView2, kSize);
        EXPECT_EQ(Labels(view), labels);
        EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), name);
        // The first slice lies at the stack's origin: x = -31.5 is R 31.50 and y = -23.5 is A
        // 23.50. The thickness is the distance along the stack's own normal.
        EXPECT_THAT(Rows(view, KVEOverlayBottomLeft), IsSupersetOf({"1/20", place, "Thick: 2.0mm"}));
    }
}

TEST_F(Overlays, TheThicknessOfASagittalStackIsItsSliceDistance) {
    Phantom phantom = MrPhantom();
    phantom.rowDirection = {0, 1, 0};
    phantom.columnDirection = {0, 0, -1};
    const View view = Show(phantom, KV_CreateView2, kSize);
    KV_SetViewOrientation(view, KVESagittal);
    // The item is added after the plane is chosen, so this is its first text, with one decimal.
    ShowLive(view, KVEOverlayModeThickness);
    EXPECT_THAT(Rows(view, KVEOverlayCenter), ElementsAre("2.0"));
}

TEST_F(Overlays, ALoneImageIsNamedAndPlacedByItsOwnPlane) {
    Phantom scout = ScoutPhantom(ScoutView::Lateral);
    // One image gives no stacking direction, so its place has to come from its own header. A
    // positive x is on the patient's left, hence L: 7.00mm.
    scout.origin.x = 7;
    const View view = Show(scout, KV_CreateView2, kSize);
    EXPECT_EQ(Rows(view, KVEOverlayTopLeft).back(), "Sagittal");
    EXPECT_THAT(Rows(view, KVEOverlayBottomLeft), Contains("L: 7.00mm"));
}

TEST_F(Overlays, ASingleSliceViewNamesThePatientWhoseImageItShows) {
    Phantom second = CtPhantom(), third = CtPhantom();
    second.tags.Set(tags::PatientName, "Second^Sue");
    third.tags.Set(tags::PatientName, "Third^Tom");
    // The third patient is written to disk because KV_SetViewData takes a path, while the second
    // goes in as a loaded series. Both routes must renew the name.
    third.Write(folder / "third");
    const View view = Show(CtPhantom(), KV_CreateSingleSliceView, kSize);
    KV_HideOverlay(view);

    KV_SetSeries(view, Load(second));
    EXPECT_EQ(Rows(view, KVEOverlayTopLeft).at(0), "Second^Sue");
    // Taking a new series renews the texts but must not bring back an overlay that the host has
    // hidden.
    EXPECT_FALSE(OverlayOf(view).IsVisible());
    KV_SetViewData(view, ToUtf16(folder / "third").c_str());
    EXPECT_EQ(Rows(view, KVEOverlayTopLeft).at(0), "Third^Tom");
}

TEST_F(Overlays, NoTextsOverlapOrLeaveTheViewEvenWithTheLongestNames) {
    UseShippedSettings();
    Phantom phantom = CtPhantom();
    // A far origin makes the position and cursor texts long as well. In the names below, 64
    // characters is the most DICOM allows in an institution name, and W is among the widest
    // letters.
    phantom.origin = {-250, -250, -1200};
    for (const Tag tag : {tags::PatientName, tags::InstitutionName})
        phantom.tags.Set(tag, std::string(64, 'W'));
    View view = Show(phantom);
    KV_ShowSelectionBox(view, true);
    // Fills the bottom right corner, which stays empty without a request for the cursor's value.
    // The selection box is part of that request.
    KV_ShowCursorRalativeValue(view, true, KVECursorValueBoth);

    // One extent for each font size: 256 gets the small one, 360 the middle one and 481 the big
    // one.
    for (const int extent : {256, 360, 481}) {
        KV_MoveView(view, 0, 0, extent, extent);
        // Done again at each extent, as the centre moves with the size. The assertion after it
        // makes sure that the cursor text takes part in the check.
        view.MoveTo({extent / 2, extent / 2});
        ASSERT_THAT(Rows(view, KVEOverlayBottomRight), Not(IsEmpty()));

        // A text that is overlapped or cut off cannot be picked in all of its box.
        std::map<const KELOGEOMETRY::CText*, int> areas;
        // Counts for each text the pixels at which it is the one picked. The index runs row by
        // row: at an extent of 256, i = 300 is the pixel {44, 1}. Pixels without a text are
        // counted under the null pointer, which is then erased.
        for (int i = 0; i < extent * extent; ++i) ++areas[OverlayOf(view).PickText(i % extent, i / extent)];
        areas.erase(nullptr);
        // Guards against an empty check: with few or no texts the loop below would pass without
        // proving anything.
        EXPECT_GT(areas.size(), 18u);
        for (const auto& [text, area] : areas) {
            EXPECT_EQ(area, text->GetWidth() * text->GetHeight())
                << "item " << text->GetID() << " at " << extent;
        }
    }
}

TEST_F(Overlays, AVolumeViewNamesItsModeAndTheRarerValuesComeFromTheHeader) {
    Phantom phantom = CtPhantom();
    phantom.tags.Set(tags::AcquisitionTime, "101530");
    const View view = Show(phantom, KV_CreateSingleVRView, {64, 64});
    for (const auto mode : {KVEOverlayModeViewerMode, KVEOverlayModeDynamicPETImageTime, KVEOverlayModeKVP,
                            KVEOverlayModeAge, KVEOverlayModeDose}) {
        // The mode serves as the row too, so the five items do not share one and appear in the
        // order of their modes. Three have something to show here; Rows drops the others.
        ShowLive(view, mode, mode);
    }
    EXPECT_THAT(Rows(view, KVEOverlayCenter), ElementsAre("MIP", "101530", "45"));
    KV_FlipX(view);
    EXPECT_EQ(Labels(view), "L R S I");
    EXPECT_THAT(Rows(view, KVEOverlayCenter), Contains("MIP"));
}

// The first view is a source of a flip and a window; the second must show both in its texts,
// although it takes them without sending a window status of its own.
TEST_F(Overlays, FollowAnImagePropertyWithoutTellingTheHost) {
    const View first = Show(CtPhantom()), second = Show(CtPhantom());
    KV_SetWWWL(first, 300, 30);
    KV_FlipX(first);
    KVS_Status_ImageProperty property{};
    KV_GetImageProperty(first, &property);
    KV_SetImageProperty(second, &property);

    EXPECT_EQ(Labels(second), "L R A P");
    EXPECT_THAT(Rows(second, KVEOverlayBottomLeft), Contains("W: 300 L: 30"));
    EXPECT_THAT(second.Statuses(KVE_Status_WWWL), IsEmpty());
}

TEST_F(Overlays, PetShowsItsRangeAndTheValueUnderTheCursorInItsUnit) {
    View view = Show(PetPhantom(), KV_CreateView2, kSize);
    // The window spans 5000 -+ 5000, so 0 to 10000 Bq/ml. At 5000 / 1.38168 = 3618.8 Bq/ml per
    // g/ml, the upper end is 2.76.
    KV_SetWWWL(view, 10000, 5000);
    EXPECT_EQ(Rows(view, KVEOverlayBottomLeft).back(), "0.00--2.76 g/ml");
    EXPECT_THAT(Rows(view, KVEOverlayBottomLeft), Not(Contains(testing::HasSubstr("W: "))));

    KV_ShowSelectionBox(view, true);
    ShowLive(view, KVEOverlayModePETPixelValue, 0);
    ShowLive(view, KVEOverlayModePETPixelBodyPos, 1);
    // 22 mm right of and 15 mm above the centre, inside the phantom's block of 20000 Bq/ml. That
    // is 5.5267 g/ml, which the cursor text gives as 5.52 where a range text rounds to 5.53.
    view.MoveTo({256 + 22 * 8, 191 - 15 * 8});
    EXPECT_THAT(Rows(view, KVEOverlayCenter),
                ElementsAre("5.52", testing::MatchesRegex("A: 15\\..mm L: 22\\..mm")));

    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    EXPECT_EQ(Rows(view, KVEOverlayBottomLeft).back(), "0.00--10.00 kBq/ml");
    // Outside the block the sample is 5000 Bq/ml, so the value under the cursor is 5.00 in the new
    // unit.
    view.MoveTo({100, 300});
    EXPECT_THAT(Rows(view, KVEOverlayCenter), Contains("5.00"));
    view.Leave();
    EXPECT_THAT(Rows(view, KVEOverlayCenter), IsEmpty());
}

TEST_F(Overlays, TheCursorValueShowsOnRequestAndOnlyOverTheImage) {
    // Wider than the image's shape: at 384 pixels of height the picture takes 512 of the 700,
    // leaving 94 on either side. The point {20, 100} used below therefore lies in the view but
    // beside the image.
    View view = Show(CtPhantom(), KV_CreateView2, {700, 384});
    KV_ShowSelectionBox(view, true);
    const Point block{350 + 22 * 8, 191 - 15 * 8};
    view.MoveTo({block.x + 1, block.y});
    EXPECT_THAT(Rows(view, KVEOverlayBottomRight), IsEmpty());

    const std::pair<KVE_CursorValue, const char*> choices[] = {
        {KVECursorValuePixel, "Pixel=2000.0"},
        {KVECursorValuePosition, "X=22\\..,Y=-?0.0,Z=15\\.."},
        {KVECursorValueBoth, "X=22\\..,Y=-?0.0,Z=15\\.. Pixel=2000.0"},
    };
    for (const auto& [choice, text] : choices) {
        KV_ShowCursorRalativeValue(view, true, choice);
        // Leaving the image comes first in each round, so the text then read over the block cannot
        // be left over from the round before.
        view.MoveTo({20, 100});
        EXPECT_THAT(Rows(view, KVEOverlayBottomRight), IsEmpty());
        view.MoveTo(block);
        EXPECT_THAT(Rows(view, KVEOverlayBottomRight), ElementsAre(testing::MatchesRegex(text)));
    }
}

TEST_F(Overlays, TheCursorValueIsNeverThatOfAnEarlierPicture) {
    View view = Show(CtPhantom(), KV_CreateView2, kSize);
    KV_ShowSelectionBox(view, true);
    KV_SetBrowserViewMouseAction(view, KVEMouseWheelButton, KVEBrowserMouseActionSlicing);
    KV_ShowCursorRalativeValue(view, true, KVECursorValuePixel);
    view.MoveTo({100, 300});
    // The slice changes under a resting cursor. The value must be read again without a mouse move.
    view.Wheel(3);
    EXPECT_THAT(Rows(view, KVEOverlayBottomRight), ElementsAre("Pixel=150.0"));
    // Two flips mirror the picture under the same pixel. {100, 300} now shows what was at about
    // {411, 83}, some 19 mm right of and 14 mm above the centre, which is inside the block.
    KV_FlipY(view);
    KV_FlipX(view);
    EXPECT_THAT(Rows(view, KVEOverlayBottomRight), ElementsAre("Pixel=2000.0"));

    // With the cursor gone, a change of slice must not bring the old value back. The last step
    // withdraws the request while the cursor is over the image, which has to clear the text at
    // once.
    view.Leave();
    KV_MoveToNextSlice(view);
    EXPECT_THAT(Rows(view, KVEOverlayBottomRight), IsEmpty());
    view.MoveTo({200, 200});
    KV_ShowCursorRalativeValue(view, false, KVECursorValuePixel);
    EXPECT_THAT(Rows(view, KVEOverlayBottomRight), IsEmpty());
}

// Both series are PETs but in different units. The one range row shows the window set last, so it
// must take the unit of the series that window belongs to: 4000 -+ 4000 is 8.00 kBq/ml for the
// fused one.
TEST_F(Overlays, TheRangeOfAFusedPETStandsBesideItsOwnUnit) {
    const View view = Show(PetPhantom(), KV_CreateView2, kSize);
    KV_SetFusionSeries(view, Load(PetPhantom()));
    KV_SetFusionPixelUnit(view, KVEPixelUnitKBqcc);
    KV_SetFusionWWWL(view, 8000, 4000);
    EXPECT_EQ(Rows(view, KVEOverlayBottomLeft).back(), "0.00--8.00 kBq/ml");
    KV_SetWWWL(view, 10000, 5000);
    EXPECT_EQ(Rows(view, KVEOverlayBottomLeft).back(), "0.00--2.76 g/ml");
}

/// A PET whose samples are of unknown meaning, so that it is shown in them.
Phantom PetWithoutUnits() {
    Phantom pet = PetPhantom();
    pet.tags.Set(tags::Units, "PROPCNTS");
    return pet;
}

TEST_F(Overlays, AWindowInStoredValuesReadsAsTheValuesItSpans) {
    using enum CKeloViewFusion::PaneIndex;
    // A CT's window is 350 / 40 and a PET's 20000 / 10000, whichever of them is fused. They span
    // level -+ width / 2: 40 -+ 175 and 10000 -+ 10000. In SUV, the phantom's 1 g/ml is 5000 / 1.38168 Bq/ml,
    // so 20000 Bq/ml is 5.527 g/ml.
    const struct {
        const char* name;
        Creator create;
        Phantom series;
        std::optional<Phantom> fused;
        int pane;
        const char* text;
    } cases[] = {
        {"a PET without units", KV_CreateView2, PetWithoutUnits(), {}, 0, "0.00--20000.00"},
        {"a CT fused on a PET", KV_CreateView2, PetPhantom(), CtPhantom(), 0, "-135.00--215.00 Hu"},
        {"CT over PET, fused pane", KV_CreateFusionView, PetPhantom(), CtPhantom(), kFusedPane,
         "-135.00--215.00 Hu"},
        {"PET over CT, PET pane", KV_CreateFusionView, CtPhantom(), PetWithoutUnits(), kPETPane,
         "0.00--20000.00"},
        {"PET over CT, volume pane", KV_CreateFusionView, CtPhantom(), PetWithoutUnits(), kVolumePane,
         "0.00--20000.00"},
        {"a PET in SUV", KV_CreateView2, PetPhantom(), {}, 0, "0.00--5.53 g/ml"},
        {"PET in SUV over CT", KV_CreateFusionView, CtPhantom(), PetPhantom(), kPETPane, "0.00--5.53 g/ml"},
    };
    // The same window for a series whether it lies below or is fused, so that the expected text
    // depends on the series and not on its part.
    const auto windowOf = [](const Phantom& phantom) {
        return phantom.modality == "CT" ? std::pair{350, 40} : std::pair{20000, 10000};
    };
    for (const auto& [name, create, series, fused, pane, text] : cases) {
        const View view = Open(create, kSize);
        // The layout comes before the series so that the PET and volume panes exist when the data
        // and windows arrive.
        if (create == KV_CreateFusionView) KV_SetLayout(view, KVEFusion2x2);
        KV_SetSeries(view, Load(series));
        KV_SetWWWL(view, windowOf(series).first, windowOf(series).second);
        if (fused) {
            KV_SetFusionSeries(view, Load(*fused));
            // Set after the window of the series below, because in a view that shows both the
            // range row follows the later one.
            KV_SetFusionWWWL(view, windowOf(*fused).first, windowOf(*fused).second);
        }
        EXPECT_EQ(Rows(view, KVEOverlayBottomLeft, pane).back(), text) << name;
    }

    // The first text of an item joins the ends with a tilde.
    const View view = Show(PetWithoutUnits(), KV_CreateView2, kSize);
    KV_SetWWWL(view, 350, 40);
    // Added after the window is set, since a later window would rewrite the text with two hyphens.
    // The ends are 40 - 175 and 40 + 175.
    ShowLive(view, KVEOverlayModeDose);
    EXPECT_THAT(Rows(view, KVEOverlayCenter), ElementsAre("-135.00~215.00"));
}

TEST_F(Overlays, TheStoredValuesOfImagesOtherThanCTHaveNoUnitName) {
    const std::tuple<Phantom, KVE_PixelWWWLUnit, const char*> cases[] = {
        {PetPhantom(), KVEPixelUnitSUVbw, "g/ml"},
        {PetPhantom(), KVEPixelUnitBase, nullptr},
        {MrPhantom(), KVEPixelUnitBase, nullptr},
        {NmPhantom(), KVEPixelUnitBase, nullptr},
    };
    for (const auto& [phantom, unit, name] : cases) {
        const View view = Show(phantom, KV_CreateView2, kSize);
        ShowLive(view, KVEOverlayModeSUVType);
        // Unit and window change after the item is in place, so this checks the updated text as
        // well as the absence of one. A null name stands for no row at all.
        KV_SetPixelUnit(view, unit);
        KV_SetWWWL(view, 1000, 400);
        EXPECT_EQ(Rows(view, KVEOverlayCenter),
                  name ? std::vector<std::string>{name} : std::vector<std::string>{})
            << phantom.modality << " in unit " << unit;
    }
}

TEST_F(Overlays, AHostsItemIsDrawnInItsPlaceAndColourUntilRemoved) {
    const View view = Show(Blank(CtPhantom()), KV_CreateView2, kSize);
    const Picture before = view.Capture();
    KVS_OverlayText item = HostItem("Hello");
    KV_SetOverlay(view, &item);
    const Blob centred = view.Screen().Find(Near({0, 255, 0}));
    EXPECT_NEAR(centred.x, 256, 6);
    EXPECT_NEAR(centred.y, 192, 6);
    EXPECT_EQ(OverlayOf(view).GetTextIdentity(OverlayOf(view).PickText(256, 192)), item.ID);
    // A view opened afterwards shows the item too, even with another series: host items belong to
    // the shared configuration, not to one view.
    EXPECT_THAT(Rows(Show(CtPhantom()), KVEOverlayCenter), ElementsAre("Hello"));

    item.Alignment = KVEOverlayBottomRight;
    // A row far beyond the corner's own is no error: the text lands at the corner's last place,
    // close to the edge.
    item.Row = 99;
    KV_SetOverlay(view, &item);
    const Rect moved = view.Screen().Find(Near({0, 255, 0})).bounds;
    // An equal width shows that the text was moved whole. A copy left in the centre would widen
    // the bounds, since the ID is unchanged and the item must replace the first.
    EXPECT_EQ(moved.Width(), centred.bounds.Width());
    EXPECT_NEAR(moved.right, 512 - 5, 3);
    EXPECT_NEAR(moved.bottom, 384 - 10, 5);

    KV_RemoveOverlay(view, item.ID);
    // Removal has to restore the picture pixel for pixel. Removing all then takes the shipped
    // texts as well, and views opened later start without them.
    EXPECT_EQ(view.Capture(), before);
    KV_RemoveAllOverlay(view);
    EXPECT_EQ(view.Capture().Find(Bright(1)).area, 0);
    EXPECT_EQ(Show(Blank(CtPhantom())).Capture().Find(Bright(1)).area, 0);
}

TEST_F(Overlays, AHostsItemMayBeUnterminatedMisplacedOrTakeALiveItemsId) {
    const View view = Show(CtPhantom(), KV_CreateView2, kSize);
    KV_SetOverlay(view, nullptr);
    // A null item and a negative ID are both ignored, leaving the centre empty.
    KVS_OverlayText item = HostItem("never shown", -1);
    KV_SetOverlay(view, &item);
    EXPECT_THAT(Rows(view, KVEOverlayCenter), IsEmpty());

    // An unknown alignment falls back to the bottom left, and a huge row is placed last there,
    // without overflowing.
    item = {.ID = 1, .Alignment = 99, .Row = INT32_MAX};
    // Neither array has a terminating zero, so reading must stop by size. What is shown is 19
    // letters of the prefix and 108 of the middle, 127 together.
    std::memset(item.Prefix, 'p', sizeof item.Prefix);
    std::memset(item.Middle, 'm', sizeof item.Middle);
    KV_SetOverlay(view, &item);
    EXPECT_EQ(Rows(view, KVEOverlayBottomLeft).back(), std::string(19, 'p') + std::string(108, 'm'));

    ShowLive(view, KVEOverlayModeSliceNumber);
    // A live item's ID is its mode, so this one takes its place. The step to the next slice would
    // refresh a live slice number and must now leave the fixed text alone.
    item = HostItem("fixed", KVEOverlayModeSliceNumber);
    KV_SetOverlay(view, &item);
    KV_MoveToNextSlice(view);
    EXPECT_THAT(Rows(view, KVEOverlayCenter), ElementsAre("fixed"));
}

TEST_F(Overlays, TheFontFollowsTheViewsSizeAndASizeOfZeroHidesUntilShown) {
    UseSettings("[General]\nOverlaySizeBig=40\nOverlaySizeMiddle=20\nOverlaySizeSmall=0\n");
    const View view = Show(Blank(CtPhantom()), KV_CreateView2, kSize);
    const KVS_OverlayText item = HostItem("H");
    KV_SetOverlay(view, &item);
    // Height of the green letter after a resize, or 0 when the overlay is hidden and no green
    // pixel is found.
    const auto letterHeightAt = [&](int width, int height) {
        KV_MoveView(view, 0, 0, width, height);
        return view.Capture().Find(Near({0, 255, 0})).bounds.Height();
    };

    // The big font needs more than 480 pixels of width and more than 360 of height. 480 by 600
    // misses the first and 600 by 270 the second, so both get size 20, half of 40.
    const int big = letterHeightAt(481, 361);
    EXPECT_GT(big, 20);
    EXPECT_NEAR(letterHeightAt(480, 600), big / 2, 1);
    EXPECT_NEAR(letterHeightAt(600, 270), big / 2, 1);
    // The small size is 0, which hides the overlay. That state stays when the view grows again,
    // until KV_ShowOverlay, so the other heights have to be measured first.
    EXPECT_EQ(letterHeightAt(359, 269), 0);
    EXPECT_EQ(letterHeightAt(800, 600), 0);
    KV_ShowOverlay(view);
    EXPECT_EQ(letterHeightAt(800, 600), big);
}

TEST_F(Overlays, TheSettingsCanGiveAllTextsTheColourOfTheModality) {
    UseSettings(
        "[General]\nOverlaySizeBig=20\nOverlayColorSetInAll=1\nOverlayColorCT=255,0,0\nOverlayColorPET=0,0,"
        "255\n");
    // MR has no colour of its own in these settings and takes that of CT.
    for (const auto& [phantom, color] :
         {std::pair{MrPhantom(), Rgb{255, 0, 0}}, {PetPhantom(), {0, 0, 255}}}) {
        const Picture picture = Show(Blank(phantom), KV_CreateView2, kSize).Capture();
        EXPECT_GT(picture.Find(Near(color)).area, 0);
        // Neither colour contains green and the image is black, so one text left in white, grey or
        // its own colour would be found here.
        EXPECT_EQ(picture.Find([](Rgb pixel) { return pixel.g > 0; }).area, 0);
    }
}

TEST_F(Overlays, FollowAPaneThatMovesInItsWindow) {
    const View view = Show(Blank(CtPhantom()), KV_CreateView2, kSize);
    const KVS_OverlayText item = HostItem("H");
    KV_SetOverlay(view, &item);
    // Both positions keep the pane inside the 512 by 384 window: 200 + 300 = 500 and 80 + 300 =
    // 380. The letter must move with the pane's centre, to {350, 230} the second time.
    for (const auto [x, y] : {Point{0, 0}, {200, 80}}) {
        view.Object().SetViewRect(x, y, 300, 300);
        view.Object().Render(true);
        const Blob letter = view.Screen().Find(Near({0, 255, 0}));
        EXPECT_NEAR(letter.x, x + 150, 3);
        EXPECT_NEAR(letter.y, y + 150, 3);
    }
}

/// The single views of a view, however deeply they are nested; a view that is not a composite is its own.
std::vector<CKeloViewObject*> SingleViews(CKeloViewBase& view) {
    // Goes depth first in the order of the subviews, so element 0 is the first pane of the first
    // branch. Hidden panes are included; callers that need visible ones must check.
    const auto* composite = dynamic_cast<CKeloViewMulti*>(&view);
    if (!composite) return {static_cast<CKeloViewObject*>(&view)};
    std::vector<CKeloViewObject*> panes;
    for (CKeloViewBase* sub : composite->SubViews())
        std::ranges::copy(SingleViews(*sub), back_inserter(panes));
    return panes;
}

/// A curve across the axial plane of a curved reformation, so that its result and sections show something.
void DrawCurve(View& view) {
    KV_SetCPRViewMouseAction(view, KVELeftMouseButton, KVECPRMouseActionDrawCurve);
    // The reference cast throws if the view is not a curved reformation. The curve has to be drawn
    // in the axial pane of its ortho view.
    CKeloViewObject& axial = *dynamic_cast<CKeloViewCPR&>(view.Object()).GetOrthoView().GetPane(0);
    for (const Vec3 point : {Vec3{-15, 3, 20}, {0, 3, 20}, {15, 3, 20}}) {
        KVS_Status_CameraProperty camera{};
        // The camera is read before each click, so that the pixel fits what the pane shows at that
        // moment. The point goes from patient to world axes and then to the pixel, with the pane's
        // offset in the window.
        axial.GetCamera(camera);
        const Vec3 world = MapToPlaneAxes(axial.GetSeries()->GetImageAt(0)->GetImageHeader()->header, point);
        view.Click(PixelOf(world, camera, axial.GetRectInWindow()));
    }
}

// Compares each visible pane's zoom text with the length worked out from its own camera and
// rectangle, since panes of one view can differ in both.
TEST_F(Overlays, TheZoomTextOfAPaneIsTheLengthAcrossItsOwnShorterSide) {
    Phantom ct = CtPhantom();
    ct.spacing = {0.8, 0.6, 2.5};
    const struct {
        const char* name;
        Creator create;
        std::optional<KVE_Layout> layout;
        Size size;
        std::optional<KVE_Layout> later = {};  ///< once the view shows the series
    } cases[] = {
        {"plain", KV_CreateView2, {}, {512, 384}},
        {"ortho MPR 1 x 3", KV_CreateOrthoMPR, KVEOrthoMPR1x3, {768, 300}},
        {"ortho MPR 3 x 1", KV_CreateOrthoMPR, KVEOrthoMPR3x1, {300, 768}},
        {"ortho MPR left 2, right 1", KV_CreateOrthoMPR, KVEOrthoMPRL2R1, {640, 480}},
        {"ortho MPR 2 x 2", KV_CreateVRMPR, KVEOrthoMPR2x2, {600, 500}},
        {"ortho MPR 1 x 3, then 2 x 2", KV_CreateVRMPR, {}, {600, 500}, KVEOrthoMPR2x2},
        {"fusion of one pane", KV_CreateFusionView, {}, {512, 384}},
        {"fusion 2 x 2", KV_CreateFusionView, KVEFusion2x2, {600, 500}},
        {"2-D browser 2 x 2", KV_CreateBrowser, KVEBrowser2x2, {512, 384}},
        {"2-D browser 1 x 3", KV_CreateBrowser, KVEBrowser1x3, {768, 300}},
        {"alignment", KV_CreateAlignmentView, {}, {512, 192}},
        {"curved reformation", KV_CreateViewCPR, {}, {600, 420}},
    };
    for (const auto& [name, create, layout, size, later] : cases) {
        View view = Open(create, size);
        if (layout) KV_SetLayout(view, *layout);
        KV_SetSeries(view, Load(ct));
        if (create == KV_CreateFusionView) KV_SetFusionSeries(view, Load(PetPhantom()));
        if (create == KV_CreateViewCPR) DrawCurve(view);
        ShowLive(view, KVEOverlayModeZoomRatio);
        // Comes after the live item, so panes that this layout brings in must receive its text
        // too. The list of panes is taken afterwards for the same reason.
        if (later) KV_SetLayout(view, *later);

        const std::vector<CKeloViewObject*> panes = SingleViews(view.Object());
        const auto zoomFirstPane = [&] {
            KVS_Status_CameraProperty camera{};
            panes[0]->GetCamera(camera);
            camera.extra[2] *= 0.6;
            panes[0]->SetCamera(camera);
        };
        // The steps build on one another: the resize acts on a view that has already been zoomed.
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"first", [] {}},
            {"after a zoom of the first pane, which its partners may follow", zoomFirstPane},
            {"after a resize", [&] { KV_MoveView(view, 0, 0, size.width * 3 / 2, size.height); }},
        };
        for (const auto& [when, change] : steps) {
            change();
            for (std::size_t index = 0; index < panes.size(); ++index) {
                const CKeloViewObject& pane = *panes[index];
                if (!pane.IsVisible()) continue;
                KVS_Status_CameraProperty camera{};
                panes[index]->GetCamera(camera);
                // The camera's scale is half the world height that the pane's rectangle shows.
                const Rect rect = pane.GetRectInWindow();
                // Millimetres per pixel. With a scale of 24 in a pane of 512 by 384 it is 48 / 384
                // = 0.125, and the text should read 384 * 0.125 = 48. In a pane higher than wide
                // the width is the side that counts.
                const double pixel = 2 * camera.extra[2] / rect.Height();
                const std::string text = pane.GetOverlayManager()->GetCornerText(KVEOverlayCenter, 0);
                // An empty text has to end the test here, because stod would throw on it. For a
                // text with a unit, stod reads the number and ignores the mm.
                ASSERT_FALSE(text.empty()) << name << " pane " << index << ", " << when;
                EXPECT_NEAR(std::stod(text), std::min(rect.Width(), rect.Height()) * pixel, pixel)
                    << name << " pane " << index << ", " << when;
                // A changed camera brings the update's unit.
                if (index == 0 && when != steps[0].first) {
                    EXPECT_TRUE(text.ends_with("mm")) << name;
                }
            }
        }
    }
}

}  // namespace

// PET units and display ranges through the flat interface.
#include <algorithm>
#include <cmath>
#include <set>

#include "annotation/overlay_manager.h"
#include "support/view_fixture.h"
#include "views/view_multi.h"
#include "views/view_object.h"

namespace {

using namespace support;
using PixelUnits = ViewTest;

/// Bq/ml at a body-weight SUV of 1 in the standard PET's patient: 70 kg, and 370 MBq of F-18 (half life
/// 6586.2 s) injected an hour before the scan.
const double kBqmlPerSuv = 370e6 * std::exp2(-3600 / 6586.2) / 70'000;

/// The standard PET's activity rises by 100 Bq/ml from column to column; stored as Bq/ml, or as SUVs.
Phantom PetRamp(bool asSuv) {
    Phantom pet = PetPhantom();
    // Column 30 holds 3000 Bq/ml, or 3000 / 3618.8 = 0.829 as an SUV. Both forms describe the same
    // activity, so views of them can be compared picture by picture.
    pet.value = [asSuv](const Voxel& v) { return 100.0 * v.i / (asSuv ? kBqmlPerSuv : 1); };
    if (asSuv) {
        // SUVs here stay below 2 and would be lost in whole stored numbers. Steps of 0.0001 keep
        // them apart: the last column's 1.741 is stored as about 17409. The window has to be given
        // in SUV as well.
        pet.slope = 1e-4;
        pet.tags.Set(tags::Units, "GML").Set(tags::WindowWidth, 2).Set(tags::WindowCenter, 1);
    }
    return pet;
}

/// 350 MBq injected one half-life before the series: 175 MBq are left, and at 70 kg SUV 1 is 2500 Bq/ml.
Phantom Pet(double kilograms = 70) {
    Phantom pet = PetPhantom();
    // The weight belongs to the data set itself and must come before Item, after which the chain
    // sets values inside the sequence's item. The half-life of 3600 s equals the hour between
    // injection and scan, so exactly half the dose is left. At 35 kg, SUV 1 becomes 5000 Bq/ml.
    pet.tags.Set(tags::PatientWeight, kilograms)
        .Item(tags::RadiopharmaceuticalInformationSequence)
        .Set(tags::RadionuclideTotalDose, 350e6)
        .Set(tags::RadionuclideHalfLife, 3600);
    return pet;
}

std::pair<int, int> FusionWindow(int view) {
    // The pair starts as zeros, so a call that writes nothing gives a window of 0 / 0.
    std::pair<int, int> window;
    KV_GetFusionWWWL(view, window.first, window.second);
    return window;
}

/// The flat interface rounds a window to whole numbers.
void ExpectWindow(std::pair<int, int> window, int width, int level) {
    EXPECT_NEAR(window.first, width, 1);
    EXPECT_NEAR(window.second, level, 1);
}

TEST_F(PixelUnits, ActivityConvertsToSuvAndMicrocuries) {
    const View view = Show(Pet());
    double low = -1, high = -1;
    // A number that belongs to no view makes the call return 0 and leave its outputs as they were,
    // here -1.
    EXPECT_EQ(KV_ConvertPETDoseRangeByUnit(view + 1, KVEPixelUnitKBqcc, 0, 5, KVEPixelUnitSUVbw, low, high),
              0);
    EXPECT_EQ(high, -1);
    // 5 kBq/ml divided by 2.5 kBq/ml per SUV is 2.
    EXPECT_EQ(KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitKBqcc, 0, 5, KVEPixelUnitSUVbw, low, high), 1);
    EXPECT_NEAR(high, 2.0, 1e-6);
    // The outputs now hold a width and a level, not two ends. One microcurie is 37 kBq, so they
    // are 10 / 37 and 5 / 37.
    EXPECT_EQ(KV_ConvertWWWLByUnit(view, KVEPixelUnitKBqcc, 10, 5, KVEPixelUnituCicc, low, high), 1);
    EXPECT_NEAR(low, 0.27027, 1e-5);
    EXPECT_NEAR(high, 0.13514, 1e-5);
}

TEST_F(PixelUnits, ADoseRangeIsInTheViewsUnit) {
    const View view = Show(Pet());
    // The view is in SUV, so 1 to 5 means 2500 to 12500 Bq/ml: a width of 10000 at 7500. The pixel
    // read below has 5000 Bq/ml, a quarter of the way up, hence a grey of 255 / 4.
    KV_SetPETDoseRange(view, 1, 5);
    ExpectWindow(view.WindowLevel(), 10'000, 7500);
    EXPECT_NEAR(view.Screen().Grey(20, 150), 255 / 4.0, 1);  // SUV 2

    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    // The same call now reads its numbers as kBq/ml: 2000 to 8000 Bq/ml is 6000 wide at 5000.
    KV_SetPETDoseRange(view, 2, 8);
    ExpectWindow(view.WindowLevel(), 6000, 5000);
}

TEST_F(PixelUnits, ADoseRangeLooksTheSameWhetherTheSamplesAreActivitiesOrSuvs) {
    const View activities = Show(PetRamp(false)), suvs = Show(PetRamp(true));
    // One range reaches above the ramp's highest SUV of 1.74, one cuts it off early and one starts
    // above zero, so black, white and the slope between them are covered.
    for (const auto& [low, high] : {std::pair(0.0, 2.5), std::pair(0.0, 0.6), std::pair(0.5, 1.7)}) {
        Picture pictures[2];
        for (int n = 0; n < 2; ++n) {
            const View& view = n == 0 ? activities : suvs;
            KV_SetPETDoseRange(view, low, high);
            pictures[n] = view.Capture();
            for (const int column : {2, 8, 15, 30, 47}) {
                const double suv = 100.0 * column / kBqmlPerSuv;
                // Column 30, at SUV 0.829, should be 255 * 0.829 / 2.5 = 85 in the first range
                // and, clamped, 255 in the second.
                const double expected = 255 * std::clamp((suv - low) / (high - low), 0.0, 1.0);
                const Point pixel = view.PixelOf({-31.5 + column, 0, -0.5});
                EXPECT_NEAR(pictures[n].Grey(pixel.x, pixel.y), expected, 2)
                    << (n == 0 ? "Bq/ml" : "SUV") << " samples, SUV " << low << " to " << high << ", column "
                    << column;
            }
        }
        EXPECT_LE(pictures[0].Difference(pictures[1]), 1) << low << " to " << high;
    }
    // The window read back is rounded to whole numbers and no longer tells the true range. That is
    // why the loop above judges by the picture.
    KV_SetPETDoseRange(suvs, 0, 2.5);
    EXPECT_EQ(suvs.WindowLevel(), std::pair(3, 1)) << "the window of 2.5 at 1.25, rounded";
}

// A range of 0 to 0.6 on SUV samples is a window of 0.6 at 0.3. Rounded to whole numbers anywhere
// on the way it would become 1 at 0, and the picture would differ from that of the Bq/ml samples.
TEST_F(PixelUnits, ADoseRangeOnSuvSamplesIsExactInEveryKindOfView) {
    using SetRange = void (*)(int, double, double);
    const std::tuple<const char*, Creator, SetRange> kinds[] = {
        {"browser", KV_CreateBrowser, KV_SetPETDoseRange},
        {"MPR", KV_CreateOrthoMPR, KV_SetPETDoseRange},
        {"fusion", KV_CreateFusionView, KV_SetFusionPETDoseRange},
        {"CT with a fused PET", KV_CreateView2, KV_SetFusionPETDoseRange},
    };
    for (const auto& [kind, create, setRange] : kinds) {
        Picture pictures[2];
        for (int n = 0; n < 2; ++n) {
            const View view = Open(create, {512, 384});
            // The setter tells whether the PET is the fused series. If so, a CT lies below and is
            // the same in both rounds, so a difference can come from the PET alone.
            const bool fuses = setRange == KV_SetFusionPETDoseRange;
            KV_SetSeries(view, Load(fuses ? CtPhantom() : PetRamp(n == 1)));
            if (fuses) KV_SetFusionSeries(view, Load(PetRamp(n == 1)));
            if (create == KV_CreateFusionView) KV_SetLayout(view, KVEFusion2x2);
            setRange(view, 0, 0.6);
            pictures[n] = view.Capture();
        }
        // Two pictures without a PET would match as well. More than 100 different sums of red,
        // green and blue prove that the ramp is on show.
        std::set<int> greys;
        for (const Rgb pixel : pictures[1].pixels) greys.insert(pixel.r + pixel.g + pixel.b);
        EXPECT_GT(greys.size(), 100u) << kind << ": no ramp";
        EXPECT_LE(pictures[0].Difference(pictures[1]), 1) << kind;
    }
}

TEST_F(PixelUnits, ADoseRangeScalesAnNmViewsOwnRangeAndLeavesCtAlone) {
    const View nm = Show(NmPhantom());  // values 0 to 2000
    KV_SetPETDoseRange(nm, 0.25, 0.75);
    EXPECT_EQ(nm.WindowLevel(), std::pair(1000, 500));

    const View ct = Show(CtPhantom());
    // A CT has no dose, so the call must leave the window it opened with.
    KV_SetPETDoseRange(ct, 1, 5);
    EXPECT_EQ(ct.WindowLevel(), std::pair(1000, 500));
}

TEST_F(PixelUnits, AFusionRangeUsesTheViewsOwnPatient) {
    const View view = Show(CtPhantom());
    KV_SetFusionSeries(view, Load(Pet()));
    // Opens and removes a view of a lighter patient after the fusion. If the conversion used the
    // patient seen last, SUV 4 would be 20000 Bq/ml instead of 10000.
    KV_RemoveView(Show(Pet(35)));

    KV_SetFusionPETDoseRange(view, 0, 4);
    ExpectWindow(FusionWindow(view), 10'000, 5000);
    // On a CT with a fused PET this setter reaches the PET's window too: 0 to 2 is 5000 wide at
    // 2500. The CT's own window stays as it opened.
    KV_SetPETDoseRange(view, 0, 2);
    ExpectWindow(FusionWindow(view), 5000, 2500);
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 500));
}

/// With all that a PET's SUV needs (the phantoms all have weight, height and sex), or without the dose.
Phantom WithDose(Phantom phantom, bool withDose) {
    // The dose is added by merging the standard PET's tags, whatever the modality, and taken away
    // by an edit of the file's data set. An image other than PET that is to have no dose is
    // returned unchanged.
    if (withDose) {
        phantom.tags.Merge(PetPhantom().tags);
    } else if (phantom.modality == "PT") {
        phantom.edit = [](DataSet& file, int) {
            file.Item(tags::RadiopharmaceuticalInformationSequence).Erase(tags::RadionuclideTotalDose);
        };
    }
    return phantom;
}

TEST_F(PixelUnits, AUnitIsValidExactlyWhereAPlainViewOfTheSeriesTakesIt) {
    // A PET with weight and dose has every unit; without the dose no SUV. Other images show their stored
    // values only, whatever their header holds.
    const struct {
        // Each digit of the units is the value of an enumerator: 0 for stored values, 1 for
        // kBq/ml, 2 for uCi/ml and 3 to 5 for the SUVs by weight, lean mass and body surface.
        const char* name;
        Phantom phantom;
        bool withDose;
        const char* units;
    } cases[] = {
        {"CT", CtPhantom(), false, "0"},     {"CT with dose", CtPhantom(), true, "0"},
        {"MR", MrPhantom(), false, "0"},     {"MR with dose", MrPhantom(), true, "0"},
        {"NM", NmPhantom(), false, "0"},     {"NM with dose", NmPhantom(), true, "0"},
        {"PET", PetPhantom(), false, "012"}, {"PET with dose", PetPhantom(), true, "012345"},
    };
    for (const auto& [name, phantom, withDose, units] : cases) {
        MED_STRUCT_SERIES* series = Load(WithDose(phantom, withDose));
        const View view = Open();
        KV_SetSeries(view, series);
        std::string valid, taken;
        for (int u = 0; u <= KVEPixelUnitSUVbsa; ++u) {
            const auto unit = KVE_PixelWWWLUnit(u);
            if (KV_ValidateUnit(series, unit)) valid += std::to_string(u);
            // Goes back to stored values first. A refused unit leaves the view as it is, so
            // without this step one accepted earlier would still be set and blur what the refusal
            // did.
            KV_SetPixelUnit(view, KVEPixelUnitBase);
            KV_SetPixelUnit(view, unit);
            KVE_PixelWWWLUnit shown = KVE_PixelWWWLUnit(-1);
            KV_GetPixelUnit(view, shown);
            if (shown == unit) taken += std::to_string(u);
        }
        // The view is checked against the table and KV_ValidateUnit against the view, so a failure
        // tells which of the two is off.
        EXPECT_EQ(taken, units) << name << ": the units a plain view takes";
        EXPECT_EQ(valid, taken) << name;
    }

    MED_STRUCT_SERIES empty;
    // A series without images and a null pointer behave alike: stored values are valid, the five
    // other units are not.
    for (MED_STRUCT_SERIES* series : {&empty, static_cast<MED_STRUCT_SERIES*>(nullptr)}) {
        EXPECT_EQ(KV_ValidateUnit(series, KVEPixelUnitBase), 1);
        for (int u = KVEPixelUnitKBqcc; u <= KVEPixelUnitSUVbsa; ++u) {
            EXPECT_EQ(KV_ValidateUnit(series, KVE_PixelWWWLUnit(u)), 0) << "no series, unit " << u;
        }
    }
}

// Both series have a weight and a dose, so nothing but the meaning of their samples stands in the
// way. One holds SUVs normalised to ideal body weight, the other values proportional to counts.
TEST_F(PixelUnits, SamplesOfUnknownMeaningOfferOnlyTheirStoredValues) {
    Phantom ideal = Pet(), other = Pet();
    ideal.tags.Set(tags::Units, "GML").Set(tags::SUVType, "IBW");
    other.tags.Set(tags::Units, "PROPCNTS");
    for (const Phantom& pet : {ideal, other}) {
        MED_STRUCT_SERIES* series = Load(pet);
        EXPECT_EQ(KV_ValidateUnit(series, KVEPixelUnitBase), 1);
        for (const auto unit : {KVEPixelUnitKBqcc, KVEPixelUnituCicc, KVEPixelUnitSUVbw, KVEPixelUnitSUVlbw,
                                KVEPixelUnitSUVbsa}) {
            EXPECT_EQ(KV_ValidateUnit(series, unit), 0) << unit;
        }
    }
}

Phantom PetWithoutWeight() {
    Phantom pet = PetPhantom();
    // Without a weight no SUV can be formed, but activities still convert to kBq/ml and uCi/ml.
    pet.edit = [](DataSet& file, int) { file.Erase(tags::PatientWeight); };
    return pet;
}

Phantom PetWithoutDose() {
    Phantom pet = PetPhantom();
    pet.edit = [](DataSet& file, int) {
        file.Item(tags::RadiopharmaceuticalInformationSequence).Erase(tags::RadionuclideTotalDose);
    };
    return pet;
}

/// The first of `preferred` and kBq/ml that `KV_ValidateUnit` accepts for the series, else stored values.
KVE_PixelWWWLUnit HonouredUnit(const MED_STRUCT_SERIES* series, KVE_PixelWWWLUnit preferred) {
    // The order is the preference. A null series accepts neither unit and so ends at stored
    // values.
    for (const KVE_PixelWWWLUnit unit : {preferred, KVEPixelUnitKBqcc}) {
        if (KV_ValidateUnit(series, unit)) return unit;
    }
    return KVEPixelUnitBase;
}

TEST_F(PixelUnits, EveryKindOfViewStartsInAUnitThatItsSeriesHonours) {
    Phantom unknownUnits = PetPhantom();
    unknownUnits.tags.Set(tags::Units, "PROPCNTS");
    const struct {
        const char* name;
        Phantom pet;
        KVE_PixelWWWLUnit expected;
    } cases[] = {
        {"weight and dose", PetPhantom(), KVEPixelUnitSUVbw},
        {"no weight", PetWithoutWeight(), KVEPixelUnitKBqcc},
        {"no dose", PetWithoutDose(), KVEPixelUnitKBqcc},
        {"unknown units", unknownUnits, KVEPixelUnitBase},
    };
    const auto unitOf = [](int view, auto get) {
        // Starts from a value that is no unit, so a getter that writes nothing cannot pass by
        // chance.
        KVE_PixelWWWLUnit unit = KVE_PixelWWWLUnit(-1);
        get(view, unit);
        return unit;
    };
    const std::pair<const char*, Creator> kinds[] = {
        {"plain", KV_CreateView2},
        {"single slice", KV_CreateSingleSliceView},
        {"browser", KV_CreateBrowser},
        {"slice browser", KV_CreateSliceBrowser},
        {"MPR", KV_CreateOrthoMPR},
        {"VR-MPR", KV_CreateVRMPR},
        {"alignment", KV_CreateAlignmentView},
        {"volume", KV_CreateSingleVRView},
        {"CPR", KV_CreateViewCPR},
    };
    for (const auto& [name, pet, expected] : cases) {
        MED_STRUCT_SERIES* series = Load(pet);
        const KVE_PixelWWWLUnit honoured = HonouredUnit(series, KVEPixelUnitSUVbw);
        // Checks the helper against the table first, since the views below are compared with the
        // helper's answer.
        EXPECT_EQ(honoured, expected) << name;
        for (const auto& [kind, create] : kinds) {
            const View view = Open(create);
            KV_SetSeries(view, series);
            EXPECT_EQ(unitOf(view, KV_GetPixelUnit), honoured) << name << " in a " << kind << " view";
        }

        const View plain = Show(CtPhantom());
        KV_SetFusionSeries(plain, series);
        EXPECT_EQ(unitOf(plain, KV_GetFusionPixelUnit), honoured) << name << " fused in a plain view";
        const View fusion = Open(KV_CreateFusionView);
        KV_SetSeries(fusion, Load(CtPhantom()));
        KV_SetFusionSeries(fusion, series);
        EXPECT_EQ(unitOf(fusion, KV_GetFusionPixelUnit), honoured) << name << " in a fusion view";

        const View dynamic = Open(KV_CreateDynamicPETBrowser);
        MED_STRUCT_DYNAMICPETDATASETS sets{1, &series};
        KV_SetDynamicPETSeries(dynamic, &sets);
        // This browser prefers kBq/ml to SUV, so a PET with weight and dose opens in another unit
        // here than in the views above.
        EXPECT_EQ(unitOf(dynamic, KV_GetPixelUnit), HonouredUnit(series, KVEPixelUnitKBqcc))
            << name << " in a dynamic PET browser";
    }
}

TEST_F(PixelUnits, AUnitThatTheSeriesCannotHonourIsRefused) {
    const View view = Show(PetWithoutWeight());
    KV_SetFusionSeries(view, Load(PetWithoutWeight()));
    // Without a weight the three SUVs are refused, and 6 lies one past the last unit. The series
    // below and the fused one must both keep the kBq/ml they opened with.
    for (const KVE_PixelWWWLUnit refused :
         {KVEPixelUnitSUVbw, KVEPixelUnitSUVlbw, KVEPixelUnitSUVbsa, KVE_PixelWWWLUnit(6)}) {
        KV_SetPixelUnit(view, refused);
        KV_SetFusionPixelUnit(view, refused);
    }
    KVE_PixelWWWLUnit unit, fusionUnit;
    KV_GetPixelUnit(view, unit);
    KV_GetFusionPixelUnit(view, fusionUnit);
    EXPECT_EQ(std::pair(unit, fusionUnit), std::pair(KVEPixelUnitKBqcc, KVEPixelUnitKBqcc));

    KV_SetPixelUnit(view, KVEPixelUnituCicc);
    KV_GetPixelUnit(view, unit);
    EXPECT_EQ(unit, KVEPixelUnituCicc);

    // With weight and dose the view accepts every real unit, so this shows that the number itself
    // is checked, and in a composite too.
    const View browser = Show(PetPhantom(), KV_CreateBrowser);
    KV_SetPixelUnit(browser, KVE_PixelWWWLUnit(6));
    KV_GetPixelUnit(browser, unit);
    EXPECT_EQ(unit, KVEPixelUnitSUVbw);
}

/// Every pane of a view, however deep its composites nest, that shows a series.
std::vector<const CKeloViewObject*> PanesOf(const CKeloViewBase& view) {
    // Panes without a series are left out, as an empty cell has no unit to compare. A composite is
    // searched to its full depth.
    if (const auto* pane = dynamic_cast<const CKeloViewObject*>(&view)) {
        return pane->GetSeries() ? std::vector{pane} : std::vector<const CKeloViewObject*>{};
    }
    std::vector<const CKeloViewObject*> panes;
    if (const auto* composite = dynamic_cast<const CKeloViewMulti*>(&view)) {
        for (const CKeloViewBase* sub : composite->SubViews())
            std::ranges::copy(PanesOf(*sub), back_inserter(panes));
    }
    return panes;
}

KVE_PixelWWWLUnit UnitOf(int view) {
    KVE_PixelWWWLUnit unit = KVE_PixelWWWLUnit(-1);
    KV_GetPixelUnit(view, unit);
    return unit;
}

/// The standard PET's Bq/ml in a unit. Its patient: 70 kg, 1.75 m, male. James's lean body mass of men is
/// 1.10 W - 128 (W / H)², and Du Bois's body surface 0.007184 W^0.425 H^0.725 m².
double InUnit(double bqml, int unit) {
    // Height is in centimetres: (77 - 128 * 0.16) / 70 = 0.807, so an SUV by lean mass is about
    // four fifths of that by weight.
    const double leanShare = (1.10 * 70 - 128 * std::pow(70 / 175.0, 2)) / 70;
    // The surface is 1.848 m², or 18480 cm², over 70000 g: 0.264 cm² per gram. The 1e4 turns
    // square metres into square centimetres.
    const double squareCentimetresPerGram =
        0.007184 * std::pow(70, 0.425) * std::pow(175, 0.725) * 1e4 / 70e3;
    switch (unit) {
    case KVEPixelUnitKBqcc: return bqml / 1000;
    case KVEPixelUnituCicc: return bqml / 37'000;
    case KVEPixelUnitSUVbw: return bqml / kBqmlPerSuv;
    case KVEPixelUnitSUVlbw: return bqml / kBqmlPerSuv * leanShare;
    case KVEPixelUnitSUVbsa: return bqml / kBqmlPerSuv * squareCentimetresPerGram;
    default: return bqml;
    }
}

/// The range from 5000 to 20 000 Bq/ml, the standard PET's two samples, as a pane's corner shows it.
std::string DoseRow(int unit) {
    const char* const names[] = {"", " kBq/ml", " uCi/ml", " g/ml", " g/ml*", " cm2/ml"};
    char text[64];
    // For an SUV by weight this gives 1.38--5.53 g/ml. The unit indexes the names, so it must be 0
    // to 5; the test passes the unit it expects to be shown, not the refused 6.
    std::snprintf(text, sizeof text, "%.2f--%.2f%s", InUnit(5000, unit), InUnit(20'000, unit), names[unit]);
    return text;
}

// Follows one expected unit through a series of requests and compares three things with it: the
// view's answer, the panes' own unit and the text in their corner.
TEST_F(PixelUnits, EveryKindOfViewReportsTheUnitThatItsPanesShow) {
    using Give = void (*)(int view, MED_STRUCT_SERIES* series);
    const Give asSeries = [](int view, MED_STRUCT_SERIES* series) { KV_SetSeries(view, series); };
    const Give asStudy = [](int view, MED_STRUCT_SERIES* series) {
        MED_STRUCT_DYNAMICPETDATASETS sets{1, &series};
        KV_SetDynamicPETSeries(view, &sets);
    };
    // Panes that are given single images show a PET's window as width and level, as for CT.
    const struct {
        const char* name;
        Creator create;
        Give give;
        bool showsRange;
    } kinds[] = {
        {"plain", KV_CreateView2, asSeries, true},
        {"browser", KV_CreateBrowser, asSeries, true},
        {"slice browser", KV_CreateSliceBrowser, asSeries, false},
        {"MPR", KV_CreateOrthoMPR, asSeries, true},
        {"VR-MPR", KV_CreateVRMPR, asSeries, true},
        {"CPR", KV_CreateViewCPR, asSeries, true},
        {"alignment", KV_CreateAlignmentView, asSeries, true},
        {"dynamic PET browser", KV_CreateDynamicPETBrowser, asStudy, false},
    };
    const std::tuple<const char*, MED_STRUCT_SERIES*, bool> series[] = {
        {"PET", Load(PetPhantom()), true},
        {"PET without dose", Load(PetWithoutDose()), true},
        {"CT", Load(CtPhantom()), false},
    };
    for (const auto& [kind, create, give, showsRange] : kinds) {
        // One view takes the series in turn, so what it keeps of the last one shows too.
        const View view = Open(create, {512, 384});
        for (const auto& [name, record, isPET] : series) {
            give(view, record);
            // The level -+ half the width, 12500 -+ 7500, gives the two ends that DoseRow writes.
            // The window is set once; a change of unit alone must rewrite the text.
            KV_SetWWWL(view, 15'000, 12'500);  // from 5000 to 20 000
            KVE_PixelWWWLUnit shown = UnitOf(view);
            EXPECT_EQ(KV_ValidateUnit(record, shown), 1)
                << kind << " view of a " << name << " opens in " << shown;
            for (int u = 0; u <= KVEPixelUnitSUVbsa + 1; ++u) {
                const auto unit = KVE_PixelWWWLUnit(u);
                KV_SetPixelUnit(view, unit);
                // The expected unit moves only when the series accepts the request. For a PET
                // without dose it goes 0, 1, 2 and then stays at 2 through 3 to 6.
                if (KV_ValidateUnit(record, unit)) shown = unit;
                const std::string where =
                    std::string(kind) + " view of a " + name + " after unit " + std::to_string(u);
                EXPECT_EQ(UnitOf(view), shown) << where;
                const std::vector<const CKeloViewObject*> panes = PanesOf(view.Object());
                EXPECT_FALSE(panes.empty()) << where;
                for (const CKeloViewObject* pane : panes) {
                    EXPECT_EQ(pane->GetPixelUnit(), shown) << where;
                    // Row 5 of the bottom left corner holds the range. It is read directly rather
                    // than through a list without blanks, because its being empty is the expected
                    // result for a CT and for panes that show width and level.
                    EXPECT_EQ(pane->GetOverlayManager()->GetCornerText(KVEOverlayBottomLeft, 5),
                              isPET && showsRange ? DoseRow(shown) : "")
                        << where;
                }
            }
        }
    }
}

TEST_F(PixelUnits, PanesThatANewLayoutAddsShowTheUnitOfTheOthers) {
    const std::tuple<const char*, Creator, KVE_Layout> kinds[] = {
        {"browser", KV_CreateBrowser, KVEBrowser2x2},
        {"slice browser", KV_CreateSliceBrowser, KVEBrowser2x2},
        {"MPR", KV_CreateOrthoMPR, KVEOrthoMPR2x2},  // with a volume pane
        {"dynamic PET browser", KV_CreateDynamicPETBrowser, KVEDynamicPET2x3},
    };
    MED_STRUCT_SERIES* pet = Load(PetPhantom());
    for (const auto& [kind, create, layout] : kinds) {
        // Neither is a unit in which these views open with this PET, which are SUV by weight and,
        // for the dynamic browser, kBq/ml. A new pane that kept its opening unit would therefore
        // be noticed.
        for (const KVE_PixelWWWLUnit unit : {KVEPixelUnitBase, KVEPixelUnituCicc}) {
            const View view = Open(create, {512, 384});
            MED_STRUCT_DYNAMICPETDATASETS sets{1, &pet};
            create == KV_CreateDynamicPETBrowser ? KV_SetDynamicPETSeries(view, &sets)
                                                 : KV_SetSeries(view, pet);
            KV_SetSliceIndex(view, 0);  // the slice browser opens on the last image
            KV_SetPixelUnit(view, unit);
            // PanesOf counts panes that hold a series, so the growth checked below means that the
            // layout added filled panes. With nothing but empty new cells the loop over the panes
            // would prove nothing.
            const size_t panesBefore = PanesOf(view.Object()).size();
            KV_SetLayout(view, layout);
            const std::vector<const CKeloViewObject*> panes = PanesOf(view.Object());
            EXPECT_GT(panes.size(), panesBefore) << kind;
            EXPECT_EQ(UnitOf(view), unit) << kind;
            for (const CKeloViewObject* pane : panes)
                EXPECT_EQ(pane->GetPixelUnit(), unit) << kind << " in unit " << unit;
        }
    }
}

}  // namespace

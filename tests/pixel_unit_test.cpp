// PET units and display ranges through the flat interface.
#include "support/view_fixture.h"

namespace {

using namespace support;
using PixelUnits = ViewTest;

/// 350 MBq injected one half-life before the series: 175 MBq are left, and at 70 kg SUV 1 is 2500 Bq/ml.
Phantom Pet(double kilograms = 70) {
    Phantom pet = PetPhantom();
    pet.tags.Set(tags::PatientWeight, kilograms)
        .Item(tags::RadiopharmaceuticalInformationSequence)
        .Set(tags::RadionuclideTotalDose, 350e6)
        .Set(tags::RadionuclideHalfLife, 3600);
    return pet;
}

std::pair<int, int> FusionWindow(int view) {
    std::pair<int, int> window;
    KV_GetFusionWWWL(view, window.first, window.second);
    return window;
}

/// Windows are cut to whole numbers, so a conversion that is off in its last bit loses one.
void ExpectWindow(std::pair<int, int> window, int width, int level) {
    EXPECT_NEAR(window.first, width, 1);
    EXPECT_NEAR(window.second, level, 1);
}

TEST_F(PixelUnits, ActivityConvertsToSuvAndMicrocuries) {
    const View view = Show(Pet());
    double low = -1, high = -1;
    EXPECT_EQ(KV_ConvertPETDoseRangeByUnit(view + 1, KVEPixelUnitKBqcc, 0, 5, KVEPixelUnitSUVbw, low, high),
              0);
    EXPECT_EQ(high, -1);
    EXPECT_EQ(KV_ConvertPETDoseRangeByUnit(view, KVEPixelUnitKBqcc, 0, 5, KVEPixelUnitSUVbw, low, high), 1);
    EXPECT_NEAR(high, 2.0, 1e-6);
    EXPECT_EQ(KV_ConvertWWWLByUnit(view, KVEPixelUnitKBqcc, 10, 5, KVEPixelUnituCicc, low, high), 1);
    EXPECT_NEAR(low, 0.27027, 1e-5);
    EXPECT_NEAR(high, 0.13514, 1e-5);
}

TEST_F(PixelUnits, ADoseRangeIsInTheViewsUnit) {
    const View view = Show(Pet());
    KV_SetPETDoseRange(view, 1, 5);
    ExpectWindow(view.WindowLevel(), 10'000, 7500);
    EXPECT_NEAR(view.Screen().Grey(20, 150), 255 / 4.0, 1);  // SUV 2

    KV_SetPixelUnit(view, KVEPixelUnitKBqcc);
    KV_SetPETDoseRange(view, 2, 8);
    ExpectWindow(view.WindowLevel(), 6000, 5000);
}

TEST_F(PixelUnits, ADoseRangeScalesAnNmViewsOwnRangeAndLeavesCtAlone) {
    const View nm = Show(NmPhantom());  // values 0 to 2000
    KV_SetPETDoseRange(nm, 0.25, 0.75);
    EXPECT_EQ(nm.WindowLevel(), std::pair(1000, 500));

    const View ct = Show(CtPhantom());
    KV_SetPETDoseRange(ct, 1, 5);
    EXPECT_EQ(ct.WindowLevel(), std::pair(1000, 500));
}

TEST_F(PixelUnits, AFusionRangeUsesTheViewsOwnPatient) {
    const View view = Show(CtPhantom());
    KV_SetFusionSeries(view, Load(Pet()));
    KV_RemoveView(Show(Pet(35)));

    KV_SetFusionPETDoseRange(view, 0, 4);
    ExpectWindow(FusionWindow(view), 10'000, 5000);
    KV_SetPETDoseRange(view, 0, 2);
    ExpectWindow(FusionWindow(view), 5000, 2500);
    EXPECT_EQ(view.WindowLevel(), std::pair(1000, 500));
}

TEST_F(PixelUnits, SuvNeedsPatientData) {
    MED_STRUCT_SERIES empty;
    EXPECT_EQ(KV_ValidateUnit(Load(Pet()), KVEPixelUnitSUVbw), 1);
    Phantom nm = NmPhantom();  // with all that a PET's SUV needs, but counts
    nm.tags.Merge(Pet().tags);
    for (MED_STRUCT_SERIES* series :
         {Load(CtPhantom()), Load(nm), &empty, static_cast<MED_STRUCT_SERIES*>(nullptr)}) {
        EXPECT_EQ(KV_ValidateUnit(series, KVEPixelUnitKBqcc), 1);
        EXPECT_EQ(KV_ValidateUnit(series, KVEPixelUnitSUVbw), 0);
    }
}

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

}  // namespace

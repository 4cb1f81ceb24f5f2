/*
 * Takes images one at a time through the base class's TakeImage, then brings modality,
 * decorations, overlay and source defaults into line with what arrived. The series' identity is
 * compared before and after, so that the texts are rebuilt when a reused series now shows another
 * patient or examination.
 */
#include "views/view_single_slice.h"

#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {
namespace {

void LogStep(const std::string& step) {
    CKeloObject::Log("CKeloViewSingleSlice::SetImageData " + step + "\n");
}

/// Whose images these are, and of which examination; empty without a series.
std::string IdentityOf(const CKeloSeries* series) {
    if (!series) return "";
    const Med_ImageHeader& header = series->GetImageAt(0)->GetImageHeader()->header;
    std::string identity(series->GetSeriesID());
    for (const auto tag :
         {MED_TAG_PatientName, MED_TAG_PatientID, MED_TAG_StudyInstanceUID, MED_TAG_Modality}) {
        // The line break keeps neighbouring fields apart, so "AB" with "C" differs from "A" with
        // "BC".
        identity.append("\n").append(TagText(header, tag));
    }
    return identity;
}

}  // namespace

CKeloViewSingleSlice::CKeloViewSingleSlice(CKeloView* window) : CKeloViewObject(window) {
    SetViewName("SingleSlice");
}

void CKeloViewSingleSlice::SetImageData(const MED_STRUCT_IMAGE* image, bool) {
    if (image) LogStep(GetSeries() ? "pSeries existence  !" : "pSeries is null create new series!");
    // Must be read before TakeImage, which may replace the images it is read from.
    const std::string identity = IdentityOf(GetSeries());
    const ImageChange change = TakeImage(image, /*loadOverlay=*/true);
    if (change == ImageChange::Cleared) return LogStep("set image is null !");

    const ENUM_IMG_SOURCE source = GetSeries()->GetImageType();
    ReadModality();
    ApplyDecorations();
    if (change != ImageChange::NewSeries) {
        LogStep("memcpy new image date to old image  !");
        LogStep("memcpy image successful  !");
        // Tags are read only by a rebuild, and another patient's image may well have the same geometry.
        if (IdentityOf(GetSeries()) != identity) RebuildOverlayTexts();
    }
    LoadOverlay(change == ImageChange::NewSeries);
    LogStep("set lookuptable  !");
    // Every source other than PET gets the CT defaults.
    ApplySourceDefaults(source == IMG_SOURCE_PET ? IMG_SOURCE_PET : IMG_SOURCE_CT);
    LogStep("finished  !");
}

}  // namespace KELOLUMAREX

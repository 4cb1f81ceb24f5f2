#include "views/view_single_slice.h"

namespace KELOLUMAREX {
namespace {

void LogStep(const std::string& step) {
    CKeloObject::Log("CKeloViewSingleSlice::SetImageData " + step + "\n");
}

}  // namespace

CKeloViewSingleSlice::CKeloViewSingleSlice(CKeloView* window) : CKeloViewObject(window) {
    SetViewName("SingleSlice");
}

void CKeloViewSingleSlice::SetImageData(const MED_STRUCT_IMAGE* image, bool loadOverlay) {
    if (image) LogStep(GetSeries() ? "pSeries existence  !" : "pSeries is null create new series!");
    const ImageChange change = TakeImage(image, loadOverlay);
    if (change == ImageChange::Cleared) return LogStep("set image is null !");

    const ENUM_IMG_SOURCE source = GetSeries()->GetImageType();
    if (change == ImageChange::NewSeries) {
        ReadModality();
    } else {
        LogStep("memcpy new image date to old image  !");
        LogStep("memcpy image successful  !");
    }
    LoadOverlay(change == ImageChange::NewSeries);
    LogStep("set lookuptable  !");
    ApplySourceDefaults(source == IMG_SOURCE_PET ? IMG_SOURCE_PET : IMG_SOURCE_CT);
    LogStep("finished  !");
}

}  // namespace KELOLUMAREX

// Showing one image at a time, through a private series of that one image.

#include <cstring>

#include "control/view_agency.h"
#include "interaction/window_interactor.h"
#include "keelbase/clamp.h"
#include "keelbase/text.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

/// Direction cosines come from decimal texts, which differ in their last digits from slice to slice.
constexpr double kDirectionTolerance = 0.001;

/// A `CKeloImage` only reads its record.
CKeloImage Describe(const MED_STRUCT_IMAGE& image) {
    // The cast drops const only because the constructor takes a mutable pointer. The result refers
    // to the caller's record, so it must not outlive it.
    return CKeloImage(const_cast<MED_STRUCT_IMAGE*>(&image));
}

// Gives null for a missing series as well as for an empty one, so callers need a single check.
MED_STRUCT_IMAGE* FirstRecord(const CKeloSeries* series) {
    return series && series->GetImageCount() > 0 ? series->GetImageAt(0)->GetImageHeader() : nullptr;
}

bool HasPixels(const MED_STRUCT_IMAGE& image) {
    return image.pixel && SampleCount(image.header) > 0;
}

bool HaveSameSampleType(const MED_STRUCT_IMAGE& a, const MED_STRUCT_IMAGE& b) {
    // The negations reduce both flags to true or false, so two different nonzero values still
    // count as the same type.
    return !a.isFloat == !b.isFloat;
}

// Compares the directions, the size in pixels and the sample type. The position is left out, so
// neighbouring parallel slices match and can share one series.
bool HaveSameGeometry(const MED_STRUCT_IMAGE& a, const MED_STRUCT_IMAGE& b) {
    const mv_math::Matrix first = Describe(a).GetImageInScanner(), second = Describe(b).GetImageInScanner();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Written as a negated "less or equal" so that a NaN counts as a difference. With
            // 0.001 as the limit, 0.7071 and 0.7075 match, while 0.707 and 0.709 do not.
            if (!(std::abs(first[row][column] - second[row][column]) <= kDirectionTolerance)) return false;
        }
    }
    return a.header.columns == b.header.columns && a.header.rows == b.header.rows && HaveSameSampleType(a, b);
}

bool HaveSameIdentity(const Med_ImageHeader& a, const Med_ImageHeader& b) {
    return FieldText(a.studyID) == FieldText(b.studyID) &&
           FieldText(a.seriesNumber) == FieldText(b.seriesNumber) &&
           FieldText(a.instanceNumber) == FieldText(b.instanceNumber);
}

}  // namespace

// TakeImage stores the overlay flag and puts the image in place, and the overlay and the source's
// defaults build on that. An image with the same identity keeps its overlay as it is, and a
// cleared view needs neither step.
void CKeloViewObject::SetImageData(const MED_STRUCT_IMAGE* image, bool loadOverlay) {
    const ImageChange change = TakeImage(image, loadOverlay);
    if (change == ImageChange::Cleared) return;
    const ENUM_IMG_SOURCE source = m_pSeries->GetImageType();  // a host that hears of the window may clear it
    if (change != ImageChange::SameIdentity) LoadOverlay(m_bLoadOverlay);
    ApplySourceDefaults(source);
}

CKeloViewObject::ImageChange CKeloViewObject::TakeImage(const MED_STRUCT_IMAGE* image, bool loadOverlay) {
    m_bLoadOverlay = loadOverlay;
    // A missing image and one without samples are treated alike: both empty the view.
    if (!m_pInteractor || !image || !HasPixels(*image)) {
        SetViewData(nullptr, false);
        RequestRender();
        return ImageChange::Cleared;
    }

    ImageChange change = ImageChange::NewSeries;
    MED_STRUCT_IMAGE* held = FirstRecord(m_pSeries);
    // The held record is reused only if it is the sole image of its series. In a longer series the
    // first image would be overwritten while the others stayed.
    if (held && m_pSeries->GetImageCount() == 1 && HaveSameGeometry(*held, *image)) {
        change = HaveSameIdentity(held->header, image->header) ? ImageChange::SameIdentity
                                                               : ImageChange::NewIdentity;
        // The frames of one file share their identity, so the samples are taken either way.
        held->header = image->header;
        // HaveSameGeometry has matched columns, rows and sample type, so the held buffer is large
        // enough. memmove also copes with a host that passes the held buffer itself.
        std::memmove(held->pixel, image->pixel, PixelBytes(*image));
        // The samples were changed behind the series' back, so it has to be told.
        m_pSeries->Modified();
    } else {
        BuildImageSeries(*image);
    }
    SendPixels(*FirstRecord(m_pSeries));
    return change;
}

// Wraps the image in a series of one and gives it to the view and to the agency. The record points
// to a local copy of the image structure, so it is good only until this method returns.
void CKeloViewObject::BuildImageSeries(const MED_STRUCT_IMAGE& image) {
    MED_STRUCT_IMAGE slice = image;
    const MED_STRUCT_SERIES record{
        .images = &slice, .count = 1, .isFloat = image.isFloat, .pixel = image.pixel};
    const SeriesRef series = new CKeloSeries;
    series->Load(&record, true);
    m_pSeries = series;
    GetViewAgency()->SetImage(series, false);
}

void CKeloViewObject::SendPixels(const MED_STRUCT_IMAGE& image) {
    const Med_ImageHeader& header = image.header;
    const auto [spacingX, spacingY] = Describe(image).GetPixelSpacing();
    double matrix[4][4];
    Describe(image).GetImageInScanner().CopyTo(matrix);
    // The two strings are temporaries that last until the end of this call. They turn the header
    // fields into terminated texts.
    GetViewAgency()->UpdatePixelData(
        std::string(FieldText(header.studyID)).c_str(), std::string(FieldText(header.seriesNumber)).c_str(),
        static_cast<const short*>(image.pixel), header.columns, header.rows, spacingX, spacingY, matrix);
    // From here on the view has a picture. The ROIs and the solids are then told of it directly,
    // because no message announces new pixels.
    m_pInteractor->Enable();
    FollowImageWithROIs();
    FollowViewWithSolids();
    RequestRender();
}

// The quick way for a stream of images: with a matching sample type the pixels go straight to the
// render view, and the held record is only read. Size and direction may differ, since SendPixels
// passes them along. Without a series, or with another type, SetImageData builds what is needed.
void CKeloViewObject::UpdateImageData(const MED_STRUCT_IMAGE& image) {
    if (!m_pInteractor || !HasPixels(image)) return;
    // The render view reads the pixels as samples of its series' type.
    const MED_STRUCT_IMAGE* held = FirstRecord(m_pSeries);
    if (held && HaveSameSampleType(*held, image)) {
        SendPixels(image);
        GetViewAgency()->NotifyOrientationLabels();  // a lateral scout may have replaced a frontal one
    } else {
        SetImageData(&image, m_bLoadOverlay);
    }
    // The table and the header's window are applied on both paths, after the new image is in
    // place.
    SetLookupTable(ConfiguredLookupTable(IMG_SOURCE_CT));
    ApplyHeaderWindow(image.header);
}

}  // namespace KELOLUMAREX

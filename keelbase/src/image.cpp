/*
 * Answers questions about one slice from the header of the record it points to: its modality, its
 * pixel size, its place in the scanner and its DICOM tags.
 */
#include "keelbase/image.h"

#include "keelbase/tag_lookup.h"

namespace KELOLUMAREX {

ENUM_IMG_SOURCE CKeloImage::GetImageType() const {
    const std::string_view marker = FieldText(m_record->header.modality);
    if (marker == MED_MARKER_CT) return IMG_SOURCE_CT;
    if (marker == MED_MARKER_PET) return IMG_SOURCE_PET;
    if (marker == MED_MARKER_NM) return IMG_SOURCE_NM;
    return IMG_SOURCE_OTHER;
}

std::array<double, 2> CKeloImage::GetPixelSpacing() const {
    const Med_ImageHeader& header = m_record->header;
    // A header with no columns or rows divides by 1 instead of 0.
    return {double{header.widthMM} / std::max<int>(header.columns, 1),
            double{header.heightMM} / std::max<int>(header.rows, 1)};
}

mv_math::Matrix CKeloImage::GetImageInScanner() const {
    const Med_ImageHeader& header = m_record->header;
    const Vec3 row = Vec3::From(header.orientation);
    const Vec3 column = Vec3::From(header.orientation + 3);
    const auto [spacingX, spacingY] = GetPixelSpacing();
    // The origin is the centre of the first pixel, not the corner of the slice: with 4 columns
    // over 4 mm it lies (4 - 1) / 2 = 1.5 mm before the centre along the row.
    const Vec3 origin =
        GetCenter() - row * ((header.widthMM - spacingX) / 2) - column * ((header.heightMM - spacingY) / 2);
    return mv_math::Matrix::FromAxes(row, column, Normalized(Cross(row, column)), origin);
}

const char* CKeloImage::GetInformation(uint16_t group, uint16_t element) const {
    const Med_DICOMTag* tag = FindDicomTag(m_record->header.tags, group, element);
    return tag ? tag->value : nullptr;
}

}  // namespace KELOLUMAREX

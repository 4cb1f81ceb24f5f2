#pragma once

#include <array>

#include "keelbase/mv_math.h"
#include "keelbase/records.h"
#include "keelbase/vec3.h"

namespace KELOLUMAREX {

enum ENUM_IMG_SOURCE : int32_t {
    IMG_SOURCE_CT = 0,
    IMG_SOURCE_PET = 1,
    IMG_SOURCE_NM = 2,
    IMG_SOURCE_OTHER = 3,  ///< MR and the rest: no unit, and each image has its own window.
};

/// The factors of `CKeloImage::GetRatioByUnit`.
enum ENUM_UNIT_RATIO : int32_t {
    UNIT_RATIO_BQ_PER_ML = 0,
    UNIT_RATIO_BODY_WEIGHT = 1,
    UNIT_RATIO_BODY_SURFACE = 2,
    UNIT_RATIO_LEAN_MASS = 3,
};

/// What a PET slice's samples are: the values of `Med_DicomTagInfo::privateScale`.
enum ENUM_PET_SAMPLES : uint8_t {
    PET_SAMPLES_BQ_PER_ML = 0,
    PET_SAMPLES_BODY_WEIGHT_SUV = 1,
    PET_SAMPLES_UNKNOWN = 2,  ///< Units that the kit does not know, or an SUV it could not undo.
};

/// One slice: a view of a record that it does not own. Every getter reads the record as it is now.
class KIT_API CKeloImage {
public:
    explicit CKeloImage(MED_STRUCT_IMAGE* record) : m_record(record) {}

    MED_STRUCT_IMAGE* GetImageHeader() const { return m_record; }

    /// By the header's marker text.
    ENUM_IMG_SOURCE GetImageType() const;

    int GetResolutionX() const { return m_record->header.columns; }
    int GetResolutionY() const { return m_record->header.rows; }

    /// Millimetres between columns, and between rows.
    std::array<double, 2> GetPixelSpacing() const;

    /// The world position of the image's centre.
    Vec3 GetCenter() const { return Vec3::From(m_record->header.position); }

    /// Columns 0 to 2 are the row direction, the column direction and their unit normal; column 3 is the
    /// world position of the centre of pixel (0, 0). It holds no spacing.
    mv_math::Matrix GetImageInScanner() const;

    /// The text of a tag in the header's table, possibly empty; null for a tag that is not in the table.
    const char* GetInformation(uint16_t group, uint16_t element) const;

    /// The factor that takes a stored value straight to the unit `ratio`, an `ENUM_UNIT_RATIO`. The dose is
    /// decayed to the time the samples refer to. 1 for images other than PET, for samples of unknown meaning
    /// and when an input is missing; `ValidatePixelUnit` tells these apart.
    double GetRatioByUnit(int ratio) const;

private:
    MED_STRUCT_IMAGE* m_record;
};

}  // namespace KELOLUMAREX

/*
 * Fills a slice's header from DICOM attributes in two stages. ReadSeriesFields runs first and sets
 * the size and extents, which ReadSliceFields then needs to work out the image's centre from its
 * first pixel. Both write straight into the caller's header and return false when the geometry
 * proves unusable, so a refused header may be left partly filled.
 */
#include "src/header_fields.h"

#include "keelbase/clamp.h"
#include "keelbase/number_text.h"
#include "keelbase/patient_axes.h"
#include "keelbase/text.h"

namespace KELOLUMAREX {
namespace {

struct PatientPosition {
    std::string_view code;
    bool feetFirst;
    MED_POSTURE posture;
};

// No code is part of another, so the order of the rows does not matter even where a text is only
// searched for its code.
constexpr PatientPosition kPatientPositions[] = {
    {"HFS", false, MED_POSTURE_Supine},          {"HFP", false, MED_POSTURE_Prone},
    {"HFDR", false, MED_POSTURE_DecubitusRight}, {"HFDL", false, MED_POSTURE_DecubitusLeft},
    {"FFS", true, MED_POSTURE_Supine},           {"FFP", true, MED_POSTURE_Prone},
    {"FFDR", true, MED_POSTURE_DecubitusRight},  {"FFDL", true, MED_POSTURE_DecubitusLeft},
};

/// From a DICOM date, "YYYYMMDD"; a field past the end of the text is 0.
Med_DateTime TimeConvert2(std::string_view text) {
    if (text.size() < 2) return {};
    const auto field = [&](std::size_t start, std::size_t length) {
        // The start is held to the text's length because substr throws beyond it: in "1999" the
        // day asks for position 6 and gets an empty piece from position 4.
        return ToInt(text.substr(std::min(start, text.size()), length));
    };
    return {.year = uint16_t(field(0, 4)), .month = uint8_t(field(4, 2)), .day = uint8_t(field(6, 2))};
}

void ReadPatient(DicomFile& file, Med_ImageHeader& header) {
    SetField(header.patientID, file.Text(dicom::PatientID));
    SetField(header.patientName, file.Text(dicom::PatientName));
    header.patientBirthDate = TimeConvert2(file.Text(dicom::PatientBirthDate));
    header.patientAge = ClampedCast<uint8_t>(file.Integer(dicom::PatientAge));
    const std::string sex = file.Text(dicom::PatientSex);
    // Skips one leading space: " M" gives 'M'. An empty text gives the terminating NUL, which a
    // std::string lets one read at index size().
    header.patientSex = sex[sex.starts_with(' ') ? 1 : 0];
    header.patientWeight = file.Number(dicom::PatientWeight);
}

void ReadPosture(DicomFile& file, LoadPath path, Med_ImageHeader& header) {
    const std::string text = file.Text(dicom::PatientPosition);
    for (const auto& [code, feetFirst, posture] : kPatientPositions) {
        if (path == LoadPath::Alignment ? text != code : text.find(code) == text.npos) continue;
        header.feetFirst = feetFirst;
        header.posture = posture;
        return;
    }
}

// A missing row or column count reads as 0, makes an extent of 0 and so fails in
// HasUsableGeometry. With 100 columns, 200 rows and a spacing of "0.5\0.7", the width is 70 mm and
// the height 100 mm.
bool ReadSize(DicomFile& file, Med_ImageHeader& header) {
    header.columns = ClampedCast<uint16_t>(file.Integer(dicom::Columns));
    header.rows = ClampedCast<uint16_t>(file.Integer(dicom::Rows));
    const std::vector<double> spacing = GetDSVM(file.Text(dicom::PixelSpacing));
    if (spacing.size() != 2) return false;
    // Pixel Spacing gives the distance between rows first.
    header.widthMM = static_cast<float>(header.columns * spacing[1]);
    header.heightMM = static_cast<float>(header.rows * spacing[0]);
    return HasUsableGeometry(header);
}

void ReadDicomTag(DicomFile& file, Med_DicomTagInfo& table) {
    for (Med_DICOMTag& tag : table.entries) SetField(tag.value, file.Text({tag.group, tag.element}));
}

/// Stores the plane of the first pixel `first`, given in patient coordinates, as the world frame has it.
void CalcBIImgDirec(Vec3 row, Vec3 column, Vec3 first, LoadPath path, Med_ImageHeader& header) {
    Vec3 extent{header.widthMM, header.heightMM};
    // From first to last pixel centre is one pixel less than the full extent: 4 columns over 8 mm
    // have centres from 0 to 6 mm, so the middle lies at 3. ReadSize has already ruled out 0
    // columns or rows, by which this divides.
    if (path == LoadPath::Normal) extent -= {extent.x / header.columns, extent.y / header.rows};
    MapToPlaneAxes(header, row).CopyTo(header.orientation);
    MapToPlaneAxes(header, column).CopyTo(header.orientation + 3);
    MapToPlaneAxes(header, first + (row * extent.x + column * extent.y) / 2).CopyTo(header.position);
}

// Only an absent text takes the fallback; a malformed one is split as it stands, and the caller
// then refuses a wrong count.
std::vector<double> ValuesOr(const std::string& text, std::vector<double> fallback) {
    return text.empty() ? fallback : GetDSVM(text);
}

}  // namespace

bool HasUsableGeometry(const Med_ImageHeader& header) {
    const auto isExtent = [](float mm) { return std::isnormal(mm) && mm > 0; };
    return isExtent(header.widthMM) && isExtent(header.heightMM) && IsFinite(Vec3::From(header.position)) &&
           IsFinite(Vec3::From(header.orientation)) && IsFinite(Vec3::From(header.orientation + 3));
}

bool ReadSeriesFields(DicomFile& file, LoadPath path, Med_ImageHeader& header) {
    if (!ReadSize(file, header)) return false;
    SetField(header.manufacturer, file.Text(dicom::Manufacturer));
    SetField(header.studyID, file.Text(dicom::StudyID));
    SetField(header.seriesNumber, file.Text(dicom::SeriesNumber));
    ReadPatient(file, header);
    ReadPosture(file, path, header);
    ReadDicomTag(file, header.tags);
    return true;
}

bool ReadSliceFields(DicomFile& file, LoadPath path, Med_ImageHeader& header) {
    const auto first = ValuesOr(file.Text(dicom::ImagePositionPatient), {0, 0, 0});
    const auto cosines = ValuesOr(file.Text(dicom::ImageOrientationPatient), {1, 0, 0, 0, 1, 0});
    if (first.size() != 3 || cosines.size() != 6) return false;
    CalcBIImgDirec(Vec3::From(&cosines[0]), Vec3::From(&cosines[3]), Vec3::From(&first[0]), path, header);
    SetField(header.instanceNumber, file.Text(dicom::InstanceNumber));
    header.rescaleSlope = file.Number(dicom::RescaleSlope);
    header.rescaleIntercept = file.Number(dicom::RescaleIntercept);
    // The check in ReadSize came before this orientation and position were stored.
    return HasUsableGeometry(header);
}

}  // namespace KELOLUMAREX

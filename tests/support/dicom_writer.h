/// Writes DICOM byte by byte, so that what the reader is tested with owes nothing to the reader's own parser.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// An attribute. One that `tags` does not name is written out, as in `Tag{0x0018, 0x0080, "DS"}`.
struct Tag {
    uint16_t group;
    uint16_t element;
    std::string_view vr;
};

constexpr std::string_view kImplicitLittleEndian = "1.2.840.10008.1.2";
constexpr std::string_view kExplicitLittleEndian = "1.2.840.10008.1.2.1";
constexpr std::string_view kJpeg2000Lossless = "1.2.840.10008.1.2.4.90";

class DataSet {
public:
    /// Text, or the raw bytes of a binary value.
    DataSet& Set(Tag tag, std::string_view bytes);

    /// Numbers, in the binary form of a US, SS, UL, SL, FL or FD attribute and otherwise as text.
    DataSet& Set(Tag tag, std::initializer_list<double> numbers);
    DataSet& Set(Tag tag, double number) { return Set(tag, {number}); }

    /// Encapsulated pixel data. The first of `items` is the offset table, which may be empty.
    DataSet& SetFragments(const std::vector<std::string>& items);

    DataSet& Erase(Tag tag);

    /// The one item of a sequence, made when first asked for.
    DataSet& Item(Tag sequence);

    /// Adds the attributes of `other`, which replace this set's own.
    DataSet& Merge(const DataSet& other);

    /// The bytes of a file with preamble and meta header. Every syntax but the implicit one is laid out as
    /// explicit little endian.
    std::string ToFile(std::string_view transferSyntax = kExplicitLittleEndian) const;

    /// The attributes alone.
    std::string Encode(bool explicitVr) const;

private:
    struct Element {
        Tag tag;
        std::string bytes;
        std::vector<DataSet> items;
        bool isEncapsulated = false;
    };

    std::map<uint32_t, Element> m_elements;
};

namespace tags {
constexpr Tag ImageType{0x0008, 0x0008, "CS"};
constexpr Tag SOPClassUID{0x0008, 0x0016, "UI"};
constexpr Tag SOPInstanceUID{0x0008, 0x0018, "UI"};
constexpr Tag StudyDate{0x0008, 0x0020, "DA"};
constexpr Tag SeriesDate{0x0008, 0x0021, "DA"};
constexpr Tag AcquisitionDate{0x0008, 0x0022, "DA"};
constexpr Tag StudyTime{0x0008, 0x0030, "TM"};
constexpr Tag SeriesTime{0x0008, 0x0031, "TM"};
constexpr Tag AcquisitionTime{0x0008, 0x0032, "TM"};
constexpr Tag Modality{0x0008, 0x0060, "CS"};
constexpr Tag Manufacturer{0x0008, 0x0070, "LO"};
constexpr Tag InstitutionName{0x0008, 0x0080, "LO"};
constexpr Tag ReferringPhysicianName{0x0008, 0x0090, "PN"};
constexpr Tag StudyDescription{0x0008, 0x1030, "LO"};
constexpr Tag SeriesDescription{0x0008, 0x103E, "LO"};
constexpr Tag PatientName{0x0010, 0x0010, "PN"};
constexpr Tag PatientID{0x0010, 0x0020, "LO"};
constexpr Tag PatientBirthDate{0x0010, 0x0030, "DA"};
constexpr Tag PatientSex{0x0010, 0x0040, "CS"};
constexpr Tag PatientAge{0x0010, 0x1010, "AS"};
constexpr Tag PatientSize{0x0010, 0x1020, "DS"};
constexpr Tag PatientWeight{0x0010, 0x1030, "DS"};
constexpr Tag SliceThickness{0x0018, 0x0050, "DS"};
constexpr Tag KVP{0x0018, 0x0060, "DS"};
constexpr Tag SpacingBetweenSlices{0x0018, 0x0088, "DS"};
constexpr Tag RadiopharmaceuticalStartTime{0x0018, 0x1072, "TM"};
constexpr Tag RadionuclideTotalDose{0x0018, 0x1074, "DS"};
constexpr Tag RadionuclideHalfLife{0x0018, 0x1075, "DS"};
constexpr Tag RadiopharmaceuticalStartDateTime{0x0018, 0x1078, "DT"};
constexpr Tag XRayTubeCurrent{0x0018, 0x1151, "IS"};
constexpr Tag PatientPosition{0x0018, 0x5100, "CS"};
constexpr Tag StudyInstanceUID{0x0020, 0x000D, "UI"};
constexpr Tag SeriesInstanceUID{0x0020, 0x000E, "UI"};
constexpr Tag StudyID{0x0020, 0x0010, "SH"};
constexpr Tag SeriesNumber{0x0020, 0x0011, "IS"};
constexpr Tag InstanceNumber{0x0020, 0x0013, "IS"};
constexpr Tag ImagePositionPatient{0x0020, 0x0032, "DS"};
constexpr Tag ImageOrientationPatient{0x0020, 0x0037, "DS"};
constexpr Tag SamplesPerPixel{0x0028, 0x0002, "US"};
constexpr Tag PhotometricInterpretation{0x0028, 0x0004, "CS"};
constexpr Tag PlanarConfiguration{0x0028, 0x0006, "US"};
constexpr Tag NumberOfFrames{0x0028, 0x0008, "IS"};
constexpr Tag Rows{0x0028, 0x0010, "US"};
constexpr Tag Columns{0x0028, 0x0011, "US"};
constexpr Tag PixelSpacing{0x0028, 0x0030, "DS"};
constexpr Tag BitsAllocated{0x0028, 0x0100, "US"};
constexpr Tag BitsStored{0x0028, 0x0101, "US"};
constexpr Tag HighBit{0x0028, 0x0102, "US"};
constexpr Tag PixelRepresentation{0x0028, 0x0103, "US"};
constexpr Tag LargestImagePixelValue{0x0028, 0x0107, "US"};
constexpr Tag WindowCenter{0x0028, 0x1050, "DS"};
constexpr Tag WindowWidth{0x0028, 0x1051, "DS"};
constexpr Tag RescaleIntercept{0x0028, 0x1052, "DS"};
constexpr Tag RescaleSlope{0x0028, 0x1053, "DS"};
constexpr Tag RadiopharmaceuticalInformationSequence{0x0054, 0x0016, "SQ"};
constexpr Tag DetectorInformationSequence{0x0054, 0x0022, "SQ"};
constexpr Tag Units{0x0054, 0x1001, "CS"};
constexpr Tag SUVType{0x0054, 0x1006, "CS"};
constexpr Tag DecayCorrection{0x0054, 0x1102, "CS"};
constexpr Tag IconImageSequence{0x0088, 0x0200, "SQ"};
constexpr Tag PixelData{0x7FE0, 0x0010, "OW"};
}  // namespace tags

}  // namespace support

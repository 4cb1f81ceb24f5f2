#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "kelodicom/dcm_reader.h"

namespace KELOLUMAREX {

struct DicomTag {
    uint16_t group;
    uint16_t element;
};

namespace dicom {
constexpr DicomTag SeriesDate{0x0008, 0x0021};
constexpr DicomTag AcquisitionDate{0x0008, 0x0022};
constexpr DicomTag SeriesTime{0x0008, 0x0031};
constexpr DicomTag AcquisitionTime{0x0008, 0x0032};
constexpr DicomTag Modality{0x0008, 0x0060};
constexpr DicomTag Manufacturer{0x0008, 0x0070};
constexpr DicomTag InstitutionName{0x0008, 0x0080};
constexpr DicomTag GePetPrivateCreator{0x0009, 0x0010};
constexpr DicomTag GePetScanDateTime{0x0009, 0x100D};  ///< Under the creator "GEMS_PETD_01".
constexpr DicomTag PatientName{0x0010, 0x0010};
constexpr DicomTag PatientID{0x0010, 0x0020};
constexpr DicomTag PatientBirthDate{0x0010, 0x0030};
constexpr DicomTag PatientSex{0x0010, 0x0040};
constexpr DicomTag PatientAge{0x0010, 0x1010};
constexpr DicomTag PatientSize{0x0010, 0x1020};
constexpr DicomTag PatientWeight{0x0010, 0x1030};
constexpr DicomTag SpacingBetweenSlices{0x0018, 0x0088};
constexpr DicomTag RadiopharmaceuticalStartTime{0x0018, 0x1072};
constexpr DicomTag RadionuclideTotalDose{0x0018, 0x1074};
constexpr DicomTag RadionuclideHalfLife{0x0018, 0x1075};
constexpr DicomTag ActualFrameDuration{0x0018, 0x1242};
constexpr DicomTag RadiopharmaceuticalStartDateTime{0x0018, 0x1078};
constexpr DicomTag PatientPosition{0x0018, 0x5100};
constexpr DicomTag StudyInstanceUID{0x0020, 0x000D};
constexpr DicomTag SeriesInstanceUID{0x0020, 0x000E};
constexpr DicomTag StudyID{0x0020, 0x0010};
constexpr DicomTag SeriesNumber{0x0020, 0x0011};
constexpr DicomTag InstanceNumber{0x0020, 0x0013};
constexpr DicomTag ImagePositionPatient{0x0020, 0x0032};
constexpr DicomTag ImageOrientationPatient{0x0020, 0x0037};
constexpr DicomTag SamplesPerPixel{0x0028, 0x0002};
constexpr DicomTag NumberOfFrames{0x0028, 0x0008};
constexpr DicomTag Rows{0x0028, 0x0010};
constexpr DicomTag Columns{0x0028, 0x0011};
constexpr DicomTag PixelSpacing{0x0028, 0x0030};
constexpr DicomTag PixelRepresentation{0x0028, 0x0103};
constexpr DicomTag LargestImagePixelValue{0x0028, 0x0107};
constexpr DicomTag WindowCenter{0x0028, 0x1050};
constexpr DicomTag WindowWidth{0x0028, 0x1051};
constexpr DicomTag RescaleIntercept{0x0028, 0x1052};
constexpr DicomTag RescaleSlope{0x0028, 0x1053};
constexpr DicomTag Units{0x0054, 0x1001};
constexpr DicomTag SUVType{0x0054, 0x1006};
constexpr DicomTag DecayCorrection{0x0054, 0x1102};
constexpr DicomTag FrameReferenceTime{0x0054, 0x1300};
constexpr DicomTag ImageIndex{0x0054, 0x1330};
constexpr DicomTag PrivateSuvScale{0x7053, 0x1000};       ///< Counts to body-weight SUV.
constexpr DicomTag PrivateActivityScale{0x7053, 0x1009};  ///< Counts to Bq/ml.
}  // namespace dicom

/// The values of a decimal string; an empty or unreadable value is 0.
std::vector<double> GetDSVM(std::string_view text);

/// The reader's current file, as typed values. An absent attribute is an empty text, or 0.
class DicomFile {
public:
    /// False when the file is not DICOM or has no pixels.
    bool Open(const char* path) { return m_reader.setFile(path); }

    /// The text up to its first NUL, as the tag table keeps it.
    std::string Text(DicomTag tag) { return m_reader.readDicomTagString(tag.group, tag.element); }
    /// The whole text: a NUL inside it stays, unless only NULs and spaces follow (dcm_reader.h).
    std::string Value(DicomTag tag) { return m_reader.readDicomTagValue(tag.group, tag.element); }
    int Integer(DicomTag tag, int fallback = 0);
    /// The first value; 0 also when it does not fit a float.
    float Number(DicomTag tag);

    /// The samples of all frames; none unless they are 16-bit and grey.
    std::span<const uint16_t> GreySamples();

private:
    dcmSDK::dcmReader m_reader;
};

}  // namespace KELOLUMAREX

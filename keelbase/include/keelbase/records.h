/// The records that carry a loaded series between the libraries and out to the host. Usable from C11.
///
/// Headers are copied as raw bytes between libraries and into files, so every size and offset is fixed.
/// Texts are the bytes of the DICOM file (UTF-8 or Latin-1), terminated inside their field.
#pragma once

#include "keelbase/api.h"

#define KIT_ZERO KIT_DEFAULT({})

KIT_BEGIN_NAMESPACE

/// The entries of a slice's tag table, in table order: X(name, group, element).
// clang-format off
#define MED_DICOM_TAGS(X) \
    X(PhotometricInterpretation, 0x0028, 0x0004) \
    X(TransferSyntaxUID, 0x0002, 0x0010) \
    X(PatientName, 0x0010, 0x0010) \
    X(StudyInstanceUID, 0x0020, 0x000D) \
    X(StudyID, 0x0020, 0x0010) \
    X(MediaStorageSOPClassUID, 0x0002, 0x0002) \
    X(MediaStorageSOPInstanceUID, 0x0002, 0x0003) \
    X(ImplementationClassUID, 0x0002, 0x0012) \
    X(SOPClassUID, 0x0008, 0x0016) \
    X(StudyDate, 0x0008, 0x0020) \
    X(SeriesDate, 0x0008, 0x0021) \
    X(AcquisitionDate, 0x0008, 0x0022) \
    X(StudyTime, 0x0008, 0x0030) \
    X(SeriesTime, 0x0008, 0x0031) \
    X(ContentTime, 0x0008, 0x0033) \
    X(AcquisitionTime, 0x0008, 0x0032) \
    X(Modality, 0x0008, 0x0060) \
    X(Manufacturer, 0x0008, 0x0070) \
    X(InstitutionName, 0x0008, 0x0080) \
    X(StationName, 0x0008, 0x1010) \
    X(StudyDescription, 0x0008, 0x1030) \
    X(SeriesDescription, 0x0008, 0x103E) \
    X(InstitutionalDepartmentName, 0x0008, 0x1040) \
    X(ReferringPhysicianName, 0x0008, 0x0090) \
    X(ManufacturerModelName, 0x0008, 0x1090) \
    X(PatientID, 0x0010, 0x0020) \
    X(PatientBirthDate, 0x0010, 0x0030) \
    X(PatientSex, 0x0010, 0x0040) \
    X(PatientAge, 0x0010, 0x1010) \
    X(PatientWeight, 0x0010, 0x1030) \
    X(PatientSize, 0x0010, 0x1020) \
    X(AdditionalPatientHistory, 0x0010, 0x21B0) \
    X(SliceThickness, 0x0018, 0x0050) \
    X(KVP, 0x0018, 0x0060) \
    X(DataCollectionDiameter, 0x0018, 0x0090) \
    X(SoftwareVersions, 0x0018, 0x1020) \
    X(ProtocolName, 0x0018, 0x1030) \
    X(ReconstructionDiameter, 0x0018, 0x1100) \
    X(TableHeight, 0x0018, 0x1130) \
    X(RotationDirection, 0x0018, 0x1140) \
    X(XRayTubeCurrent, 0x0018, 0x1151) \
    X(Exposure, 0x0018, 0x1152) \
    X(DateOfLastCalibration, 0x0018, 0x1200) \
    X(TimeOfLastCalibration, 0x0018, 0x1201) \
    X(ConvolutionKernel, 0x0018, 0x1210) \
    X(SeriesNumber, 0x0020, 0x0011) \
    X(ImagesInAcquisition, 0x0020, 0x1002) \
    X(WindowWidth, 0x0028, 0x1051) \
    X(SOPInstanceUID, 0x0008, 0x0018) \
    X(PixelPaddingValue, 0x0028, 0x0120) \
    X(Private00091004, 0x0009, 0x1004) \
    X(ReceiveCoilName, 0x0018, 0x1250) \
    X(ScanningSequence, 0x0018, 0x0020) \
    X(SpacingBetweenSlices, 0x0018, 0x0088) \
    X(RepetitionTime, 0x0018, 0x0080) \
    X(PixelBandwidth, 0x0018, 0x0095) \
    X(EchoTrainLength, 0x0018, 0x0091) \
    X(FlipAngle, 0x0018, 0x1314) \
    X(SAR, 0x0018, 0x1316) \
    X(NumberOfAverages, 0x0018, 0x0083) \
    X(InversionTime, 0x0018, 0x0082) \
    X(AcquisitionMatrix, 0x0018, 0x1310) \
    X(WindowCenter, 0x0028, 0x1050) \
    X(EchoNumbers, 0x0018, 0x0086) \
    X(ImagedNucleus, 0x0018, 0x0085) \
    X(ImagingFrequency, 0x0018, 0x0084) \
    X(EchoTime, 0x0018, 0x0081) \
    X(RadionuclideTotalDose, 0x0018, 0x1074) \
    X(RadiopharmaceuticalStartTime, 0x0018, 0x1072) \
    X(RadionuclideHalfLife, 0x0018, 0x1075) \
    X(RevolutionTime, 0x0018, 0x9305) \
    X(SpiralPitchFactor, 0x0018, 0x9311) \
    X(DecayCorrection, 0x0054, 0x1102)

/// Indices into `Med_DicomTagInfo::entries`, such as `MED_TAG_PatientSize`.
KIT_ENUM(MED_TAG) {
#define MED_TAG_NAME(name, group, element) MED_TAG_##name,
    MED_DICOM_TAGS(MED_TAG_NAME)
#undef MED_TAG_NAME
    MED_TAG_COUNT
};

/// How the patient lies on the table: the values of `Med_ImageHeader::posture`.
KIT_ENUM(MED_POSTURE) {
    MED_POSTURE_Supine = 0,
    MED_POSTURE_Prone = 1,
    MED_POSTURE_DecubitusRight = 2,
    MED_POSTURE_DecubitusLeft = 3,
};
// clang-format on

/// The marker texts of `Med_ImageHeader::modality`. Other modalities have an empty marker.
#define MED_MARKER_CT "DCMCT"
#define MED_MARKER_MR "DCMMR"
#define MED_MARKER_NM "DCMNM"
#define MED_MARKER_PET "DCMPET"

/// A date, a time of day, or both; what the text did not give is 0.
typedef struct Med_DateTime {
    uint16_t year KIT_ZERO;
    uint8_t month KIT_ZERO;
    uint8_t day KIT_ZERO;
    uint8_t hour KIT_ZERO;
    uint8_t minute KIT_ZERO;
    uint8_t second KIT_ZERO;
    uint8_t padding KIT_ZERO;
} Med_DateTime;

/// One DICOM attribute as text, cut to 72 bytes; empty when the file does not have it.
typedef struct Med_DICOMTag {
    uint16_t group KIT_ZERO;
    uint16_t element KIT_ZERO;
    char value[73] KIT_ZERO;
    uint8_t padding KIT_ZERO;
} Med_DICOMTag;

/// The tag table of a slice. In C++ a new table has its labels set and its values empty.
typedef struct Med_DicomTagInfo {
    uint8_t flag KIT_ZERO;
    uint8_t privateScale KIT_ZERO;  ///< PET samples in 0: Bq/ml; 1: body-weight SUV; 2: an unknown unit.
#ifdef __cplusplus
#define MED_TAG_LABEL(name, group, element) {group, element},
    Med_DICOMTag entries[MED_TAG_COUNT] = {MED_DICOM_TAGS(MED_TAG_LABEL)};
#undef MED_TAG_LABEL
#else
    Med_DICOMTag entries[MED_TAG_COUNT];
#endif
} Med_DicomTagInfo;

/// What is known about one slice.
///
/// `orientation` and `position` are in the world frame, which is the table's and not the patient's: X runs
/// across the table, Y along it and Z upwards. `MapFromPlaneAxes` turns them into DICOM patient coordinates.
typedef struct Med_ImageHeader {
    char modality[12] KIT_ZERO;   ///< One of the `MED_MARKER_` texts, or empty.
    uint32_t markerSet KIT_ZERO;  ///< 1 when the marker came from this slice's own file, not its series.
    char manufacturer[64] KIT_ZERO;
    char institution[32] KIT_ZERO;  ///< PET only.
    char patientID[16] KIT_ZERO;
    char patientName[32] KIT_ZERO;
    uint8_t patientAge KIT_ZERO;  ///< The leading number of the age text, whatever its unit.
    char patientSex KIT_ZERO;
    Med_DateTime patientBirthDate KIT_ZERO;
    uint8_t padding[2] KIT_ZERO;
    float patientWeight KIT_ZERO;  ///< Kilograms.
    char studyID[16] KIT_ZERO;
    uint8_t posture KIT_ZERO;    ///< A `MED_POSTURE`.
    uint8_t feetFirst KIT_ZERO;  ///< 0 head first, 1 feet first.
    char seriesNumber[18] KIT_ZERO;
    float widthMM KIT_ZERO;   ///< `columns` x the distance between columns.
    float heightMM KIT_ZERO;  ///< `rows` x the distance between rows.
    uint16_t columns KIT_ZERO;
    uint16_t rows KIT_ZERO;
    char instanceNumber[16] KIT_ZERO;
    float orientation[6] KIT_ZERO;  ///< The direction along a row, then the direction down a column.
    float position[3] KIT_ZERO;     ///< The centre of the image (not its first pixel), in millimetres.
    float windowCenter KIT_ZERO;
    float windowWidth KIT_ZERO;
    float rescaleIntercept KIT_ZERO;  ///< For information: the samples are already rescaled.
    float rescaleSlope KIT_ZERO;      ///< As `rescaleIntercept`.
    Med_DicomTagInfo tags KIT_ZERO;
} Med_ImageHeader;

/// One slice. Inside a series `pixel` points into the series' volume; a slice that stands alone owns it.
typedef struct MED_STRUCT_IMAGE {
    Med_ImageHeader header KIT_ZERO;
    uint8_t isFloat KIT_ZERO;  ///< 1: the samples are floats; 0: signed 16-bit integers.
    uint8_t padding[3] KIT_ZERO;
    void* pixel KIT_ZERO;  ///< `rows` x `columns` samples, row by row.
} MED_STRUCT_IMAGE;

/// One series. The record is the caller's; the loader fills it and `KV_ReleaseMedSeries` empties it.
typedef struct MED_STRUCT_SERIES {
    MED_STRUCT_IMAGE* images KIT_ZERO;  ///< `count` slices, allocated with array new.
    int32_t count KIT_ZERO;
    uint8_t isFloat KIT_ZERO;  ///< 1: the samples are floats; 0: signed 16-bit integers.
    uint8_t padding[3] KIT_ZERO;
    void* pixel KIT_ZERO;  ///< The whole volume; slice i starts at sample i x rows x columns.
} MED_STRUCT_SERIES;

KIT_ASSERT_SIZE(Med_DateTime, 8);
KIT_ASSERT_SIZE(Med_DICOMTag, 78);
KIT_ASSERT_OFFSET(Med_DICOMTag, value, 4);
KIT_ASSERT_SIZE(Med_DicomTagInfo, 5696);
KIT_ASSERT_OFFSET(Med_DicomTagInfo, entries, 2);
KIT_ASSERT_SIZE(Med_ImageHeader, 5988);
KIT_ASSERT_OFFSET(Med_ImageHeader, manufacturer, 16);
KIT_ASSERT_OFFSET(Med_ImageHeader, patientID, 112);
KIT_ASSERT_OFFSET(Med_ImageHeader, patientBirthDate, 162);
KIT_ASSERT_OFFSET(Med_ImageHeader, patientWeight, 172);
KIT_ASSERT_OFFSET(Med_ImageHeader, posture, 192);
KIT_ASSERT_OFFSET(Med_ImageHeader, widthMM, 212);
KIT_ASSERT_OFFSET(Med_ImageHeader, orientation, 240);
KIT_ASSERT_OFFSET(Med_ImageHeader, windowCenter, 276);
KIT_ASSERT_OFFSET(Med_ImageHeader, tags, 292);
KIT_ASSERT_SIZE(MED_STRUCT_IMAGE, 6000);
KIT_ASSERT_OFFSET(MED_STRUCT_IMAGE, isFloat, 5988);
KIT_ASSERT_OFFSET(MED_STRUCT_IMAGE, pixel, 5992);
KIT_ASSERT_SIZE(MED_STRUCT_SERIES, 24);
KIT_ASSERT_OFFSET(MED_STRUCT_SERIES, isFloat, 12);
KIT_ASSERT_OFFSET(MED_STRUCT_SERIES, pixel, 16);

KIT_END_NAMESPACE

#undef KIT_ZERO

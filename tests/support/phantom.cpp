/*
 * Turns the description in a Phantom into DICOM files and reads them back through the convertor.
 * File starts from a fixed patient and study, adds geometry and the pixels that `value` yields,
 * then merges the phantom's own tags and last calls `edit`, so each step can replace what an
 * earlier one set. Write saves these files, and Load and LoadSeries build on it. The factories
 * start from a standard grid and change what their modality needs.
 */
#include "support/phantom.h"

#include <cmath>

#include "keelbase/clamp.h"
#include "mosslib/image_convertor.h"

namespace support {
namespace {

using KELOLUMAREX::ClampedRound;

std::string_view StorageClass(std::string_view modality) {
    if (modality == "MR") return "1.2.840.10008.5.1.4.1.1.4";
    if (modality == "NM") return "1.2.840.10008.5.1.4.1.1.20";
    if (modality == "PT") return "1.2.840.10008.5.1.4.1.1.128";
    return "1.2.840.10008.5.1.4.1.1.2";
}

// The weight and series time here, with the dose in PetPhantom, decide which activity is an SUV of
// 1; `kActivityOfSuv1` in demo_phantom.cpp must change with them.
DataSet PatientAndStudy() {
    return DataSet()
        .Set(tags::PatientName, "Phantom^Paul")
        .Set(tags::PatientID, "PH001")
        .Set(tags::PatientBirthDate, "19790421")
        .Set(tags::PatientSex, "M")
        .Set(tags::PatientAge, "045Y")
        .Set(tags::PatientSize, 1.75)
        .Set(tags::PatientWeight, 70)
        .Set(tags::StudyInstanceUID, "2.25.100")
        .Set(tags::StudyID, "100")
        .Set(tags::StudyDate, "20240615")
        .Set(tags::SeriesDate, "20240615")
        .Set(tags::AcquisitionDate, "20240615")
        .Set(tags::StudyTime, "105500")
        .Set(tags::SeriesTime, "110000")
        .Set(tags::AcquisitionTime, "110000")
        .Set(tags::Manufacturer, "Phantom Works")
        .Set(tags::InstitutionName, "General Hospital");
}

void SetGeometry(const Phantom& phantom, int k, DataSet& file) {
    const Vec3 p = phantom.PatientPoint(0, 0, k);
    const Vec3 r = phantom.rowDirection;
    const Vec3 c = phantom.columnDirection;
    // NM files keep position and orientation in the detector's item, the others at the top level.
    DataSet& plane = phantom.modality == "NM" ? file.Item(tags::DetectorInformationSequence) : file;
    plane.Set(tags::ImagePositionPatient, {p.x, p.y, p.z})
        .Set(tags::ImageOrientationPatient, {r.x, r.y, r.z, c.x, c.y, c.z});
    file.Set(tags::PatientPosition, phantom.patientPosition)
        .Set(tags::PixelSpacing, {phantom.spacing.y, phantom.spacing.x})
        .Set(tags::SliceThickness, phantom.spacing.z);
}

void SetPixels(const Phantom& phantom, int first, int frames, DataSet& file) {
    std::vector<uint16_t> samples;
    samples.reserve(std::size_t{1} * phantom.columns * phantom.rows * frames);
    for (int k = first; k < first + frames; ++k) {
        for (int j = 0; j < phantom.rows; ++j) {
            const Vec3 start = phantom.PatientPoint(0, j, k);
            for (int i = 0; i < phantom.columns; ++i) {
                const Voxel voxel{i, j, k, start + phantom.rowDirection * (i * phantom.spacing.x)};
                // Undoes the rescaling a reader applies: with an intercept of -1024 and a slope of
                // 1, -1000 is stored as 24.
                const double stored = (phantom.value(voxel) - phantom.intercept) / phantom.slope;
                // Negative samples keep their two's complement bits in the unsigned vector, so -1
                // becomes 0xFFFF.
                samples.push_back(phantom.isSigned ? ClampedRound<int16_t>(stored)
                                                   : ClampedRound<uint16_t>(stored));
            }
        }
    }
    file.Set(tags::SamplesPerPixel, 1)
        .Set(tags::PhotometricInterpretation, "MONOCHROME2")
        .Set(tags::Rows, phantom.rows)
        .Set(tags::Columns, phantom.columns)
        .Set(tags::BitsAllocated, 16)
        .Set(tags::BitsStored, 16)
        .Set(tags::HighBit, 15)
        .Set(tags::PixelRepresentation, phantom.isSigned)
        .Set(tags::RescaleSlope, phantom.slope)
        .Set(tags::RescaleIntercept, phantom.intercept)
        .Set(tags::PixelData, std::string_view(reinterpret_cast<char*>(samples.data()), samples.size() * 2));
}

Phantom StandardGrid(const char* modality, int seriesNumber) {
    Phantom phantom{.modality = modality, .seriesNumber = seriesNumber};
    // Outside the block the value rises by 50 with each slice, which makes a slice out of order
    // show.
    phantom.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? kBlockValue : 50.0 * v.k; };
    phantom.tags.Set(tags::WindowCenter, 500).Set(tags::WindowWidth, 1000);
    return phantom;
}

}  // namespace

// Indices may be fractional. Without a stack direction, slices advance along the cross product of
// row and column directions.
Vec3 Phantom::PatientPoint(double i, double j, double k) const {
    return origin + rowDirection * (i * spacing.x) + columnDirection * (j * spacing.y) +
           stackDirection.value_or(Cross(rowDirection, columnDirection)) * (k * spacing.z);
}

// Whatever the origin was cancels out. Call it after setting size, spacing and directions: 256
// columns have their middle at index 127.5, and a later change would move it.
void Phantom::CenterOn(Vec3 patient) {
    origin += patient - PatientPoint((columns - 1) / 2.0, (rows - 1) / 2.0, (slices - 1) / 2.0);
}

DataSet Phantom::File(int k) const {
    const bool isMultiFrame = modality == "NM";
    // An NM file holds all slices as frames, so `k` has no effect on it.
    const int first = isMultiFrame ? 0 : k;
    const std::string seriesUid = "2.25.100." + std::to_string(seriesNumber);
    DataSet file = PatientAndStudy();
    file.Set(tags::SOPClassUID, StorageClass(modality))
        .Set(tags::SOPInstanceUID, seriesUid + "." + std::to_string(first + 1))
        .Set(tags::SeriesInstanceUID, seriesUid)
        .Set(tags::SeriesNumber, seriesNumber)
        .Set(tags::InstanceNumber, first + 1)
        .Set(tags::Modality, modality);
    if (isMultiFrame) file.Set(tags::NumberOfFrames, slices);
    SetGeometry(*this, first, file);
    SetPixels(*this, first, isMultiFrame ? slices : 1, file);
    file.Merge(tags);
    if (edit) edit(file, first);
    return file;
}

std::vector<std::string> Phantom::Write(const std::string& folder) const {
    std::vector<std::string> paths;
    for (int k = 0; k < (modality == "NM" ? 1 : slices); ++k) {
        // Padding to five digits keeps the names in slice order: 7 becomes 100007 and then
        // "00007".
        const std::string number = std::to_string(100'000 + k).substr(1);
        paths.push_back(folder + "/S" + std::to_string(seriesNumber) + "_" + number + ".dcm");
        WriteFile(paths.back(), File(k).ToFile(transferSyntax));
    }
    return paths;
}

KELOLUMAREX::OwnedSeries Phantom::Load() const {
    const TempFolder folder;
    Write(folder.Path());
    KELOLUMAREX::CImageConvertor convertor;
    convertor.ReadDCMFolder(folder.c_str());
    KELOLUMAREX::OwnedSeries record;
    convertor.GetSeriesAt(0, &record);
    return record;
}

KELOLUMAREX::SeriesRef Phantom::LoadSeries() const {
    const KELOLUMAREX::SeriesRef series(new KELOLUMAREX::CKeloSeries);
    // A series that cannot be adopted gives an empty reference.
    return series->Adopt(Load()) == 0 ? series : KELOLUMAREX::SeriesRef();
}

Phantom CtPhantom() {
    Phantom ct = StandardGrid("CT", 1);
    ct.intercept = -1024;
    ct.tags.Set(tags::KVP, 120).Set(tags::XRayTubeCurrent, 200);
    return ct;
}

// Heights are in mm, and the body of CouchPhantom spans -4 to 14. The slab thus ends 9 mm below
// it, the touching couch overlaps it by 1 mm, and the cradle is a ring 2 mm thick around the
// body's centre, open above 8.
bool InCouch(Couch couch, double across, double height) {
    switch (couch) {
    case Couch::None: return false;
    case Couch::Slab: return std::abs(across) < 28 && height > -20 && height < -13;
    case Couch::Cradle: {
        const double radius = std::hypot(across, height - 5);
        return radius > 17 && radius < 19 && height < 8;
    }
    case Couch::Touching: return std::abs(across) < 28 && height > -9 && height < -3;
    }
    return false;
}

Phantom CouchPhantom(Couch couch, const std::string& patientPosition) {
    Phantom ct = CtPhantom();
    ct.patientPosition = patientPosition;
    // Patient y grows towards the back, so up is +y for a prone patient and -y for a supine one.
    const double up = patientPosition.ends_with('P') ? 1 : -1;
    ct.value = [=](const Voxel& v) {
        const double across = v.patient.x, height = up * v.patient.y;
        const auto inside = [&](double width, double tall) {
            return std::hypot(across / width, (height - 5) / tall) < 1;
        };
        // Tested before the body, so the couch wins where the two overlap.
        if (InCouch(couch, across, height)) {
            // Shifting the height by 2 mm both ways leaves a shell of that thickness: the slab
            // from -20 to -13 has its core from -18 to -15. The cradle is solid.
            const bool core = couch != Couch::Cradle && InCouch(couch, across, height - 2) &&
                              InCouch(couch, across, height + 2) && std::abs(across) < 26;
            return core ? -950.0 : 300.0;
        }
        return inside(14, 9) ? (inside(5, 4) ? -800.0 : 40.0) : -1000.0;
    };
    return ct;
}

Phantom MrPhantom() {
    Phantom mr = StandardGrid("MR", 2);
    mr.isSigned = false;
    return mr;
}

Phantom PetPhantom() {
    Phantom pet = StandardGrid("PT", 3);
    pet.value = [](const Voxel& v) { return InBlock(v.i, v.j) ? 20'000.0 : 5000.0; };
    // Item comes after the top-level attributes because the calls chained behind it fill the
    // sequence's item.
    pet.tags.Set(tags::WindowCenter, 10'000)
        .Set(tags::WindowWidth, 20'000)
        .Set(tags::Units, "BQML")
        .Set(tags::DecayCorrection, "START")
        .Item(tags::RadiopharmaceuticalInformationSequence)
        .Set(tags::RadiopharmaceuticalStartTime, "100000")
        .Set(tags::RadionuclideTotalDose, 370e6)
        .Set(tags::RadionuclideHalfLife, 6586.2);
    return pet;
}

Phantom NmPhantom() {
    Phantom nm = StandardGrid("NM", 4);
    nm.isSigned = false;
    // Slices run towards the feet, and the negative spacing below says the same to a reader.
    nm.stackDirection = {0, 0, -1};
    nm.tags.Set(tags::SpacingBetweenSlices, -nm.spacing.z);
    return nm;
}

Phantom PlanarNmPhantom(int frames) {
    Phantom nm = NmPhantom();
    nm.slices = frames;
    nm.columnDirection = {0, 0, -1};
    // A zero vector, unlike an unset one, puts all frames in the same plane.
    nm.stackDirection = Vec3{};
    nm.tags.Erase(tags::SpacingBetweenSlices);
    // Two frames are told apart by the Detector Vector, other numbers by the Time Slice Vector;
    // the pointer below names the one in use.
    const uint16_t vector = frames == 2 ? 0x0020 : 0x0100;
    // Group, then element, low byte first: 54 00 20 00 for two frames. The zero bytes are why the
    // view below needs an explicit size.
    const char pointer[] = {0x54, 0, static_cast<char>(vector & 0xFF), static_cast<char>(vector >> 8)};
    nm.tags.Set(Tag{0x0028, 0x0009, "AT"}, std::string_view(pointer, sizeof pointer));
    std::string numbers;  // 1 to frames, as unsigned shorts
    for (int n = 1; n <= frames; ++n) numbers += {static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)};
    nm.tags.Set(Tag{0x0054, vector, "US"}, numbers);
    return nm;
}

Phantom ScoutPhantom(ScoutView view) {
    const bool isFrontal = view == ScoutView::Frontal;
    // Each view has its own series number, and so its own series UID.
    Phantom scout = StandardGrid("CT", isFrontal ? 5 : 6);
    scout.rows = 96;
    scout.slices = 1;
    scout.spacing = {4, 4, 1};
    scout.rowDirection = isFrontal ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
    scout.columnDirection = {0, 0, -1};
    scout.CenterOn({});
    scout.value = [](const Voxel& v) { return 10.0 * v.j; };
    scout.tags.Set(tags::ImageType, "ORIGINAL\\PRIMARY\\LOCALIZER");
    return scout;
}

}  // namespace support

/// DICOM series of known geometry and values. Start from one of the functions below and change what matters:
///
///     Phantom ct = CtPhantom();
///     ct.patientPosition = "FFP";
///     ct.value = [](const Voxel& v) { return v.i; };
///     ct.tags.Set(tags::PatientName, "Doe^Jane");
///     ct.Write(folder.Path());
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/series.h"
#include "support/dicom_writer.h"
#include "support/temp_folder.h"

namespace support {

using KELOLUMAREX::Vec3;

struct Voxel {
    int i, j, k;   ///< Column, row and slice.
    Vec3 patient;  ///< Its centre in DICOM patient coordinates (left, posterior, head), in millimetres.
};

/// All positions and directions are in DICOM patient coordinates.
struct Phantom {
    std::string modality = "CT";  ///< "NM" makes one multi-frame file, any other a file for each slice.
    std::string patientPosition = "HFS";
    int seriesNumber = 1;  ///< Also makes the Series Instance UID and the file names.

    int columns = 64;
    int rows = 48;
    int slices = 20;
    Vec3 spacing{1, 1, 2};         ///< Between columns, rows and slices.
    Vec3 origin{-31.5, -23.5, 0};  ///< The centre of voxel (0, 0, 0).
    Vec3 rowDirection{1, 0, 0};
    Vec3 columnDirection{0, 1, 0};
    std::optional<Vec3> stackDirection;  ///< From slice to slice; the normal when not given.

    /// The rescaled value; the file stores (value - intercept) / slope, rounded and held to 16 bits.
    std::function<double(const Voxel&)> value = [](const Voxel&) { return 0.0; };
    double slope = 1;
    double intercept = 0;
    bool isSigned = true;

    DataSet tags;                                    ///< Added to every file, over the builder's own.
    std::function<void(DataSet& file, int k)> edit;  ///< Called last on the file of slice k.
    std::string transferSyntax{kExplicitLittleEndian};

    /// The position equation of the DICOM standard.
    Vec3 PatientPoint(double i, double j, double k) const;

    /// Sets `origin` so that the middle of the volume lies at `patient`.
    void CenterOn(Vec3 patient);

    /// The file that holds slice k.
    DataSet File(int k) const;

    /// Writes the files into `folder`, which is made if need be, and returns their paths in slice order.
    std::vector<std::string> Write(const std::string& folder) const;

    /// Writes the files into a temporary folder and reads them back with the kit's loader.
    KELOLUMAREX::OwnedSeries Load() const;
    KELOLUMAREX::SeriesRef LoadSeries() const;
};

/// The bright block of the standard phantom: columns 48 to 59 and rows 4 to 11 (left anterior), every slice.
constexpr double kBlockValue = 2000;
constexpr bool InBlock(int i, int j) {
    return i >= 48 && i < 60 && j >= 4 && j < 12;
}

/// The standard phantom: head first supine CT of 64 x 48 x 20 voxels of 1 x 1 x 2 mm, first pixel at
/// (-31.5, -23.5, 2k), value 50k in slice k outside the bright block; window 1000 wide at 500.
/// The patient is "Phantom^Paul", "PH001", male, 45 years, 70 kg, 1.75 m.
Phantom CtPhantom();

/// The same grid and values as MR.
Phantom MrPhantom();

/// The same grid as PET in Bq/ml: 5000, and 20000 in the block. 370 MBq of F-18 were injected an hour before
/// the series, so that 5000 is a body-weight SUV of 1.38168.
Phantom PetPhantom();

/// The same grid and values as one multi-frame NM file. Its frames descend, as their negative spacing says,
/// so the loaded series has value 50 (19 - k) in slice k.
Phantom NmPhantom();

/// The same grid and values as one planar NM file seen from the front: its frames, as many as the vector of
/// its Frame Increment Pointer counts, all lie in one plane and hold 50 f outside the block in frame f. Two
/// frames are a static of two heads (its Detector Vector 1, 2), more are a dynamic (Time Slice Vector 1 to
/// n).
Phantom PlanarNmPhantom(int frames = 2);

/// What a patient lies on.
enum class Couch {
    None,
    Slab,      ///< A hollow plate, its shell 300 and its core foam (-950), well below the patient.
    Cradle,    ///< A curved shell of 300, higher up, that rises beside the patient.
    Touching,  ///< The slab, raised to touch the patient.
};

/// Whether a point lies in the couch, from `across` the table and `height` above the scanner's axis, in
/// millimetres.
bool InCouch(Couch couch, double across, double height);

/// The standard CT grid with a body of soft tissue (40) around a lung (-800) in air (-1000), lying on a
/// couch. Patient positions that face down turn the scene over, so that the couch stays below.
Phantom CouchPhantom(Couch couch, const std::string& patientPosition = "HFS");

enum class ScoutView { Frontal, Lateral };

/// One CT localizer of 64 x 96 pixels of 4 mm, centred on the origin, head at the top. Its rows run to the
/// patient's left (frontal) or back (lateral). The value is 10 x the row.
Phantom ScoutPhantom(ScoutView view = ScoutView::Frontal);

}  // namespace support

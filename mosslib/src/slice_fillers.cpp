/*
 * Turns one DICOM file into slices at the end of a `SliceList`, with an entry point for each kind
 * of image. `ReadHeader` checks the file against the list's reference slice and takes the series'
 * fields from it on the normal path, or reads them when there is none yet. The entry point then
 * settles the display window, and `AppendFrames` adds a slice for each frame. A file that doesn't
 * fit, or that throws on the way, gives false.
 */
#include "src/slice_fillers.h"

#include <optional>

#include "keelbase/clamp.h"
#include "keelbase/number_text.h"
#include "keelbase/object.h"
#include "keelbase/tag_lookup.h"
#include "keelbase/vec3.h"
#include "src/header_fields.h"
#include "src/pet_activity.h"

namespace KELOLUMAREX {
namespace {

struct Window {
    float center;
    float width;
};

constexpr Window kNoWindow{0, 0};
// Shows -135 to 215, half the width on either side of the centre.
constexpr Window kSoftTissueWindow{40, 350};
constexpr Window kActivityWindow{10'000, 20'000};
constexpr Window kSuvWindow{5, 10};

// `scale` applies to the file's window only; `fallback` is already in the units of the scaled
// samples.
void ReadWindow(DicomFile& file, Window fallback, Med_ImageHeader& header, float scale = 1) {
    constexpr float kUnset = 1e-6f;
    Window window{file.Number(dicom::WindowCenter) * scale, file.Number(dicom::WindowWidth) * scale};
    // Both must be near zero to count as unset, since a window centred on 0 is a valid one.
    if (std::abs(window.center) < kUnset && std::abs(window.width) < kUnset) window = fallback;
    header.windowCenter = window.center;
    header.windowWidth = window.width;
}

/// The header of the file's slice, short of its window; nothing when the file does not fit the series.
std::optional<Med_ImageHeader> ReadHeader(DicomFile& file, const SliceList& list, std::string_view marker,
                                          LoadPath path = LoadPath::Normal) {
    const Med_ImageHeader* reference = list.Reference();
    if (reference && (file.Integer(dicom::Columns) != reference->columns ||
                      file.Integer(dicom::Rows) != reference->rows)) {
        return std::nullopt;
    }
    Med_ImageHeader header;
    // The alignment path reads the series' fields afresh from each file, even when there is a
    // reference.
    if (reference && path == LoadPath::Normal) {
        header = *reference;
        header.markerSet = 0;
    } else {
        SetField(header.modality, marker);
        header.markerSet = !marker.empty();
        if (!ReadSeriesFields(file, path, header)) return std::nullopt;
    }
    // Read last, so that the slice's own fields replace those copied from the reference.
    return ReadSliceFields(file, path, header) ? std::optional(header) : std::nullopt;
}

struct Samples {
    int frames = 1;   ///< At most this many: the pixel data may hold fewer.
    float scale = 1;  ///< Applied on top of slope and intercept.
    const PetFacts* pet = nullptr;
    double frameSpacing = 0;  ///< Millimetres from frame to frame along the normal; 0 when they coincide.
};

// Takes the header by value, since its position changes from frame to frame. The checks come
// before the loop, so a refused file adds no slice.
bool AppendFrames(DicomFile& file, Med_ImageHeader header, const Samples& samples, SliceList& list) {
    const bool isPet = samples.pet != nullptr;
    // A slope of 0 would turn every sample into the intercept, so it counts as 1. The extra scale
    // goes on both terms, because (v * slope + intercept) * scale has to hold.
    const Rescale rescale{.slope = (header.rescaleSlope == 0 ? 1 : header.rescaleSlope) * samples.scale,
                          .intercept = header.rescaleIntercept * samples.scale,
                          .isSigned = file.Integer(dicom::PixelRepresentation, !isPet) != 0,
                          .alwaysFloat = isPet};
    // Bounds the magnitude that a 16-bit sample can reach; a NaN or an overflow refuses the file.
    if (!std::isfinite(std::abs(rescale.slope) * UINT16_MAX + std::abs(rescale.intercept))) return false;

    const std::span<const uint16_t> words = file.GreySamples();
    const std::size_t frameSize = SampleCount(header);
    // Whole frames only: data for two and a half frames give two.
    const int frames = std::min(samples.frames, static_cast<int>(words.size() / frameSize));
    if (frames > kMaxSlicesInFile) return false;
    const Vec3 first = Vec3::From(header.position);
    // The cross product of the row and column directions is the slice normal.
    const Vec3 step = Normalized(Cross(Vec3::From(header.orientation), Vec3::From(header.orientation + 3))) *
                      samples.frameSpacing;
    // One step past the last frame; when this is finite, so are the positions before it.
    if (!IsFinite(first + step * frames)) return false;
    for (int frame = 0; frame < frames; ++frame) {
        (first + step * frame).CopyTo(header.position);
        list.Append(header, words.subspan(frame * frameSize, frameSize), rescale, samples.pet);
    }
    return frames > 0;
}

bool AppendCtSlice(DicomFile& file, SliceList& list, std::string_view marker, LoadPath path) {
    auto header = ReadHeader(file, list, marker, path);
    if (!header) return false;
    // Asks the header rather than `marker`, because a later slice has its modality from the
    // reference.
    ReadWindow(file, FieldText(header->modality) == MED_MARKER_CT ? kSoftTissueWindow : kNoWindow, *header);
    return AppendFrames(file, *header, {}, list);
}

void LogPetRescale(DicomFile& file, const Med_ImageHeader& header) {
    CKeloObject::Log("Image Index:" + std::to_string(ClampedCast(file.Number(dicom::ImageIndex))) +
                     " rescaleSlope:" + FormatFixed(header.rescaleSlope) +
                     " rescaleIntercept:" + FormatFixed(header.rescaleIntercept));
}

}  // namespace

bool InitCT(DicomFile& file, SliceList& list) try {
    const std::string modality = file.Text(dicom::Modality);
    // Another modality is loaded too, but with an empty marker and without a default window.
    const char* marker = modality == "CT" ? MED_MARKER_CT : modality == "MR" ? MED_MARKER_MR : "";
    return AppendCtSlice(file, list, marker, LoadPath::Normal);
} catch (const std::exception&) {
    CKeloObject::Log("CImageConvertor::InitCT catched!");
    return false;
}

// Marks the slices as CT whatever modality the file states.
bool InitCTForAlignment(DicomFile& file, SliceList& list) try {
    return AppendCtSlice(file, list, MED_MARKER_CT, LoadPath::Alignment);
} catch (const std::exception&) {
    return false;
}

bool InitNM(DicomFile& file, SliceList& list) try {
    auto header = ReadHeader(file, list, MED_MARKER_NM);
    if (!header) return false;
    // Later files get the window along with the reference's header.
    if (!list.Reference()) {
        // The default runs from 0 to a quarter of the largest pixel: 400 gives width 100 and
        // centre 50.
        const float width = file.Integer(dicom::LargestImagePixelValue) * 0.25f;
        ReadWindow(file, {width / 2, width}, *header);
    }
    // The frames of a tomogram are its slices, Spacing Between Slices apart along the normal; those of a
    // planar, dynamic or gated image all lie in one plane.
    const double spacing = ParseDouble(file.Text(dicom::SpacingBetweenSlices)).value_or(0);
    return AppendFrames(file, *header,
                        {.frames = file.Integer(dicom::NumberOfFrames, 1), .frameSpacing = spacing}, list);
} catch (const std::exception&) {
    CKeloObject::Log("CImageConvertor::InitNM catched!");
    return false;
}

bool InitPET(DicomFile& file, SliceList& list) try {
    auto header = ReadHeader(file, list, MED_MARKER_PET);
    if (!header) return false;

    const PetFacts facts = ReadPetFacts(file, *header);
    // Whatever is neither an activity nor unknown counts as an SUV, so a new quantity would get
    // the SUV window.
    const bool isSuv = facts.quantity != PetQuantity::BqPerMl && facts.quantity != PetQuantity::Unknown;
    // Set for each file, after the copy from the reference, so that it follows the file's own
    // quantity.
    header->tags.privateScale = facts.quantity == PetQuantity::BodyWeightSuv;
    if (!list.Reference()) {
        ReadWholeUnitTexts(file, *header);
        SetField(header->institution, file.Text(dicom::InstitutionName));
        // The window is scaled by the same factor as the samples below, so that both are in one
        // unit.
        ReadWindow(file, isSuv ? kSuvWindow : kActivityWindow, *header, facts.scale);
        LogPetRescale(file, *header);
    }
    // `facts` is passed by address and lives only until this function returns.
    return AppendFrames(file, *header, {.scale = facts.scale, .pet = &facts}, list);
} catch (const std::exception&) {
    return false;
}

}  // namespace KELOLUMAREX

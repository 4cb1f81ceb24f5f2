/*
 * Converts vectors between world axes and the patient's own left, back and head, which follow from
 * the posture and from whether the feet go in first. The overloads for a series take both from its
 * first slice.
 */
#include "keelbase/patient_axes.h"

namespace KELOLUMAREX {
namespace {

/// The patient's left, back and head as world directions.
std::array<Vec3, 3> PatientAxes(const Med_ImageHeader& header) {
    // Feet first is a half turn about the vertical, so across and head change sign together.
    const Vec3 across{header.feetFirst ? -1.0 : 1.0, 0, 0};
    const Vec3 head{0, header.feetFirst ? -1.0 : 1.0, 0};
    const Vec3 up{0, 0, 1};
    switch (header.posture) {
    case MED_POSTURE_Prone: return {-across, up, head};
    case MED_POSTURE_DecubitusRight: return {up, across, head};
    case MED_POSTURE_DecubitusLeft: return {-up, -across, head};
    // Any other posture counts as lying on the back, which then points down.
    default: return {across, -up, head};
    }
}

const Med_ImageHeader* FirstHeader(const CKeloSeries* series) {
    const CKeloImage* image = series ? series->GetImageAt(0) : nullptr;
    return image ? &image->GetImageHeader()->header : nullptr;
}

}  // namespace

Vec3 MapFromPlaneAxes(const Med_ImageHeader& header, Vec3 world) {
    const auto [left, back, head] = PatientAxes(header);
    // The axes are perpendicular unit vectors, so these dot products exactly undo the sum in
    // MapToPlaneAxes.
    return {Dot(world, left), Dot(world, back), Dot(world, head)};
}

Vec3 MapToPlaneAxes(const Med_ImageHeader& header, Vec3 patient) {
    const auto [left, back, head] = PatientAxes(header);
    return left * patient.x + back * patient.y + head * patient.z;
}

void MapFromPlaneAxes(const CKeloSeries* series, const double in[3], double out[3]) {
    // Without a first slice, out keeps its old values. The input is copied first, so in and out
    // may be the same array.
    if (const auto* header = FirstHeader(series)) MapFromPlaneAxes(*header, Vec3::From(in)).CopyTo(out);
}

void MapToPlaneAxes(const CKeloSeries* series, const double in[3], double out[3]) {
    if (const auto* header = FirstHeader(series)) MapToPlaneAxes(*header, Vec3::From(in)).CopyTo(out);
}

}  // namespace KELOLUMAREX

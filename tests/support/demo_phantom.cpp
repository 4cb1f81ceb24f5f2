/*
 * Computes a synthetic torso point by point from ellipsoids, tubes and other distance formulas,
 * and hands it to the phantoms as their `value` functions. For one patient point, TissueAt paints
 * couch, skin, fat, muscle, organs, tubes, spine and ribs over one another in that order, and a
 * Painter blends each by its signed distance in mm. CT takes the resulting Hounsfield value, PET
 * the SUV and blood fraction, and the scout adds up Hounsfield values along rays, so the series
 * agree in their anatomy.
 */
#include "support/demo_phantom.h"

#include "keelbase/clamp.h"

namespace support {
namespace {

using namespace KELOLUMAREX;

struct Tissue {
    double hounsfield;
    double suv;
    double blood;  ///< The fraction of its volume; it decides how the first frames of a dynamic study look.
};

constexpr Tissue kAir{-1000, 0, 0};
constexpr Tissue kCouch{220, 0, 0};
constexpr Tissue kFoam{-900, 0, 0};
constexpr Tissue kFat{-100, 0.3, 0.02};
constexpr Tissue kMuscle{48, 0.7, 0.04};
constexpr Tissue kLung{-840, 0.35, 0.12};
constexpr Tissue kBlood{290, 1.6, 1};
constexpr Tissue kLungVessel{60, 0.8, 0.5};
constexpr Tissue kMyocardium{105, 5.5, 0.2};
constexpr Tissue kLiver{110, 2.2, 0.25};
constexpr Tissue kSpleen{130, 1.8, 0.35};
constexpr Tissue kStomach{15, 1.0, 0.05};
constexpr Tissue kKidney{195, 3.5, 0.35};
constexpr Tissue kUrine{10, 8, 0};
constexpr Tissue kBone{900, 0.8, 0.02};
constexpr Tissue kMarrow{280, 1.4, 0.08};
constexpr Tissue kDisc{85, 0.5, 0};
constexpr Tissue kTumour{65, 9, 0.1};
constexpr Tissue kMetastasis{50, 7, 0.1};

/// The Bq/ml that are an SUV of 1 for the dose, weight and times of `PetPhantom`.
constexpr double kActivityOfSuv1 = 3618.8;

struct Organ {
    Vec3 center;
    Vec3 radii;
    Tissue tissue;
};

// Later organs cover earlier ones.
constexpr Organ kOrgans[] = {
    {{-68, 0, 55}, {56, 74, 130}, kLung},         {{70, 2, 52}, {54, 72, 132}, kLung},
    {{-48, -2, -78}, {80, 72, 62}, kLiver},       {{10, -38, -68}, {58, 32, 30}, kLiver},
    {{88, 30, -78}, {30, 40, 48}, kSpleen},       {{52, -22, -84}, {34, 34, 42}, kStomach},
    {{52, -42, -80}, {20, 11, 24}, kAir},         {{-62, 40, -152}, {25, 23, 48}, kKidney},
    {{-52, 35, -152}, {11, 8, 17}, kUrine},       {{64, 40, -144}, {25, 23, 48}, kKidney},
    {{54, 35, -144}, {11, 8, 17}, kUrine},        {{18, -30, 12}, {58, 46, 50}, kFat},
    {{-8, -38, 14}, {30, 30, 38}, kBlood},        {{36, -30, 6}, {36, 36, 40}, kMyocardium},
    {{33, -29, 10}, {24, 24, 32}, kBlood},        {{-78, 18, 48}, {15, 13, 16}, kTumour},
    {{-72, -18, -72}, {12, 12, 12}, kMetastasis},
};

/// A vessel or airway: a chain of points whose radius changes evenly from one end to the other.
struct Tube {
    // At least two points, no two in a row alike, since Painter divides by the number of segments
    // and by their squared lengths.
    std::vector<Vec3> path;
    // The larger end, because Painter derives the reach of its quick rejection from it.
    double firstRadius;
    double lastRadius;
    Tissue tissue;
};

const std::vector<Tube>& Tubes() {
    static const std::vector<Tube> tubes = [] {
        std::vector<Tube> all;
        for (const double side : {-1.0, 1.0}) {
            const Vec3 hilum{side * 34, 8, 72};
            for (const Vec3 end : {Vec3{72, -22, 150}, Vec3{78, 34, 138}, Vec3{104, -26, 84},
                                   Vec3{106, 28, 66}, Vec3{66, 58, 40}, Vec3{102, 14, 4}}) {
                const Vec3 tip{side * end.x, end.y, end.z};
                all.push_back({{hilum, (hilum + tip) / 2 + Vec3{side * 6, 0, 5}, tip}, 4.5, 1, kLungVessel});
            }
            all.push_back({{{0, 4, 100}, {side * 38, 14, 76}}, 6.5, 4.5, kAir});
            all.push_back({{{14, 14, -138}, {side * 48, 30, -146}}, 3.5, 3, kBlood});
            all.push_back(
                {{{8 + side * 6, -14, 126}, {side * 20, -16, 170}, {side * 22, -14, 210}}, 6, 4, kBlood});
        }
        all.push_back({{{0, -6, 210}, {0, 4, 100}}, 8.5, 8.5, kAir});
        all.push_back({DemoAortaPath(), 15, 9, kBlood});
        return all;
    }();
    return tubes;
}

/// Paints shapes over one another at one point. Edges are blurred, as a scanner blurs them.
class Painter {
public:
    Painter(Vec3 point, double blur) : m_point(point), m_blur(blur) {}

    /// `distance` is that of the point from the shape's surface, negative inside.
    void Paint(double distance, const Tissue& tissue) {
        if (distance >= m_blur) return;
        // t is 0 at the outer edge of the blur, 0.5 on the surface and 1 once the point is a full
        // blur inside; the cubic flattens both ends. With a blur of 1.6, a point 0.8 outside has t
        // 0.25 and cover 0.16.
        const double t = std::min(0.5 - distance / (2 * m_blur), 1.0);
        const double cover = t * t * (3 - 2 * t);
        m_tissue.hounsfield += cover * (tissue.hounsfield - m_tissue.hounsfield);
        m_tissue.suv += cover * (tissue.suv - m_tissue.suv);
        m_tissue.blood += cover * (tissue.blood - m_tissue.blood);
    }

    void Paint(const Organ& organ) {
        const Vec3 offset = m_point - organ.center;
        for (const int axis : {2, 0, 1}) {
            if (std::abs(offset[axis]) > organ.radii[axis] + m_blur) return;
        }
        Paint(EllipsoidDistance(offset, organ.radii), organ.tissue);
    }

    void Paint(const Tube& tube) {
        const double reach = tube.firstRadius + m_blur;
        double distance = m_blur;
        for (std::size_t n = 1; n < tube.path.size(); ++n) {
            const Vec3 a = tube.path[n - 1];
            const Vec3 b = tube.path[n];
            if (m_point.x < std::min(a.x, b.x) - reach || m_point.x > std::max(a.x, b.x) + reach) continue;
            if (m_point.z < std::min(a.z, b.z) - reach || m_point.z > std::max(a.z, b.z) + reach) continue;
            const double t = std::clamp(Dot(m_point - a, b - a) / Dot(b - a, b - a), 0.0, 1.0);
            // Each segment takes an equal share of the taper, whatever its length: from 4.5 to 1
            // over three points, the radius at the middle one is 2.75.
            const double radius =
                std::lerp(tube.firstRadius, tube.lastRadius, (n - 1 + t) / (tube.path.size() - 1));
            // The nearest segment is painted once; painting each of them would blend the blurred
            // edge twice at the joints.
            distance = std::min(distance, Distance(m_point, a + (b - a) * t) - radius);
        }
        Paint(distance, tube.tissue);
    }

    /// Marrow inside a shell of compact bone.
    void PaintBone(double distance) {
        Paint(distance, kBone);
        // The marrow starts 2.6 mm below the surface and has to come second, or the bone would
        // cover it.
        Paint(distance + 2.6, kMarrow);
    }

    /// Exact at the surface, which is where it matters.
    static double EllipsoidDistance(Vec3 offset, Vec3 radii) {
        const Vec3 inverse{1 / radii.x, 1 / radii.y, 1 / radii.z};
        const Vec3 unit = Scaled(offset, inverse);
        const double level = Length(unit);
        // The excess level divided by its gradient. For a sphere of radius 10 and a point 12 from
        // its centre, that is 0.2 * 1.2 / 0.12 = 2. At the centre it would be 0 / 0, so a fixed
        // depth is returned there.
        return level < 0.1 ? -radii.y : (level - 1) * level / Length(Scaled(unit, inverse));
    }

    const Tissue& Result() const { return m_tissue; }

private:
    Vec3 m_point;
    double m_blur;
    Tissue m_tissue = kAir;
};

double EllipseDistance(double x, double y, double radiusX, double radiusY) {
    return Painter::EllipsoidDistance({x, y, 0}, {radiusX, radiusY, 1});
}

/// The offset of `z` from the nearest multiple of `period`.
double Repeated(double z, double period) {
    return z - period * ClampedFloor(z / period + 0.5);
}

void PaintSpine(Painter& painter, Vec3 p) {
    constexpr double kVertebraPitch = 27;
    if (std::abs(p.x) > 45 || p.y < 15) return;
    // From here y is counted from the curved line of vertebral centres, which lies at 50 mm for z
    // 0, 36 for z -200 and 48 for z 200.
    const double y = p.y - 50 - p.z * (0.03 - p.z * 0.0002);
    const double z = Repeated(p.z, kVertebraPitch);
    const double body = EllipseDistance(p.x, y, 17 + z * z / 50, 14 + z * z / 60);
    // The disc runs along the whole column and stays visible only where no bone covers it: bodies
    // 21 mm high at a pitch of 27 leave gaps of 6.
    painter.Paint(body + 1, kDisc);
    // The larger of two distances intersects their shapes; the smaller, as used below, unites
    // them.
    painter.PaintBone(std::max(body, std::abs(z) - 10.5));
    const double arch = std::abs(Length({p.x, y - 23, 0}) - 10.5) - 2.6;
    const double wings = Painter::EllipsoidDistance({p.x, y - 29, z}, {32, 4.5, 6});
    const double spike = Painter::EllipsoidDistance({p.x, y - 41, z + 0.4 * (y - 36)}, {3.5, 12, 6});
    painter.Paint(std::min({std::max(arch, std::abs(z) - 8), wings, spike}), kBone);
    painter.Paint(Length({p.x, y - 23, 0}) - 8, kMuscle);
}

/// `wall` is the distance from the surface on which the ribs lie.
void PaintRibCage(Painter& painter, Vec3 p, double wall) {
    constexpr double kRibPitch = 27;
    if (std::abs(wall) > 14) return;
    const double zAtSpine = p.z + 0.33 * (80 - p.y);  // Ribs descend towards the front.
    const double cartilageWidth = 22 + std::max(0.0, 10 - p.z) * 0.75;
    // Positive near the midline, where it cuts the ribs off: in front to leave room for cartilage,
    // behind for the spine.
    const double gap = (p.y < 0 ? cartilageWidth : 24) - std::abs(p.x);
    // Ribs sit at the multiples -4 to 7 of the pitch, twelve in all, and the limits fall midway
    // between two.
    if (zAtSpine > -4.5 * kRibPitch && zAtSpine < 7.5 * kRibPitch) {
        painter.PaintBone(std::max(EllipseDistance(wall, Repeated(zAtSpine, kRibPitch), 4.2, 6.5), gap));
    }
    if (p.y < 0) painter.PaintBone(Painter::EllipsoidDistance({p.x, wall, p.z - 62}, {17, 5.5, 95}));
}

Tissue TissueAt(Vec3 p, double blur) {
    Painter painter(p, blur);
    if (p.y > 80) {
        const double couch = std::max(std::abs(p.y - 131 + p.x * p.x / 1500) - 9, std::abs(p.x) - 180);
        painter.Paint(couch, kCouch);
        painter.Paint(couch + 2.5, kFoam);
    }
    const double girth = 1 - (p.z - 10) * (p.z - 10) / 420'000;
    // At z -190 the girth is 0.905: the half width falls from 162 to 146.6, and the half depth,
    // tapering half as fast, from 116 to 110.5.
    const double skin = EllipseDistance(p.x, p.y, 162 * girth, 116 * (1 + girth) / 2);
    if (skin >= blur) return painter.Result();

    const double narrowing = std::max(0.0, p.z - 70) / 130;
    const double wall =
        EllipseDistance(p.x, p.y, 134 - 62 * narrowing * narrowing, 88 - 26 * narrowing * narrowing);
    // Each layer fills the whole inside and the next covers it deeper in, which leaves 2 mm of
    // skin and 11 mm of fat.
    painter.Paint(skin, kMuscle);
    painter.Paint(skin + 2, kFat);
    painter.Paint(skin + 13, kMuscle);
    if (wall < blur) {
        painter.Paint(wall + 7, kFat);
        for (const Organ& organ : kOrgans) painter.Paint(organ);
        for (const Tube& tube : Tubes()) painter.Paint(tube);
    }
    PaintSpine(painter, p);
    PaintRibCage(painter, p, wall);
    return painter.Result();
}

/// Repeatable noise between -1 and 1, more often near 0.
double Noise(const Voxel& voxel, uint32_t seed) {
    // Hashing the indices and the seed, instead of drawing from a generator, gives a voxel the
    // same noise in whatever order voxels are computed.
    uint32_t bits =
        voxel.i * 0x9E3779B1u ^ voxel.j * 0x85EBCA77u ^ voxel.k * 0xC2B2AE3Du ^ seed * 0x27D4EB2Fu;
    bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    bits = (bits ^ bits >> 13) * 0x297A2D39u;
    // The sum of two 16-bit halves runs from 0 to 131070 and peaks in the middle, as with two
    // dice.
    return ((bits >> 16) + (bits & 0xFFFF)) / 65535.0 - 1;
}

Phantom Regridded(Phantom phantom, std::array<int, 3> size, Vec3 spacing, const char* description) {
    phantom.columns = size[0];
    phantom.rows = size[1];
    phantom.slices = size[2];
    phantom.spacing = spacing;
    // Has to follow the size and spacing, from which CenterOn finds the middle.
    phantom.CenterOn({});
    phantom.tags.Set(tags::StudyDescription, "PET/CT chest and abdomen")
        .Set(tags::SeriesDescription, description);
    return phantom;
}

/// PET whose tissues have `uptake` of their final activity, while the blood holds an SUV of `bolus` more.
Phantom PetAt(int slices, double uptake, double bolus, int seriesNumber, const char* description) {
    Phantom pet = Regridded(PetPhantom(), {96, 76, slices}, {4, 4, 4}, description);
    pet.seriesNumber = seriesNumber;
    // With noise the tumour reaches 9.45 * 3618.8 = 34,198 Bq/ml, more than a signed 16-bit sample
    // could hold at a slope of 1.
    pet.slope = 2;
    pet.value = [=](const Voxel& voxel) {
        const Tissue tissue = TissueAt(voxel.patient, 7);
        const double suv = tissue.suv * uptake + tissue.blood * bolus;
        // The noise grows with the square root of the activity, as counting noise does. Below an
        // SUV of 0.0225 it could turn the sum negative, hence the limit. The factor follows from
        // PetPhantom: 370 MBq in 70 kg is 5285.7 Bq/g, and an hour's decay leaves 0.6846 of it.
        return kActivityOfSuv1 * std::max(0.0, suv + 0.15 * std::sqrt(suv) * Noise(voxel, seriesNumber));
    };
    pet.tags.Set(tags::WindowCenter, 12'000).Set(tags::WindowWidth, 24'000);
    return pet;
}

}  // namespace

std::vector<Vec3> DemoAortaPath() {
    return {{8, -26, 36},  {-4, -32, 66}, {-6, -32, 92}, {0, -26, 113}, {11, -11, 123}, {21, 8, 120},
            {27, 24, 104}, {28, 30, 76},  {25, 28, 0},   {16, 18, -90}, {12, 10, -205}};
}

Phantom DemoCt() {
    Phantom ct = Regridded(CtPhantom(), {256, 200, 160}, {1.5, 1.5, 2.5}, "CT arterial phase");
    ct.value = [](const Voxel& voxel) {
        return TissueAt(voxel.patient, 1.6).hounsfield + 12 * Noise(voxel, 0);
    };
    ct.tags.Set(tags::WindowCenter, 50).Set(tags::WindowWidth, 500);
    return ct;
}

Phantom DemoPet() {
    return PetAt(100, 1, 0, 3, "FDG PET");
}

// `frame` counts from 0. In the first of 8 frames the tissues have 0.35 of their uptake and the
// blood an SUV of 7.5 more; in the last, 1 and 0.09.
Phantom DemoDynamicPet(int frame, int frames) {
    const double progress = (frame + 1.0) / frames;
    Phantom pet =
        PetAt(24, std::sqrt(progress), 14 * std::exp(-5 * progress), 100 + frame, "Dynamic FDG PET");
    pet.CenterOn({0, 0, 30});
    pet.tags.Set(tags::AcquisitionTime, std::to_string((11 + frame / 60) * 10'000 + frame % 60 * 100));
    return pet;
}

Phantom DemoScout(ScoutView view) {
    constexpr double kStep = 4;
    Phantom scout = Regridded(ScoutPhantom(view), {256, 266, 1}, {1.5, 1.5, 1}, "Scout");
    scout.value = [ray = Cross(scout.rowDirection, scout.columnDirection)](const Voxel& voxel) {
        double waterMM = 0;
        for (double depth = -168; depth <= 168; depth += kStep) {
            // A blur of half a step spreads an edge over one whole step, so the sum changes
            // smoothly when a surface lies between two samples.
            const double hounsfield = TissueAt(voxel.patient + ray * depth, kStep / 2).hounsfield;
            // Bone absorbs more of a scout's soft radiation than its CT number says.
            waterMM += kStep * (1000 + hounsfield + std::max(0.0, hounsfield - 100)) / 1000;
        }
        return waterMM;
    };
    // From the side a ray crosses up to 324 mm of body, from the front 232, hence the wider
    // window. A centre at half the width puts its lower end at 0.
    const double width = view == ScoutView::Frontal ? 360 : 440;
    scout.tags.Set(tags::WindowCenter, width / 2).Set(tags::WindowWidth, width);
    return scout;
}

}  // namespace support

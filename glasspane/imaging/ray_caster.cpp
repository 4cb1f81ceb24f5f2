#include "imaging/ray_caster.h"

#include "imaging/interpolator.h"
#include "imaging/parallel.h"
#include "imaging/slice_sampler.h"
#include "keelbase/clamp.h"

namespace glasspane {
namespace {

using windowing::Rect;

// The rays of a tile advance together, a leg at a time, so that they share the voxels in the cache. Whether
// a leg can be skipped is asked once for each bundle of 4 x 4 rays; a packet is one row of a bundle.
constexpr int kTile = 32;
constexpr int kBundle = kLanes;
constexpr int kLeg = 8;

/// Rounding may put a sample this far, in voxels, from where the box of its leg expects it.
constexpr double kBoxMargin = 0.01;

/// A box in voxels.
struct Box {
    Vec3 low, high;

    Box Swept(Vec3 by) const { return {low + Min(by, {}), high + Max(by, {})}; }
};

/// The rays of a grid in voxels. Sample 0 of every ray lies in the plane of voxel (0, 0, 0), so that rays
/// along an axis of the volume meet the voxels' centres.
struct Beam {
    Beam(const Volume& volume, const Grid& grid, double stepLength)
        : size(Vec3::From(volume.size.data())),
          origin(volume.PointInVoxels(OntoPlane(grid.origin, volume.origin, grid.Normal()))),
          across(volume.StepInVoxels(grid.across)),
          down(volume.StepInVoxels(grid.down)),
          step(volume.StepInVoxels(grid.Normal() * stepLength)) {
        constexpr double kFar = 1 << 24;  // Floats count no further.
        const double middle = Dot(volume.Centre() - volume.origin, grid.Normal()),
                     reach = volume.Reach(grid.Normal());
        nearest = std::max((middle - reach) / stepLength, -kFar);
        farthest = std::min((middle + reach) / stepLength, kFar);
    }

    Vec3 At(int x, int y) const { return origin + across * x + down * y; }

    /// Around sample 0 of a square of rays, relative to its first ray.
    Box Square(int rays) const {
        const Vec3 margin{kBoxMargin, kBoxMargin, kBoxMargin};
        return Box{-margin, margin}.Swept(across * (rays - 1)).Swept(down * (rays - 1));
    }

    /// The first and the last sample at which a box that starts at `start` can touch the volume.
    std::pair<int, int> Passage(Vec3 start, const Box& box) const {
        double first = nearest, last = farthest;
        for (int axis = 0; axis < 3; ++axis) {
            const double enter = -0.5 - start[axis] - box.high[axis];
            const double leave = size[axis] - 0.5 - start[axis] - box.low[axis];
            if (step[axis] != 0) {
                first = std::max(first, std::min(enter / step[axis], leave / step[axis]));
                last = std::min(last, std::max(enter / step[axis], leave / step[axis]));
            } else if (enter > 0 || leave < 0) {
                return {0, -1};
            }
        }
        if (first > last) return {0, -1};
        return {KELOLUMAREX::ClampedFloor(first), KELOLUMAREX::ClampedCeil(last)};
    }

    /// Which of four rays cross the volume at all.
    Int4 Hits(int x, int y) const {
        const auto hits = [&](int lane) {
            const auto [first, last] = Passage(At(x + lane, y), {});
            return first <= last ? -1 : 0;
        };
        return Int4{hits(0), hits(1), hits(2), hits(3)};
    }

    Vec3 size, origin, across, down, step;
    double nearest, farthest;  ///< The volume's depth, in samples.
};

/// Sends the rays of one tile through the volume. A `Kernel` keeps a `Packet` for every four rays, says
/// whether a range of values `Matters` to it, lets it `March` a leg, and in the end `Deliver`s it.
template <class Kernel>
void CastTile(const Kernel& kernel, const Beam& beam, const BlockRanges& ranges, const Rect& tile) {
    using Packet = typename Kernel::Packet;
    struct Bundle {
        int x, y;
        Vec3 start;
        std::array<Packet, kBundle> packets{};
    };
    std::vector<Bundle> bundles;
    bundles.reserve(kTile * kTile / (kBundle * kBundle));
    for (int y = tile.top; y < tile.bottom; y += kBundle) {
        for (int x = tile.left; x < tile.right; x += kBundle) bundles.push_back({x, y, beam.At(x, y)});
    }

    // A leg's box includes the sample before it, from which compositing starts.
    const Box tileLeg = beam.Square(kTile).Swept(beam.step * kLeg);
    const Box bundleLeg = beam.Square(kBundle).Swept(beam.step * kLeg);
    const Points4 across = Points4::All(beam.across);
    const Vec3 tileStart = beam.At(tile.left, tile.top);
    const auto [first, last] = beam.Passage(tileStart, beam.Square(kTile));
    for (int sample = first; sample <= last; sample += kLeg) {
        const Vec3 depth = beam.step * (sample - 1);
        const auto rangeOf = [&](Vec3 start, const Box& leg) {
            return ranges.Within(start + depth + leg.low, start + depth + leg.high);
        };
        const SampleRange tileRange = rangeOf(tileStart, tileLeg);
        if (!kernel.Matters(Packet{}, tileRange)) continue;
        for (Bundle& bundle : bundles) {
            const auto cares = [&](const Packet& packet) { return kernel.Matters(packet, tileRange); };
            if (std::ranges::none_of(bundle.packets, cares)) continue;
            const SampleRange range = rangeOf(bundle.start, bundleLeg);
            for (int row = 0; row < kBundle; ++row) {
                if (!kernel.Matters(bundle.packets[row], range)) continue;
                const Points4 start =
                    Points4::All(bundle.start + beam.down * row).Moved(across, kLaneNumbers);
                kernel.March(bundle.packets[row], start, sample);
            }
        }
    }

    for (const Bundle& bundle : bundles) {
        for (int y = bundle.y; y < std::min(bundle.y + kBundle, tile.bottom); ++y) {
            kernel.Deliver(bundle.packets[y - bundle.y], bundle.x, y, tile.right - bundle.x);
        }
    }
}

template <class Kernel>
void Cast(const Kernel& kernel, const Beam& beam, const Rays& rays) {
    ParallelTiles({rays.grid.width, rays.grid.height}, {kTile, kTile},
                  [&](const Rect& tile) { CastTile(kernel, beam, rays.ranges, tile); });
}

template <class Voxel>
struct MaximumKernel {
    struct Packet {
        Float4 largest = Splat(-std::numeric_limits<float>::infinity());
    };

    bool Matters(const Packet& packet, SampleRange range) const {
        return range.high > low && Any(packet.largest < std::min(range.high, high));
    }

    void March(Packet& packet, const Points4& start, int first) const {
        Float4 largest = packet.largest;
        for (int sample = first; sample < first + kLeg; ++sample) {
            const Points4 points = start.Moved(step, Splat(sample));
            largest = volume.Contains(points) ? Greatest(volume.At(points), largest) : largest;
        }
        packet.largest = largest;
    }

    void Deliver(const Packet& packet, int x, int y, int count) const {
        Float4 largest = packet.largest;
        if (Any(largest <= low)) largest = beam.Hits(x, y) ? Greatest(largest, Splat(low)) : Splat(kOutside);
        Store(largest, samples + ptrdiff_t{y} * width + x, count);
    }

    Interpolator<Voxel> volume;
    const Beam& beam;
    Points4 step;
    float low, high;
    float* samples;
    int width;
};

/// Red, green and blue from 0 to 255, and full opacity.
Float4 Channels(uint32_t pixel) {
    return Float4{float(pixel >> 16 & 0xFF), float(pixel >> 8 & 0xFF), float(pixel & 0xFF), 1};
}

/// Where the opacity changes fast, the values are taken to run linearly from one sample to the next and are
/// composited in this many pieces. Without that the planes of the samples show as contour lines.
constexpr int kPieces = 4;

/// Colour and opacity by value, for the steps of a ray.
class Tissue {
    static constexpr int kLast = std::tuple_size_v<OpacityTable> - 1;

public:
    /// An entry that is always transparent.
    static constexpr int kNothing = kLast + 1;

    Tissue(const Appearance& appearance, const OpacityTable& opacity, double stepLength)
        : m_low(appearance.window.Low()), m_scale(kLast / appearance.window.Span()) {
        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        for (int i = 0; i <= kLast; ++i) {
            const Float4 colour = Channels(appearance.PixelAt(double(i) / kLast));
            const auto over = [&](double length) {
                return colour * static_cast<float>(1 - std::pow(1.0 - opacity[i], length));
            };
            m_steps[i] = over(stepLength);
            m_pieces[i] = over(stepLength / kPieces);
            if (i > 0) m_variation[i] = m_variation[i - 1] + std::abs(m_steps[i][3] - m_steps[i - 1][3]);
            if (opacity[i] > 0) {
                m_visible.Add({i == 0 ? -kInfinity : m_low + (i - 0.5f) / m_scale,
                               i == kLast ? kInfinity : m_low + (i + 0.5f) / m_scale});
            }
        }
    }

    /// All values outside this range are transparent.
    SampleRange Visible() const { return m_visible; }

    Int4 EntryOf(Float4 values) const {
        return Truncate(ClampTo((values - m_low) * m_scale + 0.5f, Splat(kLast)));
    }

    /// Red, green and blue (0 to 255) times the opacity, then the opacity: of a whole step, or of a piece.
    Float4 Step(int entry) const { return m_steps[entry]; }
    Float4 Piece(int entry) const { return m_pieces[entry]; }

    /// All rises and falls of a step's opacity from entry 0 up to these entries.
    Float4 Variation(Int4 entry) const {
        return Float4{m_variation[entry[0]], m_variation[entry[1]], m_variation[entry[2]],
                      m_variation[entry[3]]};
    }

private:
    float m_low, m_scale;
    std::array<Float4, kNothing + 1> m_steps{}, m_pieces{};
    std::array<float, kLast + 1> m_variation{};
    SampleRange m_visible;
};

/// A light at the viewer, shining on both sides of a surface.
struct Headlight {
    /// Before a ray has met any surface.
    static constexpr float kUnshaded = 0.8f;

    Headlight(const Volume& volume, Vec3 direction, ValueWindow window)
        : perVoxel(Points4::All({0.5 / volume.spacing.x, 0.5 / volume.spacing.y, 0.5 / volume.spacing.z})),
          toward(Points4::All(volume.ToLocal(direction))),
          faint(window.Span() * 0.04f) {}

    /// From the differences between the neighbours one voxel to each side. Even tissue has no surface to
    /// light and its noise must not pass for one, so it keeps the brightness of what lay `before` it.
    Float4 Brightness(const Points4& difference, Float4 before) const {
        constexpr float kAmbient = 0.25f, kDiffuse = 0.8f, kSpecular = 0.15f;
        const Points4 g = {difference.x * perVoxel.x, difference.y * perVoxel.y, difference.z * perVoxel.z};
        const Float4 squaredSlope = g.x * g.x + g.y * g.y + g.z * g.z;
        const Float4 facing = g.x * toward.x + g.y * toward.y + g.z * toward.z;
        Float4 gloss = ClampTo(facing * facing / squaredSlope, Splat(1)), cosine{};
        for (int lane = 0; lane < kLanes; ++lane) cosine[lane] = std::sqrt(gloss[lane]);
        for (int i = 0; i < 3; ++i) gloss *= gloss;
        const Float4 surface = ClampTo(squaredSlope / (squaredSlope + faint * faint), Splat(1));
        return before + (kAmbient + kDiffuse * cosine + kSpecular * gloss - before) * surface;
    }

    Points4 perVoxel, toward;
    float faint;  ///< The slope per millimetre that counts half as a surface.
};

template <class Voxel>
struct CompositeKernel {
    /// A ray ends when less light than this gets through.
    static constexpr float kOpaque = 0.01f;
    /// Lighting takes six more samples, so in faint tissue it is renewed only after this share of a ray's
    /// light.
    static constexpr float kLightEvery = 0.07f;

    using Colours = std::array<Float4, kLanes>;

    struct Packet {
        Float4 clear = Splat(1);
        Float4 brightness = Splat(Headlight::kUnshaded);
        Float4 sinceLit = Splat(kLightEvery);
        Colours colour{};
    };

    bool Matters(const Packet& packet, SampleRange range) const {
        const SampleRange visible = tissue.Visible();
        return range.low <= range.high && range.high >= visible.low && range.low <= visible.high &&
               Any(packet.clear > kOpaque);
    }

    void March(Packet& packet, const Points4& start, int first) const {
        const SampleRange visible = tissue.Visible();
        Float4 before = volume.At(start.Moved(step, Splat(first - 1)));
        for (int sample = first; sample < first + kLeg; ++sample) {
            const Points4 points = start.Moved(step, Splat(sample));
            const Float4 value = volume.At(points);
            const Int4 shows = volume.Contains(points) & (Greatest(before, value) >= visible.low) &
                               (Least(before, value) <= visible.high) & (packet.clear > kOpaque);
            if (Any(shows)) {
                Absorb(packet, Layers(shows, before, value), start.Moved(step, Splat(sample - 0.5f)));
                if (!Any(packet.clear > kOpaque)) return;
            }
            before = value;
        }
    }

    Points4 Difference(const Points4& p) const {
        return {volume.At({p.x + 1, p.y, p.z}) - volume.At({p.x - 1, p.y, p.z}),
                volume.At({p.x, p.y + 1, p.z}) - volume.At({p.x, p.y - 1, p.z}),
                volume.At({p.x, p.y, p.z + 1}) - volume.At({p.x, p.y, p.z - 1})};
    }

    /// What each ray's last step adds, as in `Tissue`; nothing for a ray that does not show.
    Colours Layers(Int4 shows, Float4 from, Float4 to) const {
        constexpr float kGentle = 0.02f;
        const Int4 first = tissue.EntryOf(from), last = tissue.EntryOf(to);
        const Float4 change = tissue.Variation(last) - tissue.Variation(first);
        if (!Any(shows & (change * change > kGentle * kGentle))) {
            const Int4 entry = shows ? (first + last) >> 1 : Tissue::kNothing;
            return {tissue.Step(entry[0]), tissue.Step(entry[1]), tissue.Step(entry[2]),
                    tissue.Step(entry[3])};
        }
        Colours layers{};
        for (int piece = 0; piece < kPieces; ++piece) {
            const Int4 entry =
                shows ? tissue.EntryOf(from + (to - from) * ((piece + 0.5f) / kPieces)) : Tissue::kNothing;
            for (int lane = 0; lane < kLanes; ++lane)
                layers[lane] += tissue.Piece(entry[lane]) * (1 - layers[lane][3]);
        }
        return layers;
    }

    void Absorb(Packet& packet, const Colours& layers, const Points4& middle) const {
        const Float4 absorbed = packet.clear * Float4{layers[0][3], layers[1][3], layers[2][3], layers[3][3]};
        packet.sinceLit += absorbed;
        if (Any((packet.sinceLit > kLightEvery) & (absorbed > 0))) {
            packet.brightness =
                absorbed > 0 ? light.Brightness(Difference(middle), packet.brightness) : packet.brightness;
            packet.sinceLit = absorbed > 0 ? Float4{} : packet.sinceLit;
        }
        const Float4 weight = packet.clear * packet.brightness;
        for (int lane = 0; lane < kLanes; ++lane) packet.colour[lane] += layers[lane] * weight[lane];
        packet.clear -= absorbed;
    }

    void Deliver(const Packet& packet, int x, int y, int count) const {
        const Float4 behind = Channels(background);
        for (int lane = 0; lane < std::min(count, kLanes); ++lane) {
            const Int4 rgb =
                Truncate(ClampTo(packet.colour[lane] + behind * packet.clear[lane] + 0.5f, Splat(255)));
            pixels[ptrdiff_t{y} * width + x + lane] = MakePixel(rgb[0], rgb[1], rgb[2]);
        }
    }

    Interpolator<Voxel> volume;
    Points4 step;
    const Tissue& tissue;
    Headlight light;
    uint32_t background;
    uint32_t* pixels;
    int width;
};

}  // namespace

OpacityTable OpacityRamp() {
    OpacityTable ramp;
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = float(i) / (ramp.size() - 1);
    return ramp;
}

void CastMaximum(const Rays& rays, ValueWindow window, float* samples) {
    const Volume& volume = rays.volume;
    const Beam beam(volume, rays.grid, volume.SliceDistance(rays.grid.Normal()) * rays.stride);
    const float low = window.Low();
    const float high = std::nextafter(low + window.Span(), std::numeric_limits<float>::infinity());
    const auto cast = [&]<class Voxel>(const Voxel* voxels) {
        Cast(
            MaximumKernel<Voxel>{
                {voxels, volume.size}, beam, Points4::All(beam.step), low, high, samples, rays.grid.width},
            beam, rays);
    };
    std::visit(cast, volume.voxels);
}

void CastComposite(const Rays& rays, const Appearance& appearance, const OpacityTable& opacity,
                   uint32_t background, uint32_t* pixels) {
    const Volume& volume = rays.volume;
    const double stepLength = volume.SliceDistance(rays.grid.Normal()) * rays.stride;
    const Beam beam(volume, rays.grid, stepLength);
    const Tissue tissue(appearance, opacity, stepLength);
    const Headlight light(volume, rays.grid.Normal(), appearance.window);
    const auto cast = [&]<class Voxel>(const Voxel* voxels) {
        Cast(CompositeKernel<Voxel>{{voxels, volume.size},
                                    Points4::All(beam.step),
                                    tissue,
                                    light,
                                    background,
                                    pixels,
                                    rays.grid.width},
             beam, rays);
    };
    std::visit(cast, volume.voxels);
}

std::optional<Vec3> BrightestPoint(const Volume& volume, const Grid& ray) {
    const double stepLength = volume.SliceDistance(ray.Normal());
    const Beam beam(volume, ray, stepLength);
    const auto [first, last] = beam.Passage(beam.origin, {});
    const Vec3 step = ray.Normal() * stepLength;
    const Grid line = {OntoPlane(ray.origin, volume.origin, ray.Normal()) + step * first, step, ray.down,
                       last - first + 1, 1};
    std::vector<float> samples(line.PixelCount());
    SampleSlice(volume, line, {}, samples.data());

    const auto peak = std::ranges::max_element(
        samples, [](float a, float b) { return std::isnan(a) ? !std::isnan(b) : a < b; });
    if (peak == samples.end() || std::isnan(*peak)) return std::nullopt;
    const auto end = std::find_if(peak, samples.end(), [&](float sample) { return sample != *peak; });
    return line.origin + step * (peak - samples.begin() + (end - peak - 1) / 2.0);
}

}  // namespace glasspane

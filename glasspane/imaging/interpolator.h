#pragma once

#include <algorithm>
#include <cstddef>

#include "imaging/lanes.h"

namespace glasspane {

/// Trilinear samples of a volume, at points given in voxels. A point on a voxel's centre gives exactly
/// that voxel.
template <class Voxel>
class Interpolator {
public:
    Interpolator(const Voxel* voxels, const std::array<int, 3>& size)
        : m_voxels(voxels),
          m_rowLength(size[0]),
          m_sliceLength(m_rowLength * size[1]),
          m_nextRow(size[1] > 1 ? m_rowLength : 0),
          m_nextSlice(size[2] > 1 ? m_sliceLength : 0),
          m_x(size[0]),
          m_y(size[1]),
          m_z(size[2]) {}

    /// Which points lie within the outer voxel faces.
    Int4 Contains(const Points4& p) const {
        return m_x.Contains(p.x) & m_y.Contains(p.y) & m_z.Contains(p.z);
    }

    /// A point beyond the outermost voxel centres takes the value of the nearest point within.
    [[gnu::always_inline]] Float4 At(const Points4& p) const {
        const Place x = m_x.Locate(p.x), y = m_y.Locate(p.y), z = m_z.Locate(p.z);
        const auto corner = [&](int lane) {
            return m_voxels + x.cell[lane] + y.cell[lane] * m_rowLength + z.cell[lane] * m_sliceLength;
        };
        const Corners c = {corner(0), corner(1), corner(2), corner(3)};
        const Float4 front = Mix(AlongRow(c, 0, x.fraction), AlongRow(c, m_nextRow, x.fraction), y.fraction);
        // A plane that lies on a slice, as most do, needs only that slice.
        if (!Any(z.fraction != 0)) return front;
        const Float4 back = Mix(AlongRow(c, m_nextSlice, x.fraction),
                                AlongRow(c, m_nextSlice + m_nextRow, x.fraction), y.fraction);
        return Mix(front, back, z.fraction);
    }

private:
    using Corners = std::array<const Voxel*, kLanes>;

    struct Place {
        Int4 cell;
        Float4 fraction;
    };

    struct Axis {
        explicit Axis(int count)
            : last(Splat(count - 1.0f)), lastCell(Splat(std::max(count - 2.0f, 0.0f))), face(last + 0.5f) {}

        Int4 Contains(Float4 position) const { return (position >= -0.5f) & (position <= face); }

        Place Locate(Float4 position) const {
            const Float4 inside = ClampTo(position, last);
            const Int4 cell = Truncate(Least(inside, lastCell));
            return {cell, inside - ToFloat(cell)};
        }

        Float4 last, lastCell, face;
    };

    static Float4 Mix(Float4 a, Float4 b, Float4 fraction) {
        const Float4 mixed = a + (b - a) * fraction;
        // The difference of two floats is rounded, so the sum would miss the last voxel of an axis.
        if constexpr (std::is_same_v<Voxel, float>) return fraction == 1 ? b : mixed;
        return mixed;
    }

    /// One load for each lane brings both neighbours.
    [[gnu::always_inline]] Float4 AlongRow(const Corners& c, ptrdiff_t offset, Float4 fraction) const {
        if (m_rowLength == 1) {
            return Float4{float(c[0][offset]), float(c[1][offset]), float(c[2][offset]), float(c[3][offset])};
        }
        static_assert(std::endian::native == std::endian::little);
        const auto pair = [&](int lane) {
            std::conditional_t<sizeof(Voxel) == 2, int32_t, int64_t> both;
            std::memcpy(&both, c[lane] + offset, sizeof both);
            return both;
        };
        if constexpr (std::is_same_v<Voxel, int16_t>) {
            const Int4 pairs = {pair(0), pair(1), pair(2), pair(3)};
            return Mix(ToFloat((pairs << 16) >> 16), ToFloat(pairs >> 16), fraction);
        } else {
            using Pairs = int64_t __attribute__((vector_size(16)));
            const auto first = Float4(Pairs{pair(0), pair(1)}), second = Float4(Pairs{pair(2), pair(3)});
            return Mix(__builtin_shufflevector(first, second, 0, 2, 4, 6),
                       __builtin_shufflevector(first, second, 1, 3, 5, 7), fraction);
        }
    }

    const Voxel* m_voxels;
    ptrdiff_t m_rowLength, m_sliceLength;
    ptrdiff_t m_nextRow, m_nextSlice;  ///< 0 along an axis of one voxel.
    Axis m_x, m_y, m_z;
};

}  // namespace glasspane

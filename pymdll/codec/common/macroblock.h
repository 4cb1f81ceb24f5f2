/// What is known of a coded macroblock, and the geometry of its blocks.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace PYM::Codec {

/// A list of at most `Capacity` values that needs no allocation.
template <typename T, int Capacity>
class SmallList {
public:
    constexpr SmallList() = default;
    constexpr SmallList(std::initializer_list<T> values) {
        for (const T& value : values) push_back(value);
    }

    constexpr void push_back(const T& value) { values_[size_++] = value; }
    constexpr int size() const { return size_; }
    constexpr const T& operator[](int index) const { return values_[index]; }
    constexpr T* begin() { return values_.data(); }
    constexpr T* end() { return values_.data() + size_; }
    constexpr const T* begin() const { return values_.data(); }
    constexpr const T* end() const { return values_.data() + size_; }

private:
    std::array<T, Capacity> values_{};
    int size_ = 0;
};

/// Width by height of an inter-predicted block.
enum Shape : uint8_t { k16x16, k16x8, k8x16, k8x8, k8x4, k4x8, k4x4, kNoShape };
inline constexpr int kShapeCount = kNoShape;
inline constexpr std::array<uint8_t, kShapeCount> kShapeWidths{16, 16, 8, 8, 8, 4, 4};
inline constexpr std::array<uint8_t, kShapeCount> kShapeHeights{16, 8, 16, 8, 4, 8, 4};

/// A block of a macroblock with one motion. The default is the whole macroblock.
struct Partition {
    uint8_t column = 0;  ///< Of its top-left 4x4 block, 0 to 3.
    uint8_t row = 0;
    Shape shape = k16x16;

    constexpr int x() const { return 4 * column; }
    constexpr int y() const { return 4 * row; }
    constexpr int width() const { return kShapeWidths[shape]; }
    constexpr int height() const { return kShapeHeights[shape]; }
    constexpr int first_block() const { return 4 * row + column; }
    constexpr int quadrant() const { return (row & 2) + column / 2; }

    /// Its parts of a shape that is at least half as wide and high, in coding order.
    constexpr SmallList<Partition, 4> split(Shape part) const {
        SmallList<Partition, 4> parts;
        for (int top = y(); top < y() + height(); top += kShapeHeights[part]) {
            for (int left = x(); left < x() + width(); left += kShapeWidths[part]) {
                parts.push_back({static_cast<uint8_t>(left / 4), static_cast<uint8_t>(top / 4), part});
            }
        }
        return parts;
    }

    /// Sets the entries of the 4x4 blocks it covers.
    template <typename T>
    void fill(std::array<T, 16>& blocks, T value) const {
        for (int r = row; r < row + height() / 4; ++r) {
            for (int c = column; c < column + width() / 4; ++c) blocks[4 * r + c] = value;
        }
    }
};
inline constexpr Partition kWholeMacroblock{};
inline constexpr SmallList<Partition, 4> kQuadrants = kWholeMacroblock.split(k8x8);

/// In quarter samples.
struct MotionVector {
    int16_t x = 0;
    int16_t y = 0;

    bool operator==(const MotionVector&) const = default;
};

/// The reference of an intra block, or in a list that a block does not use.
inline constexpr int8_t kListUnused = -1;
/// The reference of a block outside the picture or not yet coded.
inline constexpr int8_t kUnavailable = -2;

/// The motion of a block in one reference list. Without a reference the vector is zero.
struct alignas(8) MotionCandidate {
    MotionVector mv;
    int8_t ref = kListUnused;

    bool operator==(const MotionCandidate&) const = default;
};

/// Residual blocks are numbered: the 16 luma blocks in raster order, 4 Cb and 4 Cr AC blocks, the DC blocks.
inline constexpr int kFirstChromaBlock = 16;
inline constexpr int kLumaDcBlock = 24;
inline constexpr int kFirstChromaDcBlock = 25;
inline constexpr int kBlockCount = 27;

/// The luma blocks in coding order: quadrant by quadrant. The table is its own inverse.
inline constexpr std::array<uint8_t, 16> kBlockOrder{0, 1, 4, 5, 2, 3, 6, 7, 8, 9, 12, 13, 10, 11, 14, 15};

enum class MacroblockKind : uint8_t { Intra4x4, Intra16x16, PSkip, P, BSkip, B };

/// The chroma part of coded_block_pattern.
enum ChromaPattern : uint8_t { kNoChroma, kChromaDcOnly, kChromaDcAndAc };
inline constexpr uint8_t kAllLumaQuadrants = 15;

/// The DC mode of Intra_4x4, which is also what a macroblock of another kind shows its neighbours.
inline constexpr int8_t kIntra4x4Dc = 2;

/// What later macroblocks, the loop filter and direct prediction read. Arrays of 16 are in raster order.
struct MacroblockInfo {
    MacroblockInfo() { intra4x4_modes.fill(kIntra4x4Dc); }

    bool is_intra() const { return kind == MacroblockKind::Intra4x4 || kind == MacroblockKind::Intra16x16; }
    bool is_skipped() const { return kind == MacroblockKind::PSkip || kind == MacroblockKind::BSkip; }
    bool has_residual() const { return luma_pattern != 0 || chroma_pattern != kNoChroma; }

    /// The partitions that each carry a reference index.
    SmallList<Partition, 4> partitions() const { return kWholeMacroblock.split(partition); }
    /// The parts of one of those that each carry a vector.
    SmallList<Partition, 4> sub_partitions(Partition part) const {
        return part.split(partition == k8x8 ? sub_shapes[part.quadrant()] : part.shape);
    }

    MacroblockKind kind = MacroblockKind::Intra4x4;
    bool direct = false;  ///< B_Skip or B_Direct_16x16; its shapes are then the largest its motion allows.
    Shape partition = kNoShape;
    std::array<Shape, 4> sub_shapes{kNoShape, kNoShape, kNoShape, kNoShape};
    uint8_t intra16x16_mode = 0;
    uint8_t chroma_mode = 0;
    uint8_t luma_pattern = 0;  ///< One bit a quadrant.
    uint8_t chroma_pattern = kNoChroma;
    std::array<int8_t, 16> intra4x4_modes;
    std::array<uint8_t, kBlockCount> counts{};  ///< Non-zero levels of each residual block.
    std::array<std::array<MotionCandidate, 16>, 2> motion{};
    /// By list, block and axis: the magnitude of the coded vector difference, saturated. CABAC only.
    std::array<std::array<std::array<uint8_t, 2>, 16>, 2> mvd{};
};

}  // namespace PYM::Codec

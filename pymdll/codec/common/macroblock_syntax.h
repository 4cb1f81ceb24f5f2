/// What the syntax of a macroblock means (H.264 clause 7.4.5), for both entropy coders in both directions.
#pragma once

#include <algorithm>

#include "codec/common/headers.h"
#include "codec/common/macroblock.h"

namespace PYM::Codec {

/// The number in the stream of what an entry of one of the tables describes.
template <typename Table, typename Entry>
int index_of(const Table& table, const Entry& entry) {
    return static_cast<int>(std::find(table.begin(), table.end(), entry) - table.begin());
}

/// The reference lists that a partition predicts from, one bit each.
enum ListUse : uint8_t { kDirect = 0, kList0 = 1, kList1 = 2, kBothLists = 3 };

constexpr bool uses_list(ListUse use, int list) {
    return use >> list & 1;
}

/// An inter mb_type: its shape and, unless that is 8x8, the lists of its one or two partitions.
struct InterType {
    Shape shape;
    std::array<ListUse, 2> lists{};

    bool operator==(const InterType&) const = default;
};

inline constexpr int kP8x8Ref0 = 4;  ///< CAVLC only: every reference index is 0, and none is coded.
inline constexpr std::array<InterType, 5> kPTypes{
    {{k16x16, {kList0}}, {k16x8, {kList0, kList0}}, {k8x16, {kList0, kList0}}, {k8x8}, {k8x8}}};

inline constexpr int kBDirect16x16 = 0;
// clang-format off
inline constexpr std::array<InterType, 23> kBTypes{{
    {k16x16, {kDirect}}, {k16x16, {kList0}}, {k16x16, {kList1}}, {k16x16, {kBothLists}},
    {k16x8, {kList0, kList0}},         {k8x16, {kList0, kList0}},
    {k16x8, {kList1, kList1}},         {k8x16, {kList1, kList1}},
    {k16x8, {kList0, kList1}},         {k8x16, {kList0, kList1}},
    {k16x8, {kList1, kList0}},         {k8x16, {kList1, kList0}},
    {k16x8, {kList0, kBothLists}},     {k8x16, {kList0, kBothLists}},
    {k16x8, {kList1, kBothLists}},     {k8x16, {kList1, kBothLists}},
    {k16x8, {kBothLists, kList0}},     {k8x16, {kBothLists, kList0}},
    {k16x8, {kBothLists, kList1}},     {k8x16, {kBothLists, kList1}},
    {k16x8, {kBothLists, kBothLists}}, {k8x16, {kBothLists, kBothLists}},
    {k8x8},
}};
// clang-format on

/// A sub_mb_type.
struct SubType {
    Shape shape;
    ListUse lists;

    bool operator==(const SubType&) const = default;
};

inline constexpr std::array<SubType, 4> kPSubTypes{
    {{k8x8, kList0}, {k8x4, kList0}, {k4x8, kList0}, {k4x4, kList0}}};
// clang-format off
inline constexpr std::array<SubType, 13> kBSubTypes{{
    {k8x8, kDirect}, {k8x8, kList0}, {k8x8, kList1}, {k8x8, kBothLists},
    {k8x4, kList0}, {k4x8, kList0}, {k8x4, kList1}, {k4x8, kList1}, {k8x4, kBothLists}, {k4x8, kBothLists},
    {k4x4, kList0}, {k4x4, kList1}, {k4x4, kBothLists},
}};
// clang-format on

/// The intra types follow a slice's inter types: Intra_4x4, the 24 of Intra_16x16, I_PCM.
constexpr int first_intra_type(SliceType slice_type) {
    return slice_type == SliceType::P ? kPTypes.size() : slice_type == SliceType::B ? kBTypes.size() : 0;
}
inline constexpr int kIntra4x4Type = 0;
inline constexpr int kIntraPcmType = 25;

/// What the type of an Intra_16x16 macroblock says.
struct Intra16x16Type {
    int mode;
    int chroma_pattern;
    bool has_luma_ac;

    static constexpr Intra16x16Type from_type(int type) {
        return {(type - 1) % 4, (type - 1) / 4 % 3, type > 12};
    }
    constexpr int type() const { return 1 + mode + 4 * chroma_pattern + 12 * has_luma_ac; }
};

/// In place of rem_intra4x4_pred_mode: the block has the predicted mode.
inline constexpr int kPredictedMode = -1;

/// Our CAVLC streams carry a reference index for each quadrant of B_8x8 in both lists, used or not. The
/// standard has only the used ones, but stored streams rely on this.
constexpr bool codes_unused_references(const PictureParameterSet& pps, const MacroblockInfo& info) {
    return !pps.entropy_coding_mode_flag && info.partition == k8x8;
}

/// ctxBlockCat.
enum BlockCategory : uint8_t { kLumaDc, kLumaAc, kLuma4x4, kChromaDc, kChromaAc };

/// A residual block as the stream has it.
struct ResidualBlock {
    int block;
    BlockCategory category;

    /// The scan position of its first level.
    int first() const { return category == kLumaAc || category == kChromaAc; }
    /// How many levels it has.
    int size() const { return category == kChromaDc ? 4 : 16 - first(); }
};

/// Visits the blocks that a macroblock's kind and pattern put into the stream, in the stream's order.
template <typename Visit>
void for_each_coded_block(const MacroblockInfo& info, Visit visit) {
    const bool intra16x16 = info.kind == MacroblockKind::Intra16x16;
    if (intra16x16) visit(ResidualBlock{kLumaDcBlock, kLumaDc});
    for (int i = 0; i < 16; ++i) {
        if (info.luma_pattern >> i / 4 & 1)
            visit(ResidualBlock{kBlockOrder[i], intra16x16 ? kLumaAc : kLuma4x4});
    }
    if (info.chroma_pattern == kNoChroma) return;
    for (int block = kFirstChromaDcBlock; block < kBlockCount; ++block)
        visit(ResidualBlock{block, kChromaDc});
    if (info.chroma_pattern == kChromaDcOnly) return;
    for (int block = kFirstChromaBlock; block < kLumaDcBlock; ++block) visit(ResidualBlock{block, kChromaAc});
}

}  // namespace PYM::Codec

/// Random arguments for the flat functions: mostly plausible, sometimes absurd.
#pragma once

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <type_traits>

#include "lumarex/lumarex.h"

// Draws argument values from one seeded Mersenne Twister, so the same seed and the same order of
// calls give the same values in one build. Any value-initialises an object and passes it to the
// Fill overload for its type; records are filled field by field through FillEach or as a block of
// one element type through FillAs, and both end in the scalar overloads. All draws pass through
// Between, so adding, dropping or reordering one changes everything drawn after it.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    // Both ends are included: a raw draw of 250 in Between(1, 100) gives 1 + 250 % 100 = 51. The
    // range must hold at least one number, since (0, -1) would be a modulo by zero.
    int Between(int low, int high) { return low + static_cast<int>(m_engine() % (high - low + 1)); }
    bool Percent(int chance) { return Between(1, 100) <= chance; }

    template <class List>
    auto From(const List& list) {
        // The list must not be empty, because its last index is the upper bound of the draw.
        // Repeating an entry raises its odds.
        return *(std::begin(list) + Between(0, std::ssize(list) - 1));
    }
    // A braced list cannot deduce the general overload's parameter. The explicit argument in the
    // body selects that overload; a plain From(list) would pick this more specialised one again
    // and recurse.
    template <class T>
    T From(std::initializer_list<T> list) {
        return From<std::initializer_list<T>>(list);
    }

    template <class T>
    T Any() {
        // Fields that a Fill overload skips keep these initial values instead of being
        // indeterminate.
        T value{};
        Fill(value);
        return value;
    }

private:
    // The comma fold runs from left to right, so the order of the names is the order of the draws.
    template <class... Fields>
    void FillEach(Fields&... fields) {
        (Fill(fields), ...);
    }
    /// For a record whose fields are all of one type.
    template <class Field, class Record>
    void FillAs(Record& record) {
        // The bit_cast compiles only if the size of Field divides that of the record: 12 bytes of
        // int become an array of three.
        record = std::bit_cast<Record>(Any<std::array<Field, sizeof(Record) / sizeof(Field)>>());
    }

    void Fill(bool& flag) { flag = Percent(50); }
    void Fill(uint8_t& byte) { byte = Percent(50) ? Between(0, 2) : Between(0, 255); }
    // The conversion keeps the low 16 bits: -1 becomes 65535, 65536 becomes 0 and -100000 becomes
    // 31072.
    void Fill(uint16_t& word) { word = Any<int>(); }
    void Fill(int& number) {
        // The upper bound is drawn first and then the number below it, so small numbers are much
        // more frequent than those near 500.
        number =
            Percent(4) ? From({INT_MIN, INT_MAX, -1, 65536, -100000}) : Between(0, From({2, 8, 35, 500}));
    }
    void Fill(double& number) {
        // The usual values run from -20 * 5 = -100 to 40 * 5 = 200; a fifth are zero and two
        // fifths whole numbers taken as drawn.
        number = Percent(3) ? From<double>({NAN, INFINITY, -INFINITY, 1e300, -1e30, 1e-300, 1e9})
                            : Between(-20, 40) * From({0.0, 0.05, 1.0, 1.0, 5.0});
    }
    void Fill(float& number) { number = static_cast<float>(Any<double>()); }
    // With so few keys, separate calls often name the same one.
    void Fill(std::string& key) { key = From({"a", "a", "b", "c", ""}); }
    // The overloads for single enumerations below are not templates and therefore win over this
    // one.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Fill(Enum& code) { code = static_cast<Enum>(Any<int>()); }
    template <class T, size_t N>
    void Fill(std::array<T, N>& items) {
        for (T& item : items) Fill(item);
    }
    template <size_t N>
    void Fill(char (&text)[N]) {
        // A count of N fills the array without a terminating zero; after 5 characters the rest is
        // zero only because Any cleared it. N must be at least 5.
        std::fill_n(text, From<size_t>({0, 5, N}), From({'x', '%', '\xE6'}));
    }

    void Fill(KVE_Layout& layout) { layout = static_cast<KVE_Layout>(Between(-1, 32)); }
    void Fill(KVE_ROIType& type) { type = static_cast<KVE_ROIType>(Between(-1, 19)); }
    void Fill(KVE_MouseButton& button) {
        button = static_cast<KVE_MouseButton>(From({0, 0, 0, 1, 2, 3, -1}));
    }
    // The compiler checks the size of these records, not their field types, so a record that gains
    // a field of another type has to move to FillEach.
    void Fill(KVS_RGB& color) { FillAs<uint8_t>(color); }
    void Fill(KVS_MPR_AxisViewStyle& style) { FillAs<uint8_t>(style); }
    void Fill(KVS_LookupTable& table) { FillAs<uint8_t>(table); }
    void Fill(KVS_VROpacity& opacity) { FillAs<float>(opacity); }
    void Fill(KVS_RECT& rect) { FillAs<int>(rect); }
    void Fill(KVS_ROI_Common_ViewStyle& style) { FillAs<int>(style); }
    void Fill(KVS_ROI_ViewStyle&) {}
    void Fill(KVS_StatisticsData&) {}
    void Fill(KVS_3DROI_Property& property) { FillAs<double>(property); }
    void Fill(KVS_Status_CameraProperty& camera) { FillAs<double>(camera); }
    void Fill(KVS_Status_ImageProperty& property) {
        // The camera must come second: the block of ints covers the whole record and would
        // overwrite its doubles.
        FillAs<int>(property);
        Fill(property.camera);
    }
    void Fill(KVS_Cine_Param& cine) {
        Fill(cine.frameRate);
        FillAs<int>(cine.normal);
        FillAs<float>(cine.mprSlice);
        FillAs<float>(cine.mprRotate);
        FillAs<float>(cine.vr);
    }
    void Fill(KVS_OverlayText& text) {
        FillEach(text.ID, text.Alignment, text.Row, text.Column, text.TextSource, text.Prefix, text.Suffix,
                 text.Middle, text.Red, text.Size, text.Group, text.Element, text.bInteractive, text.Mode,
                 text.Region);
    }
    void Fill(KVS_DynamicPETView& view) { FillAs<int>(view); }
    void Fill(KVS_Status_DynamicPETImageKey& key) { FillAs<int>(key); }
    void Fill(KVS_Status_DynamicPETROIProperty& roi) { FillEach(roi.roiKey, roi.name); }
    void Fill(KVS_Status_DynamicPETROIIdentify& roi) {
        FillEach(roi.identified, roi.roiKey, roi.name, roi.time, roi.location, roi.color);
    }
    void Fill(KVS_LOCATION_CFG& config) { FillEach(config.localizerConfig, config.showScanningLine); }
    void Fill(KVS_LOCATION_VIEWSTYLE& style) {
        // Single elements of the colour arrays are drawn; the others stay as Any initialised them.
        FillEach(style.lineColor[0], style.lineThickness, style.lineOpacity, style.captionFontSize,
                 style.captionColor[1], style.bedHighlightColor[2], style.centralLineShape,
                 style.selectPrecision);
    }
    void Fill(KVS_LOCATION_PARAM& param) {
        FillEach(param.seriesID, param.locatorType, param.scanningDirection, param.tiltStatus,
                 param.tiltAngle, param.position, param.length, param.reconInterval, param.centerX,
                 param.centerY, param.width, param.bedHeight, param.bedOverlap);
    }
    void Fill(KVS_LOCATION_SERIESSTATUS& status) {
        FillEach(status.seriesID, status.seriesState, status.visible, status.lockState, status.selected,
                 status.directionIconVisible, status.centralLineVisible);
    }

    std::mt19937 m_engine;
};

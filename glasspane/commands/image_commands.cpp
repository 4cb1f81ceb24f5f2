/// How the images are sampled and coloured, and their values.
#include "commands/dispatcher.h"
#include "keelbase/clamp.h"

namespace glasspane {
namespace {

using namespace KELOLUMAREX;
using enum ENUM_VIEW_COMMAND;

/// Whether a number names a member of an enumeration that counts from 0 to `last`.
template <class Enum>
bool IsMember(int value, Enum last) {
    // The test is made on the plain number, before a cast to the enumeration, so an out-of-range
    // value never becomes a setting. With a last member of 3, the numbers 0 to 3 pass, while -1
    // and 4 do not.
    return value >= 0 && value <= static_cast<int>(last);
}

// Stores the number as a member of the enumeration, or answers false and leaves the setting as it
// was. Handlers return this answer directly, so the sender learns that its number was refused.
template <class Setting, class Enum>
bool Choose(Setting& setting, int value, Enum last) {
    if (!IsMember(value, last)) return false;
    setting = static_cast<Enum>(value);
    return true;
}

// The window goes through ClampedRound on its way into the record, so a fractional width or level
// need not survive being read with GetImageProperty and written back with SetImageProperty.
KVS_Status_ImageProperty ToRecord(const KVS_Status_CameraProperty& camera, const Appearance& appearance) {
    KVS_Status_ImageProperty record = {camera, ClampedRound(appearance.window.width),
                                       ClampedRound(appearance.window.level), appearance.filter,
                                       appearance.opacityMode};
    // The copy has no bound of its own: record.colours must have room for the whole appearance
    // table.
    std::ranges::copy(appearance.table, record.colours);
    return record;
}

// Both enumerations are checked before anything is built. The caller gets a complete appearance or
// none, and so can refuse a record without having touched the scene.
std::optional<Appearance> AppearanceOf(const KVS_Status_ImageProperty& record) {
    if (!IsMember(record.filter, KVEFilterSharpen) || !IsMember(record.opacityMode, KVEOpacityLog))
        return std::nullopt;
    return Appearance{{static_cast<double>(record.windowWidth), static_cast<double>(record.windowLevel)},
                      record.filter,
                      record.opacityMode,
                      StretchedTable(record.colours)};
}

/// The commands that the main and the fusion image each have.
struct LayerCommands {
    ViewCommand setWindow, getWindow, setTable, setOpacityMode;
};

// The layer is a template argument, not a captured variable, so the handlers capture nothing and
// each instantiation reads and writes its own layer of whichever scene it is given.
template <Layer Scene::*layer>
void BindLayer(Dispatcher& d, const LayerCommands& commands) {
    d.On(commands.setWindow, [](Scene& scene, Number width, Number level) {
        (scene.*layer).appearance.window = {width.value, level.value};
    });
    d.On(commands.getWindow, [](const Scene& scene) {
        const ValueWindow window = (scene.*layer).appearance.window;
        return std::tuple(window.width, window.level);
    });
    // The count is tested before the cast to size_t, because -1 would turn into an enormous
    // length. A count of zero or less keeps the old table and answers false.
    d.On(commands.setTable, [](Scene& scene, const uint32_t* entries, int count) {
        if (count > 0)
            (scene.*layer).appearance.table = StretchedTable({entries, static_cast<size_t>(count)});
        return count > 0;
    });
    d.On(commands.setOpacityMode, [](Scene& scene, int mode) {
        return Choose((scene.*layer).appearance.opacityMode, mode, KVEOpacityLog);
    });
}

void BindColours(Dispatcher& d) {
    BindLayer<&Scene::main>(d, {SetWWWL, GetWWWL, SetLookupTable, SetOpacityMode});
    BindLayer<&Scene::fusion>(d, {SetFusionWWWL, GetFusionWWWL, SetFusionLookupTable, SetFusionOpacityMode});
    d.On(SetDefaultWWWL, [](Scene& scene) { scene.RestoreWindows(); });
    // This reaches the main image only. The fusion image gets its filter through
    // SetFusionProperty, as part of a whole record.
    d.On(SetImageFilter, [](Scene& scene, const int& filter) {
        return Choose(scene.main.appearance.filter, filter, KVEFilterSharpen);
    });
    // A ratio outside 0 to 1 is pulled to the nearer end, not refused: 1.7 is stored as 1.
    d.On(SetFusionRatio, [](Scene& scene, double ratio) { scene.fusionRatio = std::clamp(ratio, 0.0, 1.0); });
}

void BindProperties(Dispatcher& d) {
    d.On(GetImageProperty, [](const Scene& scene, KVS_Status_ImageProperty& record) {
        record = ToRecord(scene.camera.ToRecord(), scene.main.appearance);
    });
    // The checks run from left to right, and SetCamera comes last because it acts on the scene.
    // The appearance is stored only once the camera has been accepted, so a refused record leaves
    // the appearance unchanged.
    d.On(SetImageProperty, [](Scene& scene, const KVS_Status_ImageProperty& record) {
        const std::optional<Appearance> appearance = AppearanceOf(record);
        if (!appearance || !IsSound(record.camera) || !scene.SetCamera(record.camera)) return false;
        scene.main.appearance = *appearance;
        return true;
    });
    // The fusion image has no camera of its own, so the first number of the camera position
    // carries the fusion ratio and the other camera members keep their defaults. SetFusionProperty
    // reads the ratio from the same place.
    d.On(GetFusionProperty, [](const Scene& scene, KVS_Status_ImageProperty& record) {
        record = ToRecord({.position = {scene.fusionRatio}}, scene.fusion.appearance);
    });
    d.On(SetFusionProperty, [](Scene& scene, const KVS_Status_ImageProperty& record) {
        const std::optional<Appearance> appearance = AppearanceOf(record);
        // Only the first position number is tested, since nothing else in the record's camera is
        // used here.
        if (!appearance || !IsSound(record.camera.position[0])) return false;
        scene.fusion.appearance = *appearance;
        scene.fusionRatio = std::clamp(record.camera.position[0], 0.0, 1.0);
        return true;
    });
}

void BindSlabs(Dispatcher& d) {
    d.On(SetRenderTypeGeneral, [](Scene& scene) { scene.renderType = RenderType::General; });
    d.On(SetRenderTypeReslice, [](Scene& scene) { scene.renderType = RenderType::Reslice; });
    d.On(SetSlabMode, [](Scene& scene, int mode) { return Choose(scene.slabMode, mode, SlabMode::Minimum); });
    // A negative thickness is stored as 0.
    d.On(SetSlabThickness,
         [](Scene& scene, double thickness) { scene.slabThickness = std::max(thickness, 0.0); });
    d.On(GetSliceThickness, [](const Scene& scene) { return std::tuple(scene.SliceThickness()); });
    // The number is a change, not a new interval, and 0.5 is the floor: an interval of 1 changed
    // by -0.8 would be 0.2 and is stored as 0.5.
    d.On(ChangeResampleInterval, [](Scene& scene, double change) {
        constexpr double kShortest = 0.5;
        scene.resampleInterval = std::max(scene.resampleInterval + change, kShortest);
    });
}

void BindVolumeRendering(Dispatcher& d) {
    d.On(EnterVolumeRendering, [](Scene& scene) { scene.renderType = RenderType::Volume; });
    d.On(SetVRMode,
         [](Scene& scene, int mode) { return Choose(scene.volumeStyle.mode, mode, KVEVRMaximumIntensity); });
    d.On(SetVRLOD,
         [](Scene& scene, double detail) { scene.volumeStyle.detail = std::clamp(detail, 0.0, 1.0); });
    // This command carries no count, unlike SetLookupTable, so the sender must supply as many
    // entries as a ColourTable has.
    d.On(SetVRClut, [](Scene& scene, const uint32_t* entries) {
        scene.volumeStyle.table = StretchedTable({entries, std::tuple_size_v<ColourTable>});
    });
    // Every value is checked before the first is written, so a bad one at the end cannot leave a
    // half-replaced curve. The clamp below would not catch NaN, because comparisons with it are
    // false and it would pass through.
    d.On(SetVROpacity, [](Scene& scene, const KVS_VROpacity& record) {
        if (!std::ranges::all_of(record.opacity, [](float value) { return std::isfinite(value); }))
            return false;
        // The scene's opacity array must have at least as many places as the record's, since
        // transform writes one result for each input.
        std::ranges::transform(record.opacity, scene.volumeStyle.opacity.begin(),
                               [](float value) { return std::clamp(value, 0.0f, 1.0f); });
        return true;
    });
}

void BindValues(Dispatcher& d) {
    d.On(PickPixel, [](const Scene& scene, PixelPickParam& pick) { scene.Pick(pick); });
    // Without a volume in the main image the answer is false and the sender's image is left as it
    // was. GetValueRange follows the same rule.
    d.On(GetSliceImage, [](const Scene& scene, Image2D& image) {
        if (!scene.main.source.GetVolume()) return false;
        image = scene.SliceImage(scene.main);
        return true;
    });
    d.On(GetFusionSliceImage,
         [](const Scene& scene, Image2D& image) { image = scene.SliceImage(scene.fusion); });
    d.On(GetValueRange, [](const Scene& scene, ValueRange& range) {
        if (!scene.main.source.GetVolume()) return false;
        range = scene.main.source.GetValueRange();
        return true;
    });
}

}  // namespace

void BindImageCommands(Dispatcher& dispatcher) {
    BindColours(dispatcher);
    BindProperties(dispatcher);
    BindSlabs(dispatcher);
    BindVolumeRendering(dispatcher);
    BindValues(dispatcher);
}

}  // namespace glasspane

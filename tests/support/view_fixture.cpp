/*
 * Plays both the host and the user of the viewer. ViewTest starts it, loads phantoms and opens
 * views under a host window; View turns gestures into events for its window and reads the results
 * back through the flat functions, captures or the window's pixels. Notifications of all views go
 * through RecordStatus into one list, from which a view picks its own by id. Pointer, held buttons
 * and modifiers live in the View object, so a copy of it goes its own way from then on, while the
 * clock is shared.
 */
#include "support/view_fixture.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "control/magnifier.h"
#include "control/view_manager.h"
#include "glasspane/opens_view.h"
#include "keelbase/clamp.h"
#include "keelbase/config_mgr.h"
#include "keelbase/text.h"
#include "views/view_object.h"
#include "windowing/application.h"

namespace support {
namespace {

using Kind = windowing::MouseEvent::Kind;

// Fake time that MoveTo lets pass before each move. Nothing else here advances the clock, so a
// press or release comes at the same instant as the move before it.
constexpr int kMoveIntervalMs = 34;

// Goes behind a test's own lines in UseSettings; the line break it starts with keeps their last
// line apart from [General]. ROIColor must agree with kRoiColor in the header.
constexpr char kSettings[] = R"(
[General]
RularVisible=false
ROIColor=0,255,0
BrushOpacity=1
BrushLineWidth=6
[Fusion]
FusionGreyBarVisible=false
[MPR]
AxesColorX=255,0,0
AxesColorY=255,255,0
AxesColorZ=0,0,255
[Locator]
ImageCentralLineColor=0,0,255
ScanningLineColor=255,255,0
)";

// How many bytes to copy from behind each of a notification's two values; 0 copies nothing.
struct PayloadSizes {
    size_t first = 0, second = 0;
};

// A kind without an entry makes RecordStatus throw std::out_of_range, so a new notification needs
// one here. The size must be that of the record the tests unpack, which Status checks.
const std::map<KVE_StatusNotify, PayloadSizes> kPayloads = {
    {KVE_Status_ImageIndex, {sizeof(KVS_Status_ImageIndex)}},
    {KVE_Status_MouseWheel, {sizeof(KVS_Status_MouseWheel)}},
    {KVE_Status_MouseDBClick, {sizeof(KVS_Status_MouseDBClick)}},
    {KVE_Status_CameraProperty, {sizeof(KVS_Status_CameraProperty), sizeof(KVS_Status_SubView)}},
    {KVE_Status_WWWL, {sizeof(KVS_Status_WWWL)}},
    {KVE_Status_MouseLeave, {}},
    {KVE_Status_MouseEnter, {}},
    {KVE_Status_ViewSelected, {sizeof(KVS_Status_ViewSelectedEvent)}},
    {KVE_Status_MPRCoordinate, {sizeof(KVS_Status_MPRCoordinate)}},
    {KVE_Status_CineFinished, {}},
    {KVE_Status_MPRSliceCinePosition, {sizeof(KVS_Status_MPRSliceCinePosition)}},
    {KVE_Status_DynamicPETROIProperty, {sizeof(KVS_Status_DynamicPETROIProperty)}},
    {KVE_Status_DynamicPETROIIdentify, {sizeof(KVS_Status_DynamicPETROIIdentify)}},
    {KVE_Status_DynamicPETROIRemoved, {sizeof(KVS_Status_DynamicPETROIProperty)}},
    {KVE_Status_DynamicPETImageKey, {sizeof(KVS_Status_DynamicPETImageKey)}},
    {KVE_Status_DynamicPETPlotType, {sizeof(KVS_Status_DynamicPETImageKey)}},
    {KVE_Status_DynamicPETROIName, {sizeof(KVS_Status_DynamicPETROIProperty)}},
    {KVE_Status_SubViewIdentify, {sizeof(KVS_Status_SubViewIdentify)}},
    {KVE_Status_ROI3DSelected, {sizeof(uint64_t), sizeof(KVS_Status_ROI3DSelected)}},
    {KVE_Status_VolumeSeedPosition, {sizeof(KVS_Status_VolumeSeedPosition)}},
    {KVE_Status_AlignmentSphere, {sizeof(KVS_Status_AlignmentSphere)}},
    {KVE_Status_AlignmentDelete, {sizeof(KVS_Status_AlignmentDelete)}},
};

// Global because the callback is a plain function that gets no pointer to the fixture. Holds the
// notifications in order of arrival.
std::vector<Status> statuses;

std::string BytesAt(uint64_t address, size_t size) {
    return address ? std::string(reinterpret_cast<const char*>(address), size) : std::string();
}

// The records are copied while the callback runs, so a Status does not depend on how long the
// viewer keeps them.
void RecordStatus(KVE_StatusNotify kind, int viewId, uint64_t a, uint64_t b) {
    const PayloadSizes sizes = kPayloads.at(kind);
    statuses.push_back({kind, viewId, BytesAt(a, sizes.first), BytesAt(b, sizes.second)});
}

/// Converts only `part` of a frame of `size`.
Picture PartOf(const uint8_t* frame, Size size, Rect part) {
    Picture picture{part.Width(), part.Height()};
    for (int y = part.top; y < part.bottom; ++y) {
        // Three bytes a pixel and no padding: in a frame 100 wide, row 2 of a part that starts at
        // column 10 begins at byte (200 + 10) * 3 = 630. The part must lie inside the frame.
        const Picture row =
            Picture::FromRgb(frame + (size_t(y) * size.width + part.left) * 3, {part.Width(), 1});
        picture.pixels.insert(picture.pixels.end(), row.pixels.begin(), row.pixels.end());
    }
    return picture;
}

/// At most `most` frames, and of each only `part` when it is given: then nothing unless they have the size
/// wanted.
std::vector<Picture> CaptureFrames(int viewId, KVE_CaptureView kind, Size wanted, int most,
                                   std::optional<Rect> part = {}) {
    // Width and height go in as the size wanted and are read back below as the size of the
    // capture.
    KVS_CaptureView capture{.width = wanted.width, .height = wanted.height};
    KV_CaptureView(viewId, kind, &capture);
    // Takes over the buffer at once, so that it is freed on each way out.
    const std::unique_ptr<uint8_t[]> bytes(capture.pixel);
    const Size size{capture.width, capture.height};
    // A part is given in pixels of the wanted size, so in a frame of another size it would cut out
    // the wrong place.
    if (!bytes || (part && size != wanted)) return {};

    const size_t frameBytes = size_t{3} * size.width * size.height;
    std::vector<Picture> frames;
    // The count is used for a turntable alone; other kinds give one frame. Frames follow one
    // another without a gap, frameBytes apart.
    for (int i = 0; i < std::min(most, kind == KVECaptureTurntable ? capture.count : 1); ++i) {
        const uint8_t* frame = bytes.get() + i * frameBytes;
        frames.push_back(part ? PartOf(frame, size, *part) : Picture::FromRgb(frame, size));
    }
    return frames;
}

// Whatever is neither left nor right counts as middle, so MouseButton::None must not be passed.
uint32_t FlagOf(MouseButton button) {
    using namespace windowing;
    return button == MouseButton::Left    ? kLeftButtonFlag
           : button == MouseButton::Right ? kRightButtonFlag
                                          : kMiddleButtonFlag;
}

}  // namespace

CKeloViewBase& View::Object() const {
    // The id is looked up on each call, so a View may outlive its view and still fail with a clear
    // message.
    const KeloViewHandler* handler = Views().FindViewHandler(m_id);
    if (!handler) throw std::logic_error("no live view has the id " + std::to_string(m_id));
    return *handler->view;
}

windowing::Window& View::Window() const {
    return *Object().GetWindow();
}

Picture View::Capture(KVE_CaptureView kind, Size wanted) const {
    const std::vector<Picture> frames = CaptureFrames(m_id, kind, wanted, 1);
    return frames.empty() ? Picture() : frames.front();
}

std::vector<Picture> View::CaptureTurntable() const {
    return CaptureFrames(m_id, KVECaptureTurntable, {}, INT_MAX);
}

std::vector<Picture> View::CaptureTurntable(Size wanted, Rect part) const {
    return CaptureFrames(m_id, KVECaptureTurntable, wanted, INT_MAX, part);
}

Picture View::Screen() const {
    return Picture::FromPixels(windowing::testing::Screenshot(Window()), Window().GetClientSize());
}

std::vector<std::string> View::Captions() const {
    // The cast throws std::bad_cast for a view that is not a CKeloViewObject.
    return dynamic_cast<CKeloViewObject&>(Object()).GetRenderView()->GetShownCaptions();
}

KVS_Status_CameraProperty View::Camera() const {
    KVS_Status_CameraProperty camera{};
    KV_GetCamera(m_id, &camera);
    return camera;
}

int View::SliceIndex() const {
    // Stays -1 if the call sets no index.
    int index = -1;
    KV_GetSliceIndex(m_id, index);
    return index;
}

std::pair<int, int> View::WindowLevel() const {
    std::pair<int, int> window;
    KV_GetWWWL(m_id, window.first, window.second);
    return window;
}

Point View::PixelOf(Vec3 world) const {
    const Size size = Window().GetClientSize();
    return support::PixelOf(world, Camera(), {0, 0, size.width, size.height});
}

// A parallel projection: extra[2] is half the height of the pane in world units. With a pane of
// 256 x 192 and extra[2] = 24 the scale is 192 / 48 = 4, so a point 10 to the right of and 10
// above the focal point lands at (128 + 40, 96 - 40) = (168, 56). The up part is subtracted
// because y runs down, and depth plays no part.
Point PixelOf(Vec3 world, const KVS_Status_CameraProperty& camera, Rect pane) {
    const Vec3 centre = Vec3::From(camera.focalPoint);
    const Vec3 up = Normalized(Vec3::From(camera.viewUp));
    const Vec3 right = Normalized(Cross(centre - Vec3::From(camera.position), up));
    const Vec3 offset = (world - centre) * (pane.Height() / (2 * camera.extra[2]));
    return {pane.left + ClampedFloor(pane.Width() / 2.0 + Dot(offset, right)),
            pane.top + ClampedFloor(pane.Height() / 2.0 - Dot(offset, up))};
}

// Sends the event at the stored pointer with the stored buttons and modifiers, so callers must
// update these first.
void View::Send(Kind kind, MouseButton button, int wheelDelta) {
    uint32_t flags = m_heldButtons;
    if (m_modifiers.shift) flags |= windowing::kShiftFlag;
    if (m_modifiers.control) flags |= windowing::kControlFlag;
    windowing::testing::Send(Window(), windowing::MouseEvent{kind, button, m_pointer, flags, wheelDelta});
}

void View::MoveTo(Point point) {
    m_clock->Advance(kMoveIntervalMs);
    m_pointer = point;
    Send(Kind::Move);
}

void View::Press(MouseButton button) {
    // Set before sending, so the Down event carries its own button's flag; Release clears it
    // first, so Up does not.
    m_heldButtons |= FlagOf(button);
    Send(Kind::Down, button);
}

void View::Release(MouseButton button) {
    m_heldButtons &= ~FlagOf(button);
    Send(Kind::Up, button);
}

void View::Click(Point point, MouseButton button) {
    MoveTo(point);
    Press(button);
    Release(button);
}

void View::DoubleClick(Point point, MouseButton button) {
    Click(point, button);
    // The second press arrives as DoubleClick in place of Down, so the flag is set by hand rather
    // than by Press. The window gets Move, Down, Up, DoubleClick, Up.
    m_heldButtons |= FlagOf(button);
    Send(Kind::DoubleClick, button);
    Release(button);
}

void View::Drag(Point from, Point to, MouseButton button) {
    MoveTo(from);
    Press(button);
    MoveTo(to);
    Release(button);
}

void View::Wheel(int notches) {
    const int delta = notches > 0 ? windowing::kWheelStep : -windowing::kWheelStep;
    // Sends one event per notch: -3 gives three backward steps, 0 gives none.
    for (int i = 0; i < std::abs(notches); ++i) Send(Kind::Wheel, MouseButton::None, delta);
}

void View::Leave() {
    Send(Kind::Leave);
}

void View::Key(uint32_t key) {
    for (bool down : {true, false})
        windowing::testing::Send(Window(), windowing::KeyEvent{down, key, m_modifiers});
}

bool View::ChooseFromMenu(Point point, int command) {
    Click(point, MouseButton::Right);
    return windowing::testing::ChooseMenuItem(Window(), command);
}

std::vector<Status> View::Statuses(KVE_StatusNotify kind) const {
    std::vector<Status> found = statuses;
    std::erase_if(found, [&](const Status& status) { return status.viewId != m_id || status.kind != kind; });
    return found;
}

void View::ForgetStatuses() {
    std::erase_if(statuses, [&](const Status& status) { return status.viewId == m_id; });
}

ViewTest::ViewTest() {
    KV_Initialize();
    // Comes after KV_Initialize, which UseShippedSettings calls again to go back to the shipped
    // file.
    UseSettings("");
    host = windowing::CreateHostWindow({1024, 768});
}

ViewTest::~ViewTest() {
    // Views go before their host window, and before m_series, which is destroyed after this body
    // and holds the data they show. The statuses are cleared last, so that nothing recorded during
    // removal reaches the next test.
    KV_RemoveAll();
    windowing::DestroyHostWindow(host);
    statuses.clear();
}

void ViewTest::UseSettings(const std::string& lines) {
    // The first of two equal keys holds.
    CConfigMgr::SetINIFileName(folder.Write("settings.ini", lines + kSettings).c_str());
    // The magnifier is a single shared object, so it has to be told to read the new settings.
    CMagnifier::GetInstance().LoadConfig();
}

void ViewTest::UseShippedSettings() {
    KV_Initialize();
}

MED_STRUCT_SERIES* ViewTest::Load(const Phantom& phantom) {
    // The files are gone when Load returns; only the loaded record remains.
    const TempFolder files;
    phantom.Write(files.Path());
    // A deque leaves its elements in place when it grows at the end, so pointers returned by
    // earlier calls stay valid.
    MED_STRUCT_SERIES& series = m_series.emplace_back();
    KV_LoadDicomSeries(ToUtf16(files.Path()).c_str(), &series);
    if (series.count == 0) throw std::runtime_error("the phantom did not load");
    return &series;
}

View ViewTest::Open(Creator create, Size size) {
    const View view(create(host), clock);
    // Set before the view is sized and shown, so that notifications from those steps are recorded
    // too.
    KV_SetStatusNotifyCallBack(view, RecordStatus);
    KV_MoveView(view, 0, 0, size.width, size.height);
    KV_ShowView(view);
    return view;
}

View ViewTest::Show(const Phantom& phantom, Creator create, Size size) {
    View view = Open(create, size);
    KV_SetSeries(view, Load(phantom));
    // Drops what opening and loading caused, so a test sees only what follows.
    view.ForgetStatuses();
    return view;
}

}  // namespace support

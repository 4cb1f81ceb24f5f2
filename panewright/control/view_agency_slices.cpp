/// The plane that the bridge's pane shows, and the values in it.
#include <array>

#include "control/view_agency_commands.h"

namespace KELOLUMAREX {
namespace {

/// By KVE_ViewOrientation.
constexpr std::array kPlaneCommands = {ViewCommand::SetAxial, ViewCommand::SetSagittal,
                                       ViewCommand::SetCoronal};
// Both tables are indexed by the orientation's value, so their order must match each other and the
// enumeration. A swapped entry would show one plane while the host is told of another.
constexpr std::array kPlaneAtPointCommands = {ViewCommand::SetAxialAtPoint, ViewCommand::SetSagittalAtPoint,
                                              ViewCommand::SetCoronalAtPoint};

// Guards the table lookups: in each caller it stands left of `&&`, so an orientation outside the
// three planes never becomes an index and the call does nothing.
bool IsPlane(KVE_ViewOrientation orientation) {
    return orientation >= KVEAxial && orientation <= KVECoronal;
}

}  // namespace

// The host hears of the plane only once the render view has accepted the command.
void CViewAgency::SetOrientation(KVE_ViewOrientation orientation) {
    if (IsPlane(orientation) && Send(kPlaneCommands[orientation])) NotifyPlane(orientation);
}

// The slice is passed on as given. `NotifyPlane` then reads the index back, so the host is told
// what the render view reports and not what was asked for.
void CViewAgency::SetOrientationAtSlice(KVE_ViewOrientation orientation, int slice) {
    if (IsPlane(orientation) && Send(kPlaneCommands[orientation], slice)) NotifyPlane(orientation);
}

void CViewAgency::SetOrientationAtPoint(KVE_ViewOrientation orientation, Vec3 point) {
    if (IsPlane(orientation) && Send(kPlaneAtPointCommands[orientation], point.x, point.y, point.z)) {
        NotifyPlane(orientation);
    }
}

void CViewAgency::SetAcquisitionSlice(int slice) {
    if (!Send(ViewCommand::SetAcquisitionSlice, slice)) return;
    // The acquisition plane is not known here, so the render view is asked which one it now shows.
    // Without an answer the last known orientation is reported.
    const auto answer = Ask<KVE_ViewOrientation>(ViewCommand::GetOrientation);
    NotifyPlane(answer ? std::get<0>(*answer) : orientation_);
}

// Slice index and labels depend on the frame and are refreshed; zoom and orientation notices are
// not sent.
void CViewAgency::SetMPRCoordinate(Vec3 origin, Vec3 axisX, Vec3 axisY, Vec3 axisZ) {
    MPRCoordinateParam frame;
    origin.CopyTo(frame.origin);
    axisX.CopyTo(frame.axisX);
    axisY.CopyTo(frame.axisY);
    axisZ.CopyTo(frame.axisZ);
    if (!Send(ViewCommand::SetMPRCoordinate, &frame)) return;
    NotifyOrientationLabels();
    RefreshSliceIndex();
}

// Slice index, zoom and labels go first and the orientation last, so `orientation_` still holds
// the former plane while the first three are sent.
void CViewAgency::NotifyPlane(KVE_ViewOrientation orientation) {
    RefreshSliceIndex();
    NotifyZoom();
    NotifyOrientationLabels();
    NotifyOrientation(orientation);
}

void CViewAgency::NotifyOrientation(KVE_ViewOrientation orientation) {
    // The plane is remembered only while there is a render view, but the message is posted either
    // way.
    if (RenderView()) orientation_ = orientation;
    Post(VM_OrientationChanged, orientation);
}

void CViewAgency::SetSliceIndex(int index) {
    if (Send(ViewCommand::SetSliceIndex, index)) RefreshSliceIndex();
}

// The new index is read back instead of being computed from `step`, which keeps the cached pair
// equal to the render view's own.
void CViewAgency::MoveToNextSlice(int step) {
    if (Send(ViewCommand::NextSlice, step)) RefreshSliceIndex();
}

void CViewAgency::MoveToPriorSlice(int step) {
    if (Send(ViewCommand::PriorSlice, step)) RefreshSliceIndex();
}

void CViewAgency::SetSliceIndexByNearPoint(Vec3 point) {
    if (Send(ViewCommand::SetSliceNearPoint, point.x, point.y, point.z)) RefreshSliceIndex();
}

bool CViewAgency::ReadSliceIndex() {
    const auto answer = Ask<int, int>(ViewCommand::GetSliceIndex);
    // Index and count are replaced together; without an answer both keep their former values.
    if (answer) std::tie(sliceIndex_, sliceCount_) = *answer;
    return answer.has_value();
}

void CViewAgency::RefreshSliceIndex() {
    if (ReadSliceIndex()) NotifySliceIndex(sliceIndex_, sliceCount_);
}

// Stores the pair even though `RefreshSliceIndex` has just read it, so that a caller with numbers
// of its own leaves the same state behind.
void CViewAgency::NotifySliceIndex(int index, int count) {
    sliceIndex_ = index;
    sliceCount_ = count;
    if (view_) SendMessageFrom(*view_, VM_ImageIndexChanged, index, count);
}

Vec3 CViewAgency::GetSliceCenterPoint() {
    // Starts at zero, so a send that writes nothing yields the origin.
    double center[3]{};
    Send(ViewCommand::GetSliceCenter, &center);
    return Vec3::From(center);
}

int CViewAgency::GetSliceIndexAtPoint(Vec3 point, KVE_ViewOrientation orientation) {
    SliceIndexAtPointParam query{.axis = orientation};
    point.CopyTo(query.point);
    return Fill(ViewCommand::GetSliceIndexAtPoint, query).index;
}

// The factor is the slice thickness that the render view reports, the same value that `NotifyZoom`
// posts; 0 stands for no answer.
double CViewAgency::GetZoomFactor() {
    const auto answer = Ask<double>(ViewCommand::GetSliceThickness);
    return answer ? std::get<0>(*answer) : 0;
}

void CViewAgency::NotifyZoom() {
    if (const auto answer = Ask<double>(ViewCommand::GetSliceThickness))
        Post(VM_ZoomChanged, std::get<0>(*answer));
}

void CViewAgency::SetSlabThickness(double thickness) {
    Send(ViewCommand::SetSlabThickness, thickness);
    NotifyZoom();
}

void CViewAgency::SetSlabStatisticMode(SlabMode mode) {
    Send(ViewCommand::SetSlabMode, mode);
}

void CViewAgency::ChangeResampleInterval(double delta) {
    Send(ViewCommand::ChangeResampleInterval, delta);
}

void CViewAgency::PickPixel(Point display) {
    PixelPickParam pick{.display = {display.x, display.y}};
    if (Send(ViewCommand::PickPixel, &pick)) Post(VM_CursorValue, &pick);
}

std::optional<PixelPickParam> CViewAgency::GetPixelValue(Point display) {
    PixelPickParam pick{.display = {display.x, display.y}};
    // A successful send is not enough: a negative column together with a negative row also means
    // that there is no pixel to report.
    if (!Send(ViewCommand::PickPixel, &pick) || (pick.column < 0 && pick.row < 0)) return std::nullopt;
    return pick;
}

SliceImage CViewAgency::GetSliceImage() {
    return ReadSliceImage(ViewCommand::GetSliceImage);
}

SliceImage CViewAgency::GetFusionSliceImage() {
    return ReadSliceImage(ViewCommand::GetFusionSliceImage);
}

SliceImage CViewAgency::ReadSliceImage(ViewCommand command) {
    const auto image = Fill<Image2D>(command);
    // The unique pointer takes over the buffer that the render view allocated and frees it with
    // `delete[]`. The `data` pointer in the copied image is the same buffer, so it is valid only
    // as long as the returned object owns it.
    return {image, std::unique_ptr<float[]>(static_cast<float*>(image.data))};
}

ValueRange CViewAgency::GetValueRange() {
    return Fill<ValueRange>(ViewCommand::GetValueRange);
}

}  // namespace KELOLUMAREX

// The enlarged patch that the image style hands to the magnifier window.

#include <algorithm>
#include <limits>

#include "control/magnifier.h"
#include "control/view_agency.h"
#include "control/view_window.h"
#include "interaction/interactor_style_image.h"
#include "keelbase/clamp.h"
#include "views/view_object.h"

namespace KELOLUMAREX {
namespace {

struct ShortWindow {
    int16_t width;
    int16_t level;
};

/// The toolkit takes a window of 16 bits. A wider one, as PET has, is scaled down together with the samples.
ShortWindow FitWindow(double width, double level, std::span<float> samples) {
    // The larger magnitude sets one divisor for both values, which keeps their ratio. A width of
    // 50000 and a level of 40000 give 50000 / 32767, about 1.526, and so become 32767 and about
    // 26214. A window that already fits has the divisor 1.
    const double reach = std::max(std::abs(width), std::abs(level));
    const double divisor = std::max(1.0, reach / std::numeric_limits<int16_t>::max());
    if (divisor > 1) {
        // Scaled in place by the same divisor as the window, so each sample keeps its place within
        // the window and its grey value. The caller's pixels are changed, so they must not be used
        // as real values afterwards.
        for (float& sample : samples) sample = static_cast<float>(sample / divisor);
    }
    return {ClampedRound<int16_t>(width / divisor), ClampedRound<int16_t>(level / divisor)};
}

/// With a spacing of 1, so that the factor counts window pixels to an image pixel.
PymImage AsToolkitImage(const Image2D& slice) {
    PymImage image;
    image.kind = PYM::ImageType_Float;
    image.data = slice.data;
    image.width = slice.width;
    image.height = slice.height;
    // Flattens the matrix row by row: element 6 comes from row 1, column 2.
    for (int i = 0; i < 16; ++i) image.matrix[i] = static_cast<float>(slice.matrix[i / 4][i % 4]);
    return image;
}

/// RGB bytes around the image pixel under the pointer, turned as the view is; black off the image.
std::vector<uint8_t> MagnifiedPatch(CKeloViewObject& view, const PymFunctions& toolkit,
                                    windowing::Point pointer) {
    const CMagnifier& magnifier = CMagnifier::GetInstance();
    const windowing::Size size = magnifier.GetSize();
    // The vector starts at zero, so each early return below gives a black patch of full size.
    // Three bytes per pixel: 200 by 150 takes 90000. The product starts as `size_t`, so it isn't
    // computed in `int`.
    std::vector<uint8_t> patch(std::size_t{3} * size.width * size.height);

    CViewAgency& agency = *view.GetViewAgency();
    const auto pixel = agency.GetPixelValue(pointer);
    // Empty when the pointer is off the image. The toolkit function is checked as well, because it
    // is called through a pointer that may be null.
    if (!pixel || !toolkit.pymZoom2DGrayLookUpTable) return patch;
    const SliceImage slice = agency.GetSliceImage();
    if (!slice.pixels) return patch;

    double width, level;
    view.GetWWWL(width, level);
    const std::size_t sampleCount = std::size_t{1} * slice.image.width * slice.image.height;
    // Must come before the toolkit call, since it may rescale the samples to suit the window it
    // returns.
    const ShortWindow window = FitWindow(width, level, {slice.pixels.get(), sampleCount});

    double right[3], down[3];
    // The first two columns of the view's frame are the directions to the right and down, which is
    // how the patch follows a turned view.
    const mv_math::Matrix frame = view.GetPlaneFrame();
    frame.GetCol(0).CopyTo(right);
    frame.GetCol(1).CopyTo(down);

    const PymImage image = AsToolkitImage(slice.image);
    const KVS_LookupTable colours = agency.GetLookupTableRGB();
    const PymPoint2F centre{static_cast<float>(pixel->column), static_cast<float>(pixel->row)};
    const PymRect viewport{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    // Refers to the patch's own memory, which the toolkit fills, so the vector must not be resized
    // before the call.
    PymRGB8Image result{patch.data(), size.width, size.height};
    toolkit.pymZoom2DGrayLookUpTable(
        right, down, &image, reinterpret_cast<const uint8_t(*)[3]>(colours.table), centre, &viewport,
        static_cast<float>(magnifier.GetMagnificationTimes()), window.width, window.level, &result);
    return patch;
}

}  // namespace

void CInteractorStyleImage::ShowMagnifier() {
    CKeloView* window = View().GetWindow();
    // A volume has no slice to enlarge, and without a window there is nothing to show the
    // magnifier in.
    if (RendersVolume() || !window) return;
    CMagnifier::GetInstance().ShowInWindow(*window);
    // Filled before it is made visible, so the patch of an earlier press doesn't appear first.
    UpdateMagnifier();
    CMagnifier::GetInstance().SetVisible(true);
}

void CInteractorStyleImage::MagnifyByMove() {
    // During a cine run the patch isn't rebuilt for pointer moves.
    if (!cine.running && event.HasMoved()) UpdateMagnifier();
}

void CInteractorStyleImage::ChangeMagnification(int delta) {
    CMagnifier& magnifier = CMagnifier::GetInstance();
    // Added as `double`, so a large factor can't overflow `int` before the cast clamps it.
    const int factor = ClampedCast(double{1} * magnifier.GetMagnificationTimes() + delta);
    // The factor stays at 1 or more: from 1, a step of -1 gives 0 and is ignored, with the patch
    // left as it is.
    if (factor < 1) return;
    magnifier.SetMagnificationTimes(factor);
    UpdateMagnifier();
}

// Does the work for a press, a move and a change of the factor alike. The patch is built around
// the pointer of the current event, and the toolkit is bound on the first call that gets past the
// volume check.
void CInteractorStyleImage::UpdateMagnifier() {
    if (RendersVolume()) return;
    if (!toolkit) toolkit.emplace();
    const std::vector<uint8_t> patch = MagnifiedPatch(View(), *toolkit, {event.x, event.y});
    CMagnifier::GetInstance().Update(event.x, event.y, View().GetRectInWindow(), patch);
    RequestRender();
}

}  // namespace KELOLUMAREX

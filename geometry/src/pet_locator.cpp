/*
 * Divides a PET scan range into overlapping beds and draws each as a numbered rectangle.
 * `CreateBed` sets how many there are, while `Update` only moves and renumbers the existing ones,
 * so a change of range, bed height or overlap that alters the count needs `CreateBed` again. The
 * look of the beds is copied from the locator whenever one of its settings changes here.
 */
#include <algorithm>
#include <cmath>

#include "geometry/locator.h"

namespace KELOGEOMETRY {
namespace {

constexpr Color kInitialColor{0, 0.9, 1};

/// Lengths arrive as floats: a range that is longer by less than this share of a step needs no further bed.
constexpr double kCountTolerance = 1e-4;
/// Far more than any table has room for.
constexpr double kMostBeds = 1000;

/// Pixels between a bed's side and its number.
constexpr double kNumberInset = 8;

}  // namespace

CPETBed::CPETBed() : CROIPolygon(ROIType_PETBed) {
    SetClosedState(true);
    Create3DText();
}

CPETLocator::CPETLocator() : CCTLocator(ROIType_PETLocator) {
    CCTLocator::SetColor(kInitialColor);
    SetCaptionColor(kInitialColor);
}

std::optional<int> CPETLocator::CountBeds() const {
    // The negated test also turns away NaN. An overlap as large as the bed would leave no step
    // forward to divide by.
    if (!(m_bedHeight > 0 && m_bedOverlap < m_bedHeight && std::isfinite(m_bedHeight))) return std::nullopt;
    // The first bed covers its full height and each further one adds height less overlap. A range
    // of 400 with beds of 150 and an overlap of 50 gives 350 / 100 = 3.5, so 4 beds.
    const double count =
        std::ceil((RangeLength() - m_bedOverlap) / (m_bedHeight - m_bedOverlap) - kCountTolerance);
    // Checked before the cast, which could not hold a huge count or NaN.
    if (!(count <= kMostBeds)) return std::nullopt;
    return static_cast<int>(std::max(1.0, count));
}

void CPETLocator::CreateBed() {
    DeleteBed();
    // A range that cannot be divided gets a single bed over its whole length.
    for (int left = CountBeds().value_or(1); left > 0; --left)
        Adopt(*m_beds.emplace_back(std::make_unique<CPETBed>()));
    // Runs after the beds are made, so that a highlight beyond the new count is dropped to -1 and
    // new beds take on the current look.
    SetBedHighLight(m_highLightedBed);
    UpdateVisibility();
    UpdateBedWorld();
}

void CPETLocator::SetBedHighLight(int bed) {
    m_highLightedBed = bed < std::ssize(m_beds) ? bed : -1;
    UpdateBedLook();
}

void CPETLocator::SetBedHighLightColor(Color color) {
    SetHighLightColor(color);
    UpdateBedLook();
}

void CPETLocator::SetOpacity(double opacity) {
    CCTLocator::SetOpacity(opacity);
    UpdateBedLook();
}

void CPETLocator::SetLineThickness(int pixels) {
    CCTLocator::SetLineThickness(pixels);
    UpdateBedLook();
}

void CPETLocator::UpdateBedLook() {
    for (int i = 0; i < std::ssize(m_beds); ++i) {
        CPETBed& bed = *m_beds[i];
        bed.SetOpacity(GetOpacity());
        bed.SetLineThickness(GetLineThickness());
        bed.SetHighLight(i == m_highLightedBed);
        bed.SetHighLightColor(GetBedHighLightColor());
        bed.GetCaption()->SetHighLightColor(GetBedHighLightColor());
    }
}

void CPETLocator::Update() {
    CCTLocator::Update();
    UpdateBedWorld();
}

void CPETLocator::UpdateBedWorld() {
    // The scanning direction picks the side, 0-1 or 3-2, from which the beds are laid along the
    // scan axis.
    const Point3D first = VertexPosition(GetScanningDirection() ? 0 : 3);
    const Point3D second = VertexPosition(GetScanningDirection() ? 1 : 2);
    const Point3D leftmost = Dot(second - first, GetAxisX()) < 0 ? second : first;
    const bool isDivided = CountBeds().has_value();
    const Point3D height = ScanAxis() * (isDivided ? m_bedHeight : RangeLength());
    const Point3D step = ScanAxis() * (isDivided ? m_bedHeight - m_bedOverlap : 0);

    const int count = static_cast<int>(m_beds.size());
    for (int i = 0; i < count; ++i) {
        CPETBed& bed = *m_beds[i];
        const Point3D start = step * i, end = start + height;
        bed.CreatePolygon({first + start, second + start, second + end, first + end});
        // With four beds, the numbers run 1 to 4, or 4 to 1 when reversed.
        bed.Set3DTextContent(std::to_string(GetDirectionReverseState() ? count - i : i + 1));
        // `start` and `end` are offsets, so their mean leads from the corner to the middle of the
        // bed's side. Half a font size down centres the number there.
        bed.Set3DTextPosition(leftmost + (start + end) / 2 +
                              ScreenOffset(kNumberInset, -bed.Get3DTextFontSize() / 2.0));
    }
}

std::vector<CGeometryObject*> CPETLocator::GetAllChild() const {
    std::vector<CGeometryObject*> children = CCTLocator::GetAllChild();
    // The icon is no child here, yet `UpdateVisibility` still sets it directly.
    std::erase(children, GetDirectonIcon());
    for (const auto& bed : m_beds) children.insert(children.end(), {bed.get(), bed->GetCaption()});
    return children;
}

}  // namespace KELOGEOMETRY

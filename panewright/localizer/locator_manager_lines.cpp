// The image central line and the scanning line.

#include <cmath>

#include "keelbase/config_mgr.h"
#include "keelbase/std_math.h"
#include "localizer/locator_manager.h"
#include "views/view_base.h"

namespace KELOLUMAREX {
namespace {

using KELOGEOMETRY::CROILine;

/// Millimetres by which a new line reaches beyond the image at each end.
constexpr double kOverhang = 30;
/// A line that crosses the table at a smaller sine runs along it.
constexpr double kLeastCrossing = 1e-6;

constexpr Vec3 kScanAxis{0, 1, 0};

}  // namespace

CLocatorManager::GuideLine CLocatorManager::BuildLine(const char* colorKey) const {
    auto line = std::make_unique<CROILine>();
    line->CreateLine();
    line->SetColor(ColorFractions(CConfigMgr().ReadRGB("Locator", colorKey, 0)));
    return line;
}

void CLocatorManager::PlaceLine(CROILine& line, Vec3 start, Vec3 end) const {
    line.SetLine(start, end);
    Drawing().Draw(line);
    m_view.RequestRender();
}

void CLocatorManager::RemoveLine(GuideLine& line) const {
    if (!line) return;
    Drawing().DeletePrimitive(*line);
    line.reset();
    m_view.RequestRender();
}

void CLocatorManager::CreateImageCentralLine() {
    if (m_imageCentralLine) return;
    m_imageCentralLine = BuildLine("ImageCentralLineColor");
    PlaceImageCentralLine();
}

void CLocatorManager::PlaceImageCentralLine() const {
    if (!m_imageCentralLine) return;
    PlaceLine(*m_imageCentralLine, m_imageMatrix.TransformPoint({m_imageWidth / 2, -kOverhang, 0}),
              m_imageMatrix.TransformPoint({m_imageWidth / 2, m_imageHeight + kOverhang, 0}));
}

void CLocatorManager::CreateScanningLine() {
    if (m_scanningLine) return;
    m_scanningLine = BuildLine("ScanningLineColor");
    m_scanningLine->SetVisibility(m_showScanningLine);
    PlaceLine(*m_scanningLine, m_imageMatrix.TransformPoint({-kOverhang, 0, 0}),
              m_imageMatrix.TransformPoint({m_imageWidth + kOverhang, 0, 0}));
}

void CLocatorManager::SetShowScanningLine(bool show) {
    m_showScanningLine = show;
    if (!m_scanningLine) return;
    m_scanningLine->SetVisibility(show);
    Drawing().SendVisibility(*m_scanningLine);
    m_view.RequestRender();
}

void CLocatorManager::SetScanningLinePoints(Vec3 start, Vec3 end) {
    CreateScanningLine();
    PlaceLine(*m_scanningLine, start, end);
}

void CLocatorManager::SetScanningSeriesPos(float position, float tiltDegrees) {
    const Vec3 direction = KELOGEOMETRY::KeloMath::PointRotateByAxis({0, 0, 1}, {1, 0, 0}, -tiltDegrees);
    if (!std::isfinite(position) || !(std::abs(direction.z) >= kLeastCrossing)) return;

    // Opposite corners lie on opposite edges, whether the columns or the rows run along the table.
    const Vec3 left = ImageOrigin(), right = m_imageMatrix.TransformPoint({m_imageWidth, m_imageHeight, 0});
    // On a frontal scout the line in the gantry's plane passes between those edges without meeting them;
    // their nearest points then lie at `position`, whatever the tilt.
    const Line3 inGantry{{(left.x + right.x) / 2, position, (left.z + right.z) / 2}, direction};
    SetScanningLinePoints(CStdMath::Line2LineIntersect({left, kScanAxis}, inGantry),
                          CStdMath::Line2LineIntersect({right, kScanAxis}, inGantry));
}

}  // namespace KELOLUMAREX

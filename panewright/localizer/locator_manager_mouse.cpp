// What lies under the pointer, and what a drag would make of it.

#include <algorithm>

#include "control/view_agency.h"
#include "localizer/locator_manager.h"
#include "views/view_base.h"

namespace KELOLUMAREX {
namespace {

/// Millimetres that a drag leaves between opposite edges at least.
constexpr double kLeastExtent = 0.01;

}  // namespace

// A selected locator under the pointer wins at once, even over one later in the series; otherwise
// the last unlocked hit wins. Without a hit, the first selected and visible locator is returned,
// so the result need not lie under the pointer; `HitLocator` tests that.
int CLocatorManager::PickLocator(Point display) const {
    const Vec3 world = m_agency.DisplayToWorld(display);
    int topmost = kNoLocator;
    for (const Series& series : m_series) {
        if (series.status.lockState != 0 || !series.locator->IsPicked(world)) continue;
        if (series.status.selected) return series.Identity();
        topmost = series.Identity();
    }
    if (topmost != kNoLocator) return topmost;
    const auto selected = std::ranges::find_if(
        m_series, [](auto& series) { return series.status.selected && series.locator->GetVisibility(); });
    return selected == m_series.end() ? kNoLocator : selected->Identity();
}

bool CLocatorManager::HitLocator(int identity, Point display) const {
    const Locator* locator = FindLocatorByIdentity(identity);
    return locator && locator->IsPointInside(m_agency.DisplayToWorld(display));
}

std::optional<int> CLocatorManager::PickLocatorEdge(int identity, Point display) const {
    const Locator* locator = FindLocatorByIdentity(identity);
    return locator ? locator->GetPickedEdge(m_agency.DisplayToWorld(display)) : std::nullopt;
}

void CLocatorManager::MoveLocator(int identity, Point current, Point previous) {
    const Locator* locator = FindLocatorByIdentity(identity);
    if (!locator) return;
    Vec3 step = m_agency.DisplayToWorld(current) - m_agency.DisplayToWorld(previous);
    // World Y is the scan axis, so a PET locator keeps its place along the table and follows only
    // the rest of the step.
    if (locator->GetROIType() == KELOGEOMETRY::ROIType_PETLocator) step.y = 0;

    Corners corners = locator->GetCorners();
    for (Vec3& corner : corners) corner += step;
    ProposeCorners(*locator, corners,
                   " CLocatorManager::MoveLocator Callback LocationSeriesParamChanged.SeriesID:");
}

// Edge i joins corners i and i + 1, and edge 3 closes back to corner 0. Dragging an end (0 or 2)
// moves that end alone. Dragging a side (1 or 3) moves the other side the opposite way, so the
// middle stays and the width changes by twice the shift: 5 mm outwards turns 100 mm into 110 mm.
void CLocatorManager::MoveLocatorEdge(int identity, int edge, Point current, Point previous) {
    const Locator* locator = FindLocatorByIdentity(identity);
    if (!locator) return;
    Corners corners = locator->GetCorners();
    const bool isSide = edge % 2 == 1;
    // A lambda, because it is read twice: before the shift for the direction, and after it to see
    // what extent is left.
    const auto span = [&] { return corners[isSide ? 1 : 3] - corners[0]; };
    const Vec3 direction = Normalized(span());

    const Vec3 step = m_agency.DisplayToWorld(current) - m_agency.DisplayToWorld(previous);
    Vec3 shift;
    if (!KELOGEOMETRY::KeloMath::ProjectVector(step, direction, shift)) return;
    for (int i = 0; i < 4; ++i) {
        if (i == edge || i == (edge + 1) % 4) {
            corners[i] += shift;
        } else if (isSide) {
            corners[i] -= shift;
        }
    }
    // Turned inside out, the corners would read as the opposite tilt, or move the end that is not held.
    if (Dot(span(), direction) < kLeastExtent) return;
    ProposeCorners(*locator, corners,
                   " CLocatorManager::MoveLocatorEdge Callback LocationSeriesParamChanged.SeriesID:");
}

// Leaves the locator itself untouched: the host is handed the parameters that these corners would
// give. Without a callback a drag has no effect.
void CLocatorManager::ProposeCorners(const Locator& locator, const Corners& corners,
                                     const char* logText) const {
    if (!m_paramChanged) return;
    // Must precede `CornersToParam`, which reads the tilt status and the scanning direction out of
    // `param` to choose its formulas.
    KVS_LOCATION_PARAM param = LocatorToParam(locator);
    CornersToParam(corners, param);
    m_paramChanged(m_view.GetViewID(), param.seriesID, param);
    // The locator, and this manager too, may be gone now.
    Log(logText + param.seriesID);
}

}  // namespace KELOLUMAREX

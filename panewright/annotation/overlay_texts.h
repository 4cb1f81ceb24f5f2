/// The wording of the overlays' live values. Numbers have a decimal point whatever the host's locale.
#pragma once

#include <string>

#include "keelbase/pixel_unit.h"
#include "keelbase/vec3.h"

namespace KELOLUMAREX {

class CKeloSeries;
class CKeloViewObject;

/// As in "1/120" for the first slice.
std::string SliceNumberText(int index, int count);
/// Rounded to whole numbers.
std::string WindowWidthText(double width);
std::string WindowLevelText(double level);

/// The two ends of a window, level -+ width / 2, in `unit` (in stored values for unit 0), around `separator`.
std::string DoseText(double width, double level, const CKeloSeries* series, KVE_PixelWWWLUnit unit,
                     const char* separator);

// The rest are empty while the view has no series.

/// "Oblique" when an edge's label has two letters. Otherwise "MIP" for a volume, and for a slice "Axial",
/// "Sagittal" or "Coronal" as the labels have it.
std::string ViewerModeText(const CKeloViewObject& view);

/// Where the shown slice lies along the patient axis across it, as in "S: 12.50mm".
std::string GetSlicePositionText(const CKeloViewObject& view);

/// Where a world point lies along the two patient axes in the shown plane, as in "A: 3.0mm L: 12.5mm".
std::string GetCursorPositionText(const CKeloViewObject& view, Vec3 world);

/// The series' spacing across the shown plane.
std::string ThicknessText(const CKeloViewObject& view, int decimals);

std::string AcquisitionTimeText(const CKeloViewObject& view);
std::string AgeText(const CKeloViewObject& view);

}  // namespace KELOLUMAREX

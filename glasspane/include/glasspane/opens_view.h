#pragma once

#include <memory>
#include <string>
#include <vector>

#include "glasspane/command_records.h"
#include "glasspane/primitive_records.h"
#include "glasspane/view_command.h"
#include "glasspane/view_interface.h"
#include "glasspane/view_properties.h"

namespace KELOLUMAREX {
class CHybirdData;
class CKeloSeries;
}  // namespace KELOLUMAREX
namespace windowing {
class Window;
}
namespace glasspane {
class Pane;
}

/// Makes fonts and painting usable, with or without a display. Calling it again does nothing.
KIT_API void init_Glasspane();

/// One pane of a window: it draws a series, as slices or as a volume, with primitives and decorations on
/// top. All render views of a window share one surface. docs/render-view.md describes what they show.
class KIT_API COpensView : public CViewInterface {
public:
    /// The window object must live until OnDestroy. Without a window the view draws only for
    /// captures, at the size given to OnWindowSize.
    explicit COpensView(windowing::Window* parent);
    ~COpensView() override;

    ENUM_VIEW_TYPE GetViewType() const override;

    /// Carries out a command and answers 1. A missing buffer, a wrong item type, an unknown id or a number
    /// that is not finite answers 0 and changes nothing.
    int SendCommand(ENUM_VIEW_COMMAND command, KELOLUMAREX::CHybirdData* data);

    /// Holds the series (Register) and shows its first axial slice, fitted, in the header's window.
    /// Null clears. Primitives and the volume mode stay. `redraw` paints at once.
    void SetImage(KELOLUMAREX::CKeloSeries* series, bool redraw);

    /// Holds a second series and blends it over the first. Null clears.
    void SetFusionImage(KELOLUMAREX::CKeloSeries* series, bool redraw);

    /// Replaces the image by a copy of one slice, keeping window, zoom and pan. The pixels are floats when
    /// those of the series last set are. The matrix has the unit column, row and normal directions as its
    /// columns, and the centre of the first pixel as its translation.
    void UpdatePixelData(const char* studyId, const char* seriesNumber, const short* pixels, int columns,
                         int rows, double spacingX, double spacingY, const double matrix[4][4]);

    /// Tells every pane of the window its new client size.
    void OnWindowSize(int cx, int cy);

    /// Brings the whole window up to date, redrawing only the panes that changed.
    void OnPaint();

    /// The 3-D texts that a paint would draw, in the order of their ids.
    std::vector<std::string> GetShownCaptions() const;

    /// Lets go of the series and leaves the window. Every later command answers 0.
    void OnDestroy();

private:
    std::unique_ptr<glasspane::Pane> m_pane;
};

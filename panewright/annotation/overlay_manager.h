#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/corner.h"
#include "panewright/overlay.h"

namespace KELOLUMAREX {

class CKeloViewObject;
class CViewAgency;

/// Shows the overlay items of one view: it lays their texts out in the view's nine places and mirrors each
/// as a 2-D text of the render view, under the item's id. `CInteractorStyleOverlay` keeps the live ones
/// current.
class COverlayManager {
public:
    /// Both must outlive the manager.
    COverlayManager(CKeloViewObject& view, CViewAgency& agency);
    COverlayManager(const COverlayManager&) = delete;
    COverlayManager& operator=(const COverlayManager&) = delete;
    ~COverlayManager() { DeleteAllText(); }

    /// Shows the item with its first text, in place of the one with its id.
    void AddOverlayText(const KVS_OverlayText& item);
    void RemoveOverlay(int id);
    void DeleteAllText();
    /// The colour of the texts added from now on, under "OverlayColorSetInAll".
    void SetColor(KELOGEOMETRY::Color color) { commonColor_ = color; }

    /// A view whose size has a font size of 0 in the settings hides its texts, until the next `Show`.
    void Show();
    void Hide();
    bool IsVisible() const { return visible_; }
    /// The view was moved or resized.
    void OnWindowSize();

    /// Sets what stands between an item's prefix and suffix. Without it the item shows nothing.
    void SetText(int id, std::string_view text);
    /// Whether an item has asked for that live value since `DeleteAllText`.
    bool HasLiveValue(KVE_OverlayTextInterMode mode) const { return liveIds_.contains(mode); }
    /// `SetText` for the item that asked for it last, if that is still there.
    void SetLiveText(KVE_OverlayTextInterMode mode, std::string_view text);

    /// The text at a display point, or null.
    const KELOGEOMETRY::CText* PickText(int x, int y) const;
    /// The id of that text's item, or -1.
    int GetTextIdentity(const KELOGEOMETRY::CText* text) const;

    /// The rows of a place, a KVE_OverlayAlignment, empty ones included.
    int GetCornerRowCount(int alignment) const;
    /// The texts of one of those rows, joined.
    std::string GetCornerText(int alignment, int row) const;

private:
    struct OverlayTextParts {
        std::string prefix;
        std::string middle;
        std::string suffix;
        KELOGEOMETRY::Corner corner;
        KVE_OverlayTextInterMode mode;
        bool mayShorten;  ///< Only a tag's text; never a measured value, or what the host wrote.

        std::string Compose() const;
    };

    KELOGEOMETRY::CCornerBase2D& CreateCorner(KELOGEOMETRY::Corner corner);
    const KELOGEOMETRY::CCornerBase2D* GetCorner(int alignment) const;
    void ApplyFontSizeClass(KELOGEOMETRY::CCornerBase2D& corner);
    void CreateText2D(KELOGEOMETRY::CCornerBase2D& corner, int id);
    void SetText2DContent(KELOGEOMETRY::CCornerBase2D& corner, int id);
    void LayoutCorner(KELOGEOMETRY::CCornerBase2D& corner);
    void LayoutAll();

    void BindLiveValue(int id, KVE_OverlayTextInterMode mode);
    /// Nothing for a mode that has no live value in this view.
    std::optional<std::string> FirstText(KVE_OverlayTextInterMode mode) const;
    std::optional<std::string> FirstWindowText(KVE_OverlayTextInterMode mode) const;
    std::string FixedText(const KVS_OverlayText& item) const;

    CKeloViewObject& view_;
    CViewAgency& agency_;
    std::map<KELOGEOMETRY::Corner, KELOGEOMETRY::CCornerBase2D> corners_;
    std::map<int, OverlayTextParts> parts_;
    std::map<KVE_OverlayTextInterMode, int> liveIds_;
    bool visible_ = true;
    KELOGEOMETRY::Color commonColor_{1, 1, 1};

    // Settings, read once.
    int bigFontSize_;
    int middleFontSize_;
    int smallFontSize_;
    bool useCommonColor_;
};

}  // namespace KELOLUMAREX

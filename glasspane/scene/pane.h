#pragma once

#include "scene/draft_policy.h"
#include "scene/scene.h"
#include "scene/surface.h"
#include "windowing/timer.h"

namespace glasspane {

/// A scene in its place on a surface, with the pictures it has made.
class Pane {
public:
    explicit Pane(windowing::Window* window);
    Pane(const Pane&) = delete;
    Pane& operator=(const Pane&) = delete;
    ~Pane();

    /// The scene, with its camera at the pane's present size. `Edit` also has the pane drawn again.
    const Scene& View();
    Scene& Edit();

    Surface& GetSurface() { return *m_surface; }
    DraftPolicy& Drafts() { return m_drafts; }

    /// An empty rectangle takes the pane off the surface; it then goes on computing with its last place.
    void SetPlace(const Fractions& place);
    bool IsShown() const { return m_shown; }
    void SetShown(bool shown) { m_shown = shown; }
    /// 1, 4, 6, 9 or 16 consecutive slices, in reading order. False for any other count.
    bool SetTileCount(int count);

    /// Keeps points for a caller until the next call.
    std::span<double> Lend(std::span<const Vec3> points);

    // For the surface.

    /// Empty while the pane draws nothing.
    windowing::Rect CoveredArea() const;
    /// Brings the images up to date; true when the pane now looks different.
    bool Update(Quality quality);
    void Draw(uint32_t* frame, windowing::Size frameSize) const;

private:
    windowing::Rect Area() const { return m_place.In(m_surface->GetSize()); }
    /// In the window. All tiles are of one size, so some pixels may be left over at the right and bottom.
    windowing::Rect TileArea(int tile) const;
    bool UpdateVolume(Quality quality);
    void DrawImages(uint32_t* frame, windowing::Size frameSize) const;

    std::shared_ptr<Surface> m_surface;
    Scene m_scene;
    Fractions m_place;
    bool m_placed = true;
    bool m_shown = true;
    bool m_edited = true;

    windowing::Size m_tiling{1, 1};  ///< Columns and rows.
    std::vector<ImageRenderer> m_tiles{1};
    DraftPolicy m_drafts;
    windowing::Timer m_refinement;

    std::vector<double> m_lentPoints;
};

}  // namespace glasspane

/*
 * Keeps the tiles of one pane up to date with its scene and composes them, with scales, shapes and
 * markers, into a window's frame. Edit hands out the scene and marks it changed, Update renders
 * what differs, and Draw only copies the finished pixels and paints over them. Update must
 * therefore have run at the current size before Draw. A slow volume is first drawn as a coarse
 * draft, which a timer later replaces with a full picture.
 */
#include "scene/pane.h"

#include "drawing/canvas.h"
#include "drawing/primitive_painter.h"
#include "imaging/parallel.h"
#include "windowing/application.h"

namespace glasspane {

using windowing::Rect;
using windowing::Size;

namespace {

void DrawScales(Canvas& canvas, const Scene& scene) {
    if (!scene.main.source.GetVolume()) return;
    const Decorations& decorations = scene.decorations;
    if (decorations.ruler) DrawRuler(canvas, scene.background);
    if (decorations.greyBar) DrawGreyBar(canvas, scene.MainAppearance(), 0);
    if (decorations.fusionGreyBar && scene.fusion.source.GetVolume()) {
        // The fusion bar moves to the second place only when the main bar takes the first.
        DrawGreyBar(canvas, scene.fusion.appearance, decorations.greyBar ? 1 : 0);
    }
}

}  // namespace

Pane::Pane(windowing::Window* window) : m_surface(Surface::Of(window)) {
    m_surface->Add(*this);
}

Pane::~Pane() {
    m_surface->Remove(*this);
}

const Scene& Pane::View() {
    const Rect tile = TileArea(0);
    // The camera works in the first tile, but display rows count from the pane's bottom. In a pane
    // 400 high with 2 by 2 tiles, that tile ends 200 rows above the bottom.
    m_scene.camera.SetViewport({tile.Width(), tile.Height()}, Area().bottom - tile.bottom);
    return m_scene;
}

Scene& Pane::Edit() {
    // Brings the viewport up to date first, so that edits given in pixels use the present size.
    View();
    m_edited = true;
    return m_scene;
}

void Pane::SetPlace(const Fractions& place) {
    // An empty or reversed rectangle takes the pane out of the window, and the last valid place is
    // kept.
    m_placed = place.right > place.left && place.top > place.bottom;
    if (m_placed) m_place = place;
}

bool Pane::SetTileCount(int count) {
    for (const Size tiling : {Size{1, 1}, Size{2, 2}, Size{3, 2}, Size{3, 3}, Size{4, 4}}) {
        if (tiling.width * tiling.height != count) continue;
        m_tiling = tiling;
        m_tiles.resize(count);
        m_edited = true;
        return true;
    }
    return false;
}

// The span points into a buffer that the next call reuses, so it is good only until then.
std::span<double> Pane::Lend(std::span<const Vec3> points) {
    m_lentPoints.resize(points.size() * 3);
    for (size_t i = 0; i < points.size(); ++i) points[i].CopyTo(&m_lentPoints[i * 3]);
    return m_lentPoints;
}

Rect Pane::CoveredArea() const {
    return m_placed && m_shown ? Area() : Rect{};
}

Rect Pane::TileArea(int tile) const {
    const Rect area = Area();
    // Rounding down can leave a strip at the right and bottom: 100 pixels in 3 columns make 33
    // each and leave 1 over.
    const Size size = {std::max(area.Width() / m_tiling.width, 1),
                       std::max(area.Height() / m_tiling.height, 1)};
    const int left = area.left + tile % m_tiling.width * size.width;
    const int top = area.top + tile / m_tiling.width * size.height;
    return {left, top, left + size.width, top + size.height};
}

bool Pane::Update(Quality quality) {
    View();
    bool changed = std::exchange(m_edited, false);
    for (size_t tile = 0; tile < m_tiles.size(); ++tile) {
        const bool casts = tile == 0 && m_scene.ShowsVolume();
        // The compound assignment has no short circuit, so each tile is updated even after a
        // change was found.
        changed |=
            casts ? UpdateVolume(quality) : m_tiles[tile].Update(m_scene.Request(static_cast<int>(tile)));
    }
    return changed;
}

bool Pane::UpdateVolume(Quality quality) {
    ImageRenderer& renderer = m_tiles.front();
    ImageRequest request = m_scene.Request();
    if (renderer.Shows(request)) return false;

    if (quality == Quality::Interactive && m_drafts.Coarseness() > 1) {
        // A full frame of 300 ms against a budget of 12 gives a square root of 5, so rays stand 5
        // times as far apart.
        request.coarseness *= m_drafts.Coarseness();
        // An unchanged draft leaves the timer running, so the wait counts from the last real
        // change.
        if (!renderer.Update(request)) return false;
        m_refinement.Start(DraftPolicy::kRefineAfterMs, [this] {
            m_refinement.Stop();
            if (IsEmpty(CoveredArea())) return;
            // The picture is already full when the paint asks for an update, which alone would
            // report no change. Keeping the result in m_edited passes the change on.
            m_edited = Update(Quality::Full);
            m_surface->Paint(Quality::Interactive);
        });
        return true;
    }
    const uint64_t start = windowing::TickCount();
    renderer.Update(request);
    // Drafts are not timed, so the coarseness rests on full frames alone.
    m_drafts.FullFrameTook(windowing::TickCount() - start);
    return true;
}

void Pane::DrawImages(uint32_t* frame, Size frameSize) const {
    const Rect visible = Overlap(Area(), {0, 0, frameSize.width, frameSize.height});
    const auto rowOf = [&](int y) { return frame + size_t(y) * frameSize.width; };
    // A single tile covers the whole area. Several may leave strips that need the background.
    if (m_tiles.size() > 1) {
        for (int y = visible.top; y < visible.bottom; ++y)
            std::fill_n(rowOf(y) + visible.left, visible.Width(), m_scene.background);
    }
    for (size_t index = 0; index < m_tiles.size(); ++index) {
        const Rect tile = TileArea(static_cast<int>(index)), part = Overlap(tile, visible);
        if (IsEmpty(part)) continue;
        // Skips the columns cut off at the left; the row offset below does the same for the top.
        const uint32_t* pixels = m_tiles[index].Pixels().data() + (part.left - tile.left);
        // Bands of up to 64 rows write to separate parts of the frame, so they need no lock.
        ParallelTiles({1, part.Height()}, {1, 64}, [&](const Rect& rows) {
            for (int y = part.top + rows.top; y < part.top + rows.bottom; ++y) {
                std::copy_n(pixels + size_t(y - tile.top) * tile.Width(), part.Width(), rowOf(y) + part.left);
            }
        });
    }
}

void Pane::Draw(uint32_t* frame, Size frameSize) const {
    // The images overwrite whatever the frame holds, so they come before all decorations.
    DrawImages(frame, frameSize);

    windowing::EnsureApplication();
    Canvas canvas(frame, frameSize, Area(), m_scene.camera);
    DrawScales(canvas, m_scene);
    DrawPrimitives(canvas, m_scene.primitives, m_scene.ShowsVolume());
    if (m_scene.decorations.seed && m_scene.main.source.GetVolume())
        DrawSeed(canvas, m_scene.decorations.seedPosition);
    if (m_scene.decorations.selectionFrame) DrawSelectionFrame(canvas);
}

}  // namespace glasspane

#pragma once

#include <QImage>
#include <QPainter>

#include "scene/camera.h"

namespace glasspane {

/// An antialiasing painter on one pane's part of a frame. Its origin is the pane's top left corner.
class Canvas {
public:
    Canvas(uint32_t* frame, windowing::Size frameSize, const windowing::Rect& pane, const Camera& camera)
        : m_image(reinterpret_cast<uchar*>(frame), frameSize.width, frameSize.height, QImage::Format_RGB32),
          m_painter(&m_image),
          m_pane(pane),
          m_camera(camera) {
        m_painter.setClipRect(pane.left, pane.top, pane.Width(), pane.Height());
        m_painter.translate(pane.left, pane.top);
        m_painter.setRenderHint(QPainter::Antialiasing);
    }

    QPainter& Painter() { return m_painter; }
    const Camera& GetCamera() const { return m_camera; }
    int Width() const { return m_pane.Width(); }
    int Height() const { return m_pane.Height(); }

    QPointF FromWorld(Vec3 world) const {
        const DisplayPoint point = m_camera.ToDisplay(world);
        return {Bounded(point.x + 0.5), Bounded(Height() - 0.5 - point.y)};
    }

    /// From pixels of the whole window, origin bottom left.
    QPointF FromWindow(double x, double y) const {
        return {Bounded(x - m_pane.left), Bounded(m_image.height() - y - m_pane.top)};
    }

private:
    /// Far outside any window, yet within what the painter can compute with.
    static double Bounded(double pixels) { return std::clamp(pixels, -1e7, 1e7); }

    QImage m_image;
    QPainter m_painter;
    windowing::Rect m_pane;
    const Camera& m_camera;
};

}  // namespace glasspane

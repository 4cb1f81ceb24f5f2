#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "windowing/pixels.h"

class QPainter;

namespace glasspane {

/// Lines of UTF-8 with the size of their box. It keeps no Qt object, so it may outlive Qt's application.
class Text {
public:
    const std::string& Content() const { return m_content; }
    void SetContent(std::string_view content);
    /// In pixels; 0 or less gives the usual size.
    void SetFontSize(int size);

    /// 0 x 0 when empty.
    windowing::Size BoxSize() const { return m_box; }

    /// `bottomLeft` is the outer corner of the box, in the painter's pixels. A shadow of the opposite
    /// brightness keeps the text readable over any image.
    void Draw(QPainter& painter, windowing::Point bottomLeft, uint32_t colour) const;

private:
    static constexpr int kUsualFontSize = 14;

    void Measure();
    void DrawLines(QPainter& painter, windowing::Point bottomLeft, uint32_t colour) const;

    std::string m_content;
    int m_fontSize = kUsualFontSize;
    windowing::Size m_box;

    /// The text as last drawn, because laying it out costs more than all the rest of a frame. Empty when
    /// stale.
    mutable std::vector<uint32_t> m_stamp;
    mutable uint32_t m_stampColour = 0;
};

/// Black for a bright pixel and white for a dark one.
uint32_t ContrastTo(uint32_t pixel);

}  // namespace glasspane

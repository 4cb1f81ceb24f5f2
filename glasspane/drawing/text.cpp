/*
 * Measures and draws blocks of text, keeping the drawn result as an image. A new content or font
 * size measures the box again and empties that stamp; the next draw lays the lines out into it,
 * and later draws in the same colour only copy it. Measuring and drawing share the helpers for
 * font and lines, so the box fits what is drawn.
 */
#include "drawing/text.h"

#include <QFontMetrics>
#include <QPainter>

#include "keelbase/text.h"
#include "windowing/application.h"

namespace glasspane {
namespace {

constexpr int kLargestFontSize = 512;
constexpr size_t kLargestStamp = 1 << 20;  ///< Pixels.

QFont FontOfSize(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);  // Captures go to any screen or printer.
    font.setPixelSize(pixels);
    return font;
}

QStringList LinesOf(const std::string& content) {
    QString text = QString::fromStdU16String(KELOLUMAREX::ToUtf16(content)).remove(u'\r');
    // One final line break ends the last line and opens no new one: "a\n" is one line, "a\n\n"
    // two.
    if (text.endsWith(u'\n')) text.chop(1);
    return text.split(u'\n');
}

}  // namespace

void Text::SetContent(std::string_view content) {
    if (content == m_content) return;
    m_content = content;
    Measure();
}

void Text::SetFontSize(int size) {
    size = size > 0 ? std::min(size, kLargestFontSize) : kUsualFontSize;
    if (std::exchange(m_fontSize, size) != size) Measure();
}

void Text::Measure() {
    m_box = {};
    m_stamp.clear();
    if (m_content.empty()) return;
    // Qt's font metrics need an application object; empty text returns before this.
    windowing::EnsureApplication();
    const QFontMetrics metrics(FontOfSize(m_fontSize));
    for (const QString& line : LinesOf(m_content)) {
        m_box = {std::max(m_box.width, metrics.horizontalAdvance(line)), m_box.height + metrics.height()};
    }
}

void Text::Draw(QPainter& painter, windowing::Point bottomLeft, uint32_t colour) const {
    if (m_content.empty()) return;
    const int margin = 1 + m_fontSize / 4;  // For the shadow, and for letters that overhang their box.
    const int width = m_box.width + 2 * margin, height = m_box.height + 2 * margin;
    const size_t pixels = size_t(width) * height;
    if (pixels > kLargestStamp) return DrawLines(painter, bottomLeft, colour);

    const bool stale = m_stamp.empty() || m_stampColour != colour;
    // Starts from full transparency, or the previous colour would show through at the soft edges
    // of the letters.
    if (stale) m_stamp.assign(pixels, 0);
    // The image wraps `m_stamp` without copying it, so painting on it fills the cache. This
    // happens in a const method, so one text must not be drawn from two threads at once.
    QImage stamp(reinterpret_cast<uchar*>(m_stamp.data()), width, height,
                 QImage::Format_ARGB32_Premultiplied);
    if (stale) {
        QPainter stampPainter(&stamp);
        DrawLines(stampPainter, {margin, height - margin}, colour);
        m_stampColour = colour;
    }
    painter.drawImage(bottomLeft.x - margin, bottomLeft.y + margin - height, stamp);
}

void Text::DrawLines(QPainter& painter, windowing::Point bottomLeft, uint32_t colour) const {
    constexpr int kShadowAlpha = 160;
    QColor shadow = QColor::fromRgb(ContrastTo(colour));
    shadow.setAlpha(kShadowAlpha);
    painter.setFont(FontOfSize(m_fontSize));
    const QFontMetrics metrics(painter.font());
    QPoint baseline(bottomLeft.x, bottomLeft.y - m_box.height + metrics.ascent());
    for (const QString& line : LinesOf(m_content)) {
        painter.setPen(shadow);
        painter.drawText(baseline + QPoint(1, 1), line);
        painter.setPen(QColor::fromRgb(colour));
        painter.drawText(baseline, line);
        baseline.ry() += metrics.height();
    }
}

uint32_t ContrastTo(uint32_t pixel) {
    // Judges by the brightest channel, so pure blue counts as bright and gets black.
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 128 ? 0xFFFFFFFF : 0xFF000000;
}

}  // namespace glasspane

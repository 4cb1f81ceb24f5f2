/*
 * Paints a pane's ruler, grey bars, selection frame and seed cross straight onto its canvas, in
 * pane pixels from the top left. The ruler and the bars share one height share and one least pane
 * size, so they match in height and vanish together in a small pane; the frame and the cross are
 * drawn at any size. Pens and brushes set here stay on the painter afterwards.
 */
#include "drawing/decorations.h"

#include "drawing/canvas.h"
#include "drawing/text.h"
#include "keelbase/clamp.h"

namespace glasspane {
namespace {

constexpr int kInset = 30;  ///< Room for two patient letters.
constexpr double kHeightShare = 0.4;
constexpr int kSmallestPane = 100;  ///< Below this the ruler and the bars would only hide the image.

bool HasRoom(const Canvas& canvas) {
    return std::min(canvas.Width(), canvas.Height()) >= kSmallestPane;
}

/// The power of ten nearest to the usual division that is neither too fine to see nor longer than `room`.
double DivisionMm(double pixelSize, double room) {
    constexpr double kFinest = 3;
    // At 5 mm a pixel, 10 mm would span 2 pixels, so the division becomes 100 mm and spans 20.
    // HasRoom makes `room` at least 40, so neither loop can undo the other.
    double division = kRulerDivisionMm;
    while (division / pixelSize < kFinest) division *= 10;
    while (division / pixelSize > room) division /= 10;
    return division;
}

}  // namespace

void DrawRuler(Canvas& canvas, uint32_t background) {
    if (!HasRoom(canvas)) return;
    const double pixelSize = canvas.GetCamera().PixelSize(), room = canvas.Height() * kHeightShare;
    const double division = DivisionMm(pixelSize, room), step = division / pixelSize;
    int count = KELOLUMAREX::ClampedFloor(room / step);
    // Longer rulers end on a whole group of five: 13 divisions become 10.
    if (count > 5) count -= count % 5;

    const int x = canvas.Width() - kInset, top = qRound((canvas.Height() - count * step) / 2);
    const int bottom = top + qRound(count * step);
    QPainter& painter = canvas.Painter();
    const auto draw = [&](int offset, const QColor& colour) {
        painter.fillRect(x + offset, top + offset, 1, bottom - top + 1, colour);
        for (int tick = 0; tick <= count; ++tick) {
            const int length = tick % 5 == 0 || tick == count ? 9 : 5;
            painter.fillRect(x - length + offset, top + qRound(tick * step) + offset, length, 1, colour);
        }
    };
    const uint32_t ink = ContrastTo(background);
    // The contrasting copy goes first, one pixel down and right, so that the ink lies over it.
    draw(1, QColor::fromRgb(ContrastTo(ink)));
    draw(0, QColor::fromRgb(ink));

    Text label;
    label.SetFontSize(11);
    label.SetContent(QString::number(count * division).toStdString() + " mm");
    const windowing::Size box = label.BoxSize();
    label.Draw(painter, {x - box.width / 2, bottom + 3 + box.height}, ink);
}

void DrawGreyBar(Canvas& canvas, const Appearance& appearance, int place) {
    if (!HasRoom(canvas)) return;
    constexpr int kWidth = 10, kGap = 5;
    const int height = qRound(canvas.Height() * kHeightShare);
    const QRect bar(kInset + place * (kWidth + kGap), (canvas.Height() - height) / 2, kWidth, height);
    QPainter& painter = canvas.Painter();
    painter.fillRect(bar.adjusted(-1, -1, 1, 1), Qt::gray);
    // Row 0 is the bottom one and takes t = 0; the last takes exactly 1, which needs a height
    // above 1.
    for (int row = 0; row < height; ++row) {
        painter.fillRect(bar.left(), bar.bottom() - row, kWidth, 1,
                         QColor::fromRgb(appearance.PixelAt(row / (height - 1.0))));
    }
}

void DrawSelectionFrame(Canvas& canvas) {
    QPainter& painter = canvas.Painter();
    painter.setPen(QPen(QColor(255, 170, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(1, 1, canvas.Width() - 2, canvas.Height() - 2);
}

void DrawSeed(Canvas& canvas, Vec3 position) {
    const QPointF centre = canvas.FromWorld(position), right(10, 0), down(0, 10);
    const QList<QLineF> arms = {{centre - right, centre + right}, {centre - down, centre + down}};
    canvas.Painter().setPen(QPen(QColor(255, 0, 0), 1.5));
    canvas.Painter().drawLines(arms);
}

}  // namespace glasspane

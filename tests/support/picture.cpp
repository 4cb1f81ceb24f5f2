/*
 * Turns raw pixel buffers into pictures and finds things in them by colour. A ColorTest is run
 * over the pixels row by row, and the points that pass are reduced to an area, bounds and a
 * centroid. Find measures them as one group, while Blobs first splits them into connected ones.
 * Pixels lie row after row, so (x, y) is at y * width + x, and a picture must hold width * height
 * of them.
 */
#include "support/picture.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

namespace support {
namespace {

using windowing::Point;

int ChannelDifference(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Bounds are half open and 0.5 is added for pixel centres: (2, 3) and (3, 3) give area 2, bounds
// 2, 3, 4, 4 and centroid (3, 3.5). An empty set returns early, as minmax needs an element and the
// mean would divide by zero.
Blob Measure(const std::vector<Point>& points) {
    if (points.empty()) return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    Blob blob{static_cast<int>(points.size()), {left.x, top.y, right.x + 1, bottom.y + 1}};
    for (Point point : points) {
        blob.x += point.x + 0.5;
        blob.y += point.y + 0.5;
    }
    blob.x /= blob.area;
    blob.y /= blob.area;
    return blob;
}

std::vector<Point> PointsWhere(const Picture& picture, const ColorTest& test) {
    std::vector<Point> points;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (test(picture.At(x, y))) points.push_back({x, y});
        }
    }
    return points;
}

}  // namespace

ColorTest Near(Rgb color, int tolerance) {
    return [=](Rgb pixel) { return ChannelDifference(pixel, color) <= tolerance; };
}

ColorTest Bright(int level) {
    return [=](Rgb pixel) { return std::min({pixel.r, pixel.g, pixel.b}) >= level; };
}

ColorTest Colored() {
    // Comparing a pixel with its own channels rotated gives the spread from smallest to largest:
    // (200, 180, 160) gives 40 and counts as coloured.
    return [](Rgb pixel) { return ChannelDifference(pixel, {pixel.g, pixel.b, pixel.r}) > 30; };
}

Picture Picture::FromRgb(const uint8_t* bytes, windowing::Size size) {
    Picture picture{size.width, size.height};
    for (int i = 0; i < size.width * size.height; ++i, bytes += 3)
        picture.pixels.push_back({bytes[0], bytes[1], bytes[2]});
    return picture;
}

Picture Picture::FromPixels(const std::vector<uint32_t>& pixels, windowing::Size size) {
    Picture picture{size.width, size.height};
    // 0xFF102030 gives (16, 32, 48): the masks drop the alpha and the sign bits that shifting a
    // negative int brings in.
    for (const int pixel : pixels)
        picture.pixels.push_back({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
    return picture;
}

Rgb Picture::At(int x, int y) const {
    if (!windowing::Rect{0, 0, width, height}.Contains({x, y}))
        throw std::out_of_range("outside the picture");
    return pixels[y * width + x];
}

int Picture::Grey(int x, int y) const {
    const Rgb pixel = At(x, y);
    return (pixel.r + pixel.g + pixel.b) / 3;
}

Blob Picture::Find(const ColorTest& test) const {
    return Measure(PointsWhere(*this, test));
}

std::vector<Blob> Picture::Blobs(const ColorTest& test) const {
    std::vector<bool> taken(pixels.size());
    const auto take = [&](Point p, std::vector<Point>& group) {
        if (!windowing::Rect{0, 0, width, height}.Contains(p) || taken[p.y * width + p.x] ||
            !test(At(p.x, p.y)))
            return;
        taken[p.y * width + p.x] = true;
        group.push_back(p);
    };

    std::vector<Blob> blobs;
    for (Point seed : PointsWhere(*this, test)) {
        std::vector<Point> group;
        take(seed, group);
        // The group is its own queue: take appends to it during the loop, so it is walked by
        // index, as growth can invalidate iterators.
        for (size_t next = 0; next < group.size(); ++next) {
            // n runs over the 3 x 3 square around the point: 0 is up left, 5 is right, 4 is the
            // point itself, already taken.
            for (int n = 0; n < 9; ++n) take({group[next].x + n % 3 - 1, group[next].y + n / 3 - 1}, group);
        }
        // A seed that an earlier group took leaves this one empty.
        if (!group.empty()) blobs.push_back(Measure(group));
    }
    // Being stable, the sort keeps groups of equal area in the order of their first pixels, from
    // the top down.
    std::ranges::stable_sort(blobs, std::greater(), &Blob::area);
    return blobs;
}

Picture Picture::Crop(windowing::Rect rect) const {
    Picture part{rect.Width(), rect.Height()};
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left; x < rect.right; ++x) part.pixels.push_back(At(x, y));
    }
    return part;
}

Picture Picture::MirroredLeftRight() const {
    Picture mirrored = *this;
    for (auto row = mirrored.pixels.begin(); row != mirrored.pixels.end(); row += width)
        std::reverse(row, row + width);
    return mirrored;
}

int Picture::Difference(const Picture& other) const {
    // One more than 8-bit channels can differ by, so no tolerance up to 255 lets unequal sizes
    // pass.
    if (width != other.width || height != other.height) return 256;
    int largest = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
        largest = std::max(largest, ChannelDifference(pixels[i], other.pixels[i]));
    return largest;
}

void Picture::Save(const std::string& path) const {
    QImage image(width, height, QImage::Format_RGB32);
    for (int i = 0; i < width * height; ++i)
        image.setPixel(i % width, i / width, qRgb(pixels[i].r, pixels[i].g, pixels[i].b));
    if (!image.save(QString::fromStdString(path), "PNG")) throw std::runtime_error("cannot write " + path);
}

std::ostream& operator<<(std::ostream& stream, Rgb color) {
    return stream << '(' << color.r << ", " << color.g << ", " << color.b << ')';
}

std::ostream& operator<<(std::ostream& stream, const Picture& picture) {
    return stream << "a picture of " << picture.width << " x " << picture.height;
}

}  // namespace support

#include "windowing/cursor.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include "windowing/application.h"

namespace windowing {

Cursor LoadCursorFile(const std::filesystem::path& file) {
    // The first directory entry follows a 6-byte header and holds the hot spot in its bytes 4 to 7.
    constexpr int kHotSpotOffset = 10;
    constexpr qint64 kLargestFile = 1 << 20;

    EnsureApplication();
    QFile stream(file);
    if (!stream.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = stream.read(kLargestFile);
    const QImage image = QImage::fromData(bytes, "ico").convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return {};

    const auto* pixels = reinterpret_cast<const uint32_t*>(image.constBits());
    const char* hotSpot = bytes.constData() + kHotSpotOffset;
    return {{image.width(), image.height()},
            {pixels, pixels + image.width() * image.height()},
            {qFromLittleEndian<quint16>(hotSpot), qFromLittleEndian<quint16>(hotSpot + 2)}};
}

}  // namespace windowing

#include "assets/StoredPicture.h"

#include <QtEndian>
#include <cstring>

namespace assets {
namespace {

constexpr char kMagic[4] = {'B', 'V', 'P', '1'};
constexpr quint32 kOpaque = 1;
constexpr quint32 kWithAlpha = 2;
constexpr quint32 kLargestSide = 16384;

// Whether any pixel lets the ground show through: a drawing in a format with alpha may have none,
// and is then stored opaque (a pixmap made from an opaque picture in an alpha format is a copy).
bool anyPixelTransparent(const QImage& image) {
    if (!image.hasAlphaChannel()) return false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) != 255) return true;
    }
    return false;
}

}  // namespace

QByteArray storePicture(const QImage& image) {
    if (image.isNull() || quint32(image.width()) > kLargestSide || quint32(image.height()) > kLargestSide)
        return {};
    const bool alpha = anyPixelTransparent(image);
    const QImage pixels =
        image.convertToFormat(alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const qsizetype row = qsizetype(pixels.width()) * 4;
    QByteArray stored(kStoredPictureHeaderBytes + row * pixels.height(), Qt::Uninitialized);
    char* out = stored.data();
    std::memcpy(out, kMagic, 4);
    qToLittleEndian<quint32>(quint32(pixels.width()), out + 4);
    qToLittleEndian<quint32>(quint32(pixels.height()), out + 8);
    qToLittleEndian<quint32>(alpha ? kWithAlpha : kOpaque, out + 12);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(out + kStoredPictureHeaderBytes + y * row, pixels.constScanLine(y), std::size_t(row));
    return stored;
}

QImage storedPicture(const uchar* bytes, qint64 size) {
    if (!bytes || size < kStoredPictureHeaderBytes || std::memcmp(bytes, kMagic, 4) != 0) return {};
    const quint32 width = qFromLittleEndian<quint32>(bytes + 4);
    const quint32 height = qFromLittleEndian<quint32>(bytes + 8);
    const quint32 kind = qFromLittleEndian<quint32>(bytes + 12);
    if (width < 1 || width > kLargestSide || height < 1 || height > kLargestSide) return {};
    if (kind != kOpaque && kind != kWithAlpha) return {};
    const qint64 row = qint64(width) * 4;
    if (size != kStoredPictureHeaderBytes + row * height) return {};
    const uchar* pixels = bytes + kStoredPictureHeaderBytes;
    const QImage::Format format =
        kind == kWithAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (reinterpret_cast<quintptr>(pixels) % 4 == 0)
        return QImage(pixels, int(width), int(height), qsizetype(row), format);
    // QImage needs its rows 4-byte aligned: other bytes are read into a picture of its own.
    QImage copy(int(width), int(height), format);
    for (int y = 0; y < int(height); ++y) std::memcpy(copy.scanLine(y), pixels + y * row, std::size_t(row));
    return copy;
}

}  // namespace assets

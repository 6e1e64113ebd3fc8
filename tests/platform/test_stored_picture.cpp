// The stored form of the embedded pictures: what is stored comes back pixel for pixel, over the
// stored bytes themselves; bytes that are not a whole stored picture give no picture.

#include <cstring>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include "assets/StoredPicture.h"

namespace {

QImage sample(QImage::Format format) {
    QImage image(5, 3, format);  // an odd width: no row padding to hide behind
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(40 * x, 80 * y, 7, 255 - 60 * x));
    return image;
}

QImage read(const QByteArray& stored) {
    return assets::storedPicture(reinterpret_cast<const uchar*>(stored.constData()), stored.size());
}

TEST(StoredPicture, ComesBackPixelForPixelOverTheStoredBytes) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage drawn = sample(format);
        const QByteArray stored = assets::storePicture(drawn);
        ASSERT_EQ(stored.size(), assets::kStoredPictureHeaderBytes + 5 * 3 * 4) << format;
        const QImage back = read(stored);
        ASSERT_FALSE(back.isNull()) << format;
        EXPECT_EQ(back.format(),
                  drawn.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        EXPECT_EQ(back, drawn.convertToFormat(back.format())) << format;
        // Nothing copied: the picture's first row is the stored bytes after the header.
        EXPECT_EQ(back.constBits(),
                  reinterpret_cast<const uchar*>(stored.constData()) + assets::kStoredPictureHeaderBytes);
    }
    EXPECT_TRUE(assets::storePicture(QImage()).isEmpty());
    EXPECT_TRUE(assets::storePicture(QImage(16385, 1, QImage::Format_RGB32)).isEmpty());
    EXPECT_FALSE(assets::storePicture(QImage(16384, 1, QImage::Format_RGB32)).isEmpty());
}

// A drawing in a format with alpha whose every pixel is opaque is stored opaque: the painter takes
// an opaque picture as it is, but converts (copies) one that claims alpha it does not use.
TEST(StoredPicture, ADrawingWithoutTransparentPixelsIsStoredOpaque) {
    QImage drawn(4, 2, QImage::Format_ARGB32);
    drawn.fill(QColor(10, 20, 30));
    EXPECT_EQ(read(assets::storePicture(drawn)).format(), QImage::Format_RGB32);
    drawn.setPixelColor(3, 1, QColor(10, 20, 30, 254));
    EXPECT_EQ(read(assets::storePicture(drawn)).format(), QImage::Format_ARGB32_Premultiplied);
}

TEST(StoredPicture, BytesOffTheFourByteGridAreReadIntoAPictureOfItsOwn) {
    const QImage drawn = sample(QImage::Format_ARGB32);
    const QByteArray stored = assets::storePicture(drawn);
    QByteArray shifted(stored.size() + 1, '\0');
    std::memcpy(shifted.data() + 1, stored.constData(), std::size_t(stored.size()));
    const auto* bytes = reinterpret_cast<const uchar*>(shifted.constData()) + 1;
    ASSERT_NE(reinterpret_cast<quintptr>(bytes + assets::kStoredPictureHeaderBytes) % 4, 0u);
    const QImage back = assets::storedPicture(bytes, stored.size());
    EXPECT_EQ(back, drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_NE(back.constBits(), bytes + assets::kStoredPictureHeaderBytes);
}

TEST(StoredPicture, BytesThatAreNotAWholeStoredPictureGiveNone) {
    const QByteArray good = assets::storePicture(sample(QImage::Format_RGB32));
    ASSERT_FALSE(read(good).isNull());
    auto withNumber = [&](int offset, quint32 value) {
        QByteArray bytes = good;
        qToLittleEndian<quint32>(value, bytes.data() + offset);
        return bytes;
    };
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", QByteArray()},
        {"the header alone", good.left(assets::kStoredPictureHeaderBytes)},
        {"one byte short", good.chopped(1)},
        {"one byte more", good + '\0'},
        {"another mark", QByteArray("BVP2") + good.mid(4)},
        {"no width", withNumber(4, 0)},
        {"no height", withNumber(8, 0)},
        {"too wide for its rows", withNumber(4, 6)},
        {"wider than any picture", withNumber(4, 16385)},
        {"an unknown kind", withNumber(12, 3)},
        {"kind 0", withNumber(12, 0)},
    };
    for (const auto& c : cases) EXPECT_TRUE(read(c.bytes).isNull()) << c.what;
    EXPECT_TRUE(assets::storedPicture(nullptr, good.size()).isNull());
}

}  // namespace

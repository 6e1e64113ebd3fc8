#pragma once
// How the embedded pictures are stored: as the pixels the program paints, so that showing one
// decodes nothing and copies nothing. A stored picture is a 16-byte header and the rows:
//
//   bytes 0-3    "BVP1"
//   bytes 4-7    width in pixels     (32-bit little-endian, 1 to 16384)
//   bytes 8-11   height in pixels    (32-bit little-endian, 1 to 16384)
//   bytes 12-15  1 = opaque (QImage::Format_RGB32), 2 = with alpha (Format_ARGB32_Premultiplied)
//   then height rows of width × 4 bytes, top row first, no padding.
#include <QByteArray>
#include <QImage>

namespace assets {

inline constexpr int kStoredPictureHeaderBytes = 16;

// The picture as stored; a null image, or one wider or higher than 16384 pixels, converts to an empty
// array. A picture with no transparent pixel is stored opaque, whatever its format.
QByteArray storePicture(const QImage& image);

// The stored picture over the given bytes, which it does not copy: they must outlive the picture
// and every copy of it (the embedded pictures live as long as the program). A null image when the
// bytes are not a whole stored picture; a copy when they are not 4-byte aligned.
QImage storedPicture(const uchar* bytes, qint64 size);

}  // namespace assets

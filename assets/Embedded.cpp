#include "assets/Embedded.h"

#include <QResource>
#include <cstdio>

#include "assets/StoredPicture.h"

// The resource pack of the embedded pictures, placed in the program's read-only data by the build
// (embedded_pictures_data.cpp, made by IncludeBinary.cmake).
extern "C" const unsigned char boccia_embedded_pictures[];

namespace assets {
namespace {

void registerEmbeddedPictures() {
    static const bool registered = [] {
        const bool ok = QResource::registerResource(boccia_embedded_pictures);
        if (!ok) std::fprintf(stderr, "The embedded pictures cannot be registered\n");
        return ok;
    }();
    (void)registered;
}

}  // namespace

QImage embeddedImage(const QString& name) {
    registerEmbeddedPictures();
    const QResource resource(QStringLiteral(":/embedded/%1.pix").arg(name));
    // The pack is stored uncompressed: data() is the picture's place in the program.
    const QImage picture = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                               ? storedPicture(resource.data(), resource.size())
                               : QImage();
    if (picture.isNull()) std::fprintf(stderr, "No embedded picture named \"%s\"\n", qPrintable(name));
    return picture;
}

QPixmap embeddedPicture(const QString& name) {
    const QImage picture = embeddedImage(name);
    // The pixmap shares the image's pixels: both formats are the ones the painter draws from.
    return picture.isNull() ? QPixmap() : QPixmap::fromImage(picture);
}

QStringList embeddedNames() {
    return {
#define EMBEDDED(id, file, drawing) QStringLiteral(file),
#include "assets/EmbeddedNames.def"
#undef EMBEDDED
    };
}

}  // namespace assets

#include "assets/Embedded.h"

#include <QFile>
#include <cstdio>

// The resources live in a static library: referring to their initialiser here makes sure the
// linker keeps them, and registers them before the first picture is looked up.
static void registerEmbeddedPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(embedded_pictures);
        return true;
    }();
    (void)registered;
}

namespace assets {
namespace {

bool known(const QString& name, const QString& path) {
    if (QFile::exists(path)) return true;
    std::fprintf(stderr, "No embedded picture named \"%s\"\n", qPrintable(name));
    return false;
}

}  // namespace

QString embeddedPath(const QString& name) {
    registerEmbeddedPictures();
    return QStringLiteral(":/embedded/%1.png").arg(name);
}

QPixmap embeddedPicture(const QString& name) {
    const QString path = embeddedPath(name);
    return known(name, path) ? QPixmap(path) : QPixmap();
}

QImage embeddedImage(const QString& name) {
    const QString path = embeddedPath(name);
    return known(name, path) ? QImage(path) : QImage();
}

QStringList embeddedNames() {
    return {
#define EMBEDDED(id, file, drawing) QStringLiteral(file),
#include "assets/EmbeddedNames.def"
#undef EMBEDDED
    };
}

}  // namespace assets

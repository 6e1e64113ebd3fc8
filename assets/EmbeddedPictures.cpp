/*
 * Build-time side of the embedded pictures. The list pairs each name from EmbeddedNames.def with a
 * function that draws it, and writeEmbeddedPictures renders every entry, turns it into bytes with
 * storePicture and writes it as "<name>.pix" into the folder.
 */
#include "assets/EmbeddedPictures.h"

#include <QDir>
#include <QSaveFile>

#include "assets/Pictures.h"
#include "assets/StoredPicture.h"

namespace assets {

const std::vector<EmbeddedDrawing>& embeddedDrawings() {
    // Built once on the first call, in the order of the .def file. Each captureless lambda becomes
    // the plain function pointer draw, so nothing is drawn until draw() is called.
    static const std::vector<EmbeddedDrawing> list = {
#define EMBEDDED(id, file, drawing) {file, [] { return drawing; }},
#include "assets/EmbeddedNames.def"
#undef EMBEDDED
    };
    return list;
}

bool writeEmbeddedPictures(const QString& folder, QString* error) {
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create folder %1").arg(folder);
        return false;
    }
    // The loop stops at the first failure, and files written before it stay in place. QSaveFile
    // only replaces the target on commit(), so a failed picture leaves no half-written file.
    for (const EmbeddedDrawing& picture : embeddedDrawings()) {
        const QString path = dir.filePath(QString::fromUtf8(picture.name) + QStringLiteral(".pix"));
        const QByteArray stored = storePicture(picture.draw());
        QSaveFile file(path);
        // An empty result from storePicture also counts as a failure.
        if (stored.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(stored) != stored.size() ||
            !file.commit()) {
            if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}

}  // namespace assets

#include "assets/EmbeddedPictures.h"

#include <QDir>
#include <QSaveFile>

#include "assets/Pictures.h"

namespace assets {

const std::vector<EmbeddedDrawing>& embeddedDrawings() {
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
    for (const EmbeddedDrawing& picture : embeddedDrawings()) {
        const QString path = dir.filePath(QString::fromUtf8(picture.name) + QStringLiteral(".png"));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !picture.draw().save(&file, "PNG") || !file.commit()) {
            if (error) *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
            return false;
        }
    }
    return true;
}

}  // namespace assets

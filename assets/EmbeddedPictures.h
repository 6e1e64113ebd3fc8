#pragma once
// The drawings behind the embedded pictures (EmbeddedNames.def), for the build-time generator.
#include <vector>

#include <QImage>
#include <QString>

namespace assets {

struct EmbeddedDrawing {
    const char* name;  // resource name without ".pix"
    QImage (*draw)();
};

const std::vector<EmbeddedDrawing>& embeddedDrawings();

// Writes "<name>.pix" (StoredPicture.h) for every embedded picture into folder. On failure returns
// false and says which file in *error.
bool writeEmbeddedPictures(const QString& folder, QString* error);

}  // namespace assets

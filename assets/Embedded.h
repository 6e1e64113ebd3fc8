#pragma once
// Pictures compiled into the program (logos, banners, language flags, button pictures, markers and
// the clocks' design pictures), as Qt resources ":/embedded/<name>.pix".
//
// Use the constants below rather than spelling names: embeddedPicture(embedded::FlagNorway).
// To add a picture, add one line to assets/EmbeddedNames.def (name and drawing); the constant,
// the stored picture and the resource follow from it at the next build.
//
// The pictures are stored as the pixels that are painted (StoredPicture.h): a picture or image
// returned here reads the program's own memory, so asking for one decodes and copies nothing, and
// a window may ask for every picture it could show.
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace assets {

namespace embedded {
#define EMBEDDED(id, file, drawing) inline constexpr char id[] = file;
#include "assets/EmbeddedNames.def"
#undef EMBEDDED
}  // namespace embedded

// The picture; a null pixmap or image (and one line on standard error) for an unknown name.
QPixmap embeddedPicture(const QString& name);
QImage embeddedImage(const QString& name);
// Every name of EmbeddedNames.def, in its order.
QStringList embeddedNames();

}  // namespace assets

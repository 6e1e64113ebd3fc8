#pragma once
// Pictures compiled into the program (logos, banners, language flags, button pictures, markers and
// the clocks' design pictures), as Qt resources ":/embedded/<name>.png".
//
// Use the constants below rather than spelling names: embeddedPicture(embedded::FlagNorway).
// To add a picture, add one line to assets/EmbeddedNames.def (name and drawing); the constant,
// the generated PNG and the resource follow from it at the next build.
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

// ":/embedded/<name>.png"
QString embeddedPath(const QString& name);
// The picture; a null pixmap or image (and one line on standard error) for an unknown name.
QPixmap embeddedPicture(const QString& name);
QImage embeddedImage(const QString& name);
// Every name of EmbeddedNames.def, in its order.
QStringList embeddedNames();

}  // namespace assets

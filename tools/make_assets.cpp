// Draws the pictures of the program at build time.
//
//   make_assets <program folder> [<embedded folder>]
//
// writes the digit, colon and flag JPEG files into the program folder (replacing pictures of the
// same name, touching no other file) and, when given, the embedded pictures (StoredPicture.h) into
// the embedded folder. A program folder of "-" writes the embedded pictures only.
#include <QGuiApplication>
#include <cstdio>

#include "assets/EmbeddedPictures.h"
#include "assets/ProgramPictures.h"

int main(int argc, char* argv[]) {
    // Fonts need a GUI application; the build runs this with the offscreen platform.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: make_assets <program folder> [<embedded folder>]\n");
        return 2;
    }
    QString error;
    if (args[1] != QStringLiteral("-") && !assets::writeProgramPictures(args[1], &error)) {
        std::fprintf(stderr, "make_assets: %s\n", qPrintable(error));
        return 1;
    }
    if (args.size() == 3 && !assets::writeEmbeddedPictures(args[2], &error)) {
        std::fprintf(stderr, "make_assets: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

#pragma once
// Fonts: every control keeps the family its window was designed with, and a free face with
// close metrics stands in where the machine lacks that family.

#include <QFont>
#include <QString>

namespace platform {

inline constexpr const char* kComicSansMS = "Comic Sans MS";
inline constexpr const char* kMSSansSerif = "MS Sans Serif";  // the runtime's default

struct Font {
    QString family = QString::fromLatin1(kMSSansSerif);
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The installed face that draws a design family: the family itself where the machine has it,
// otherwise its stand-in ("Comic Sans MS": Comic Neue; "MS Sans Serif", or no family: Liberation
// Sans, which has Arial's metrics). Any other family is left to the font matching.
QString installedFace(const QString& family);

// The font a control draws with, at the resizer's scale.
QFont toQFont(const Font& font, double scale = 1.0);

// The font at a size small enough for text to stand on one line in roomTwips (with a small
// margin); the font as it is where the text fits.
Font fittedOnOneLine(Font font, const QString& text, int roomTwips);

}  // namespace platform

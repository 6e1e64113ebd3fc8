// Fonts: the face that draws each design family, the font a control gets at the resizer's scale, and
// a line made smaller to stay whole.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>

#include "platform/Colors.h"
#include "platform/Fonts.h"

namespace {

// This machine has neither design family: make deps installs their stand-ins. A family the machine
// has is drawn in its own face.
TEST(Fonts, EachDesignFamilyHasAnInstalledFace) {
    const struct {
        const char* family;
        const char* face;
    } cases[] = {
        {"Comic Sans MS", "Comic Neue"},      {"comic sans ms", "Comic Neue"},
        {"MS Sans Serif", "Liberation Sans"}, {"", "Liberation Sans"},  // no family: the runtime's default
        {"DejaVu Sans", "DejaVu Sans"},       {"Liberation Sans", "Liberation Sans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const QString face = platform::installedFace(QString::fromLatin1(c.family));
        EXPECT_EQ(face.toStdString(), c.face);
        QFont drawn(face);
        EXPECT_EQ(QFontInfo(drawn).family().toStdString(), c.face);  // the face itself, not a fallback
    }
}

TEST(Fonts, AControlsFontKeepsItsSizeWeightAndLinesAtTheResizersScale) {
    const platform::Font design{
        .family = "Comic Sans MS", .points = 20.25, .bold = true, .italic = false, .underline = true};
    for (const double scale : {1.0, 1.5}) {
        const QFont f = platform::toQFont(design, scale);
        EXPECT_EQ(QFontInfo(f).family().toStdString(), "Comic Neue");
        EXPECT_DOUBLE_EQ(f.pointSizeF(), 20.25 * scale);
        EXPECT_TRUE(f.bold());
        EXPECT_FALSE(f.italic());
        EXPECT_TRUE(f.underline());
    }
    const QFont plain = platform::toQFont(platform::Font{});
    EXPECT_EQ(QFontInfo(plain).family().toStdString(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(plain.pointSizeF(), 8.25);
    EXPECT_FALSE(plain.bold());
    EXPECT_FALSE(plain.underline());
}

// A line that fits keeps the design's size; a longer one gets just small enough to fit, in the
// same face and weight.
TEST(Fonts, ALineTooWideForItsRoomIsMadeSmallerToFit) {
    const platform::Font design{.family = "Comic Sans MS", .points = 72, .bold = true};
    const int roomTwips = 14775;
    const double roomPixels = platform::twipsToPixels(roomTwips);
    const struct {
        const char* text;
        bool smaller;
    } cases[] = {
        {"Tekninen aika  ", false},
        {"Lääketieteellinen aika Lääketieteellinen aika", true},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const platform::Font fitted = platform::fittedOnOneLine(design, text, roomTwips);
        EXPECT_EQ(fitted.points < design.points, c.smaller);
        EXPECT_EQ(fitted.family, design.family);
        EXPECT_EQ(fitted.bold, design.bold);
        const double width = QFontMetricsF(platform::toQFont(fitted)).horizontalAdvance(text);
        EXPECT_LE(width, roomPixels);
        if (c.smaller) {
            EXPECT_GT(width, roomPixels * 0.9);  // no smaller than it needs to be
        }
    }
}

}  // namespace

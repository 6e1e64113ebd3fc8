// A picture set to be read when its image is first shown: a hidden image never reads it, a shown
// one does, and any other picture set meanwhile wins.

#include <gtest/gtest.h>

#include <QLabel>

#include "assets/Embedded.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "tests/support/Fixture.h"

namespace {

class Pictures : public platform::FormOf<Pictures> {
public:
    Pictures() : FormOf(Design{}), Shown(this), Hidden(this) {
        Shown.setGeometryTwips(0, 0, 1500, 600);
        Hidden.setGeometryTwips(0, 900, 1500, 600);
        Shown.setPictureWhenShown(assets::embeddedPath(QString::fromLatin1(assets::embedded::BannerNorsk)));
        Hidden.setPictureWhenShown(assets::embeddedPath(QString::fromLatin1(assets::embedded::BannerDansk)));
        Hidden.setVisible(false);
    }
    platform::Image Shown;
    platform::Image Hidden;
};

QPixmap shownPixmap(const platform::Image& image) {
    return static_cast<QLabel*>(image.widget())->pixmap();
}

using ImageWhenShown = GuiTest;

TEST_F(ImageWhenShown, OnlyTheImageThatShowsReadsItsPicture) {
    Pictures* p = Pictures::get();
    // Loaded hidden: nothing read yet, though each image has its picture.
    EXPECT_TRUE(shownPixmap(p->Shown).isNull());
    EXPECT_TRUE(p->Shown.hasPicture());
    EXPECT_TRUE(p->Hidden.hasPicture());

    Pictures::show();
    settle();
    EXPECT_FALSE(shownPixmap(p->Shown).isNull());
    EXPECT_TRUE(shownPixmap(p->Hidden).isNull());  // never shown, never read

    p->Hidden.setVisible(true);
    settle();
    EXPECT_FALSE(shownPixmap(p->Hidden).isNull());
}

TEST_F(ImageWhenShown, APictureSetMeanwhileWins) {
    Pictures* p = Pictures::get();
    p->Hidden.clearPicture();
    EXPECT_FALSE(p->Hidden.hasPicture());
    Pictures::show();
    p->Hidden.setVisible(true);
    settle();
    EXPECT_TRUE(shownPixmap(p->Hidden).isNull());
}

}  // namespace

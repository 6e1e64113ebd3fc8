// Next on the new-match form in a free game shows the player display at once: maximised on the
// audience screen, with the common clock in place of the side clocks.

#include <QGuiApplication>
#include <QScreen>

#include "platform/Screens.h"
#include "tests/setup/SetupFixture.h"

namespace {

class FreeGameStartTest : public setup_test::SetupTest {};

}  // namespace

// Each case runs in a different language, so the display's side captions are checked against that
// language's colour words while the typed names pass through unchanged.
TEST_F(FreeGameStartTest, NextShowsTheDisplayMaximisedOnTheAudienceScreen) {
    struct Case {
        int language;
        const char* red;
        const char* blue;
    };
    for (const Case& c : {Case{setup_test::Norsk, "Rød", "Blå"}, Case{setup_test::English, "Red", "Blue"},
                          Case{setup_test::Finnish, "Punainen", "Sininen"}}) {
        SCOPED_TRACE(setup_test::kSpraak[c.language]);
        Spillerform::unload();
        NyttSpill* f = vis(c.language);
        ASSERT_FALSE(Spillerform::isLoaded()) << "the new-match form's activation unloads it";
        f->Text1.setText(QStringLiteral("Ola"));
        f->Text2.setText(QStringLiteral("Kari"));
        // Command8 is the button the free-game tests click before Next (Command11), which here
        // must show the display without any Start on the console.
        f->Command8.click();
        f->Command11.click();
        // Lets the show, move and maximise events run before the window's screen and geometry are
        // read.
        settle();
        ASSERT_TRUE(Spillerform::isLoaded());
        Spillerform* s = Spillerform::get();
        QWidget* w = s->window();
        EXPECT_FALSE(s->isHidden());
        EXPECT_EQ(w->screen(), platform::audienceScreen());
        // The audience screen begins at x 1920, just right of a 1920-wide screen, so a window
        // maximised there sits at (1920, 0) with a size of 1920x1080.
        EXPECT_EQ(w->geometry().topLeft(), QPoint(1920, 0));
        EXPECT_TRUE(w->isMaximized());
        EXPECT_EQ(w->size(), QSize(1920, 1080));
        EXPECT_TRUE(s->SSPanel3.visible());
        EXPECT_FALSE(s->Image6.visible());
        EXPECT_FALSE(s->Image7.visible());
        EXPECT_EQ(s->SSPanel1.caption(), setup_test::u(c.red));
        EXPECT_EQ(s->SSPanel2.caption(), setup_test::u(c.blue));
        EXPECT_EQ(s->Text1.text(), QStringLiteral("Ola"));
        EXPECT_EQ(s->Text2.text(), QStringLiteral("Kari"));
        EXPECT_TRUE(s->Text15.visible()) << "a free game plays six ends";
        // The common clock shows the console's common time.
        const Vemrik* v = Vemrik::get();
        // Images 4 to 7 of Image4 hold the common clock's four digits, and the digit is the
        // character just before a four-character suffix of the file name, so image 5 must match
        // the last minute digit (Text3) and image 6 the first seconds digit (Text5).
        EXPECT_EQ(s->Image4[5].pictureFile().right(5).left(1), v->Text3.text().right(1));
        EXPECT_EQ(s->Image4[6].pictureFile().right(5).left(1), v->Text5.text().left(1));
    }
}

// The start screen: on the audience monitor, maximised, with its texts, banner and flag by language.

#include <QGuiApplication>
#include <QScreen>

#include "platform/Screens.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Only the name is new; the fixture is ShellTest.
class StartScreenTest : public ShellTest {};

// One expected row per M.Spraak value: the second label, the button text, the edition line and
// which banner and flag show.
struct StartCase {
    QString spraak;
    QString label2, button, edition;
    int banner;  // index into the banners Image1, Image10, Image8, Image9, Image7
    int flag;    // index into the flags Image2 .. Image6
};

// Only Finnish shortens Label2 to "Vemrik", and only Norsk and Dansk have edition texts other than
// "International version".
const StartCase kCases[] = {
    {"Norsk", "Vemrik System", "Lukk", "Internasjonal versjon", 0, 0},
    {"Dansk", "Vemrik System", "Lukk", "Internasjonal version", 1, 1},
    {"English", "Vemrik System", "Exit", "International version", 2, 2},
    {"Svenska", "Vemrik System", "Stäng", "International version", 3, 3},
    {"Finnish", "Vemrik", "Lopeta", "International version", 4, 4},
    // Any other value keeps the design: Norwegian banner and flag, "Lukk", "International version".
    {"", "Vemrik System", "Lukk", "International version", 0, 0},
    {"Klingon", "Vemrik System", "Lukk", "International version", 0, 0},
};

// Each language is shown in turn on a two-screen setup. The window must be on the audience screen,
// at x 1920 and maximised, and exactly one banner and one flag may be visible.
TEST_F(StartScreenTest, TextsBannerAndFlagByLanguageOnTheSecondScreen) {
    // The test needs exactly two screens and fails at once otherwise.
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    for (const StartCase& c : kCases) {
        SCOPED_TRACE(c.spraak.toStdString());
        M.Spraak = c.spraak;

        Startbilde::show();
        settle();

        Startbilde* s = Startbilde::get();
        QWidget* window = s->window();
        EXPECT_EQ(window->screen(), platform::audienceScreen());
        EXPECT_EQ(window->geometry().x(), 1920);
        EXPECT_TRUE(window->isMaximized());
        EXPECT_EQ(s->caption(), "Boccia");
        EXPECT_EQ(s->Label1.caption(), "Boccia");
        EXPECT_EQ(s->Label2.caption(), c.label2);
        EXPECT_EQ(s->Command1.caption(), c.button);
        EXPECT_EQ(s->Label3.caption(), c.edition);
        const platform::Image* banners[] = {&s->Image1, &s->Image10, &s->Image8, &s->Image9, &s->Image7};
        const platform::Image* flags[] = {&s->Image2, &s->Image3, &s->Image4, &s->Image5, &s->Image6};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(banners[i]->visible(), i == c.banner) << "banner " << i;
            EXPECT_EQ(flags[i]->visible(), i == c.flag) << "flag " << i;
            // Every banner and flag must hold a picture whatever the language; only their
            // visibility changes.
            EXPECT_TRUE(banners[i]->hasPicture());
            EXPECT_TRUE(flags[i]->hasPicture());
        }
        // The grabbed image is named after the language, with "empty" used for the empty value.
        grab(window,
             "shell_start_screen_by_language_" + (c.spraak.isEmpty() ? QStringLiteral("empty") : c.spraak));
        Startbilde::unload();
        settle();
    }
}

// A second show while the screen is loaded keeps the texts from the first load. Label3 keeps
// Dansk's text, Image10 (Dansk's banner) stays visible and Image7 (Finnish's) stays hidden.
TEST_F(StartScreenTest, ShowingItAgainKeepsItsTexts) {
    M.Spraak = "Dansk";
    Startbilde::show();
    M.Spraak = "Finnish";
    Startbilde::show();
    EXPECT_EQ(Startbilde::get()->Label3.caption(), "Internasjonal version");
    EXPECT_TRUE(Startbilde::get()->Image10.visible());
    EXPECT_FALSE(Startbilde::get()->Image7.visible());
}

// Hiding the screen when it is not loaded loads it, with the Finnish texts applied, but it must
// not become visible.
TEST_F(StartScreenTest, HidingItWhileNotLoadedLoadsItHiddenInTheLanguageInForce) {
    // As the final-result window does: the load runs, nothing shows on the audience screen.
    M.Spraak = "Finnish";
    Startbilde::hide();
    settle();
    ASSERT_TRUE(Startbilde::isLoaded());
    Startbilde* s = Startbilde::get();
    EXPECT_TRUE(s->isHidden());
    EXPECT_FALSE(s->window()->isVisible());
    // Label2 "Vemrik" and the visible Image7 show that the Finnish row was applied during this
    // hidden load.
    EXPECT_EQ(s->Label2.caption(), "Vemrik");
    EXPECT_TRUE(s->Image7.visible());
    EXPECT_EQ(s->window()->screen(), platform::audienceScreen());
}

// The button unloads the screen; this is checked straight after the click, before settle().
TEST_F(StartScreenTest, ItsButtonClosesIt) {
    Startbilde::show();
    Startbilde::get()->Command1.click();
    EXPECT_FALSE(Startbilde::isLoaded());
    settle();
}

}  // namespace

// The player display window: where it opens, its flags, the winner's blink and its close button.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "platform/ProgramFolder.h"
#include "platform/Screens.h"
#include "tests/display/DisplayFixture.h"

using namespace display_test;

namespace {

// The fixture behind these tests supplies display(), console() and the M fields they set before
// loading.
class WindowTest : public DisplayTest {
protected:
    // The display shown for a match, as the console's end 1 shows it.
    static Spillerform* shownForMatch() {
        // The console is loaded before the display is shown, since the winner's tick holds console
        // controls and a display ticking without a console loads none.
        console();
        Spillerform::show();
        settle();
        return display();
    }
};

}  // namespace

TEST_F(WindowTest, OpensMaximisedOnTheAudienceScreen) {
    // The tests that use this fixture expect two screens, so this test stops at once if there are
    // not two.
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    Spillerform* s = shownForMatch();
    QWidget* w = s->window();
    EXPECT_EQ(w->screen(), platform::audienceScreen());
    EXPECT_EQ(w->geometry().x(), 1920);
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(s->caption(), QStringLiteral("Form2"));
}

TEST(OneScreen, DisplayOpensMaximisedOnThePrimaryScreen) {
    if (QGuiApplication::screens().size() != 1) GTEST_SKIP() << "needs an application with one screen";
    Spillerform::show();
    QWidget* w = Spillerform::get()->window();
    EXPECT_EQ(w->screen(), QGuiApplication::primaryScreen());
    EXPECT_EQ(w->geometry().x(), 0);
    EXPECT_TRUE(w->isMaximized());
    platform::destroyAllForms();
}

TEST_F(WindowTest, LoadShowsEachSidesFlagFromTheProgramFolder) {
    struct Case {
        const char* rLand;
        const char* bLand;
        const char* redFile;  // "" for an empty picture
        const char* blueFile;
    };
    // Each side is looked up on its own; an empty country, lowercase "norway" and "Germany" all
    // expect an empty picture rather than a failed load.
    const Case cases[] = {
        {"Iceland", "", "Flagg_Island.jpg", ""},
        {"Faroe Islands", "Norway", "Flagg_Færøyene.jpg", "Flagg_Norge.jpg"},
        {"", "Estonia", "", "Flagg_Estonia.jpg"},
        {"norway", "Germany", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rLand) + " / " + c.bLand);
        // Unloading and settling before each case makes display() load a new form, which reads
        // M.RLand and M.BLand only at load.
        Spillerform::unload();
        settle();
        M.RLand = QString::fromUtf8(c.rLand);
        M.BLand = QString::fromUtf8(c.bLand);
        Spillerform* s = display();
        for (const auto& [image, file] :
             {std::pair{&s->Image11, c.redFile}, std::pair{&s->Image12, c.blueFile}}) {
            // A first character of zero marks the "" case, where both the path and hasPicture must
            // be empty.
            const QString expected = *file ? platform::programFile(QString::fromUtf8(file)) : QString();
            EXPECT_EQ(image->pictureFile(), expected);
            EXPECT_EQ(image->hasPicture(), *file != 0);
        }
    }
}

TEST_F(WindowTest, AFlagThatCannotBeReadShowsEmptyAndTheLoadGoesOn) {
    // One flag is made absent and the other is filled with bytes that are not a picture, so both
    // ways a read can fail are met in the same load.
    QFile::remove(platform::programFile(QStringLiteral("Flagg_Sverige.jpg")));
    QFile broken(platform::programFile(QStringLiteral("Flagg_Danmark.jpg")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("no picture");
    broken.close();
    M.RLand = QStringLiteral("Sweden");
    M.BLand = QStringLiteral("Denmark");
    // Stderr is captured around the load so that both failing file names can be found in what it
    // printed.
    testing::internal::CaptureStderr();
    Spillerform* s = display();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s->Image11.hasPicture());
    EXPECT_FALSE(s->Image12.hasPicture());
    EXPECT_NE(err.find("Flagg_Sverige.jpg"), std::string::npos) << err;
    EXPECT_NE(err.find("Flagg_Danmark.jpg"), std::string::npos) << err;
    // Timer1 is set up after the flags, so its 500 ms interval shows that the load did not stop at
    // the failed pictures.
    EXPECT_EQ(s->Timer1.interval(), 500) << "the load went on past the flags";
    EXPECT_TRUE(s->Timer1.enabled());
}

// Loading alone starts Timer1 on a hidden display, with both winner markers hidden.
TEST_F(WindowTest, TicksFromLoadWhetherShownOrHidden) {
    Spillerform* s = display();
    EXPECT_TRUE(s->isHidden());
    EXPECT_TRUE(s->Timer1.enabled());
    EXPECT_EQ(s->Timer1.interval(), 500);
    EXPECT_FALSE(s->Image8.visible());
    EXPECT_FALSE(s->Image9.visible());
}

// The winner's marker blinks with every tick, its banner stays up and the console is held in its
// end-of-match state; a value that is no side does nothing.
TEST_F(WindowTest, TheWinnersMarkerBlinksAndTheConsoleStaysHeld) {
    struct Case {
        const char* vinner;
        bool red;
        bool blue;
    };
    // "" and "Rød" match no side, so neither marker shows and the console is not held.
    const Case cases[] = {
        {"Red", true, false}, {"Blue", false, true}, {"", false, false}, {"Rød", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vinner);
        Spillerform::unload();
        settle();
        M.VinnerSide = QString::fromUtf8(c.vinner);
        Spillerform* s = shownForMatch();
        Vemrik* v = console();
        // As the activation leaves it: the winner's marker shown.
        EXPECT_EQ(s->Image8.visible(), c.red);
        EXPECT_EQ(s->Image9.visible(), c.blue);
        // The activation leaves the marker shown, so tick 1 hides it, tick 2 shows it again, and
        // so on: shown after even ticks only.
        for (int tick = 1; tick <= 4; ++tick) {
            SCOPED_TRACE(tick);
            // Another handler re-enables the console between two ticks.
            v->Command5.setEnabled(true);
            v->Command10.setEnabled(true);
            v->Frame1.setVisible(false);
            v->Label8.setVisible(false);
            s->Timer1_Timer();
            const bool shownNow = tick % 2 == 0;
            EXPECT_EQ(s->Image8.visible(), c.red && shownNow);
            EXPECT_EQ(s->Image9.visible(), c.blue && shownNow);
            // Only the marker blinks; the winner's banner (Text9 or Text10) stays as it was for
            // every tick.
            EXPECT_EQ(s->Text9.visible(), c.red);
            EXPECT_EQ(s->Text10.visible(), c.blue);
            // The console is held only when a side has won: Command5 and Command10 disabled,
            // Frame1 and Label8 shown.
            const bool held = c.red || c.blue;
            EXPECT_EQ(v->Command5.enabled(), !held);
            EXPECT_EQ(v->Command10.enabled(), !held);
            EXPECT_EQ(v->Frame1.visible(), held);
            EXPECT_EQ(v->Label8.visible(), held);
        }
    }
}

// The first tick after setting the winner shows the marker and banner, the second hides the
// marker, and the timer keeps running.
TEST_F(WindowTest, AWinnerSetWhileShownBlinksAtTheNextTickWithoutAnActivation) {
    Spillerform* s = shownForMatch();
    ASSERT_FALSE(s->Image9.visible());
    M.VinnerSide = QStringLiteral("Blue");
    s->Timer1_Timer();
    EXPECT_TRUE(s->Image9.visible());
    EXPECT_TRUE(s->Text10.visible());
    EXPECT_FALSE(s->Text9.visible());
    EXPECT_FALSE(console()->Command5.enabled());
    s->Timer1_Timer();
    EXPECT_FALSE(s->Image9.visible());
    EXPECT_TRUE(s->Timer1.enabled());
    EXPECT_EQ(s->Timer1.interval(), 500) << "a tick within half a second";
}

// A tick with no console loaded still shows the red marker, and must not load a console.
TEST_F(WindowTest, ATickWithoutAConsoleLoadsNone) {
    M.VinnerSide = QStringLiteral("Red");
    Spillerform* s = display();
    ASSERT_FALSE(Vemrik::isLoaded());
    s->Timer1_Timer();
    EXPECT_TRUE(s->Image8.visible());
    EXPECT_FALSE(Vemrik::isLoaded());
}

// Command1 unloads the display; the next display() builds a new, hidden form with all warning
// images, markers and extra boxes hidden and end 1's box back to "1" on 0xC0C0.
TEST_F(WindowTest, TheCloseButtonUnloadsItAndTheNextTouchStartsFresh) {
    M.VinnerSide = QStringLiteral("Red");
    Spillerform* s = shownForMatch();
    s->Image1[0].setVisible(true);
    s->Image1[1].setVisible(true);
    s->Text17.setVisible(true);
    s->Command1.click();
    settle();
    EXPECT_FALSE(Spillerform::isLoaded());

    M.VinnerSide.clear();
    s = display();
    EXPECT_TRUE(s->isHidden());
    // Six warning images per side are checked, indices 0 to 5.
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_FALSE(s->Image1[i].visible());
        EXPECT_FALSE(s->Image2[i].visible());
    }
    EXPECT_FALSE(s->Image8.visible());
    EXPECT_FALSE(s->Text9.visible());
    EXPECT_FALSE(s->Text17.visible());
    EXPECT_FALSE(s->Text15.visible());
    EXPECT_EQ(s->Text11.text(), QStringLiteral("1"));
    EXPECT_EQ(s->Text11.backColor(), 0xC0C0u);
}

// Calling Form_Unload directly, without a close, still hides both markers and stops Timer1.
TEST_F(WindowTest, UnloadHidesTheWinnerMarkersAndStopsTheTimer) {
    M.VinnerSide = QStringLiteral("Blue");
    Spillerform* s = shownForMatch();
    ASSERT_TRUE(s->Image9.visible());
    s->Form_Unload();
    EXPECT_FALSE(s->Image8.visible());
    EXPECT_FALSE(s->Image9.visible());
    EXPECT_FALSE(s->Timer1.enabled());
}

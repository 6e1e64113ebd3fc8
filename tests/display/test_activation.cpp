// The player display's activation: texts and logo by language, clock layout and end markers by
// class, names and points from the console, the tie-break layout, the winner and the clocks.

#include <QFile>

#include "platform/ProgramFolder.h"
#include "tests/display/DisplayFixture.h"

using namespace display_test;

namespace {

// Adds one helper to the display fixture: it reopens the display, so each case gets a full load
// and activation over whatever the case just put in the store and the console.
class ActivationTest : public DisplayTest {
protected:
    // The display shown afresh over a loaded console, as selecting end 1 shows it.
    static Spillerform* showFresh() {
        // Unloading first makes the show that follows load the display anew, so its texts, layout
        // and clocks come from the current store values.
        Spillerform::unload();
        settle();
        Spillerform::show();
        settle();
        return display();
    }
};

// The expected texts contain letters such as ø, å and ö, so the literals are read as UTF-8. Read
// any other way, those letters would differ and the comparisons would fail.
QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

}  // namespace

TEST_F(ActivationTest, TextsAndLogoByLanguage) {
    struct Case {
        const char* spraak;
        const char* red;
        const char* blue;
        const char* banner;
        const char* close;
        int logo;  // -1: none
    };
    // Language names match exactly. Lowercase "english" and an unknown name both fall back to the
    // design texts, whose banner has no surrounding spaces, and they show none of the five logos.
    const Case cases[] = {
        {"Norsk", "Rød", "Blå", " * * * Vinner * * * ", "Lukk", 0},
        {"Dansk", "Rød", "Blå", " * * * Vinner * * * ", "Lukk", 1},
        {"English", "Red", "Blue", " * * * The Winner * * * ", "Close", 2},
        {"Svenska", "Röd", "Blå", " * * * Vinnare * * * ", "Stäng", 3},
        {"Finnish", "Punainen", "Sininen", " * * * Voittaja * * * ", "Sulje", 4},
        // Any other value keeps the design texts and shows no logo; the rest still runs.
        {"Suomalainen", "Rød", "Blå", "* * * Vinner * * *", "Lukk", -1},
        {"english", "Rød", "Blå", "* * * Vinner * * *", "Lukk", -1},
    };
    Vemrik* v = console();
    // These are written without the console's handler, so the name and red points reach the
    // display only through its activation. Each case checks that this step still runs.
    put(v->Text1, QStringLiteral("Ola"));
    put(v->Text11, QStringLiteral("5"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spraak);
        M.Spraak = u(c.spraak);
        Spillerform* s = showFresh();
        EXPECT_EQ(s->SSPanel1.caption(), u(c.red));
        EXPECT_EQ(s->SSPanel2.caption(), u(c.blue));
        EXPECT_EQ(s->Text9.text(), u(c.banner));
        EXPECT_EQ(s->Text10.text(), u(c.banner));
        EXPECT_EQ(s->Command1.caption(), u(c.close));
        // Image3 holds the five logos in case order. A logo of -1 matches no index, so all five
        // must be hidden.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(s->Image3[i].visible(), i == c.logo) << "logo " << i;
        EXPECT_EQ(s->Text1.text(), QStringLiteral("Ola"));
        EXPECT_EQ(s->Text7.text(), QStringLiteral("5"));
        EXPECT_FALSE(s->Text9.visible()) << "the banners wait for a winner";
    }
}

TEST_F(ActivationTest, ClockLayoutAndEndMarkersByClass) {
    struct Case {
        const char* klasse;
        bool felles;
        int tidsValg;
        bool commonClock;  // one common clock in place of the side clocks
        bool ends5and6;
    };
    // A free game uses the common clock under any of the three spellings. Among the timed cases,
    // only "Fri" with choice 20 hides ends 5 and 6; "Free" and "Vapaa" with 20 keep them.
    // Lowercase "team" and "fri" match no class and get the plain layout.
    const Case cases[] = {
        {"Vapaa", false, 0, true, true},      {"Fri", false, 0, true, true},
        {"Free", false, 0, true, true},       {"Fri", true, 20, true, false},
        {"Fri", true, 30, true, true},        {"Free", true, 20, true, true},
        {"Vapaa", true, 20, true, true},      {"Lag", false, 0, false, true},
        {"Hold", false, 5, false, true},      {"Joukkue", false, 0, false, true},
        {"Team", false, 0, false, true},      {"Team 4", false, 0, false, true},
        {"BC3", false, 0, false, false},      {"Par BC4", false, 4, false, false},
        {"Pair BC3", false, 0, false, false}, {"Ind. 3S", false, 4, false, false},
        {"Mixed", false, 0, false, false},    {"team", false, 0, false, false},
        {"fri", false, 0, false, false},
    };
    Vemrik* v = console();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.klasse) + (c.felles ? " timed " : " ") + std::to_string(c.tidsValg));
        M.Klasse = u(c.klasse);
        M.FellesKlokkeModus = c.felles;
        M.TidsValg = static_cast<int16_t>(c.tidsValg);
        // Red is 12:34 and blue is 5:06, so the digits show which boxes each clock read. The
        // common clock repeats the red pair.
        putClock(Clock::Red, QStringLiteral("12"), QStringLiteral("34"));
        putClock(Clock::Blue, QStringLiteral("5"), QStringLiteral("06"));
        Spillerform* s = showFresh();
        EXPECT_EQ(s->SSPanel3.visible(), c.commonClock);
        for (std::size_t i = 1; i < 4; ++i) {
            EXPECT_EQ(s->Image4[i].visible(), !c.commonClock) << "red digit " << i;
            EXPECT_EQ(s->Image5[i].visible(), !c.commonClock) << "blue digit " << i;
        }
        EXPECT_EQ(s->Image6.visible(), !c.commonClock);
        EXPECT_EQ(s->Image7.visible(), !c.commonClock);
        // The tens follow the drawing: the red ones never show in a free game.
        EXPECT_EQ(s->Image4[0].visible(), !c.commonClock);
        // Blue's 5 minutes have no tens digit, so the blue tens image stays hidden in every class.
        EXPECT_FALSE(s->Image5[0].visible());
        EXPECT_EQ(s->Image4[4].visible(), true);
        EXPECT_EQ(digits(Clock::Red), QStringLiteral("1234"));
        EXPECT_EQ(digits(Clock::Blue), QStringLiteral("0506"));
        // Outside a free game, the common clock's images never load a file and so read as '-'.
        EXPECT_EQ(digits(Clock::Common), c.commonClock ? QStringLiteral("1234") : QStringLiteral("----"));
        EXPECT_EQ(s->Text15.visible(), c.ends5and6);
        EXPECT_EQ(s->Text16.visible(), c.ends5and6);
        for (platform::TextBox* end : {&s->Text11, &s->Text12, &s->Text13, &s->Text14})
            EXPECT_TRUE(end->visible());
        // End marker Text17 belongs to the tie-break layout only.
        EXPECT_FALSE(s->Text17.visible());
    }
    (void)v;
}

TEST_F(ActivationTest, NamesAndPointsComeFromTheConsoleAtEveryActivation) {
    Vemrik* v = console();
    put(v->Text1, QStringLiteral("Ola Nordmann"));
    put(v->Text2, QStringLiteral("Kari"));
    put(v->Text11, QStringLiteral("5"));
    put(v->Text19, QStringLiteral("3"));
    Spillerform* s = showFresh();
    EXPECT_EQ(s->Text1.text(), QStringLiteral("Ola Nordmann"));
    EXPECT_EQ(s->Text2.text(), QStringLiteral("Kari"));
    EXPECT_EQ(s->Text7.text(), QStringLiteral("5"));
    EXPECT_EQ(s->Text8.text(), QStringLiteral("3"));

    // Written in between by the console or the correction window, replaced at the next activation.
    s->Text7.setText(QStringLiteral("9"));
    put(v->Text2, QStringLiteral("Kari N."));
    // The activation is called directly, without a reload. It rereads the console boxes and
    // overwrites the 9 that was put on the display.
    s->Form_Activate();
    EXPECT_EQ(s->Text7.text(), QStringLiteral("5"));
    EXPECT_EQ(s->Text2.text(), QStringLiteral("Kari N."));
}

TEST_F(ActivationTest, TheTieBreakShowsTheRegularTotalsAndHidesEndMarkers2To6) {
    Vemrik* v = console();
    put(v->Text11, QStringLiteral("7"));
    put(v->Text19, QStringLiteral("9"));
    M.Klasse = QStringLiteral("Lag");
    M.TieBreakModus = true;
    // In a tie-break, the points boxes take these stored regular totals instead of the console's 7
    // and 9. A negative total keeps its sign.
    M.RSumVedTB = 4;
    M.BSumVedTB = -3;
    Spillerform* s = showFresh();
    EXPECT_TRUE(s->Text17.visible());
    EXPECT_TRUE(s->Text11.visible());
    for (platform::TextBox* end : {&s->Text12, &s->Text13, &s->Text14, &s->Text15, &s->Text16})
        EXPECT_FALSE(end->visible());
    EXPECT_EQ(s->Text7.text(), QStringLiteral("4"));
    EXPECT_EQ(s->Text8.text(), QStringLiteral("-3"));

    // A second activation must restore the stored total over the written 1. It must also keep ends
    // 5 and 6 hidden, though "Lag" shows them outside a tie-break.
    s->Text7.setText(QStringLiteral("1"));
    s->Form_Activate();
    EXPECT_EQ(s->Text7.text(), QStringLiteral("4"));
    EXPECT_FALSE(s->Text15.visible()) << "the tie-break layout holds over the six-end class";
}

TEST_F(ActivationTest, TheWinnersMarkerIsShownAndTheOthersHidden) {
    struct Case {
        const char* vinner;
        bool red;
        bool blue;
    };
    // Only the exact words "Red" and "Blue" pick a marker. An empty value or the Norwegian word
    // leaves both markers as they stood.
    const Case cases[] = {{"Red", true, false}, {"Blue", false, true}, {"", true, true}, {"Rød", true, true}};
    console();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vinner);
        Spillerform* s = showFresh();
        // Left by an earlier tick; a value that is no side changes neither.
        s->Image8.setVisible(true);
        s->Image9.setVisible(true);
        M.VinnerSide = u(c.vinner);
        s->Form_Activate();
        EXPECT_EQ(s->Image8.visible(), c.red);
        EXPECT_EQ(s->Image9.visible(), c.blue);
        EXPECT_FALSE(s->Text9.visible());
        EXPECT_FALSE(s->Text10.visible());
        // Cleared so that the next case's fresh display starts with no winner.
        M.VinnerSide.clear();
    }
}

TEST_F(ActivationTest, AMissingDigitPictureStopsNoStepOfTheActivation) {
    // With TalletR1.jpg gone, red 15:10 in a free game loses both of its 1 digits. They read '-'
    // because a fresh display holds only design pictures, while the 5 and the 0 are drawn. Blue
    // 1:11 uses the B set and is drawn in full.
    QFile::remove(platform::programFile(QStringLiteral("TalletR1.jpg")));
    Vemrik* v = console();
    put(v->Text1, QStringLiteral("Ola"));
    putClock(Clock::Red, QStringLiteral("15"), QStringLiteral("10"));
    putClock(Clock::Blue, QStringLiteral("1"), QStringLiteral("11"));
    M.Klasse = QStringLiteral("Fri");
    M.VinnerSide = QStringLiteral("Red");
    // Stderr is captured around the activation so the test can require that the missing file is
    // named.
    testing::internal::CaptureStderr();
    Spillerform* s = showFresh();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("TalletR1.jpg"), std::string::npos) << err;
    EXPECT_EQ(digits(Clock::Common), QStringLiteral("-5-0"));
    EXPECT_EQ(digits(Clock::Red), QStringLiteral("-5-0"));
    EXPECT_EQ(digits(Clock::Blue), QStringLiteral("0111"));
    // The steps after the clocks still run: the winner marker and the names are set, and the
    // console box is left untouched.
    EXPECT_TRUE(s->Image8.visible());
    EXPECT_EQ(s->Text1.text(), QStringLiteral("Ola"));
    EXPECT_EQ(v->Text3.text(), QStringLiteral("15"));
}

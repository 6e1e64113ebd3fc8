// The final-result window: placed on the audience monitor, its draw, winner and tie-break displays
// by language, and the blinking marker of the winner only.

#include <ostream>
#include <string>
#include <tuple>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "results/SluttResultat.h"
#include "shell/Startbilde.h"
#include "tests/results/ResultsFixture.h"

namespace results_test {
namespace {

class FinalResult : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // Names with quotes, a semicolon, non-ASCII letters and an emoji must appear unchanged in
        // the name lines.
        M.RNavn = u("Kari \"K\"; Ås");
        M.BNavn = u("Łukasz 🟦");
    }
    // Shows the window for regular totals; tie-break mode stays as it was.
    static SluttResultat* showWith(int red, int blue) {
        M.RPoengSum = int16_t(red);
        M.BPoengSum = int16_t(blue);
        SluttResultat::show();
        settle();
        return SluttResultat::get();
    }
    // Turns on tie-break mode and sets the tie-break points, leaving the regular totals untouched;
    // the window then reports the tie-break.
    static SluttResultat* showTieBreak(int red, int blue) {
        M.TieBreakModus = true;
        M.RPoengTB = int16_t(red);
        M.BPoengTB = int16_t(blue);
        SluttResultat::show();
        settle();
        return SluttResultat::get();
    }
    // Activated again, as when the operator clicks the window after another one was active.
    static void reactivate() {
        Startbilde::show();
        settle();
        SluttResultat::show();
        settle();
    }
};

TEST_F(FinalResult, FullScreenOnTheAudienceMonitor) {
    SluttResultat* f = SluttResultat::get();  // loaded hidden, as the console's score line loads it
    EXPECT_TRUE(f->isHidden());
    // The blink timer is set up and running at loading, before the window is first shown.
    EXPECT_EQ(f->Timer1.interval(), 500);
    EXPECT_TRUE(f->Timer1.enabled());
    showWith(5, 5);
    // The test takes the second screen to be the audience monitor and expects the window to fill
    // it.
    const QRect audience = QGuiApplication::screens().at(1)->geometry();
    EXPECT_EQ(f->window()->geometry().left(), audience.left());
    // Either state counts, since the window may be maximised or sized to the screen's geometry.
    EXPECT_TRUE(f->window()->isMaximized() || f->window()->geometry() == audience);
    EXPECT_EQ(f->caption(), u("Sluttresultat"));
}

TEST_F(FinalResult, DrawHidesTheStartScreenAndReplacesTheConsolesScoreLine) {
    Startbilde::show();
    settle();
    // The console's score-line format. For a draw the window writes its own "Resultat    : a - b"
    // line over it.
    SluttResultat::get()->Label3.setCaption(u(" Resultat :   5  -  5"));
    SluttResultat* f = showWith(5, 5);
    // The start screen stays loaded and is only hidden behind the result.
    EXPECT_TRUE(Startbilde::isLoaded());
    EXPECT_TRUE(Startbilde::get()->isHidden());
    EXPECT_EQ(f->Label6.caption(), u("Sluttresultat"));
    EXPECT_EQ(f->Label4.caption(), u("Kampen endte uavgjort"));
    EXPECT_EQ(f->Label3.caption(), u("Resultat    : 5 - 5"));
    EXPECT_EQ(f->Label5.caption(), u("Rød spiller : Kari \"K\"; Ås"));
    EXPECT_EQ(f->Label7.caption(), u("Blå spiller  : Łukasz 🟦"));
    // A draw has no winner word, so the timer finds no side to blink.
    EXPECT_EQ(f->VinnerFarge, QString());
    EXPECT_FALSE(f->Image1.visible());
    EXPECT_FALSE(f->Image2.visible());
    // Three ticks show that a draw's markers stay hidden through the timer too, not only at the
    // moment of showing.
    for (int i = 0; i < 3; ++i) f->Timer1_Timer();
    EXPECT_FALSE(f->Image1.visible());
    EXPECT_FALSE(f->Image2.visible());
}

struct RegularCase {
    const char* spraak;
    int red, blue;
    const char* label4;
    const char* label3;
    const char* label5;
    const char* label6;
    const char* word;
};

// Test names: who wins, then the language ("Other" for a value outside the five).
std::string caseName(int red, int blue, const char* spraak, const char* level) {
    // Examples: 4-2 in Norsk gives "RedWinsNorsk", and 3-3 with an empty language and level "Draw"
    // gives "DrawOther". Within each list, no two cases share an outcome and a language, so every
    // name is unique.
    const std::string lang = *spraak ? spraak : "Other";
    return (red > blue ? "RedWins" : blue > red ? "BlueWins" : level) + lang;
}

void PrintTo(const RegularCase& c, std::ostream* os) {
    *os << (*c.spraak ? c.spraak : "other language") << ' ' << c.red << '-' << c.blue;
}

class FinalResultRegular : public FinalResult, public ::testing::WithParamInterface<RegularCase> {};

// Short names keep the expected name lines short.
TEST_P(FinalResultRegular, Texts) {
    const RegularCase& c = GetParam();
    M.Spraak = QString::fromLatin1(c.spraak);
    M.RNavn = u("R");
    M.BNavn = u("B");
    SluttResultat* f = showWith(c.red, c.blue);
    EXPECT_EQ(f->Label4.caption(), u(c.label4));
    EXPECT_EQ(f->Label3.caption(), u(c.label3));
    EXPECT_EQ(f->Label5.caption(), u(c.label5));
    EXPECT_EQ(f->Label6.caption(), u(c.label6));
    EXPECT_EQ(f->VinnerFarge, u(c.word));
    // Image1 is the red marker and Image2 the blue one; only the winning side's marker shows.
    EXPECT_EQ(f->Image1.visible(), c.red > c.blue);
    EXPECT_EQ(f->Image2.visible(), c.blue > c.red);
}

// A win keeps the console's spaced score line, while a draw gets the window's own line. The winner
// word is in the language of the display.
INSTANTIATE_TEST_SUITE_P(
    All, FinalResultRegular,
    ::testing::Values(
        RegularCase{"Norsk", 4, 2, "Vinner : Rød spiller", " Resultat :   4  -  2", "Rød Spiller: R",
                    "Sluttresultat", "Rød"},
        RegularCase{"Dansk", 3, 3, "Kampen endte uafgjort", "Resultat    : 3 - 3", "Rød spiller : R",
                    "Slutresultat", ""},
        RegularCase{"English", 4, 2, "The Winner : Red athøete", " Result :   4  -  2", "Red Athlete: R",
                    "Sluttresultat", "Red"},
        RegularCase{"English", 0, 0, "The match ended in a draw", "Result    : 0 - 0", "Red Athlete: R",
                    "Final result", ""},
        RegularCase{"Svenska", 1, 6, "Vinnare : Blå spelare", " Resultat :   1  -  6", "Röd Spelare: R",
                    "Sluttresultat", "Blå"},
        RegularCase{"Svenska", 2, 2, "Matchen slutade oavgjort", "Resultat    : 2 - 2", "Rød spelare : R",
                    "Slutresultat", ""},
        RegularCase{"Finnish", 1, 6, "Voittaja: Sininen pelaajat", " Tulokset :   1  -  6",
                    "Punainen pelaaja: R", "Sluttresultat", "Sininen"},
        RegularCase{"Finnish", 7, 7, "Tasapeli", "Tulokset    : 7 - 7", "Punainen pelaajat : R", "lopputulos",
                    ""},
        // Any other language value keeps the design texts; the winner's marker still shows and blinks.
        RegularCase{"", 4, 2, "Vinner : Rød Spiller", "Resultat:", "Rød Spiller: ", "Sluttresultat", "Rød"},
        RegularCase{"", 2, 2, "Vinner : Rød Spiller", "Resultat:", "Rød Spiller: ", "Sluttresultat", ""}),
    [](const ::testing::TestParamInfo<RegularCase>& info) {
        return caseName(info.param.red, info.param.blue, info.param.spraak, "Draw");
    });

// reactivate makes the window read the language again, so the blue name line follows the switch to
// English.
TEST_F(FinalResult, BlueNameLinesOfAWin) {
    M.Spraak = u("Finnish");
    SluttResultat* f = showWith(1, 2);
    EXPECT_EQ(f->Label7.caption(), u("Sininen pelaaja : Łukasz 🟦"));
    M.Spraak = u("English");
    reactivate();
    EXPECT_EQ(f->Label7.caption(), u("Blue Athlete : Łukasz 🟦"));
}

struct TieBreakCase {
    const char* spraak;
    int red, blue;
    const char* label4;
    const char* label3;  // nullptr: as the draw display left it
    const char* word;
};

void PrintTo(const TieBreakCase& c, std::ostream* os) {
    *os << (*c.spraak ? c.spraak : "other language") << " tie-break " << c.red << '-' << c.blue;
}

class FinalResultTieBreak : public FinalResult, public ::testing::WithParamInterface<TieBreakCase> {};

TEST_P(FinalResultTieBreak, Texts) {
    const TieBreakCase& c = GetParam();
    M.Spraak = QString::fromLatin1(c.spraak);
    // Shows the regular draw first, as happens before a tie-break, and keeps its three lines to
    // compare with the tie-break display.
    SluttResultat* f = showWith(3, 3);  // the draw of regular time, before the tie-break
    const QString drawScore = f->Label3.caption();
    const QString drawRed = f->Label5.caption();
    const QString drawBlue = f->Label7.caption();
    // Both calls are needed: the first shows the tie-break, and the second reactivates the window
    // that is already up.
    showTieBreak(c.red, c.blue);
    reactivate();
    EXPECT_EQ(f->Label6.caption(), u("Tie-Break"));
    EXPECT_EQ(f->Label4.caption(), u(c.label4));
    EXPECT_EQ(f->Label3.caption(), c.label3 ? u(c.label3) : drawScore);
    // The name lines keep what the draw display wrote; the tie-break display does not touch them.
    EXPECT_EQ(f->Label5.caption(), drawRed);
    EXPECT_EQ(f->Label7.caption(), drawBlue);
    EXPECT_EQ(f->VinnerFarge, u(c.word));
    EXPECT_EQ(f->Image1.visible(), c.red > c.blue);
    EXPECT_EQ(f->Image2.visible(), c.blue > c.red);
}

// A level tie-break keeps the draw's score line and has no winner word. A tie-break win writes the
// tie-break points in the spaced score form. The winner word in these cases is always "Rød" or
// "Blå".
INSTANTIATE_TEST_SUITE_P(
    All, FinalResultTieBreak,
    ::testing::Values(
        TieBreakCase{"Norsk", 0, 0, "Uavgjort resultat aksepteres ikke", nullptr, ""},
        TieBreakCase{"Norsk", 1, 0, "Vinner av Tie-Break: Rød spiller", " Resultat :   1  -  0", "Rød"},
        TieBreakCase{"English", 1, 0, "The Winner of Tie-Break: Red athlete", " Result :   1  -  0", "Rød"},
        TieBreakCase{"English", 2, 2, "A Draw is not accepted", nullptr, ""},
        TieBreakCase{"Svenska", 0, 1, "Vinnare av Tie-Break: Blå spelare", " Resultat :   0  -  1", "Blå"},
        TieBreakCase{"Finnish", 0, 2, "Tie-Breakin voittaja: sininen pelaajat", " Tulokset :   0  -  2",
                     "Blå"},
        TieBreakCase{"Finnish", 0, 0, "Tasapeli ei ole hyväksytty", nullptr, ""},
        // Any other value: a blue lead is told in Norwegian, the score line stays.
        TieBreakCase{"", 0, 1, "Vinner av Tie-Break: Blå spiller", nullptr, "Blå"},
        TieBreakCase{"", 1, 0, "Vinner : Rød Spiller", nullptr, "Rød"}),
    [](const ::testing::TestParamInfo<TieBreakCase>& info) {
        return caseName(info.param.red, info.param.blue, info.param.spraak, "Level");
    });

// The winner or draw line stays on one line on the audience monitor, in every language: a second
// line would be cut off by the label.
TEST_F(FinalResult, WinnerLineOnOneLine) {
    // The window is loaded once and shown again for each language and result.
    SluttResultat* f = SluttResultat::get();
    for (const char* spraak : {"Norsk", "Dansk", "English", "Svenska", "Finnish", ""}) {
        M.Spraak = QString::fromLatin1(spraak);
        const std::string lang = *spraak ? spraak : "Other";
        for (const auto& [tieBreak, red, blue] : {std::tuple{false, 4, 2},
                                                  {false, 2, 4},
                                                  {false, 3, 3},
                                                  {true, 1, 0},
                                                  {true, 0, 1},
                                                  {true, 0, 0}}) {
            // Resets tie-break mode, which showTieBreak turns on, so a regular case after a
            // tie-break case is shown as regular.
            M.TieBreakModus = false;
            if (tieBreak) {
                // A tie-break is shown after the draw of regular time, as in a real match.
                showWith(3, 3);
                showTieBreak(red, blue);
            } else {
                showWith(red, blue);
            }
            reactivate();
            // The width check is meaningful only at the audience monitor's size.
            ASSERT_EQ(f->window()->size(), QSize(1920, 1080));
            QWidget* line = f->Label4.widget();
            // Measures the caption in the label's own font and compares it with the label's inner
            // width: a wider text would wrap.
            const double width = QFontMetricsF(line->font()).horizontalAdvance(f->Label4.caption());
            EXPECT_LE(width, line->contentsRect().width())
                << lang << (tieBreak ? " tie-break " : " ") << red << "-" << blue << ": "
                << f->Label4.caption().toStdString();
            // Keeps an image of each language's blue tie-break win, the case the comment above
            // singles out.
            if (tieBreak && blue > red)
                grab(f->window(),
                     QStringLiteral("final_result_tiebreak_blue_%1").arg(QString::fromStdString(lang)));
        }
    }
}

// One marker at a time: the winner's blinks, the other stays hidden, whatever came before.
TEST_F(FinalResult, OnlyTheWinnersMarkerBlinks) {
    // Red wins 4-2, so the red marker shows, and each tick toggles it.
    SluttResultat* f = showWith(4, 2);
    EXPECT_TRUE(f->Image1.visible());
    f->Timer1_Timer();
    EXPECT_FALSE(f->Image1.visible());
    f->Timer1_Timer();
    EXPECT_TRUE(f->Image1.visible());  // red shown at the moment blue takes over

    // The totals change (a correction) and blue leads now.
    M.BPoengSum = 6;
    // 4-6 now: reactivating hides the red marker at once and shows the blue one, without waiting
    // for a tick.
    reactivate();
    EXPECT_FALSE(f->Image1.visible());
    EXPECT_TRUE(f->Image2.visible());
    for (int i = 0; i < 4; ++i) {
        f->Timer1_Timer();
        EXPECT_FALSE(f->Image1.visible()) << i;
        // Blue starts visible, so the first tick hides it and the second shows it again, while red
        // stays hidden throughout.
        EXPECT_EQ(f->Image2.visible(), i % 2 == 1) << i;
    }

    // Level again: no marker at all, whichever side showed one.
    M.RPoengSum = 6;
    // 6-6: no marker shows, even after a tick.
    reactivate();
    f->Timer1_Timer();
    EXPECT_FALSE(f->Image1.visible());
    EXPECT_FALSE(f->Image2.visible());
    M.RPoengSum = 7;
    reactivate();
    // 7-6 makes red the winner again; then 7-7 clears both markers.
    EXPECT_TRUE(f->Image1.visible());
    M.BPoengSum = 7;
    reactivate();
    EXPECT_FALSE(f->Image1.visible());
    EXPECT_FALSE(f->Image2.visible());
}

// Side words of every language make their side's marker blink.
TEST_F(FinalResult, BlinkKnowsEverySideWord) {
    SluttResultat* f = SluttResultat::get();
    // Red, blue and Punainen in all the languages' spellings map to their marker, and an empty
    // word to none.
    const struct {
        const char* word;
        platform::Image* marker;
    } cases[] = {{"Rød", &f->Image1}, {"Red", &f->Image1},  {"Röd", &f->Image1},     {"Punainen", &f->Image1},
                 {"Blå", &f->Image2}, {"Blue", &f->Image2}, {"Sininen", &f->Image2}, {"", nullptr}};
    for (const auto& c : cases) {
        // Both markers start hidden, so one tick shows exactly the marker of the side the word
        // names.
        f->Image1.setVisible(false);
        f->Image2.setVisible(false);
        f->VinnerFarge = u(c.word);
        f->Timer1_Timer();
        EXPECT_EQ(f->Image1.visible(), c.marker == &f->Image1) << c.word;
        EXPECT_EQ(f->Image2.visible(), c.marker == &f->Image2) << c.word;
    }
}

TEST_F(FinalResult, WinAndDrawRendered) {
    // A blue win of 2-5, kept as an image, then a 5-5 draw on the same window after reactivating.
    SluttResultat* f = showWith(2, 5);
    EXPECT_EQ(f->window()->size(), QSize(1920, 1080));
    grab(f->window(), QStringLiteral("final_result_win"));
    M.RPoengSum = 5;
    reactivate();
    grab(f->window(), QStringLiteral("final_result_draw_unit"));
}

}  // namespace
}  // namespace results_test

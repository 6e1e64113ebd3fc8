// The common clock of a free game and the extra time of the timed free game, driven by its tick.

#include <string>

#include <QLineEdit>
#include <QTest>

#include "tests/console/ClockAndEndFixture.h"

using namespace console_test;
using platform::MsgAnswer;
using platform::MsgStyle;

namespace {
class CommonClock : public ClockAndEndTest {};
}  // namespace

TEST_F(CommonClock, ATwentyMinuteGameRunsOutOnTheTickAfterZero) {
    Vemrik* v = playMatch(QStringLiteral("Fri"), 20);
    ASSERT_TRUE(v->Timer1.enabled());
    ASSERT_EQ(common(v), QStringLiteral("20:00"));
    tickRed(v);
    EXPECT_EQ(common(v), QStringLiteral("19:59"));
    EXPECT_EQ(red(v), QStringLiteral("19:59"));  // the player display draws it from the red boxes
    // Every minute lasts 60 ticks and no minute is skipped.
    for (int minute = 19; minute >= 1; --minute) {
        tickRed(v, 59);
        ASSERT_EQ(common(v), QStringLiteral("%1:00").arg(minute));
        tickRed(v);
        ASSERT_EQ(common(v), QStringLiteral("%1:59").arg(minute - 1));
    }
    tickRed(v, 59);
    EXPECT_EQ(common(v), QStringLiteral("0:00"));
    EXPECT_FALSE(M.RTidUte);
    platform::resetBeepCount();
    tickRed(v);  // the 1201st
    EXPECT_TRUE(M.RTidUte);
    EXPECT_EQ(platform::beepCount(), 3);
    EXPECT_FALSE(v->Timer1.enabled());
    EXPECT_TRUE(v->OmgangFerdig);
}

TEST_F(CommonClock, NoticesByLanguage) {
    struct Case {
        const char* spraak;
        const char* minute;
        const char* thirty;
        const char* ten;
    };
    const Case cases[] = {
        {"Norsk", "< 1 minutt gjenstår", "< 30 sekunder gjenstår", "< 10 sekunder gjenstår"},
        {"English", "< 1 minute", "< 30 seconds", "< 10 seconds remains"},
        {"Finnish", "< 1 minuutti jäljellä", "< 30 sekuntia jäljellä ", "< 10 sekuntia jäljellä "},
        {"Deutsch", "< 1 minute remains", "< 30 sekunder gjenstår", "< 10 seconds remains"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spraak);
        Vemrik* v = playMatch(QStringLiteral("Fri"), 0, QString::fromLatin1(c.spraak));
        v->Text3.setText(QStringLiteral("1"));
        v->Text5.setText(QStringLiteral("00"));
        tickRed(v);
        EXPECT_EQ(v->Text9.text(), u(c.minute));
        EXPECT_EQ(v->Text9.backColor(), 0xFFFFC0u);
        EXPECT_EQ(v->Text9.left(), 600);  // a tie-break follows a draw
        tickRed(v, 29);
        EXPECT_EQ(v->Text9.text(), u(c.thirty));
        tickRed(v, 20);
        EXPECT_EQ(v->Text9.text(), u(c.ten));
        EXPECT_EQ(v->Text9.foreColor(), 0xFFFFFFu);
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
    }
}

// The time-up: the offer of extra time in the Norwegian timed free game; text only elsewhere.
TEST_F(CommonClock, TimeUpByLanguageAndGame) {
    struct Case {
        const char* spraak;
        int tidsstyrt;
        const char* text;
        bool offer;
        bool stopShown;  // the Stop button stays over a stopped clock
        bool timeOut;    // Time Out enabled
    };
    const Case cases[] = {
        {"Norsk", 20, "-  - Tiden er ute -  -", true, false, true},
        {"Norsk", 0, "-  - Tiden er ute -  -", false, true, true},
        {"Deutsch", 20, "-  - Tiden er ute -  -", true, false, true},
        {"English", 20, "-  - Time has expired -  -", false, true, false},
        {"Dansk", 0, "-  - Tiden er ude -  -", false, true, false},
        {"Svenska", 0, "-  - Tiden är ute -  -", false, true, false},
        {"Finnish", 0, "-  - Aika on loppu -  -", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spraak) + " " + std::to_string(c.tidsstyrt));
        Vemrik* v = playMatch(QStringLiteral("Fri"), c.tidsstyrt, QString::fromLatin1(c.spraak));
        v->Text3.setText(QStringLiteral("0"));
        v->Text5.setText(QStringLiteral("01"));
        tickRed(v, 2);
        EXPECT_EQ(v->Text9.text(), u(c.text));
        EXPECT_TRUE(v->Text9.visible());
        EXPECT_EQ(v->Text9.backColor(), 0xFFu);
        EXPECT_EQ(v->Frame5.visible(), c.offer);
        EXPECT_EQ(v->Command19.visible(), c.stopShown);
        EXPECT_EQ(v->Command18.visible(), !c.stopShown);
        EXPECT_EQ(v->Command14.enabled(), c.timeOut);
        EXPECT_FALSE(v->Timer1.enabled());
        EXPECT_TRUE(v->OmgangFerdig);
        EXPECT_EQ(common(v), QStringLiteral("0:00"));
        if (c.offer)
            grab(v->window(), QStringLiteral("console_common_time_up_") + QString::fromLatin1(c.spraak));
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
    }
}

TEST_F(CommonClock, StartAndStop) {
    Vemrik* v = playMatch(QStringLiteral("Fri"));
    v->Command19.click();
    EXPECT_FALSE(v->Timer1.enabled());
    EXPECT_TRUE(v->Command14.enabled());
    EXPECT_TRUE(v->Command18.visible());
    EXPECT_FALSE(v->Command19.visible());
    v->Command18.click();
    EXPECT_TRUE(v->Timer1.enabled());
    EXPECT_FALSE(v->Command14.enabled());
    EXPECT_FALSE(v->Command18.visible());
    EXPECT_TRUE(v->Command19.visible());
}

// The 4 extra minutes: 4:00 at the grant, 3:59 at the first tick, over at the 241st tick, after
// which the clock cannot be started again and Next End ends the match (Vemrik_nextend).
TEST_F(CommonClock, TheExtraTimeIsGrantedRunsAndEnds) {
    Vemrik* v = playMatch(QStringLiteral("Fri"), 20);
    v->Text3.setText(QStringLiteral("0"));
    v->Text5.setText(QStringLiteral("01"));
    tickRed(v, 2);
    ASSERT_TRUE(v->Frame5.visible());
    v->SSCommand1.click();
    EXPECT_EQ(common(v), QStringLiteral("4:00"));
    EXPECT_EQ(red(v), QStringLiteral("4:00"));
    EXPECT_FALSE(v->Frame5.visible());
    EXPECT_FALSE(v->Text9.visible());
    EXPECT_TRUE(M.EkstraTid);
    EXPECT_FALSE(v->Timer1.enabled());  // the referee starts it
    v->Command18.click();
    tickRed(v);
    EXPECT_EQ(common(v), QStringLiteral("3:59"));
    tickRed(v, 239);
    EXPECT_EQ(common(v), QStringLiteral("0:00"));
    EXPECT_FALSE(M.EkstraTidUte);
    tickRed(v);
    EXPECT_TRUE(M.EkstraTidUte);
    EXPECT_EQ(v->Text9.text(), QStringLiteral("-  - Den ekstra tiden er ute -"));
    EXPECT_TRUE(v->Command19.visible());
    EXPECT_FALSE(v->Command19.enabled());
    EXPECT_FALSE(v->Command18.visible());
    EXPECT_TRUE(v->OmgangFerdig);
}

// Once the extra time is over, Next End says so, then closes the end without a question, stores
// it and ends the match; a No to the end-of-match question leaves the next press asking it again.
TEST_F(CommonClock, NextEndAfterTheExtraTimeStoresTheEndAndEndsTheMatch) {
    Vemrik* v = playMatch(QStringLiteral("Fri"), 20);
    v->HScroll2.setValue(2);
    answer(MsgAnswer::Yes);
    v->Command5.click();
    ASSERT_EQ(selectedEnd(v), 2);
    v->HScroll1.setValue(1);
    v->Text3.setText(QStringLiteral("0"));
    v->Text5.setText(QStringLiteral("01"));
    tickRed(v, 2);
    v->SSCommand1.click();
    v->Command18.click();
    tickRed(v, 241);
    ASSERT_TRUE(M.EkstraTidUte);

    const QString stop = u("Ekstratid er slutt, du må avslutte!");
    answer(MsgAnswer::Ok);
    answer(MsgAnswer::No);
    clearBoxes();
    v->Command5.click();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].prompt, stop);
    EXPECT_EQ(boxes()[0].style, MsgStyle::Ok);
    EXPECT_EQ(boxes()[1].prompt, u("Vil du avslutte kampen nå?"));
    EXPECT_EQ(storedEnds(), QStringLiteral("1:0-2 2:1-0"));
    EXPECT_EQ(v->Label9.caption(), QStringLiteral("1  -  0"));
    EXPECT_TRUE(M.VinnerSide.isEmpty());

    answer(MsgAnswer::Ok);
    answer(MsgAnswer::Yes);
    clearBoxes();
    v->Command5.click();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0].prompt, stop);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(M.VinnerSide, QStringLiteral("Blue"));
    EXPECT_EQ(v->Label8.caption(), u("Vinner: Blå spiller"));
}

TEST_F(CommonClock, TheExtraTimeMessageInOtherLanguages) {
    Vemrik* v = playMatch(QStringLiteral("Fri"), 20, QStringLiteral("English"));
    M.EkstraTidUte = true;
    v->HScroll1.setValue(1);
    answer(MsgAnswer::Ok);
    answer(MsgAnswer::Yes);
    v->Command5.click();
    ASSERT_FALSE(boxes().empty());
    EXPECT_EQ(boxes()[0].prompt, QStringLiteral("The extra time is expired, you have to stop!"));
}

// Only minutes the operator typed as exactly "20" make a timed free game; the focus passing over
// the box, or a box the clock's tick wrote, do not.
TEST_F(CommonClock, TypingTwentyMakesATimedGameOnlyWhenTyped) {
    struct Case {
        const char* typed;  // nullptr: written by code, not typed
        bool timed;
        int minutes;
    };
    const Case cases[] = {
        {"20", true, 20}, {"30", false, 30}, {" 20", false, 20}, {"020", false, 20}, {nullptr, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "written by code");
        Vemrik* v = playMatch(QStringLiteral("Fri"));
        v->Command19.click();
        ASSERT_FALSE(M.FellesKlokkeModus);
        if (c.typed) {
            v->Text23.edit()->clear();
            QTest::keyClicks(v->Text23.edit(), QString::fromLatin1(c.typed));
        } else {
            v->Text23.setText(QStringLiteral("20"));
        }
        v->Text23_LostFocus();
        EXPECT_EQ(M.FellesKlokkeModus, c.timed);
        EXPECT_EQ(v->Option9.visible(), !c.timed);
        EXPECT_EQ(M.RKlokkeMin, c.minutes);
        EXPECT_TRUE(M.TieBreakTillatt);
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
    }
}

// A common box that holds no number gets the clock's own value back; a stopped clock stays
// stopped and its time unchanged.
TEST_F(CommonClock, ABadCommonBoxIsRestoredFromTheClock) {
    for (const char* bad : {"", "abc", "40000", "7a"}) {
        SCOPED_TRACE(bad);
        Vemrik* v = playMatch(QStringLiteral("Fri"));
        tickRed(v);
        v->Command19.click();
        ASSERT_EQ(common(v), QStringLiteral("59:59"));
        v->Text23.setText(QString::fromLatin1(bad));
        v->Text23_LostFocus();
        v->Text25.setText(QString::fromLatin1(bad));
        v->Text25_LostFocus();
        EXPECT_EQ(common(v), QStringLiteral("59:59"));
        EXPECT_EQ(red(v), QStringLiteral("59:59"));
        EXPECT_EQ(M.RKlokkeMin, 59);
        EXPECT_EQ(M.RKlokkeSek, 59);
        EXPECT_FALSE(v->Timer1.enabled());
        EXPECT_TRUE(v->Command18.visible());
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
    }
}

TEST_F(CommonClock, AGoodCommonBoxGoesIntoTheClock) {
    Vemrik* v = playMatch(QStringLiteral("Fri"));
    v->Command19.click();
    v->Text23.setText(QStringLiteral(" 7 "));
    v->Text23_LostFocus();
    v->Text25.setText(QStringLiteral("05"));
    v->Text25_LostFocus();
    EXPECT_EQ(M.RKlokkeMin, 7);
    EXPECT_EQ(M.RKlokkeSek, 5);
    v->Command18.click();
    tickRed(v);
    EXPECT_EQ(common(v), QStringLiteral("7:04"));
}

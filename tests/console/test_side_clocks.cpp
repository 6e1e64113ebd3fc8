// The side clocks, driven by calling their tick handlers: Start and Stop with their refusals and
// interlocks, the countdown, the notices, time-up and hand-over, and the clock boxes that take
// anything typed.

#include <functional>

#include "tests/console/ClockAndEndFixture.h"

using namespace console_test;
using platform::MsgAnswer;
using platform::MsgStyle;

namespace {

// Each test gets a console from playMatch; tests that loop over cases unload it and call settle
// before loading the next one.
class SideClocks : public ClockAndEndTest {};

// What differs between the red and the blue clock in these tests.
struct Side {
    const char* name;
    // These are pointers to members. Each test applies them to its console with ->*, so one test
    // body checks the red and the blue clock alike.
    platform::TextBox Vemrik::*min;
    platform::TextBox Vemrik::*sek;
    platform::TextBox Vemrik::*banner;
    platform::CommandButton Vemrik::*start;
    platform::CommandButton Vemrik::*stop;
    // This is the Start button of the other side: Command3 for red and Command1 for blue. The
    // interlock tests check that it is disabled while this side runs.
    platform::CommandButton Vemrik::*otherStart;
    platform::Timer Vemrik::*timer;
    // The tests call the tick handler directly rather than waiting on the timer, so each call is
    // exactly one second off the clock.
    void (Vemrik::*tick)();
    // This flag, read through M, is expected to turn true on the tick after the clock reaches
    // 0:00.
    bool Module1::*tidUte;
    // These variables are expected to mirror the clock boxes after every write and every tick.
    int16_t Module1::*kMin;
    int16_t Module1::*kSek;
};

// Red uses Text3 and Text5 for its clock, Text9 for its notice, Command1 and Command2 for Start
// and Stop, and Timer1.
const Side kRed = {"red",
                   &Vemrik::Text3,
                   &Vemrik::Text5,
                   &Vemrik::Text9,
                   &Vemrik::Command1,
                   &Vemrik::Command2,
                   &Vemrik::Command3,
                   &Vemrik::Timer1,
                   &Vemrik::Timer1_Timer,
                   &Module1::RTidUte,
                   &Module1::RKlokkeMin,
                   &Module1::RKlokkeSek};
// Blue uses Text4 and Text6 for its clock, Text10 for its notice, Command3 and Command4 for Start
// and Stop, and Timer2.
const Side kBlue = {"blue",
                    &Vemrik::Text4,
                    &Vemrik::Text6,
                    &Vemrik::Text10,
                    &Vemrik::Command3,
                    &Vemrik::Command4,
                    &Vemrik::Command1,
                    &Vemrik::Timer2,
                    &Vemrik::Timer2_Timer,
                    &Module1::BTidUte,
                    &Module1::BKlokkeMin,
                    &Module1::BKlokkeSek};

// The two boxes are written before the click, because each write is converted into the side's
// variables at once. Start then judges the converted values.
void start(Vemrik* v, const Side& s, const char* min, const char* sek) {
    (v->*s.min).setText(QString::fromLatin1(min));
    (v->*s.sek).setText(QString::fromLatin1(sek));
    (v->*s.start).click();
}

// The box texts are joined as they stand, without padding. "0" and "00" give "0:00", and "1" and
// "73" give "1:73".
QString shown(Vemrik* v, const Side& s) {
    return (v->*s.min).text() + QLatin1Char(':') + (v->*s.sek).text();
}

}  // namespace

// One tick at a time from a start value: what each tick shows, and the notices and the time-up.
TEST_F(SideClocks, TicksCountDownAndGiveTheirNoticesAndTimeUp) {
    struct Case {
        const char* min;
        const char* sek;
        int ticks;
        const char* shows;
        const char* banner;  // nullptr: the banner stays hidden
        // The colours and the text are checked only when a banner is expected.
        platform::Colour back;
        platform::Colour fore;
        // Beeps are counted from zero after Start, so only the ticks' beeps count. The time-up
        // gives three, and each notice gives one.
        int beeps;
        bool timeUp;
    };
    // From 0:01, the first tick shows 0:00 without time-up, and the second gives the time-up. From
    // 1:00, one tick reaches 0:59 and shows the one-minute notice.
    const Case cases[] = {
        {"0", "01", 1, "0:00", nullptr, 0, 0, 0, false},
        {"0", "01", 2, "0:00", "-  - Tiden er ute -  -", 0xFF, 0xFFFFFF, 3, true},
        {"1", "00", 1, "0:59", "< 1 minutt gjenstår", 0xFFFFC0, 0x400000, 1, false},
        {"0", "31", 1, "0:30", "< 30 sekunder gjenstår", 0x80FF, 0x400000, 1, false},
        {"0", "11", 1, "0:10", "< 10 sekunder gjenstår", 0x40C0, 0xFFFFFF, 1, false},
        {"2", "00", 1, "1:59", nullptr, 0, 0, 0, false},
        {"1", "75", 2, "1:73", nullptr, 0, 0, 0, false},  // seconds above 59 count down as they are
        {"10", "00", 1, "9:59", nullptr, 0, 0, 0, false},
    };
    for (const Side* side : {&kRed, &kBlue}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(side->name) + " " + c.min + ":" + c.sek + " ticks " +
                         std::to_string(c.ticks));
            // Each case starts from a freshly loaded console, so no banner or time-up is left over
            // from the case before.
            Vemrik* v = playMatch(QStringLiteral("BC3"));
            // The blue banner keeps its design colours until a notice sets them.
            (v->*side->banner).setForeColor(0xFFFFFF);
            start(v, *side, c.min, c.sek);
            // A refused Start would leave the timer off. The ticks below would then test nothing,
            // so the case stops here.
            ASSERT_TRUE((v->*side->timer).enabled());
            platform::resetBeepCount();
            for (int i = 0; i < c.ticks; ++i) (v->*side->tick)();
            EXPECT_EQ(shown(v, *side), QString::fromLatin1(c.shows));
            EXPECT_EQ(platform::beepCount(), c.beeps);
            const platform::TextBox& banner = v->*side->banner;
            if (c.banner) {
                EXPECT_TRUE(banner.visible());
                EXPECT_EQ(banner.text(), u(c.banner));
                EXPECT_EQ(banner.backColor(), c.back);
                EXPECT_EQ(banner.foreColor(), c.fore);
            } else {
                EXPECT_FALSE(banner.visible());
            }
            // The time-up flag and the timer are expected to be opposites after the ticks.
            EXPECT_EQ(M.*side->tidUte, c.timeUp);
            EXPECT_EQ((v->*side->timer).enabled(), !c.timeUp);
            // The variables follow the boxes.
            EXPECT_EQ(QString::number(M.*side->kMin), (v->*side->min).text());
            // After a time-up, Start is expected to be shown but disabled and Stop to be hidden. A
            // side that has run out cannot be restarted.
            if (c.timeUp) {
                EXPECT_EQ(M.*side->kSek, 0);
                EXPECT_TRUE((v->*side->start).visible());
                EXPECT_FALSE((v->*side->start).enabled());
                EXPECT_FALSE((v->*side->stop).visible());
            }
            Vemrik::unload();
            settle();
        }
    }
}

// From 3:00, one red tick is expected to show 2:59 both on the red clock and on the common
// display.
TEST_F(SideClocks, TheRedTickWritesTheCommonBoxesToo) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    startRed(v, "3", "00");
    tickRed(v);
    EXPECT_EQ(red(v), QStringLiteral("2:59"));
    EXPECT_EQ(common(v), QStringLiteral("2:59"));
}

TEST_F(SideClocks, NoticeBannerTextsByLanguageAndSide) {
    struct Case {
        const char* spraak;
        const char* redMinute;
        const char* blueMinute;
        const char* thirty;
        const char* timeUp;
    };
    // Deutsch expects the Norsk texts, and Dansk and Svenska share "genstår". The Finnish blue
    // minute text and thirty text end in a space.
    const Case cases[] = {
        {"Norsk", "< 1 minutt gjenstår", "< 1 minutt gjenstår", "< 30 sekunder gjenstår",
         "-  - Tiden er ute -  -"},
        {"Dansk", "< 1 minutt genstår", "< 1 minutt genstår", "< 30 sekunder genstår",
         "-  - Tiden er ude -  -"},
        {"English", "< 1 minute", "< 1 minute", "< 30 seconds", "-  - Time has expired -  -"},
        {"Svenska", "< 1 minut genstår", "< 1 minut genstår", "< 30 sekunder genstår",
         "-  - Tiden är ute -  -"},
        {"Finnish", "< 1 minuutti jäljellä", "< 1 minuutti jäljellä ", "< 30 sekuntia jäännökset ",
         "-  - Aika on loppu -  -"},
        {"Deutsch", "< 1 minutt gjenstår", "< 1 minutt gjenstår", "< 30 sekunder gjenstår",
         "-  - Tiden er ute -  -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spraak);
        Vemrik* v = playMatch(QStringLiteral("BC3"), 0, QString::fromLatin1(c.spraak));
        startRed(v, "1", "00");
        // From 1:00, one tick reaches 0:59 and shows the minute notice.
        tickRed(v);
        EXPECT_EQ(v->Text9.text(), u(c.redMinute));
        // Twenty-nine more ticks reach 0:30 and replace it with the thirty-second notice.
        tickRed(v, 29);
        EXPECT_EQ(v->Text9.text(), u(c.thirty));
        // Thirty more ticks reach 0:00, and one more brings the time-up: 61 ticks in all from
        // 1:00.
        tickRed(v, 31);
        EXPECT_EQ(v->Text9.text(), u(c.timeUp));
        startBlue(v, "1", "00");
        tickBlue(v);
        EXPECT_EQ(v->Text10.text(), u(c.blueMinute));
        Vemrik::unload();
        // NyttSpill is unloaded as well as the console before the next language's match is played.
        NyttSpill::unload();
        settle();
    }
}

// The red banner sits where the console has room: left without a tie-break (the timed free game).
TEST_F(SideClocks, TheRedNoticeMovesWithTheTieBreakRuleTheBlueOneStays) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    const int blueLeft = v->Text10.left();
    startRed(v, "1", "00");
    tickRed(v);
    // With the tie-break allowed, the red notice stands at 600.
    EXPECT_EQ(v->Text9.left(), 600);
    // The flag is changed while the clock runs. The next notice, at 0:30, is placed by the new
    // value, at 4750.
    M.TieBreakTillatt = false;
    tickRed(v, 29);
    EXPECT_EQ(v->Text9.left(), 4750);
    startBlue(v, "0", "31");
    tickBlue(v);
    // The blue notice keeps the place it had at load.
    EXPECT_EQ(v->Text10.left(), blueLeft);
}

TEST_F(SideClocks, StartAndStopInterlockTheOtherSideAndTimeOut) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->Command2.setEnabled(true);
    startRed(v, "5", "00");
    // While red runs, Start is hidden and Stop shown. Blue Start (Command3) and Command14 are
    // expected to be disabled until Stop.
    EXPECT_FALSE(v->Command1.visible());
    EXPECT_TRUE(v->Command2.visible());
    EXPECT_FALSE(v->Command3.enabled());
    EXPECT_FALSE(v->Command14.enabled());
    EXPECT_EQ(M.RKlokkeMin, 5);
    v->Command2.click();
    EXPECT_FALSE(v->Timer1.enabled());
    EXPECT_TRUE(v->Command1.visible());
    EXPECT_FALSE(v->Command2.visible());
    EXPECT_TRUE(v->Command3.enabled());
    EXPECT_TRUE(v->Command14.enabled());

    // The same interlock is then checked from the blue side, with red Start (Command1) as the
    // button that is blocked.
    startBlue(v, "4", "00");
    EXPECT_FALSE(v->Command3.visible());
    EXPECT_TRUE(v->Command4.visible());
    EXPECT_FALSE(v->Command1.enabled());
    EXPECT_FALSE(v->Command14.enabled());
    v->Command4.click();
    EXPECT_FALSE(v->Timer2.enabled());
    EXPECT_TRUE(v->Command3.visible());
    EXPECT_TRUE(v->Command1.enabled());
    EXPECT_TRUE(v->Command14.enabled());
}

TEST_F(SideClocks, BothSidesOutEndTheEndInEitherOrder) {
    for (bool redFirst : {true, false}) {
        SCOPED_TRACE(redFirst ? "red first" : "blue first");
        Vemrik* v = playMatch(QStringLiteral("BC3"));
        const Side& first = redFirst ? kRed : kBlue;
        const Side& second = redFirst ? kBlue : kRed;
        // Two ticks from 0:01 give the first side its time-up, as in the countdown table.
        start(v, first, "0", "01");
        for (int i = 0; i < 2; ++i) (v->*first.tick)();
        EXPECT_TRUE(M.*first.tidUte);
        EXPECT_TRUE((v->*first.otherStart).enabled());  // the other side still has time
        // One side out does not end the end; only when both are out does OmgangFerdig turn true.
        EXPECT_FALSE(v->OmgangFerdig);
        EXPECT_FALSE(v->Command14.enabled());  // a time-up gives Time Out back only with the next Stop

        start(v, second, "0", "01");
        for (int i = 0; i < 2; ++i) (v->*second.tick)();
        EXPECT_TRUE(M.*second.tidUte);
        EXPECT_TRUE(v->OmgangFerdig);
        // Once both sides are out, both Start buttons stay disabled.
        EXPECT_FALSE((v->*first.start).enabled());
        EXPECT_FALSE((v->*second.start).enabled());
        Vemrik::unload();
        settle();
    }
}

TEST_F(SideClocks, StoppingOneClockAfterTheOtherRanOutKeepsTheOtherStartDisabled) {
    for (bool blueOut : {true, false}) {
        SCOPED_TRACE(blueOut ? "blue ran out" : "red ran out");
        Vemrik* v = playMatch(QStringLiteral("BC3"));
        const Side& out = blueOut ? kBlue : kRed;
        const Side& running = blueOut ? kRed : kBlue;
        start(v, out, "0", "01");
        for (int i = 0; i < 2; ++i) (v->*out.tick)();
        ASSERT_TRUE(M.*out.tidUte);
        // The second side is started and stopped at once. Stop re-enables its own Start and
        // Command14, but the Start of the side that ran out stays disabled.
        start(v, running, "2", "00");
        (v->*running.stop).click();
        EXPECT_FALSE((v->*out.start).enabled());
        EXPECT_TRUE((v->*running.start).enabled());
        EXPECT_TRUE(v->Command14.enabled());
        Vemrik::unload();
        settle();
    }
}

TEST_F(SideClocks, StartRefusesAClockWithoutTime) {
    struct Case {
        const char* min;
        const char* sek;
    };
    // 0:00, and values outside 0..32767 as the leading number reads them.
    const Case refused[] = {{"0", "00"}, {"-1", "30"}, {"2", "-5"}, {"0", "0"}};
    for (const Side* side : {&kRed, &kBlue}) {
        for (const Case& c : refused) {
            SCOPED_TRACE(std::string(side->name) + " " + c.min + ":" + c.sek);
            Vemrik* v = playMatch(QStringLiteral("BC3"));
            (v->*side->banner).setVisible(true);
            answer(MsgAnswer::Ok);
            start(v, *side, c.min, c.sek);
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_EQ(boxes()[0].prompt, u("Du må velge klasse først!"));
            EXPECT_EQ(boxes()[0].style, MsgStyle::Critical);
            EXPECT_FALSE((v->*side->timer).enabled());
            EXPECT_TRUE((v->*side->start).visible());
            EXPECT_FALSE((v->*side->banner).visible());
            clearBoxes();
            Vemrik::unload();
            settle();
        }
    }
}

TEST_F(SideClocks, RefusalTextsByLanguage) {
    struct Case {
        const char* spraak;
        const char* red;
        const char* blue;
        const char* names;
    };
    const Case cases[] = {
        {"Dansk", "Du skal først vælge klasse!", "Du må velge klasse først!",
         "Du må oppgi navn på spillerne først!"},
        {"English", "You have to choose a class first!", "You have to choose a class first!",
         "You have to write names of the athletes first!"},
        {"Finnish", "Sinun on valittava ensin luokka!", "Sinun on ensin valittava luokka!",
         "Kirjoita ensin joukkueen/pelaajan nimi!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spraak);
        Vemrik* v = playMatch(QStringLiteral("BC3"), 0, QString::fromLatin1(c.spraak));
        // Three Ok answers are queued, one for each refusal: red at 0:00, blue at 0:00, and red at
        // 3:00 with Text2 emptied.
        for (int i = 0; i < 3; ++i) answer(MsgAnswer::Ok);
        startRed(v, "0", "00");
        startBlue(v, "0", "00");
        v->Text2.setText(QString());
        startRed(v, "3", "00");
        ASSERT_EQ(boxes().size(), 3u);
        EXPECT_EQ(boxes()[0].prompt, u(c.red));
        // Dansk expects the Norsk text for the blue refusal and for the names refusal; only the
        // red refusal is Danish.
        EXPECT_EQ(boxes()[1].prompt, u(c.blue));
        EXPECT_EQ(boxes()[2].prompt, u(c.names));
        // The names refusal keeps Timer1 off, even with 3:00 on the clock.
        EXPECT_FALSE(v->Timer1.enabled());
        clearBoxes();
        Vemrik::unload();
        NyttSpill::unload();
        settle();
    }
}

TEST_F(SideClocks, RedStartHidesTheRedNoticeBlueStartKeepsTheBlueOne) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    startRed(v, "1", "00");
    tickRed(v);
    // Red is stopped before its restart, and stopped again before blue starts, because a running
    // red disables blue Start.
    v->Command2.click();
    ASSERT_TRUE(v->Text9.visible());
    v->Command1.click();
    EXPECT_FALSE(v->Text9.visible());
    v->Command2.click();

    startBlue(v, "1", "00");
    tickBlue(v);
    v->Command4.click();
    ASSERT_TRUE(v->Text10.visible());
    v->Command3.click();
    // Blue's Start leaves its notice shown, while red's Start hides red's notice.
    EXPECT_TRUE(v->Text10.visible());
}

// Whatever is typed into a clock box: a number goes into the clock, anything else resets that
// side to the class's time per end (BC1: 4:30).
TEST_F(SideClocks, ClockBoxesTakeAnythingTyped) {
    struct Case {
        const char* text;
        int value;  // -1000: the side was reset
    };
    // Spaces are trimmed and halves round to the even number: "4.5" gives 4 and "5.5" gives 6.
    // Empty text, trailing letters and 40000, which is outside the int16_t range, reset the side.
    // "-1" is kept.
    const Case cases[] = {
        {" 7 ", 7},  {"04", 4},     {"4.5", 4},       {"5.5", 6},
        {"", -1000}, {"7a", -1000}, {"40000", -1000}, {"-1", -1},
    };
    for (const Side* side : {&kRed, &kBlue}) {
        for (bool minutes : {true, false}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(std::string(side->name) + (minutes ? " minutes " : " seconds ") + "\"" + c.text +
                             "\"");
                Vemrik* v = playMatch(QStringLiteral("BC1"));
                // The other side stands at a time of its own, which no reset of this side may touch.
                const Side& other = side == &kRed ? kBlue : kRed;
                (v->*other.min).setText(QStringLiteral("1"));
                (v->*other.sek).setText(QStringLiteral("07"));
                (v->*side->min).setText(QStringLiteral("2"));
                (v->*side->sek).setText(QStringLiteral("15"));
                // Only one box of this side is rewritten. Its partner keeps the value set just
                // above, unless a reset replaces both.
                platform::TextBox& box = minutes ? v->*side->min : v->*side->sek;
                box.setText(QString::fromLatin1(c.text));
                // A reset is expected to rewrite both boxes and both variables to the BC1 time per
                // end.
                if (c.value == -1000) {
                    EXPECT_EQ(shown(v, *side), QStringLiteral("4:30"));
                    EXPECT_EQ(M.*side->kMin, 4);
                    EXPECT_EQ(M.*side->kSek, 30);
                } else {
                    // A value that is accepted leaves the box with the text as typed, not a
                    // normalised number.
                    EXPECT_EQ(box.text(), QString::fromLatin1(c.text));
                    EXPECT_EQ(minutes ? M.*side->kMin : M.*side->kSek, c.value);
                }
                // The other side must still read 1:07, in its boxes and in its variables.
                EXPECT_EQ(shown(v, other), QStringLiteral("1:07"));
                EXPECT_EQ(M.*other.kMin, 1);
                EXPECT_EQ(M.*other.kSek, 7);
                Vemrik::unload();
                settle();
            }
        }
    }
}

TEST_F(SideClocks, AWriteOfTheSameTextStillConverts) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->Text4.setText(QStringLiteral("5"));
    // The variable is spoiled between two identical writes. Only a conversion on the second write
    // can bring it back to 5.
    M.BKlokkeMin = 99;
    v->Text4.setText(QStringLiteral("5"));
    EXPECT_EQ(M.BKlokkeMin, 5);
    M.RKlokkeSek = 99;
    // Writing the seconds box's own text back is expected to reconvert it to 0 over the 99.
    v->Text5.setText(v->Text5.text());
    EXPECT_EQ(M.RKlokkeSek, 0);
}

// A typed value the reset cannot replace (a class without a time per end) is refused at Start
// like 0:00, not run with a wrapped value.
TEST_F(SideClocks, AValueOutsideSixteenBitsLeftInABoxIsRefusedAtStart) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->Text20.setText(QStringLiteral("Mixed"));  // as a mixed game's class box: no time per end
    v->Text3.setText(QStringLiteral("40000"));
    ASSERT_EQ(v->Text3.text(), QStringLiteral("40000"));  // no time for the class: the box stays
    answer(MsgAnswer::Ok);
    // Start refuses the 40000 left in the box with a single message, and the timer stays off.
    v->Command1.click();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(v->Timer1.enabled());
}

TEST_F(SideClocks, InAFreeGameTheBlueTickDoesNothing) {
    Vemrik* v = playMatch(QStringLiteral("Fri"));
    // In a free game, the tick is expected to change neither the blue display nor BKlokkeMin.
    const QString before = blue(v);
    M.BKlokkeMin = 3;
    tickBlue(v, 3);
    EXPECT_EQ(blue(v), before);
    EXPECT_EQ(M.BKlokkeMin, 3);
}

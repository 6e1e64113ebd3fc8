// Next End and the end of the match: press sequences through whole matches with and without
// time-ups, the rows stored, the penalty hand-over, the end of the match by class group and
// outcome, a database that refuses the store, and clocks that keep real time under the question.

#include <sqlite3.h>

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "results/SluttResultat.h"
#include "shell/MDIForm1.h"
#include "tests/console/ClockAndEndFixture.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

using namespace console_test;
using platform::MsgAnswer;
using platform::MsgStyle;

namespace {

// press compares each recorded prompt with these texts in full, to sort the box into N, E or ?.
const char* const kNextEndQuestion =
    "Vil du gå til neste omgang?\n\nSvar Ja for neste omgang!\n\n"
    "Svar Nei for å fortsette med samme omgang";
// Both end-of-match wordings count as E; which one appears depends on the class and language, as
// the tests below check.
const char* const kEndFour = "Ønsker du å avslutte kampen nå?";
const char* const kEndSix = "Vil du avslutte kampen nå?";

// Builds on ClockAndEndTest's helpers (playMatch, rows, storedEnds, timeUp and the clock starters)
// to drive the Next End button, Command5.
class NextEnd : public ClockAndEndTest {
protected:
    // One press of Next End, answering Yes to whatever is asked; the questions asked, as "N"
    // (next end) and "E" (end of the match).
    std::string press(Vemrik* v, int questions) {
        // Answers are queued before the click because the boxes are shown and answered inside it;
        // questions is the number of Yes answers needed.
        for (int i = 0; i < questions; ++i) answer(MsgAnswer::Yes);
        // Earlier boxes are cleared so the returned string describes this press alone.
        clearBoxes();
        v->Command5.click();
        std::string asked;
        for (const RecordedBox& b : boxes()) {
            if (b.prompt == u(kNextEndQuestion))
                asked += 'N';
            else if (b.prompt == u(kEndFour) || b.prompt == u(kEndSix))
                asked += 'E';
            else
                asked += '?';
        }
        return asked;
    }

    // Presses Next End through regular time, Yes to every question, and stops before the
    // end-of-match question.
    void playToLastEnd(Vemrik* v, int ends) {
        // Each regular end is closed by one question. The last press here answers the final end's
        // Next End question, which leaves the end-of-match question to the caller.
        for (int e = 1; e <= ends; ++e) ASSERT_EQ(press(v, 1), "N") << "end " << e;
    }
};

}  // namespace

// Whole matches press by press: after each press the end selected, the question asked and the
// rows stored for the match. A time-up only spares the question of the press that closes its end.
TEST_F(NextEnd, PressSequencesThroughWholeMatches) {
    // One press: whether a time-up runs first, the questions expected, the end selected after the
    // press and the rows stored by then.
    struct Press {
        bool timeUpBefore;
        const char* asked;
        int end;
        int rows;
    };
    // klasse chooses the class, tidsstyrt the match minutes (0 for none), and stored is the
    // expected rows written as "end:red-blue".
    struct Match {
        const char* name;
        const char* klasse;
        int tidsstyrt;
        std::vector<Press> presses;
        const char* stored;
    };
    // In "four ends" presses 1 to 3 move to ends 2 to 4 and store rows 1 to 3; press 4 answers N
    // yet stays in end 4 and stores row 4; press 5 asks E. A time-up before press 2 drops that
    // press's question, but the press still moves on and stores. The 20-minute free game asks N
    // and E in its fourth press.
    const std::vector<Match> matches = {
        {"four ends",
         "BC3",
         0,
         {{false, "N", 2, 1}, {false, "N", 3, 2}, {false, "N", 4, 3}, {false, "N", 4, 4}, {false, "E", 4, 4}},
         "1:1-0 2:0-0 3:0-0 4:0-0"},
        {"four ends, time-up in end 2",
         "BC3",
         0,
         {{false, "N", 2, 1}, {true, "", 3, 2}, {false, "N", 4, 3}, {false, "N", 4, 4}, {false, "E", 4, 4}},
         "1:1-0 2:0-0 3:0-0 4:0-0"},
        {"four ends, time-up in end 4",
         "BC1",
         0,
         {{false, "N", 2, 1}, {false, "N", 3, 2}, {false, "N", 4, 3}, {true, "", 4, 4}, {false, "E", 4, 4}},
         "1:1-0 2:0-0 3:0-0 4:0-0"},
        {"six ends",
         "Lag",
         0,
         {{false, "N", 2, 1},
          {false, "N", 3, 2},
          {false, "N", 4, 3},
          {false, "N", 5, 4},
          {false, "N", 6, 5},
          {false, "N", 6, 6},
          {false, "E", 6, 6}},
         "1:1-0 2:0-0 3:0-0 4:0-0 5:0-0 6:0-0"},
        {"six ends, time-up in end 2",
         "Lag",
         0,
         {{false, "N", 2, 1},
          {true, "", 3, 2},
          {false, "N", 4, 3},
          {false, "N", 5, 4},
          {false, "N", 6, 5},
          {false, "N", 6, 6},
          {false, "E", 6, 6}},
         "1:1-0 2:0-0 3:0-0 4:0-0 5:0-0 6:0-0"},
        {"timed free game of 20 minutes",
         "Fri",
         20,
         {{false, "N", 2, 1}, {false, "N", 3, 2}, {false, "N", 4, 3}, {false, "NE", 4, 4}},
         "1:1-0 2:0-0 3:0-0 4:0-0"},
        {"timed free game of 20 minutes, time-up in end 2",
         "Fri",
         20,
         {{false, "N", 2, 1}, {true, "", 3, 2}, {false, "N", 4, 3}, {false, "NE", 4, 4}},
         "1:1-0 2:0-0 3:0-0 4:0-0"},
        {"timed free game of 30 minutes",
         "Fri",
         30,
         {{false, "N", 2, 1},
          {false, "N", 3, 2},
          {false, "N", 4, 3},
          {false, "N", 5, 4},
          {false, "N", 6, 5},
          {false, "N", 6, 6},
          {false, "E", 6, 6}},
         "1:1-0 2:0-0 3:0-0 4:0-0 5:0-0 6:0-0"},
        {"timed free game of 30 minutes, time-up in end 2",
         "Fri",
         30,
         {{false, "N", 2, 1},
          {true, "", 3, 2},
          {false, "N", 4, 3},
          {false, "N", 5, 4},
          {false, "N", 6, 5},
          {false, "N", 6, 6},
          {false, "E", 6, 6}},
         "1:1-0 2:0-0 3:0-0 4:0-0 5:0-0 6:0-0"},
    };
    for (const Match& m : matches) {
        SCOPED_TRACE(m.name);
        Vemrik* v = playMatch(QString::fromLatin1(m.klasse), m.tidsstyrt);
        ASSERT_EQ(selectedEnd(v), 1);
        v->HScroll1.setValue(1);  // red leads 1 - 0 from end 1 on
        int n = 0;
        for (const Press& p : m.presses) {
            SCOPED_TRACE("press " + std::to_string(++n));
            if (p.timeUpBefore) timeUp(v);
            // As many Yes answers as letters expected; an empty string queues none.
            EXPECT_EQ(press(v, int(std::string(p.asked).size())), p.asked);
            EXPECT_EQ(selectedEnd(v), p.end);
            EXPECT_EQ(rows(), p.rows);
        }
        // The bar stays at 1, so end 1 holds 1-0 and every later end 0-0.
        EXPECT_EQ(storedEnds(), QString::fromLatin1(m.stored));
        EXPECT_EQ(M.VinnerSide, QStringLiteral("Red"));
        EXPECT_FALSE(v->Command5.enabled());
        // The windows are unloaded so the next match starts from a fresh console.
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
    }
}

// Red leads 3-1 and its clock runs out after two ticks from 0:01. One press stores end 1, shows
// its result in Label4, clears the time-up and its Text9 marker, resets Command12's colour and
// reopens the clock and end controls.
TEST_F(NextEnd, EachPressWritesTheEndsResultAndClearsTheEndsState) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->HScroll1.setValue(3);
    v->HScroll2.setValue(1);
    startRed(v, "0", "01");
    tickRed(v, 2);
    ASSERT_TRUE(M.RTidUte);
    ASSERT_TRUE(v->Text9.visible());
    ASSERT_EQ(press(v, 1), "N");
    EXPECT_EQ(v->Label4.caption(), QStringLiteral("3  -  1"));
    EXPECT_TRUE(v->Label4.visible());
    EXPECT_FALSE(M.RTidUte);
    EXPECT_FALSE(v->Text9.visible());
    EXPECT_EQ(v->Command12.backColor(), 0xC0u);
    EXPECT_TRUE(v->Command1.enabled());
    EXPECT_TRUE(v->Command3.enabled());
    EXPECT_TRUE(v->Option6.enabled());
    // The next end: the bar goes on from the total.
    v->HScroll1.setValue(5);
    ASSERT_EQ(press(v, 1), "N");
    EXPECT_EQ(v->Label9.caption(), QStringLiteral("2  -  0"));
    EXPECT_EQ(storedEnds(), QStringLiteral("1:3-1 2:2-0"));
}

// Answering No keeps blue's time-up and the disabled Command3, stays in end 1 and stores nothing;
// the question is the only box shown.
TEST_F(NextEnd, NoToTheQuestionChangesNothing) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    startBlue(v, "0", "01");
    tickBlue(v, 2);
    ASSERT_TRUE(M.BTidUte);
    answer(MsgAnswer::No);
    v->Command5.click();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(M.BTidUte);
    EXPECT_FALSE(v->Command3.enabled());
    EXPECT_EQ(selectedEnd(v), 1);
    EXPECT_EQ(rows(), 0);
    EXPECT_FALSE(v->Label4.visible());
}

// Command12 gives red a warning. While it is pending, each Yes to the question hands over to the
// penalty instead: the time-up clears, TimeOutKode becomes "Straffe", both time-out windows open,
// and the end and rows stay unchanged.
TEST_F(NextEnd, APendingWarningHandsOverToThePenaltyUntilReleased) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->Command12.click();
    ASSERT_TRUE(M.RAdvarsel);
    startRed(v, "0", "01");
    tickRed(v, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        answer(MsgAnswer::Yes);
        v->Command5.click();
        settle();
        EXPECT_FALSE(M.RTidUte);
        EXPECT_TRUE(v->Command1.enabled());
        EXPECT_EQ(M.TimeOutKode, QStringLiteral("Straffe"));
        EXPECT_TRUE(TimeOut::isLoaded() && !TimeOut::get()->isHidden());
        EXPECT_TRUE(TimeOut2::isLoaded() && !TimeOut2::get()->isHidden());
        EXPECT_EQ(selectedEnd(v), 1);
        EXPECT_EQ(rows(), 0);
        M.StraffeVenter = true;  // as the time-out window found it
        // Both time-out windows are closed before the next round, so each press must open them
        // again.
        TimeOut::unload();
        TimeOut2::unload();
        settle();
    }
    // Command6 releases the warning; only then does a press move to end 2 and store end 1.
    v->Command6.click();
    ASSERT_FALSE(M.RAdvarsel);
    EXPECT_EQ(press(v, 1), "N");
    EXPECT_EQ(selectedEnd(v), 2);
    EXPECT_EQ(storedEnds(), QStringLiteral("1:0-0"));
    // The stored end never carries a warning.
    auto rs =
        platform::Recordset::open(M.KampDb, QStringLiteral("SELECT AdvarselR, AdvarselB FROM VemrikSystem"));
    EXPECT_EQ(rs->field(QStringLiteral("AdvarselR")).toInt(), 0);
    EXPECT_EQ(rs->field(QStringLiteral("AdvarselB")).toInt(), 0);
}

// Blue leads 2-0 through four BC3 ends. Each No leaves the button as "Avslutt Kampen", enabled,
// with four rows and no winner; the later Yes names blue and still adds no row.
TEST_F(NextEnd, NoToTheEndOfMatchQuestionAsksAgainAndStoresNothing) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->HScroll2.setValue(2);
    playToLastEnd(v, 4);
    ASSERT_EQ(rows(), 4);
    for (int i = 0; i < 2; ++i) {
        answer(MsgAnswer::No);
        clearBoxes();
        v->Command5.click();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, u(kEndFour));
        EXPECT_EQ(v->Command5.caption(), QStringLiteral("Avslutt Kampen"));
        EXPECT_TRUE(v->Command5.enabled());
        EXPECT_EQ(rows(), 4);
        EXPECT_TRUE(M.VinnerSide.isEmpty());
    }
    EXPECT_EQ(press(v, 1), "E");
    EXPECT_EQ(M.VinnerSide, QStringLiteral("Blue"));
    EXPECT_EQ(rows(), 4);
}

// An earlier end selected again and replayed replaces its row: never two rows for one end.
TEST_F(NextEnd, AReplayedEndReplacesItsRow) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->HScroll1.setValue(1);
    ASSERT_EQ(press(v, 1), "N");
    ASSERT_EQ(press(v, 1), "N");
    ASSERT_EQ(selectedEnd(v), 3);
    v->Option6.setValue(true);  // the referee goes back to end 2
    v->HScroll2.setValue(4);
    // The press back in end 2 replaces that end's row instead of adding one, so two rows remain
    // and Label9 shows the new 0-4.
    ASSERT_EQ(press(v, 1), "N");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(storedEnds(), QStringLiteral("1:1-0 2:0-4"));
    EXPECT_EQ(v->Label9.caption(), QStringLiteral("0  -  4"));
}

// The store fails while another program holds the database file: the operator is told, the end,
// its result and the totals stay as they were, and the repeated press stores the end once.
TEST_F(NextEnd, AStoreRefusedByALockedFileChangesNothingAndCanBeRepeated) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replayed end" : "new end");
        Vemrik* v = playMatch(QStringLiteral("BC3"));
        v->HScroll1.setValue(2);
        // In the replay case end 1 is stored first and then selected again, so the refused store
        // would replace an existing row.
        if (replay) {
            ASSERT_EQ(press(v, 1), "N");
            v->Option5.setValue(true);
        }
        const int before = rows();
        sqlite3* other = nullptr;
        // A second connection opens the match file directly; its exclusive transaction keeps the
        // console's connection from writing until the rollback.
        ASSERT_EQ(
            sqlite3_open(QFile::encodeName(file(QStringLiteral("Boccia_Vemrik.vrk"))).constData(), &other),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

        // Yes for the question, then Ok for the error box that follows it.
        answer(MsgAnswer::Yes);
        answer(MsgAnswer::Ok);
        clearBoxes();
        v->Command5.click();
        // Two boxes: the question, then the error.
        ASSERT_EQ(boxes().size(), 2u);
        EXPECT_EQ(boxes()[1].style, MsgStyle::Critical);
        EXPECT_TRUE(boxes()[1].prompt.startsWith(u("Omgangen ble ikke lagret i kampdatabasen.")))
            << boxes()[1].prompt.toStdString();
        EXPECT_EQ(selectedEnd(v), 1);
        // Label4 shows only when end 1 was stored before the lock.
        EXPECT_EQ(v->Label4.visible(), replay);
        // The end's entry and the total keep the value the bar set.
        EXPECT_EQ(M.RPoengSum, 2);
        EXPECT_EQ(M.RPoengOmgang.get(1), std::optional<int16_t>(2));

        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        // The failed press added no row, so the retry starts from the same count.
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(press(v, 1), "N");
        EXPECT_EQ(selectedEnd(v), 2);
        // The retry stores end 1 once, whichever case ran.
        EXPECT_EQ(storedEnds(), QStringLiteral("1:2-0"));
        EXPECT_EQ(v->Label4.caption(), QStringLiteral("2  -  0"));
        Vemrik::unload();
        NyttSpill::unload();
        settle();
    }
}

// The end of the match by class group and outcome: texts, winner, windows and the blink.
TEST_F(NextEnd, EndOfTheMatchByClassGroupAndOutcome) {
    // Red wins 3-1, blue wins 1-3, and the level outcomes draw 3-3, with a tie-break either
    // allowed or not.
    enum Outcome { RedWins, BlueWins, LevelTieBreak, LevelNoTieBreak };
    struct Case {
        const char* klasse;
        int tidsstyrt;
        int ends;
        Outcome outcome;
        const char* label8;
        const char* vinner;
        const char* extraBox;  // the draw's message, or nullptr
        bool display;          // the player display stays shown
        bool finalResult;      // the final-result window is shown
        const char* caption;   // Command5 afterwards
    };
    // BC3's tie-break closes the display and opens the final-result window, while Lag and Fri keep
    // the display up; every draw without a tie-break shows the final result instead of the
    // display.
    const Case cases[] = {
        {"BC3", 0, 4, RedWins, "Vinner: Rød spiller", "Red", nullptr, true, false, "Avslutt Kampen"},
        {"BC3", 0, 4, BlueWins, "Vinner: Blå spiller", "Blue", nullptr, true, false, "Avslutt Kampen"},
        {"BC3", 0, 4, LevelTieBreak, "Tie-Break Spill", "", "Det ble uavgjort, dvs Tie-Break", false, true,
         "Neste Omgang"},
        {"BC3", 0, 4, LevelNoTieBreak, "UAVGJORT", "", nullptr, false, true, "Avslutt Kampen"},
        {"Lag", 0, 6, RedWins, "Vinner: Rød spiller", "Red", nullptr, true, false, "Avslutt Kampen"},
        {"Lag", 0, 6, BlueWins, "Vinner: Blå spiller", "Blue", nullptr, true, false, "Avslutt Kampen"},
        {"Lag", 0, 6, LevelTieBreak, "Tie-Break Spill", "", "Det ble uavgjort, dvs Tie-Break", true, false,
         "Neste Omgang"},
        {"Lag", 0, 6, LevelNoTieBreak, "UAVGJORT", "", nullptr, false, true, "Avslutt Kampen"},
        {"Fri", 0, 6, RedWins, "Vinner: Rød spiller", "Red", nullptr, true, false, "Avslutt Kampen"},
        {"Fri", 0, 6, LevelTieBreak, "Tie-Break Spill", "", "Det ble uavgjort, dvs Tie-Break", true, false,
         "Neste Omgang"},
        {"Fri", 20, 4, BlueWins, "Vinner: Blå spiller", "Blue", nullptr, true, false, "Avslutt Kampen"},
        {"Fri", 20, 4, LevelNoTieBreak, "UAVGJORT", "", nullptr, false, true, "Avslutt Kampen"},
        {"Fri", 30, 6, LevelNoTieBreak, "UAVGJORT", "", nullptr, false, true, "Avslutt Kampen"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.klasse) + " " + std::to_string(c.tidsstyrt) + " outcome " +
                     std::to_string(int(c.outcome)));
        Vemrik* v = playMatch(QString::fromLatin1(c.klasse), c.tidsstyrt);
        // With tie-breaks turned off, a level score is a plain draw.
        if (c.outcome == LevelNoTieBreak) M.TieBreakTillatt = false;
        // The bars are set in end 1 and never changed, so every outcome rests on end 1 alone.
        v->HScroll1.setValue(c.outcome == BlueWins ? 1 : 3);
        v->HScroll2.setValue(c.outcome == RedWins ? 1 : 3);
        // The 20-minute free game asks both questions on its last end's press, so one press fewer
        // goes through playToLastEnd and that last press gets two Yes answers.
        const bool samePress = c.tidsstyrt == 20;
        playToLastEnd(v, samePress ? c.ends - 1 : c.ends);
        answer(MsgAnswer::Yes);
        if (samePress) answer(MsgAnswer::Yes);
        if (c.extraBox) answer(MsgAnswer::Ok);
        clearBoxes();
        // Reset so that the single beep counted comes from this press.
        platform::resetBeepCount();
        v->Command5.click();
        settle();
        if (c.extraBox) {
            ASSERT_FALSE(boxes().empty());
            EXPECT_EQ(boxes().back().prompt, u(c.extraBox));
            EXPECT_EQ(boxes().back().style, MsgStyle::Ok);
        }
        EXPECT_EQ(platform::beepCount(), 1);
        EXPECT_EQ(v->Label8.caption(), u(c.label8));
        EXPECT_TRUE(v->Label8.visible());
        EXPECT_TRUE(v->Frame1.visible());
        // Label5 shows the match total with single spaces, unlike the end results in Label4 and
        // Label9.
        EXPECT_EQ(v->Label5.caption(), c.outcome == RedWins    ? QStringLiteral("3 - 1")
                                       : c.outcome == BlueWins ? QStringLiteral("1 - 3")
                                                               : QStringLiteral("3 - 3"));
        EXPECT_EQ(M.VinnerSide, QString::fromLatin1(c.vinner));
        EXPECT_EQ(Spillerform::isLoaded() && !Spillerform::get()->isHidden(), c.display);
        EXPECT_EQ(SluttResultat::isLoaded() && !SluttResultat::get()->isHidden(), c.finalResult);
        EXPECT_EQ(v->Command5.caption(), u(c.caption));
        EXPECT_FALSE(v->Command5.enabled());
        // Screenshots of both windows, taken for untimed red wins only.
        if (c.outcome == RedWins && c.tidsstyrt == 0) {
            grab(MDIForm1::get()->window(), QStringLiteral("console_won_") + QString::fromLatin1(c.klasse));
            grab(Spillerform::get()->window(),
                 QStringLiteral("display_won_") + QString::fromLatin1(c.klasse));
        }
        // No clock runs after the result; the common clock runs on into a tie-break.
        EXPECT_EQ(v->Timer1.enabled(), c.outcome == LevelTieBreak && c.klasse == std::string("Fri"));
        EXPECT_TRUE(v->Command14.enabled());
        if (c.outcome == RedWins || c.outcome == BlueWins) {
            Spillerform* s = Spillerform::get();
            // The winner's banner is Text9 for red and Text10 for blue, each with its own back
            // colour.
            const platform::TextBox& banner = c.outcome == RedWins ? s->Text9 : s->Text10;
            EXPECT_TRUE(banner.visible());
            EXPECT_EQ(banner.foreColor(), 0xFFFFFFu);
            EXPECT_EQ(banner.backColor(), c.outcome == RedWins ? 0xC0u : 0x800000u);
            EXPECT_TRUE(s->Timer1.enabled());  // the winner's marker blinks
        }
        if (c.outcome == LevelTieBreak) {
            EXPECT_TRUE(v->Command9.visible());
            // In a tie-break the console selects end 7, after the six regular ends, and shows
            // Command9.
            EXPECT_EQ(selectedEnd(v), 7);
        }
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        SluttResultat::unload();
        settle();
    }
}

// English gets the English texts; Finnish differs between BC3 and Joukkue; Deutsch shows the same
// texts as Norwegian.
TEST_F(NextEnd, WinnerAndDrawTextsByLanguage) {
    struct Case {
        const char* spraak;
        const char* klasse;
        const char* caption;
        const char* question;
        const char* winner;
    };
    const Case cases[] = {
        {"English", "BC3", "Terminate the Match", "Do you want to terminate the Match now?",
         "Winner: Red athlete"},
        {"Finnish", "BC3", "Lopeta ottelu", "Haluatko lopettaa ottelun?", "Voittaja: Punainen"},
        {"Finnish", "Joukkue", "Lopeta ottelu?", "Haluatko lopettaa ottelun nyt?",
         "Voittaja: Punainen pelaaja"},
        {"Svenska", "Lag", "Avsluta Matchen", "Vill du avsluta matchen nu?", "Vinnare: Röd spelare"},
        {"Deutsch", "Team", "Avslutt Kampen", "Ønsker du å avslutte kampen nå?", "Vinner: Rød spiller"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spraak) + " " + c.klasse);
        Vemrik* v = playMatch(QString::fromLatin1(c.klasse), 0, QString::fromLatin1(c.spraak));
        v->HScroll1.setValue(2);
        // BC3 plays four ends, every other class here six.
        const int ends = QString::fromLatin1(c.klasse) == QLatin1String("BC3") ? 4 : 6;
        // One Yes for each end's Next End question, pressed in a row; the last of these presses
        // stays on the final end.
        for (int i = 0; i < ends; ++i) answer(MsgAnswer::Yes);
        for (int i = 0; i < ends; ++i) v->Command5.click();
        // One more Yes, for the end-of-match question.
        answer(MsgAnswer::Yes);
        clearBoxes();
        v->Command5.click();
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, u(c.question));
        EXPECT_EQ(v->Command5.caption(), u(c.caption));
        EXPECT_EQ(v->Label8.caption(), u(c.winner));
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        settle();
    }
}

// A side clock running while the Next End question is open has lost the seconds of the question
// when the referee answers it: ticks held under the box are delivered afterwards.
TEST_F(NextEnd, AClockRunningUnderTheQuestionKeepsRealTime) {
    platform::setRealTicks(true);  // the clock runs on the real event loop here
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    startRed(v, "5", "00");
    ASSERT_TRUE(v->Timer1.enabled());
    int held = 0;
    QString inTheBox;
    // The responder replaces queued answers and runs while the box is open, so the clock can fall
    // due while it waits.
    platform::setMsgBoxResponder([&](const QString&, MsgStyle, const QString&) {
        // The referee thinks it over while two seconds or more fall due, however slow the machine.
        QElapsedTimer open;
        open.start();
        while (v->Timer1.heldTicks() < 2 && open.elapsed() < 10000) QTest::qWait(50);
        // Counted inside the box, before the held ticks are delivered.
        held = v->Timer1.heldTicks();
        inTheBox = red(v);
        return MsgAnswer::No;
    });
    v->Command5.click();
    ASSERT_GE(held, 2);
    EXPECT_EQ(inTheBox, QStringLiteral("5:00"));  // no tick runs inside the handler
    // Each held tick counts once after the box: with 2 held, 5:00 becomes 4:58 and RKlokkeSek 58.
    EXPECT_EQ(red(v), QStringLiteral("4:%1").arg(60 - held));
    EXPECT_EQ(M.RKlokkeSek, 60 - held);
}

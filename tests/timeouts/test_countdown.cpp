// The countdown of the time-out window, driven tick by tick: every kind's full time with its
// notices, beeps and end message, the texts by language, Start's refusals, Stop and resume, and
// times typed by the operator.

#include <map>
#include <vector>

#include "shell/Startbilde.h"
#include "tests/timeouts/TimeOutFixture.h"

namespace timeout_test {
namespace {

// Tests the time-out window's countdown by calling its timer handler directly, one tick per call,
// instead of waiting on a real timer. The helper kjoer presses Start (Command7) and then ticks
// until one of three things happens: the window unloads, the timer turns off, or the fixture's
// stillCounting stops the loop. It records the clock after each tick, and it records each tick
// that beeps once as a notice, with Text11's text and colours. Each test opens the window through
// the fixture's aapne and picks a kind with its button. It then checks the shared state in M
// (TimeOutKode, TOMin, TOSek), the buttons, Text11 and the pictures on TimeOut2. Table-driven
// tests unload the windows before each row, so no row inherits another row's state.
constexpr platform::Colour kLysCyan = 0xFFFFC0, kOransje = 0x80FF, kMoerkOransje = 0x40C0;
constexpr platform::Colour kMoerkBlaa = 0x400000, kHvit = 0xFFFFFF, kRoed = 0xFF;

// One notice as seen on the tick that beeped. The defaulted == lets whole vectors of notices be
// compared with EXPECT_EQ.
struct Varsel {
    QString tid;  // the clock when the notice came
    QString tekst;
    platform::Colour bak, forgrunn;
    bool operator==(const Varsel&) const = default;
};
// Lets gtest print a Varsel in failure messages, with both colours in hex.
void PrintTo(const Varsel& v, std::ostream* os) {
    *os << v.tid.toStdString() << " \"" << v.tekst.toStdString() << "\" " << std::hex << v.bak << "/"
        << v.forgrunn;
}

// The record of one run. ticks counts every call of Timer3_Timer, including the call that ended
// the run.
struct Forloep {
    int ticks = 0;
    std::vector<Varsel> varsler;  // one beep each
    // Beeps made by the ending tick only. Notices are counted apart from these.
    int beepsVedSlutt = 0;
    std::vector<QString> klokker;  // the clock after each tick while the window stays
};

class CountdownTest : public TimeOutTest {
protected:
    // Starts what the window holds and counts it down, noting every notice (a tick that beeps once).
    static Forloep kjoer(TimeOut* w) {
        Forloep f;
        // Start. The timer must be on afterwards, or the loop below would tick a stopped
        // countdown.
        w->Command7.click();
        EXPECT_TRUE(w->Timer3.enabled());
        while (stillCounting(f.ticks)) {
            // Beeps are measured as the difference across one tick, so a beep from an earlier
            // click is never counted as a notice.
            const int foer = platform::beepCount();
            w->Timer3_Timer();
            ++f.ticks;
            const int beeps = platform::beepCount() - foer;
            // The ending tick: the window was unloaded (a new end) or the timer turned off
            // (time-up). Its clock is not pushed, so klokker.back() is the last clock the
            // countdown showed.
            if (!TimeOut::isLoaded() || !w->Timer3.enabled()) {
                f.beepsVedSlutt = beeps;
                break;
            }
            f.klokker.push_back(klokke(w));
            // Exactly one beep marks a notice. Any other non-zero count fails, with the clock in
            // the message.
            if (beeps == 1) {
                EXPECT_TRUE(w->Text11.visible());
                f.varsler.push_back(
                    {klokke(w), w->Text11.text(), w->Text11.backColor(), w->Text11.foreColor()});
            } else {
                EXPECT_EQ(beeps, 0) << klokke(w).toStdString();
            }
        }
        return f;
    }
};

// A 10:00 kind takes 601 ticks: 600 to reach 0:00, plus the one that ends it. Likewise warm-up
// takes 121 ticks for 2:00, and penalty and new end take 61 for 1:00.
TEST_F(CountdownTest, EveryKindRunsItsFullTimeWithItsNoticesAndEnd) {
    const Varsel v100{"1:00", u("< 1 minutt gjenstår"), kLysCyan, kMoerkBlaa};
    const Varsel v30{"0:30", u("< 30 sekunder gjenstår"), kOransje, kMoerkBlaa};
    const Varsel v15{"0:15", u("< 15 sekunder gjenstår"), kMoerkOransje, kHvit};
    const Varsel v10{"0:10", u("< 10 sekunder gjenstår"), kMoerkOransje, kHvit};
    // knapp is a member-function pointer, so each row calls its kind's click handler directly.
    const struct {
        const char* navn;
        void (TimeOut::*knapp)();
        const char* kode;
        int ticks;
        std::vector<Varsel> varsler;
        const char* slutt;
        const char* siffer;  // the digit set the last tick draws
    } kSlag[] = {
        {"red medical",
         &TimeOut::Command1_Click,
         "R_Med",
         601,
         {v100, v30, v10},
         "-  - Tiden er ute -  -",
         "TalletR"},
        {"red technical",
         &TimeOut::Command2_Click,
         "R_Tech",
         601,
         {v100, v30, v10},
         "-  - Tiden er ute -  -",
         "TalletR"},
        {"blue medical",
         &TimeOut::Command3_Click,
         "B_Med",
         601,
         {v100, v30, v10},
         "-  - Tiden er ute -  -",
         "TalletB"},
        {"blue technical",
         &TimeOut::Command4_Click,
         "B_Tech",
         601,
         {v100, v30, v10},
         "-  - Tiden er ute -  -",
         "TalletB"},
        {"warm-up",
         &TimeOut::Command6_Click,
         "Warm_Up",
         121,
         {v100, v30, v10},
         "-  - Tiden er ute -  -",
         "Tallet "},
        // Started at 1:00, the first tick shows 0:59: no one-minute notice.
        {"penalty",
         &TimeOut::Command10_Click,
         "Straffe",
         61,
         {v30, v15},
         "-  - Tiden for Straffe er ute -  -",
         "Tallet "},
        {"new end", &TimeOut::Command11_Click, "Omgang", 61, {v15}, nullptr, nullptr},
    };
    for (const auto& s : kSlag) {
        SCOPED_TRACE(s.navn);
        TimeOut::unload();
        TimeOut2::unload();
        // The start screen is shown before each row, so the check after the run shows that
        // choosing and running a kind unloads it.
        Startbilde::show();
        settle();
        TimeOut* w = aapne();
        (w->*s.knapp)();
        EXPECT_EQ(M.TimeOutKode, QString::fromLatin1(s.kode));
        const Forloep f = kjoer(w);
        EXPECT_FALSE(Startbilde::isLoaded());
        EXPECT_EQ(f.ticks, s.ticks);
        EXPECT_EQ(f.varsler, s.varsler);
        // Time-up beeps three times for every kind, including the new end, whose windows close
        // instead of showing a message.
        EXPECT_EQ(f.beepsVedSlutt, 3);
        EXPECT_EQ(f.klokker.back(), QStringLiteral("0:00"));  // the last second before time-up
        if (!s.slutt) {
            // The pause before a new end closes both windows.
            EXPECT_FALSE(TimeOut::isLoaded());
            EXPECT_FALSE(TimeOut2::isLoaded());
            continue;
        }
        EXPECT_EQ(klokke(w), QStringLiteral("0:00"));
        // The tick that finds 0:00 still steps the count: seconds wrap to 59 and minutes drop to
        // -1, while the boxes keep showing 0:00.
        EXPECT_EQ(M.TOMin, -1);
        EXPECT_EQ(M.TOSek, 59);
        EXPECT_EQ(w->Text11.text(), u(s.slutt));
        EXPECT_EQ(w->Text11.backColor(), kRoed);
        EXPECT_EQ(w->Text11.foreColor(), s.varsler.back().forgrunn);  // kept from the last notice
        EXPECT_TRUE(w->Text11.visible());
        for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
        EXPECT_TRUE(w->Command7.visible());
        EXPECT_FALSE(w->Command8.visible());
        EXPECT_TRUE(w->Command9.enabled());
        const QString set = QString::fromLatin1(s.siffer);
        // bilder() joins the five pictures. At time-up each digit is the kind's 0, and the colon
        // is whatever Image2 holds.
        EXPECT_EQ(bilder(), set + "0.jpg|" + set + "0.jpg|" + bilde(TimeOut2::get()->Image2) + "|" + set +
                                "0.jpg|" + set + "0.jpg");
        // The tens-of-minutes digit is hidden once the clock is below 10 minutes.
        EXPECT_FALSE(TimeOut2::get()->Image1[0].visible());
    }
}

// Each language runs two kinds from a typed 1:01, so the one-minute notice comes on the first
// tick. A side's time-out then gets notices at 0:30 and 0:10; the penalty gets 0:30 and 0:15.
TEST_F(CountdownTest, NoticesAndEndMessagesByLanguage) {
    // Kinds by their notices: a side's time-out (as every other kind), the penalty, the new-end pause.
    const struct {
        const char* spraak;
        Tekster varsel;  // at 1:00, 0:30, 0:15, 0:10
        const char* sluttAndre;
        const char* sluttStraffe;
    } kSpraakTabell[] = {
        {"Dansk",
         {"< 1 minutt genstår", "< 30 sekunder genstår", "< 15 sekunder genstår", "< 10 sekunder genstår"},
         "-  - Tiden er ude -  -",
         "-  - Tiden for Straffe er ude -  -"},
        {"English",
         {"< 1 minute remains", "< 30 seconds remains", "< 15 seconds remains", "< 10 seconds remains"},
         "-  - The time has expired -  -",
         "-  - The time for Penalty has expired -  -"},
        {"Svenska",
         {"< 1 minutt genstår", "< 30 sekunder genstår", "< 15 sekunder genstår", "< 10 sekunder genstår"},
         "-  - Tiden är ute -  -",
         "-  - Tiden för Straff är ute -  -"},
        {"Finnish",
         {"< 1 minuutti pysyy", "< 30 sekuntia on jäljellä", "< 15 sekuntia on jäljellä",
          "< 10 sekuntia on jäljellä"},
         "-  - Aika on loppu -  -",
         "-  - Rangaistuksen aika on loppu -  -"},
        // Any other value: notices keep the box's text; the time-up still says so, in English.
        {"Deutsch",
         {"< 30 sekunder gjenstår", "< 30 sekunder gjenstår", "< 30 sekunder gjenstår",
          "< 30 sekunder gjenstår"},
         "-  - The time has expired -  -",
         "-  - The time for Penalty has expired -  -"},
    };
    for (const auto& l : kSpraakTabell) {
        SCOPED_TRACE(l.spraak);
        // A side's time-out and a penalty of two minutes, each from 1:01.
        for (const bool straffe : {false, true}) {
            TimeOut::unload();
            TimeOut2::unload();
            settle();
            // aapne takes the language by name here; M.Spraak decides the texts.
            TimeOut* w = aapne(QString::fromLatin1(l.spraak));
            if (straffe) {
                w->Command10.click();
            } else {
                w->Command3.click();
            }
            // The typed time replaces the kind's own time, because Start reads the boxes.
            w->Text7.setText(QStringLiteral("1"));
            w->Text8.setText(QStringLiteral("01"));
            const Forloep f = kjoer(w);
            ASSERT_EQ(f.varsler.size(), 3u);
            EXPECT_EQ(f.varsler[0].tekst, u(l.varsel[0]));
            EXPECT_EQ(f.varsler[1].tekst, u(l.varsel[1]));
            // The third notice's text is at index 2 (0:15) for the penalty and at index 3 (0:10)
            // for a side.
            EXPECT_EQ(f.varsler[2].tekst, u(l.varsel[straffe ? 2 : 3]));
            EXPECT_EQ(f.varsler[2].tid, QString::fromLatin1(straffe ? "0:15" : "0:10"));
            EXPECT_EQ(w->Text11.text(), u(straffe ? l.sluttStraffe : l.sluttAndre));
            EXPECT_EQ(w->Text11.backColor(), kRoed);
            // Whatever the language, the time-up gives the kind buttons back.
            for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
        }
    }
}

// The columns of both tables follow kSpraak, the same index passed to aapne.
TEST_F(CountdownTest, NewEndPauseByLanguageClosesBothWindowsInEveryLanguage) {
    const Tekster kVarsel = {"< 15 sekunder gjenstår", "< 15 sekunder genstår",     "< 15 seconds remains",
                             "< 15 sekunder genstår",  "< 15 sekuntia on jäljellä", "< 30 sekunder gjenstår"};
    const Tekster kSlutt = {
        "-  - Tiden for Ny omgang er ute - - ",    "-  - Tiden for Ny omgang er ude - - ",
        "-  - Tiden for New End has expired - - ", "-  - Tiden för Ny omgång är ute - - ",
        "-  - Uuden pelin aika on loppu - - ",     "-  - Tiden for New End has expired - - "};
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        TimeOut* w = aapne(kol);
        w->Command11.click();
        // With seconds set to 00 the pause starts from 1:00. From there 45 ticks reach 0:15, and
        // 15 more reach 0:00.
        w->Text8.setText(QStringLiteral("00"));
        w->Command7.click();
        for (int i = 0; i < 45; ++i) w->Timer3_Timer();
        EXPECT_EQ(klokke(w), QStringLiteral("0:15"));
        EXPECT_EQ(w->Text11.text(), u(kVarsel[kol]));
        for (int i = 0; i < 15; ++i) w->Timer3_Timer();
        EXPECT_EQ(klokke(w), QStringLiteral("0:00"));
        // The end message is written before the windows close.
        QString slutt;
        // The end message is caught as it is written, because the tick that writes it also closes
        // the window.
        w->Text11.onChange([&slutt, w] { slutt = w->Text11.text(); });
        w->Timer3_Timer();
        EXPECT_EQ(slutt, u(kSlutt[kol]));
        // The windows are gone only after settle, so the close is done after the tick returns.
        settle();
        EXPECT_FALSE(TimeOut::isLoaded());
        EXPECT_FALSE(TimeOut2::isLoaded());
    }
}

// Each row must leave everything as it was. TOMin and TOSek are preset to 7 to show that a refused
// Start writes neither. The row must also produce no beep, no message box (boxes()) and no output
// on stderr.
TEST_F(CountdownTest, StartRefusesSilently) {
    const struct {
        const char* navn;
        const char* kode;  // the kind in force
        const char* min;
        const char* sek;
    } kNekt[] = {
        {"0:00", "R_Med", "0", "00"},
        {"00:0", "R_Med", "00", "0"},
        {"no kind chosen", "", "10", "00"},
        {"not a number", "R_Med", "abc", "xyz"},
        {"empty boxes", "Warm_Up", "", ""},
        {"minutes beyond 16 bits", "R_Med", "40000", "00"},
        {"seconds beyond 16 bits", "R_Med", "1", "32768"},
        {"minutes rounding beyond 16 bits", "R_Med", "32767.5", "00"},
        {"negative minutes", "R_Med", "-1", "30"},
        {"negative seconds", "B_Tech", "2", "-5"},
        {"far beyond", "B_Tech", "1e300", "00"},
        {"extra time granted", "Add4Min", "04", "00"},  // Start is disabled then
    };
    for (const auto& n : kNekt) {
        SCOPED_TRACE(n.navn);
        TimeOut::unload();
        settle();
        TimeOut* w = aapne();
        // Granting extra time (Command12) disables Start. Only then is the kind set to Add4Min.
        if (QLatin1String(n.kode) == QLatin1String("Add4Min")) w->Command12.click();
        M.TimeOutKode = QString::fromLatin1(n.kode);
        w->Text7.setText(QString::fromLatin1(n.min));
        w->Text8.setText(QString::fromLatin1(n.sek));
        M.TOMin = 7;
        M.TOSek = 7;
        testing::internal::CaptureStderr();
        w->Command7.click();
        const std::string stderrText = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(w->Timer3.enabled());
        EXPECT_TRUE(w->Command7.visible());
        EXPECT_FALSE(w->Command8.visible());
        EXPECT_TRUE(w->Command9.enabled());
        for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
        EXPECT_EQ(M.TOMin, 7);
        EXPECT_EQ(M.TOSek, 7);
        EXPECT_EQ(platform::beepCount(), 0);
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(stderrText, "");
    }
}

// Start reads the boxes as numbers. Leading spaces are skipped and trailing junk is dropped
// ("05abc" is 5). Halves round to even, so 2.5 becomes 2. "&H1" reads as hex 1. The tick count is
// min*60+sek+1; for example, 2:30 gives 151.
TEST_F(CountdownTest, StartTakesTheBoxesAsNumbers) {
    const struct {
        const char* min;
        const char* sek;
        int16_t toMin, toSek;
        int ticks;  // until time-up
    } kTilfeller[] = {
        {"2", "30", 2, 30, 151},  {" 1", "05abc", 1, 5, 66},
        {"0.4", "00", 0, 0, 1},    // passes the 0:00 test, rounds to 0:00: time-up at the first tick
        {"2.5", "00", 2, 0, 121},  // halves to the even number
        {"&H1", "0", 1, 0, 61},   {"32767", "00", 32767, 0, 0},  // accepted; not counted down here
    };
    for (const auto& t : kTilfeller) {
        SCOPED_TRACE(std::string(t.min) + ":" + t.sek);
        TimeOut::unload();
        settle();
        TimeOut* w = aapne();
        w->Command6.click();
        w->Text7.setText(QString::fromLatin1(t.min));
        w->Text8.setText(QString::fromLatin1(t.sek));
        w->Command7.click();
        EXPECT_TRUE(w->Timer3.enabled());
        EXPECT_EQ(M.TOMin, t.toMin);
        EXPECT_EQ(M.TOSek, t.toSek);
        // A row with zero ticks is accepted but not counted down, since 32767 minutes would take
        // too many ticks.
        if (t.ticks) {
            EXPECT_EQ(tellNed(), t.ticks);
        }
    }
}

// Red medical starts at 10:00, so 65 ticks leave 8:55. While it runs, Return (Command9) and the
// kind buttons are disabled.
TEST_F(CountdownTest, StopAndStartResumeFromTheRemainingTime) {
    TimeOut* w = aapne();
    w->Command1.click();
    w->Command7.click();
    EXPECT_FALSE(w->Command9.enabled());
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(w->Command12.enabled());  // the extra-time buttons are not the countdown's
    for (int i = 0; i < 65; ++i) w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("8:55"));
    // No notice has come yet, so Text11 is hidden and still holds its design text.
    EXPECT_EQ(w->Text11.text(), u("< 30 sekunder gjenstår"));  // no notice yet: the design text
    EXPECT_FALSE(w->Text11.visible());

    // Stop (Command8) turns the timer off and keeps the remaining time in the boxes. The display
    // stays shown.
    w->Command8.click();
    EXPECT_FALSE(w->Timer3.enabled());
    EXPECT_TRUE(w->Command7.visible());
    EXPECT_FALSE(w->Command8.visible());
    EXPECT_TRUE(w->Command9.enabled());
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
    EXPECT_EQ(klokke(w), QStringLiteral("8:55"));
    EXPECT_TRUE(TimeOut2::isLoaded() && !TimeOut2::get()->isHidden());

    // Start reads the boxes again and resumes from 8:55, not from the kind's full time.
    w->Command7.click();
    EXPECT_EQ(M.TOMin, 8);
    EXPECT_EQ(M.TOSek, 55);
    w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("8:54"));

    // A new kind chosen while stopped counts its own full time.
    w->Command8.click();
    // The kind button resets the boxes to warm-up's 2:00, so the first tick shows 1:59.
    w->Command6.click();
    w->Command7.click();
    w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("1:59"));
    EXPECT_EQ(M.TimeOutKode, QStringLiteral("Warm_Up"));
}

// The penalty's 1:00 takes 60 ticks to reach 0:00. Stopping there leaves 0:00 in the boxes, which
// Start refuses: no time-up beeps and no red message.
TEST_F(CountdownTest, StopAtTheLastSecondLeavesNothingToStart) {
    TimeOut* w = aapne();
    w->Command10.click();
    w->Command7.click();
    for (int i = 0; i < 60; ++i) w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("0:00"));
    w->Command8.click();
    const int beeps = platform::beepCount();
    w->Command7.click();
    EXPECT_FALSE(w->Timer3.enabled());
    EXPECT_EQ(platform::beepCount(), beeps);
    EXPECT_NE(w->Text11.backColor(), kRoed);
}

// Typed seconds are not carried into minutes. 1:75 ticks to 1:74, and 74 more ticks reach 1:00.
TEST_F(CountdownTest, TypedSecondsAboveFiftyNineCountDownAsTheyStand) {
    TimeOut* w = aapne();
    w->Command4.click();
    w->Text7.setText(QStringLiteral("1"));
    w->Text8.setText(QStringLiteral("75"));
    w->Command7.click();
    w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("1:74"));
    // The display cannot draw 74 seconds: those two pictures stay as they were.
    EXPECT_EQ(bilde(TimeOut2::get()->Image1[1]), QStringLiteral("TalletB1.jpg"));
    EXPECT_EQ(bilde(TimeOut2::get()->Image1[2]), QStringLiteral("TalletB0.jpg"));
    EXPECT_EQ(bilde(TimeOut2::get()->Image1[3]), QStringLiteral("TalletB0.jpg"));
    for (int i = 0; i < 74; ++i) w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("1:00"));
    EXPECT_EQ(w->Text11.text(), u("< 1 minutt gjenstår"));
    w->Timer3_Timer();
    // From 0:59, tellNed counts 59 ticks to 0:00 plus the ending tick, giving 60.
    EXPECT_EQ(klokke(w), QStringLiteral("0:59"));  // the wrap writes "59" after 1:00
    EXPECT_EQ(tellNed(), 60);
    EXPECT_EQ(w->Text11.text(), u("-  - Tiden er ute -  -"));
}

TEST_F(CountdownTest, BoxesShowMinutesWithoutAndSecondsWithALeadingZero) {
    TimeOut* w = aapne();
    w->Command2.click();
    w->Command7.click();
    // Samples where the minutes change, to check that a single-digit second is padded (9:05) and
    // minutes are not (0:05).
    std::map<int, QString> ved;  // after tick n
    for (int n = 1; n <= 600; ++n) {
        w->Timer3_Timer();
        if (n == 1 || n == 55 || n == 60 || n == 61 || n == 595 || n == 600) ved[n] = klokke(w);
    }
    EXPECT_EQ(ved[1], QStringLiteral("9:59"));
    EXPECT_EQ(ved[55], QStringLiteral("9:05"));
    EXPECT_EQ(ved[60], QStringLiteral("9:00"));
    EXPECT_EQ(ved[61], QStringLiteral("8:59"));
    EXPECT_EQ(ved[595], QStringLiteral("0:05"));
    EXPECT_EQ(ved[600], QStringLiteral("0:00"));
    // Typing into the boxes while it runs changes nothing: the tick writes them from its own count.
    w->Text7.setText(QStringLiteral("5"));
    EXPECT_TRUE(w->Timer3.enabled());
}

// The kind is read at every tick. Clearing it mid-run turns the new-end pause into a plain
// time-out with plain notices and a plain end.
TEST_F(CountdownTest, TimeOutButtonEmptyingTheKindWhileItRunsMakesItAPlainTimeOut) {
    TimeOut* w = aapne();
    w->Command11.click();  // the new-end pause
    w->Command7.click();
    w->Timer3_Timer();
    // The first tick draws from the plain digit set, "Tallet ".
    EXPECT_EQ(bilde(TimeOut2::get()->Image1[3]), QStringLiteral("Tallet 9.jpg"));
    M.TimeOutKode.clear();  // the console's Time Out press
    // One tick plus 49 more takes 1:00 to 0:10.
    for (int i = 0; i < 49; ++i) w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("0:10"));
    EXPECT_EQ(w->Text11.text(), u("< 10 sekunder gjenstår"));  // a plain kind's notice
    tellNed();
    EXPECT_TRUE(TimeOut::isLoaded());  // no longer a new-end pause: the window stays
    EXPECT_EQ(w->Text11.text(), u("-  - Tiden er ute -  -"));
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
}

// Closing the display while red medical runs does not stop the countdown. The next tick loads the
// display again, hidden, and draws 9:59 in red digits.
TEST_F(CountdownTest, DisplayClosedWhileRunningIsDrawnAgainHidden) {
    TimeOut* w = aapne();
    w->Command1.click();
    w->Command7.click();
    TimeOut2::get()->Command1.click();
    settle();
    EXPECT_FALSE(TimeOut2::isLoaded());
    w->Timer3_Timer();
    ASSERT_TRUE(TimeOut2::isLoaded());
    EXPECT_TRUE(TimeOut2::get()->isHidden());
    EXPECT_EQ(bilder(), QStringLiteral("TalletR0.jpg|TalletR9.jpg|Kolon_R.jpg|TalletR5.jpg|TalletR9.jpg"));
    EXPECT_TRUE(w->Timer3.enabled());
}

// While the countdown runs, Return is disabled and its click does nothing. After Stop it closes
// both windows but keeps the kind and the remaining 9:59 in M.
TEST_F(CountdownTest, ReturnButtonClosesBothWindowsAndKeepsTheKind) {
    TimeOut* w = aapne();
    w->Command3.click();
    w->Command7.click();
    w->Timer3_Timer();
    w->Command9.click();  // disabled while it runs
    EXPECT_TRUE(TimeOut::isLoaded());
    w->Command8.click();
    w->Command9.click();
    settle();
    EXPECT_FALSE(TimeOut::isLoaded());
    EXPECT_FALSE(TimeOut2::isLoaded());
    EXPECT_EQ(M.TimeOutKode, QStringLiteral("B_Med"));
    EXPECT_EQ(M.TOMin, 9);
    EXPECT_EQ(M.TOSek, 59);
}

}  // namespace
}  // namespace timeout_test

// The kind buttons of the time-out window, the extra playing time written onto the referee
// console's clocks, and the hidden reset.

#include <QFile>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "shell/Startbilde.h"
#include "tests/timeouts/TimeOutFixture.h"

namespace timeout_test {
namespace {

// Every test here reads from the database, so SetUp stops the test before its body when
// openDatabase fails, instead of letting each expectation fail on its own.
class KindsTest : public TimeOutTest {
protected:
    void SetUp() override {
        TimeOutTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }
};

// Each of the seven kind buttons is clicked once in each of the six language columns, 42 rounds in
// all. The trace names the button and kSpraak[kol], so a failure points at one pair.
TEST_F(KindsTest, KindButtonsSetTitleKindAndFullTimeAndShowTheDisplay) {
    const struct {
        const char* navn;
        platform::CommandButton TimeOut::*knapp;
        const char* kode;
        const char* tid;
        Tekster tittel;  // nullptr: the title stays
    } kKnapper[] = {
        {"Command1",
         &TimeOut::Command1,
         "R_Med",
         "10:00",
         {"Rød - Medisinsk Time Out", "Rød - Medisinsk Time Out", "Red - Medical Time Out",
          "Röd - Medisinsk Time Out", "Punainen - lääketieteellinen Aikalisä", nullptr}},
        {"Command2",
         &TimeOut::Command2,
         "R_Tech",
         "10:00",
         {"Rød - Teknisk Time Out", "Rød - Teknisk Time Out", "Red - Technical Time Out",
          "Röd - Teknisk Time Out", "Punainen - tekninen aika", nullptr}},
        {"Command3",
         &TimeOut::Command3,
         "B_Med",
         "10:00",
         {"Blå - Medisinsk Time Out", "Blå - Medisinsk Time Out", "Blue - Medical Time Out",
          "Blå - Medisinsk Time Out", "Sininen - Lääketieteellinen aika", nullptr}},
        {"Command4",
         &TimeOut::Command4,
         "B_Tech",
         "10:00",
         {"Blå - Teknisk Time Out", "Blå - Teknisk Time Out", "Blue - Technical Time Out",
          "Blå - Teknisk Time Out", "Sininen - tekninen Aikalisä", nullptr}},
        {"Command6",
         &TimeOut::Command6,
         "Warm_Up",
         "2:00",
         {"Oppvarming", "Oppvarming", "Warm Up", "Uppvärmning", "Lämmitellä", nullptr}},
        {"Command10",
         &TimeOut::Command10,
         "Straffe",
         "1:00",
         {"Straffe", "Straffe", "Penalty", "Straff", "Rangaistus", nullptr}},
        {"Command11",
         &TimeOut::Command11,
         "Omgang",
         "1:00",
         {"Ny omgang", "Ny rnde", "New end", "Ny omgång", "Uusi erä", nullptr}},
    };
    for (int kol = 0; kol < 6; ++kol) {
        for (const auto& k : kKnapper) {
            SCOPED_TRACE(std::string(k.navn) + " " + kSpraak[kol]);
            // Both windows are unloaded and settled each round. Every click then lands on a
            // freshly loaded window and display rather than on the previous round's state.
            TimeOut::unload();
            TimeOut2::unload();
            settle();
            TimeOut* w = aapne(kol);
            // These values must be overwritten or kept. "before" survives only in the sixth
            // column, where the row is nullptr; "42" must turn into "00"; StraffeVenter must stay
            // true.
            w->Label1.setCaption(QStringLiteral("before"));
            w->Text8.setText(QStringLiteral("42"));
            M.StraffeVenter = true;
            (w->*k.knapp).click();
            // For Command6 the English column expects "Warm Up", while the sixth column expects
            // the seeded "before", untouched.
            EXPECT_EQ(w->Label1.caption(), k.tittel[kol] ? u(k.tittel[kol]) : u("before"));
            EXPECT_EQ(M.TimeOutKode, QString::fromLatin1(k.kode));
            // The seconds come back as "00" over the seeded "42", so a kind button rewrites the
            // whole clock: "10:00" for the four side time-outs, "2:00" for warm-up, and "1:00" for
            // penalty and new end.
            EXPECT_EQ(klokke(w), QString::fromLatin1(k.tid));
            ASSERT_TRUE(TimeOut2::isLoaded());
            EXPECT_FALSE(TimeOut2::get()->isHidden());
            // Nothing is started and nothing else changes.
            EXPECT_FALSE(w->Timer3.enabled());
            // Even Command10, which sets TimeOutKode to "Straffe", leaves StraffeVenter true and
            // the options hidden. Both belong to Form_Activate's penalty branch, which a click
            // does not run.
            EXPECT_TRUE(M.StraffeVenter);
            EXPECT_FALSE(w->Option1.visible());
            // A kind button does not lock the others; that lock comes from Form_Activate with
            // StraffeVenter set.
            for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
            // Cleared after each round so the seeded flag does not carry into the next test.
            M.StraffeVenter = false;
        }
    }
}

// Each extra-time button is clicked in each language column on a console whose common clock reads
// zero. The click must write the minutes onto the console, its state and the player display, and
// must lock itself and the start button.
TEST_F(KindsTest, ExtraTimeIsWrittenOntoTheConsolesRedAndCommonClock) {
    const struct {
        platform::CommandButton TimeOut::*knapp;
        const char* kode;
        const char* min;
        int16_t minutter;
        // The sixth entry is "Time Out" rather than nullptr because nothing seeds the title here:
        // that column keeps the title the fresh window loaded with.
        Tekster tittel;
    } kTillegg[] = {
        {&TimeOut::Command12,
         "Add4Min",
         "04",
         4,
         {"Tillegg 4 min.", "Tillegg 4 min.", "Add extra 4 min.", "Lägg till extra 4 min.",
          "Lisää ylimääräistä 4. min.", "Time Out"}},
        {&TimeOut::Command13,
         "Add6Min",
         "06",
         6,
         {"Tillegg 6 min.", "Tillegg 6 min.", "Add extra 6 min.", "Lägg till extra 6 min.",
          "Lisää ylimääräistä 6. min.", "Time Out"}},
    };
    for (const auto& t : kTillegg) {
        for (int kol = 0; kol < 6; ++kol) {
            SCOPED_TRACE(std::string(t.kode) + " " + kSpraak[kol]);
            TimeOut::unload();
            Vemrik::unload();
            Spillerform::unload();
            settle();
            // A timed free game whose common clock has run out, the notice up.
            Vemrik* v = Vemrik::get();
            v->Text3.setText(QStringLiteral("0"));
            v->Text5.setText(QStringLiteral("00"));
            v->Text23.setText(QStringLiteral("00"));
            v->Text25.setText(QStringLiteral("00"));
            v->Text9.setVisible(true);
            // RKlokkeSek starts at 17 so that the expected 0 shows the click zeroes the seconds.
            // EkstraTid is set true and must still be true afterwards.
            M.RKlokkeSek = 17;
            M.EkstraTid = true;
            // Kept so the test can show below that the blue clock's minutes are left as they were.
            const QString blaaMin = v->Text4.text();

            TimeOut* w = aapne(kol);
            (w->*t.knapp).click();
            EXPECT_EQ(w->Label1.caption(), u(t.tittel[kol]));
            // After extra time, neither the start button nor either extra-time button can be
            // clicked again in this window.
            EXPECT_FALSE(w->Command7.enabled());
            EXPECT_FALSE(w->Command12.enabled());
            EXPECT_FALSE(w->Command13.enabled());
            EXPECT_EQ(M.TimeOutKode, QString::fromLatin1(t.kode));
            // The window writes two-digit minutes here, "04:00" or "06:00", unlike the kind
            // buttons' "10:00" or "2:00".
            EXPECT_EQ(klokke(w), QString::fromLatin1(t.min) + ":00");
            // For Add4Min, Text23 and Text3 become "04", Text25 and Text5 stay "00", RKlokkeMin
            // becomes 4, and RKlokkeSek drops from 17 to 0.
            EXPECT_EQ(v->Text23.text(), QString::fromLatin1(t.min));
            EXPECT_EQ(v->Text3.text(), QString::fromLatin1(t.min));
            EXPECT_EQ(v->Text25.text(), QStringLiteral("00"));
            EXPECT_EQ(v->Text5.text(), QStringLiteral("00"));
            EXPECT_EQ(M.RKlokkeMin, t.minutter);
            EXPECT_EQ(M.RKlokkeSek, 0);
            EXPECT_FALSE(v->Text9.visible());
            EXPECT_EQ(v->Text4.text(), blaaMin);  // the blue clock is not written
            EXPECT_TRUE(M.EkstraTid);
            EXPECT_FALSE(M.EkstraTidUte);
            // The player display's common clock shows it; the time-out display is not shown.
            Spillerform* s = Spillerform::get();
            // The picture name is built from the minute count: 4 gives "TalletR4.jpg" and 6 gives
            // "TalletR6.jpg". The next image shows the zero.
            EXPECT_EQ(QFileInfo(s->Image4[5].pictureFile()).fileName(),
                      QStringLiteral("TalletR%1.jpg").arg(t.minutter));
            EXPECT_EQ(QFileInfo(s->Image4[6].pictureFile()).fileName(), QStringLiteral("TalletR0.jpg"));
            EXPECT_FALSE(TimeOut2::isLoaded());
            EXPECT_FALSE(w->Timer3.enabled());
        }
    }
}

// After extra time the window can still prepare a kind but cannot count it down, and reactivation
// keeps it that way. Only closing the window and opening it anew brings the buttons back.
TEST_F(KindsTest, AfterExtraTimeOnlyAFreshWindowStartsAgain) {
    Vemrik::get();
    TimeOut* w = aapne();
    w->Command12.click();
    // The kind buttons still prepare a time-out, but it cannot be started.
    w->Command1.click();
    EXPECT_EQ(klokke(w), QStringLiteral("10:00"));
    w->Command7.click();
    EXPECT_FALSE(w->Timer3.enabled());
    // Back to the console with its Time Out button and here again: still disabled.
    M.TimeOutKode.clear();
    TimeOut::show();
    w->Form_Activate();
    EXPECT_FALSE(w->Command7.enabled());
    EXPECT_FALSE(w->Command13.enabled());
    // Closed with the return button and opened again: everything enabled.
    w->Command9.click();
    settle();
    w = aapne();
    EXPECT_TRUE(w->Command7.enabled());
    EXPECT_TRUE(w->Command12.enabled());
    EXPECT_TRUE(w->Command13.enabled());
}

// Command1 gives 10:00 and ten ticks leave 9:50. Command13 then writes 06:00 over the clock, but
// the next tick writes 9:49 from the countdown's own count, and the display pictures read 0, 9,
// colon, 4, 9.
TEST_F(KindsTest, ExtraTimeDuringACountdownMakesItAPlainTimeOutThatCannotBeStartedAgain) {
    Vemrik::get();
    TimeOut* w = aapne();
    w->Command1.click();
    w->Command7.click();
    for (int i = 0; i < 10; ++i) w->Timer3_Timer();
    w->Command13.click();
    EXPECT_EQ(klokke(w), QStringLiteral("06:00"));
    w->Timer3_Timer();
    EXPECT_EQ(klokke(w), QStringLiteral("9:49"));  // the tick writes its own count again
    EXPECT_EQ(bilder(), QStringLiteral("Tallet 0.jpg|Tallet 9.jpg|Kolon.jpg|Tallet 4.jpg|Tallet 9.jpg"));
    // The countdown runs to its end and shows the time-up text. The start button reappears but
    // stays disabled, so this time-out cannot be run again from this window.
    tellNed();
    EXPECT_EQ(w->Text11.text(), u("-  - Tiden er ute -  -"));
    EXPECT_TRUE(w->Command7.visible());
    EXPECT_FALSE(w->Command7.enabled());
}

// A failing picture load for the common clock is reported on stderr by file name. The remaining
// steps still run: the console minutes, RKlokkeMin, the hidden notice and the zero picture.
TEST_F(KindsTest, MissingPictureOfTheCommonClockStillHidesTheNotice) {
    Vemrik* v = Vemrik::get();
    v->Text9.setVisible(true);
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("TalletR4.jpg"))));
    TimeOut* w = aapne();
    testing::internal::CaptureStderr();
    w->Command12.click();
    const std::string fel = testing::internal::GetCapturedStderr();
    EXPECT_NE(fel.find("TalletR4.jpg"), std::string::npos);
    EXPECT_EQ(v->Text3.text(), QStringLiteral("04"));
    EXPECT_EQ(M.RKlokkeMin, 4);
    EXPECT_FALSE(v->Text9.visible());
    EXPECT_EQ(QFileInfo(Spillerform::get()->Image4[6].pictureFile()).fileName(),
              QStringLiteral("TalletR0.jpg"));
}

// Each case starts a kind, lets 40 ticks run, then resets. The clock must come back to 10:00, 2:00
// or 1:00 for the first three kinds, and to 0:00 for the penalty, the same value Form_Load gives
// "Straffe".
TEST_F(KindsTest, ResetPutsTheKindsFullTimeBackAndShowsTheStartScreen) {
    const struct {
        platform::CommandButton TimeOut::*knapp;
        const char* min;
    } kTilfeller[] = {{&TimeOut::Command2, "10"},
                      {&TimeOut::Command6, "2"},
                      {&TimeOut::Command11, "1"},
                      {&TimeOut::Command10, "0"}};
    for (const auto& t : kTilfeller) {
        TimeOut::unload();
        settle();
        TimeOut* w = aapne();
        (w->*t.knapp).click();
        w->Command7.click();
        // Forty ticks take a 10:00 clock to 9:20 and a 1:00 clock to 0:20, so the reset has
        // something to undo.
        for (int i = 0; i < 40; ++i) w->Timer3_Timer();
        // The handler is called directly because the reset button is hidden, as the window's
        // constructor leaves it.
        w->Command5_Click();
        EXPECT_FALSE(w->Timer3.enabled());
        EXPECT_EQ(klokke(w), QString::fromLatin1(t.min) + ":00");
        EXPECT_TRUE(w->Command7.visible());
        EXPECT_FALSE(w->Command8.visible());
        EXPECT_FALSE(w->Text11.visible());
        // The reset must also clear TimeOutKode, unload the audience display and show the start
        // screen.
        EXPECT_TRUE(M.TimeOutKode.isEmpty());
        EXPECT_FALSE(TimeOut2::isLoaded());
        EXPECT_TRUE(Startbilde::isLoaded() && !Startbilde::get()->isHidden());
    }
}

}  // namespace
}  // namespace timeout_test

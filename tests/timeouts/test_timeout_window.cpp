// The time-out window: its load by the kind in force, its captions by language, the penalty that
// Next End hands over with its one- or two-minute choice, and closing it in any way.

#include "console/Vemrik.h"
#include "shell/Language_Form.h"
#include "shell/MDIForm1.h"
#include "tests/timeouts/TimeOutFixture.h"

namespace timeout_test {
namespace {

using TimeOutWindowTest = TimeOutTest;

// Form_Load is checked for each TimeOutKode. The four side codes give 10 minutes and "Warm_Up"
// gives 2 with its own title. "Oppvarming" gives 1, hides the kind buttons and shows the options.
// Every other code, the empty one included, gives 0 under "Time Out".
TEST_F(TimeOutWindowTest, LoadSetsTimeAndTitleByKind) {
    const struct {
        const char* kode;
        const char* minutter;
        const char* tittel;
        // True where the kind buttons stay visible; the options are then expected hidden.
        bool knapperSynlige;
    } kTilfeller[] = {
        {"R_Med", "10", "Time Out", true},
        {"R_Tech", "10", "Time Out", true},
        {"B_Med", "10", "Time Out", true},
        {"B_Tech", "10", "Time Out", true},
        {"Warm_Up", "2", "Oppvarming", true},
        {"", "0", "Time Out", true},
        {"Straffe", "0", "Time Out", true},
        {"Omgang", "0", "Time Out", true},
        {"Add4Min", "0", "Time Out", true},
        {"Add6Min", "0", "Time Out", true},
        {"Oppvarming", "1", "Oppvarming ny omgang", false},
    };
    for (const auto& t : kTilfeller) {
        SCOPED_TRACE(t.kode);
        TimeOut::unload();
        settle();
        // Set before the window is touched, because Form_Load reads it while loading.
        M.TimeOutKode = QString::fromLatin1(t.kode);
        // Touching a control loads the window hidden: the load runs, the activation does not.
        TimeOut* w = TimeOut::get();
        EXPECT_TRUE(w->isHidden());
        EXPECT_EQ(w->Text7.text(), QString::fromLatin1(t.minutter));
        // Form_Load writes no seconds; the "00" comes from the constructor's clock box.
        EXPECT_EQ(w->Text8.text(), QStringLiteral("00"));
        EXPECT_EQ(w->Label1.caption(), QString::fromLatin1(t.tittel));
        // 1000 ms, so each tick stands for one second.
        EXPECT_EQ(w->Timer3.interval(), 1000);
        EXPECT_FALSE(w->Timer3.enabled());
        for (platform::CommandButton* b : w->kindButtons()) EXPECT_EQ(b->visible(), t.knapperSynlige);
        EXPECT_EQ(w->Option1.visible(), !t.knapperSynlige);
        EXPECT_EQ(w->Option2.visible(), !t.knapperSynlige);
        // Option1 is true after every load, even where the options are hidden, because the
        // constructor sets it.
        EXPECT_TRUE(w->Option1.value());
    }
}

// Each control is checked in six language columns. The sixth is the constructor's design caption,
// which stays when the language value has no entry.
TEST_F(TimeOutWindowTest, ActivationSetsCaptionsByLanguage) {
    //   Norsk, Dansk, English, Svenska, Finnish, any other value (the design captions stay)
    const struct {
        const char* navn;
        QString (*tekst)(TimeOut*);
        Tekster forventet;
    } kTekster[] = {
        {"Command1",
         [](TimeOut* w) { return w->Command1.caption(); },
         {"Medisinsk\n10 Minutter", "Medisinsk\n10 Minutter", "Medical\n10 Minutes", "Medisinsk\n10 Minuter",
          "Lääketieteellinen\n10 minuuttia", "  Medisinsk  10 minutter"}},
        {"Command3",
         [](TimeOut* w) { return w->Command3.caption(); },
         {"Medisinsk\n10 Minutter", "Medisinsk\n10 Minutter", "Medical\n10 Minutes", "Medisinsk\n10 Minuter",
          "Lääketieteellinen\n10 minuuttia", "  Medisinsk  10 minutter"}},
        {"Command2",
         [](TimeOut* w) { return w->Command2.caption(); },
         {"Teknisk\n10 Minutter", "Teknisk\n10 Minutter", "Technical\n10 Minutes", "Teknisk\n10 Minuter",
          "Tekninen\n10 minuuttia", "   Teknisk 10 minutter"}},
        {"Command4",
         [](TimeOut* w) { return w->Command4.caption(); },
         {"Teknisk\n10 Minutter", "Teknisk\n10 Minutter", "Technical\n10 Minutes", "Teknisk\n10 Minuter",
          "Tekninen\n10 minuuttia", "  Teknisk  10 minutter"}},
        {"Command6",
         [](TimeOut* w) { return w->Command6.caption(); },
         {"Oppvarming\n2 Minutter", "Oppvarming\n2 Minutter", "Warm Up\n2 Minutes", "Uppvärmning\n2 Minuter",
          "Lämmitely\n2 minuuttia", " Oppvarming 2 minutter"}},
        {"Command10",
         [](TimeOut* w) { return w->Command10.caption(); },
         {"Straffe\n1 Minutt", "Straffe\n1 Minutt", "Penalty\n1 Minute", "Straff\n1 Minut",
          "Rangaistus\n1 minuutti", "       Straffe     1 minutt"}},
        {"Command11",
         [](TimeOut* w) { return w->Command11.caption(); },
         {"Ny omgang\n1 minutt", "Ny runde\n1 minutt", "New end\n1 minute", "Ny omgång\n1 minut",
          "Uusi kierros\n1 minuutti", "   Ny omgang  1 minutt"}},
        {"Command12",
         [](TimeOut* w) { return w->Command12.caption(); },
         {"Tillegg 4 min.", "Tillegg 4 min.", "Add 4 min.", "Lägg till 4 min.", "Lisää 4 min.",
          "Tillegg 4 min."}},
        {"Command13",
         [](TimeOut* w) { return w->Command13.caption(); },
         {"Tillegg 6 min.", "Tillegg 6 min.", "Add 6 min.", "Lägg till 6 min.", "Lisää 6 min.",
          "Tillegg 6 min."}},
        {"Command5",
         [](TimeOut* w) { return w->Command5.caption(); },
         {"Resett timere", "Resett timere", "Reset timer", "Reset timere", "Nollaa ajastin", "Reset Timere"}},
        {"Command7",
         [](TimeOut* w) { return w->Command7.caption(); },
         {"Start Timer", "Start Timer", "Start Timer", "Start Timer", "Käynnistä ajastin", "Start Timer"}},
        {"Command8",
         [](TimeOut* w) { return w->Command8.caption(); },
         {"Stopp Timer", "Stopp Timer", "Stop Timer", "Stopp Timer", "Pysäytä ajastin", "Stopp Timer"}},
        {"Command9",
         [](TimeOut* w) { return w->Command9.caption(); },
         {"Tilbake til Dommer skjerm", "Tilbake til Dommer skærm", "Return to Referee screen",
          "Tilbaks till Domar skärm", "Palaa tuomarinäyttöön", "Tilbake til Dommer skjerm"}},
        {"Option1",
         [](TimeOut* w) { return w->Option1.caption(); },
         {"1 minutt", "1 minutt", "1 minute", "1 minut", "1 minuuttie", "1 minutt"}},
        {"Option2",
         [](TimeOut* w) { return w->Option2.caption(); },
         {"2 minutter", "2 minutter", "2 minutes", "2 minuter", "2 minuuttia", "2 minutter"}},
        // Swedish keeps the design caption of the frame.
        {"Frame1",
         [](TimeOut* w) { return w->Frame1.caption(); },
         {"Kontroll av Timere", "Kontroll af Timere", "Control of Timers", "Kontroll av Timere",
          "Ajastimien hallinta", "Kontroll av Timere"}},
    };
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        TimeOut::unload();
        settle();
        TimeOut* w = aapne(kol);
        // Streaming t.navn names the failing control, since one trace covers all sixteen controls.
        for (const auto& t : kTekster) EXPECT_EQ(t.tekst(w), u(t.forventet[kol])) << t.navn;
        // Opened from Time Out: nothing chosen, everything ready.
        EXPECT_EQ(klokke(w), QStringLiteral("0:00"));
        EXPECT_EQ(w->Label1.caption(), QStringLiteral("Time Out"));
        for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
        EXPECT_TRUE(w->Command12.enabled());
        EXPECT_TRUE(w->Command7.visible() && w->Command7.enabled());
        EXPECT_FALSE(w->Command8.visible());
        EXPECT_FALSE(w->Option1.visible());
        EXPECT_FALSE(w->Text11.visible());
        EXPECT_FALSE(w->Command5.visible());
    }
}

// A penalty handed over by Next End is checked in each language. Then one window is driven through
// the choice, the countdown and a later activation.
TEST_F(TimeOutWindowTest, PenaltyFromNextEndLocksTheKindsUntilTheCountdownGivesThemBack) {
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        TimeOut::unload();
        TimeOut2::unload();
        settle();
        TimeOut* w = aapneStraffe(QString::fromLatin1(kSpraak[kol]));
        // The title is the same in every column. The clock reads 0:00 because Form_Load gives
        // "Straffe" no minutes.
        EXPECT_EQ(w->Label1.caption(), QStringLiteral("Straffe/Penalty"));
        EXPECT_EQ(klokke(w), QStringLiteral("0:00"));
        // Form_Activate locked the kinds because StraffeVenter was set, and cleared the flag at
        // the same time.
        for (platform::CommandButton* b : w->kindButtons()) EXPECT_FALSE(b->enabled());
        EXPECT_TRUE(w->Option1.visible() && w->Option2.visible());
        EXPECT_TRUE(w->Option1.value());
        EXPECT_FALSE(M.StraffeVenter);
        EXPECT_TRUE(TimeOut2::isLoaded() && !TimeOut2::get()->isHidden());

        // Nothing to count until a choice is clicked.
        w->Command7.click();
        EXPECT_FALSE(w->Timer3.enabled());
    }

    // Two minutes; a later activation does not lock the kinds again once they are released.
    TimeOut* w = TimeOut::get();
    // Option2 writes 2:00 and leaves TimeOutKode at "Straffe".
    w->Option2.setValue(true);
    EXPECT_EQ(klokke(w), QStringLiteral("2:00"));
    EXPECT_EQ(M.TimeOutKode, QStringLiteral("Straffe"));
    w->Command7.click();
    EXPECT_TRUE(w->Timer3.enabled());
    w->Timer3_Timer();
    // One tick and a stop are enough to give the kinds back.
    w->Command8.click();
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
    TimeOut::show();
    // The first activation consumed StraffeVenter, so this one keeps the title and options but
    // does not lock the kinds again.
    w->Form_Activate();
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
    // Option1 writes 1:00 and leaves the code and title as they were.
    w->Option1.setValue(true);
    EXPECT_EQ(klokke(w), QStringLiteral("1:00"));
    EXPECT_EQ(M.TimeOutKode, QStringLiteral("Straffe"));
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("Straffe/Penalty"));
}

// With the one-minute choice, letting the countdown run to its end releases the kinds and the
// return button.
TEST_F(TimeOutWindowTest, PenaltyHandOverIsReleasedByTheCountdownsEnd) {
    TimeOut* w = aapneStraffe();
    // Option1 starts true from the constructor, so it is cleared and set again to write 1:00.
    w->Option1.setValue(false);
    w->Option1.setValue(true);
    EXPECT_EQ(klokke(w), QStringLiteral("1:00"));
    w->Command7.click();
    // The countdown helper is expected to report 61 for the 1:00 start.
    EXPECT_EQ(tellNed(), 61);
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(w->Command9.enabled());
}

// A window already holding 10:00 for Command1 is reactivated with a penalty pending.
// Form_Activate's penalty branch changes the title and locks the kinds but writes no time, so
// 10:00 stays until Option2 writes 2:00.
TEST_F(TimeOutWindowTest, PenaltyOnAWindowAlreadyOpenKeepsItsTimeUntilAChoice) {
    TimeOut* w = aapne();
    w->Command1.click();
    EXPECT_EQ(klokke(w), QStringLiteral("10:00"));
    // Back to the console, then Next End with a warning pending.
    M.TimeOutKode = QStringLiteral("Straffe");
    M.StraffeVenter = true;
    TimeOut::show();
    w->Form_Activate();
    EXPECT_EQ(klokke(w), QStringLiteral("10:00"));
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("Straffe/Penalty"));
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_FALSE(b->enabled());
    w->Option2.setValue(true);
    EXPECT_EQ(klokke(w), QStringLiteral("2:00"));
}

// Command10 sets the code to "Straffe" and gives its own title, but shows no options. The next
// activation takes the penalty branch, yet with StraffeVenter false the kinds stay enabled.
TEST_F(TimeOutWindowTest, PenaltyButtonShowsTheChoiceAtTheNextActivationWithoutLockingTheKinds) {
    TimeOut* w = aapne(English);
    w->Command10.click();
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("Penalty"));
    EXPECT_EQ(klokke(w), QStringLiteral("1:00"));
    EXPECT_FALSE(w->Option1.visible());
    w->Form_Activate();
    EXPECT_EQ(w->Label1.caption(), QStringLiteral("Straffe/Penalty"));
    EXPECT_TRUE(w->Option1.visible() && w->Option2.visible());
    for (platform::CommandButton* b : w->kindButtons()) EXPECT_TRUE(b->enabled());
}

// The option handlers write only the minutes and zero seconds; the code "R_Med" and the title from
// Command1 stay.
TEST_F(TimeOutWindowTest, OptionsWriteTheTimeAndNothingElse) {
    TimeOut* w = aapne();
    w->Command1.click();
    const QString tittel = w->Label1.caption();
    w->Option2.setValue(true);
    EXPECT_EQ(klokke(w), QStringLiteral("2:00"));
    w->Option1.setValue(true);
    EXPECT_EQ(klokke(w), QStringLiteral("1:00"));
    EXPECT_EQ(M.TimeOutKode, QStringLiteral("R_Med"));
    EXPECT_EQ(w->Label1.caption(), tittel);
}

// However the window closes, the console's next Time Out press opens it again, and the audience's
// time-out display goes with it.
TEST_F(TimeOutWindowTest, ClosingInAnyWayLetsTheNextTimeOutPressOpenIt) {
    // Each way of closing is tried after Command4 has loaded the audience display. Every way must
    // end with both windows unloaded and TimeOutAktiv false, which Form_Unload provides.
    const struct {
        const char* maate;
        void (*lukk)(TimeOut*);
    } kMaater[] = {
        {"return button", [](TimeOut* w) { w->Command9.click(); }},
        {"close box", [](TimeOut* w) { w->window()->close(); }},
        {"close box while counting down",
         [](TimeOut* w) {
             // The countdown has begun and the display is showing before the close box is used.
             w->Command7.click();
             w->Timer3_Timer();
             ASSERT_EQ(klokke(w), QStringLiteral("9:59"));
             ASSERT_FALSE(TimeOut2::get()->isHidden());
             w->window()->close();
         }},
        {"unloaded by another window", [](TimeOut*) { TimeOut::unload(); }},
        {"end of a new-end pause",
         [](TimeOut* w) {
             // A new end counts its one minute down to the end, and the window is expected to
             // close by itself.
             w->Command11.click();
             w->Command7.click();
             tellNed();
         }},
    };
    for (const auto& m : kMaater) {
        SCOPED_TRACE(m.maate);
        M.TimeOutAktiv = true;  // as the console's Time Out press leaves it
        TimeOut* w = aapne();
        w->Command4.click();  // the blue technical time-out: its display is shown
        ASSERT_TRUE(TimeOut2::isLoaded());
        m.lukk(w);
        settle();
        EXPECT_FALSE(TimeOut::isLoaded());
        EXPECT_FALSE(TimeOut2::isLoaded());
        EXPECT_FALSE(M.TimeOutAktiv);
    }
}

}  // namespace
}  // namespace timeout_test

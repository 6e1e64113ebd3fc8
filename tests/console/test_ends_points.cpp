// Ends and points: Start First End, the end options and their marks on the console and the player
// display, the points bars as running totals with each end's entry as the total minus the earlier
// ends, the tie-break end, and the names.

#include <QApplication>

#include "tests/console/ConsoleFixture.h"

namespace console_test {
namespace {

// Adds nothing to ConsoleTest; it groups these tests under their own suite name while they use its
// helpers and the shared state M.
class EndsPointsTest : public ConsoleTest {};

// Back colour of a marked end box; kIkkeNaadd is the back colour of an unmarked one, and merker
// expects every box to carry one of the two.
constexpr platform::Colour kMerket = 0x8080FF;
constexpr platform::Colour kIkkeNaadd = 0xC0C0;

// The end boxes' marks as a string: "110000" marks ends 1 and 2.
QString merker(const std::array<platform::TextBox*, 6>& bokser) {
    QString ut;
    for (platform::TextBox* b : bokser) {
        // A third colour fails here but is still read as '0', so the string always keeps one
        // character per box.
        EXPECT_TRUE(b->backColor() == kMerket || b->backColor() == kIkkeNaadd);
        ut += b->backColor() == kMerket ? QLatin1Char('1') : QLatin1Char('0');
    }
    return ut;
}
QString konsollMerker(Vemrik* v) {
    // Text12 to Text17 are the console's boxes for ends 1 to 6, in that order.
    return merker({&v->Text12, &v->Text13, &v->Text14, &v->Text15, &v->Text16, &v->Text17});
}
QString skjermMerker() {
    Spillerform* s = Spillerform::get();
    // On the player display the same ends sit in Text11 to Text16, one name lower than on the
    // console.
    return merker({&s->Text11, &s->Text12, &s->Text13, &s->Text14, &s->Text15, &s->Text16});
}

// Next End's move to end `omgang`: it enables the option and selects it.
void nesteOmgang(Vemrik* v, int omgang) {
    // Option5 to Option10 stand for ends 1 to 6, so omgang must lie in 1..6 to index this array.
    platform::OptionButton* o[] = {&v->Option5, &v->Option6, &v->Option7,
                                   &v->Option8, &v->Option9, &v->Option10};
    // Enabled first because, after the first end, the later end options are still disabled, as the
    // first test checks.
    o[omgang - 1]->setEnabled(true);
    o[omgang - 1]->setValue(true);
}

// Before Start First End the bars, Command1 and end 2 are disabled; afterwards end 1 is selected,
// the end controls open while Command14 stays disabled, and only end 1 is marked on both screens.
TEST_F(EndsPointsTest, StartFirstEndSelectsEndOneAndOpensTheControls) {
    Vemrik* v = startKamp(Norsk, velg::bc1);
    EXPECT_FALSE(v->HScroll1.enabled());
    EXPECT_FALSE(v->Command1.enabled());
    EXPECT_FALSE(v->Option6.enabled());
    // Made visible beforehand so the test can see Start First End hide it.
    v->Label8.setVisible(true);
    foersteOmgang(v);
    EXPECT_TRUE(v->Option5.value());
    EXPECT_EQ(M.AktivOmgangNr, 1);
    EXPECT_FALSE(v->Command11.visible());
    EXPECT_TRUE(v->Command5.visible());
    EXPECT_TRUE(v->Command5.enabled());
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &v->Command1, &v->Command3, &v->Command12, &v->Command13, &v->HScroll1, &v->HScroll2})
        EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(v->Command14.enabled());
    EXPECT_FALSE(v->Label8.visible());
    EXPECT_FALSE(v->Option6.enabled());
    EXPECT_EQ(konsollMerker(v), u("100000"));
    EXPECT_EQ(skjermMerker(), u("100000"));
    EXPECT_FALSE(Spillerform::get()->isHidden());
    EXPECT_FALSE(v->Timer1.enabled());  // the side clocks wait for their own Start
    // End 1 keeps the clocks of the activation.
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("4:30"));
}

// Member pointers let one test body run for either side: the bar, the console's total box, the
// display's total box, and the side's running sum, per-end entries and tie-break points in
// Module1.
struct Bar {
    const char* navn;
    platform::HScrollBar Vemrik::*bar;
    platform::TextBox Vemrik::*total;
    platform::TextBox Spillerform::*visning;
    int16_t Module1::*sum;
    PoengPerOmgang Module1::*omgang;
    int16_t Module1::*tb;
};
// Red first, then blue; each points test loops over both rows.
const Bar kBarer[] = {
    {"red", &Vemrik::HScroll1, &Vemrik::Text11, &Spillerform::Text7, &Module1::RPoengSum,
     &Module1::RPoengOmgang, &Module1::RPoengTB},
    {"blue", &Vemrik::HScroll2, &Vemrik::Text19, &Spillerform::Text8, &Module1::BPoengSum,
     &Module1::BPoengOmgang, &Module1::BPoengTB},
};

// One step of a match: a move to end N (N > 0) or a bar set to a total (N = 0).
struct Steg {
    int omgang;
    int total;
};

// Each case replays its steps and then checks the per-end entries. In "a bar lowered below the
// earlier ends" end 1 gets 3, end 2 gets 5 - 3 = 2, and end 3, set to 4, gets 4 - 3 - 2 = -1; the
// sum follows the bar, 4.
TEST_F(EndsPointsTest, BarMovesOverSeveralEndsGiveTheEndEntriesAndTotals) {
    const struct {
        const char* navn;
        std::vector<Steg> steg;
        // Expected entries for ends 1 to 6; sum is the expected running total, which in each case
        // equals the last bar value.
        std::array<int, 6> poeng;
        int sum;
    } kFall[] = {
        {"3 in end 1, 5 by end 2", {{0, 3}, {2, 0}, {0, 5}}, {3, 2, 0, 0, 0, 0}, 5},
        {"a bar lowered below the earlier ends",
         {{0, 3}, {2, 0}, {0, 5}, {3, 0}, {0, 4}},
         {3, 2, -1, 0, 0, 0},
         4},
        {"moves back and forth within an end count once",
         {{0, 7}, {0, 1}, {0, 2}, {2, 0}, {0, 9}},
         {2, 7, 0, 0, 0, 0},
         9},
        {"an earlier end selected again rewrites that end only",
         {{0, 1}, {2, 0}, {0, 3}, {3, 0}, {0, 6}, {4, 0}, {0, 10}, {2, 0}, {0, 4}},
         {1, 3, 3, 4, 0, 0},
         4},
        {"end 1 selected again takes the whole total",
         {{0, 2}, {2, 0}, {0, 5}, {1, 0}, {0, 6}},
         {6, 3, 0, 0, 0, 0},
         6},
        {"six ends",
         {{0, 1}, {2, 0}, {0, 2}, {3, 0}, {0, 3}, {4, 0}, {0, 4}, {5, 0}, {0, 5}, {6, 0}, {0, 100}},
         {1, 1, 1, 1, 1, 95},
         100},
    };
    for (const Bar& b : kBarer) {
        // In "an earlier end selected again rewrites that end only" ends 1 to 4 get 1, 2, 3 and 4;
        // back in end 2 with total 4, that end becomes 4 - 1 = 3, since only the ends before it
        // are subtracted, while ends 3 and 4 keep their 3 and 4.
        for (const auto& c : kFall) {
            SCOPED_TRACE(std::string(b.navn) + ": " + c.navn);
            // A fresh match for every bar and case, so no entry carries over from the case before.
            Vemrik* v = foersteOmgang(startKamp(Norsk, velg::lag));
            for (const Steg& s : c.steg) {
                if (s.omgang > 0)
                    nesteOmgang(v, s.omgang);
                else
                    (v->*b.bar).setValue(s.total);
            }
            for (int e = 1; e <= 6; ++e) EXPECT_EQ((M.*b.omgang).get(e), c.poeng[e - 1]) << "end " << e;
            EXPECT_EQ(M.*b.sum, c.sum);
            // The console and the player display both show the running total, not the end's entry.
            EXPECT_EQ((v->*b.total).text(), QString::number(c.sum));
            EXPECT_EQ((Spillerform::get()->*b.visning).text(), QString::number(c.sum));
        }
    }
}

// With TieBreakModus on, the bar value goes into the tie-break points only: the console total
// shows 2 while the display, the sum and end 1's entry keep the 4 set before.
TEST_F(EndsPointsTest, DuringTheTieBreakTheBarsGiveTheTieBreakPointsOnly) {
    for (const Bar& b : kBarer) {
        SCOPED_TRACE(b.navn);
        Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
        (v->*b.bar).setValue(4);
        // Set directly rather than through the tie-break end, so only the bars' handling of the
        // mode is tested.
        M.TieBreakModus = true;
        (v->*b.bar).setValue(2);
        EXPECT_EQ(M.*b.tb, 2);
        EXPECT_EQ((v->*b.total).text(), u("2"));
        EXPECT_EQ((Spillerform::get()->*b.visning).text(), u("4"));
        EXPECT_EQ(M.*b.sum, 4);
        EXPECT_EQ((M.*b.omgang).get(1), 4);
    }
}

TEST_F(EndsPointsTest, EndMarksFollowTheSelectedEnds) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::lag));
    // Moving through ends 2 to 4 marks every end reached.
    for (int e = 2; e <= 4; ++e) nesteOmgang(v, e);
    EXPECT_EQ(M.AktivOmgangNr, 4);
    EXPECT_EQ(konsollMerker(v), u("111100"));
    EXPECT_EQ(skjermMerker(), u("111100"));
    // The referee clicks "Omgang 2": the ends reached stay marked, both clocks reset.
    v->Text3.setText(QStringLiteral("1"));
    v->Text4.setText(QStringLiteral("2"));
    nesteOmgang(v, 2);
    EXPECT_EQ(M.AktivOmgangNr, 2);
    EXPECT_EQ(konsollMerker(v), u("111100"));
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("6:00"));
    EXPECT_EQ(klokke(v->Text4, v->Text6), u("6:00"));
    // A click on "Omgang 2", the end selected, selects it again as any click on an end does.
    v->Text3.setText(QStringLiteral("1"));
    // Option6 is already selected; the click must still reset the red clock to 6:00.
    clickOption(v->Option6);
    EXPECT_EQ(M.AktivOmgangNr, 2);
    EXPECT_EQ(konsollMerker(v), u("111100"));
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("6:00"));
    // "Omgang 1" again resets the marks and leaves the clocks.
    v->Text3.setText(QStringLiteral("1"));
    // Going back to end 1 clears the marks of ends 2 to 4 but, unlike the move to end 2, leaves
    // the clock text "1" as it was.
    nesteOmgang(v, 1);
    EXPECT_EQ(M.AktivOmgangNr, 1);
    EXPECT_EQ(konsollMerker(v), u("100000"));
    EXPECT_EQ(skjermMerker(), u("100000"));
    EXPECT_EQ(v->Text3.text(), u("1"));
}

TEST_F(EndsPointsTest, TheTieBreakEndClearsTheEndMarksAndLocksTheEnds) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    nesteOmgang(v, 2);
    nesteOmgang(v, 3);
    nesteOmgang(v, 4);
    // Option11 opens the tie-break end: AktivOmgangNr stays 4, Text18 and the display's Text17
    // show marked, all six end marks clear, and the end options are disabled.
    v->Option11.setValue(true);
    EXPECT_EQ(M.AktivOmgangNr, 4);
    EXPECT_TRUE(v->Text18.visible());
    EXPECT_EQ(v->Text18.backColor(), kMerket);
    EXPECT_TRUE(Spillerform::get()->Text17.visible());
    EXPECT_EQ(Spillerform::get()->Text17.backColor(), kMerket);
    EXPECT_EQ(konsollMerker(v), u("000000"));
    EXPECT_EQ(skjermMerker(), u("000000"));
    for (platform::OptionButton* o :
         {&v->Option5, &v->Option6, &v->Option7, &v->Option8, &v->Option9, &v->Option10})
        EXPECT_FALSE(o->enabled());
    // The red clock still reads the 4:30 it had at activation.
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("4:30"));
    // A bar change now touches no end.
    v->HScroll1.setValue(3);
    EXPECT_EQ(M.RPoengOmgang.get(4), 0);
}

// A free game starts its common clock with the first end, and only with both names; without them
// the console stays as it was, so the referee can press again.
TEST_F(EndsPointsTest, AFreeGameStartsItsCommonClockOnlyWithBothNames) {
    // Runs the same check in three language columns; kTekst is indexed by the column, as kSpraak
    // is.
    for (int kol : {Norsk, Finnish, Annet}) {
        SCOPED_TRACE(kSpraak[kol]);
        Vemrik* v = startKamp(kol, velg::fri);
        // Clears the second name so that one of the two is missing.
        v->Text2.setText(QString());
        // Kept to show that the refused press leaves the end number unchanged.
        const int16_t omgangFoer = M.AktivOmgangNr;
        // Queued Ok for the error box the press raises.
        answer(platform::MsgAnswer::Ok);
        v->Command11.click();
        ASSERT_EQ(boxes().size(), 1u);
        const char* kTekst[] = {
            "Du må oppgi navn på spillerne først!", "", "", "", "Kirjoita ensin joukkueen/pelaajan nimi!",
            "Du må oppgi navn på spillerne først!"};
        EXPECT_EQ(boxes()[0].prompt, u(kTekst[kol]));
        EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
        EXPECT_EQ(boxes()[0].title, QString::fromLatin1(platform::kProgramTitle));
        clearBoxes();
        EXPECT_TRUE(v->Command11.visible());
        EXPECT_TRUE(v->Command11.enabled());
        EXPECT_FALSE(v->Command5.visible());
        EXPECT_FALSE(v->Option5.value());
        EXPECT_FALSE(v->Timer1.enabled());
        EXPECT_FALSE(v->HScroll1.enabled());
        EXPECT_EQ(M.AktivOmgangNr, omgangFoer);

        // With both names the same button succeeds: no box, Timer1 runs, Command19 shows, the red
        // clock starts at 60:00 and end 1 is selected.
        v->Text2.setText(QStringLiteral("Tigers"));
        v->Command11.click();
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(v->Timer1.enabled());
        EXPECT_TRUE(v->Command19.visible());
        EXPECT_EQ(M.RKlokkeMin, 60);
        EXPECT_EQ(M.RKlokkeSek, 0);
        EXPECT_TRUE(v->Option5.value());
    }
}

TEST_F(EndsPointsTest, ANameCountsWhenTheRefereeLeavesItsBox) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    // The main form is shown and activated so focus changes give real focus-out events; settle
    // lets them be processed.
    MDIForm1::show();
    QApplication::setActiveWindow(MDIForm1::get()->window());
    v->Text1.setFocus();
    settle();
    v->Text1.setText(QStringLiteral("Løvene"));
    // Typing alone does not store the name: RNavn keeps its earlier value until the box loses
    // focus.
    EXPECT_EQ(M.RNavn, u("Lions"));
    v->Text2.setFocus();
    settle();
    EXPECT_EQ(M.RNavn, u("Løvene"));
    v->Text2.setText(QStringLiteral("Tigrene"));
    // Blue's name is stored the same way, once focus moves back to Text1.
    v->Text1.setFocus();
    settle();
    EXPECT_EQ(M.BNavn, u("Tigrene"));
}

}  // namespace
}  // namespace console_test

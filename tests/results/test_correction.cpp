// The correction window: the current match's stored regular ends in its grid, Update carrying the
// corrected points to the match state, the console, the player display and the database together,
// and every refusal and failure changing nothing at all.

#include <array>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "results/Korrigering.h"
#include "shell/Startbilde.h"
#include "tests/results/ResultsFixture.h"

namespace results_test {
namespace {

// What an Update may change, outside the database: compared whole before and after a refusal.
struct Seen {
    // Points of ends 1 to 6 as the match state holds them, red and blue side by side, so one
    // comparison covers every end.
    std::array<int, 6> red{}, blue{};
    int redSum = 0, blueSum = 0;
    // text11 and text19 are the console's two total boxes; text7 and text8 are the player
    // display's two texts.
    QString text11, text19, text7, text8;
    // The console's red and blue bars; after an Update they hold the match totals (6 and 2 in the
    // valid-correction test).
    int bar1 = 0, bar2 = 0;
    // Captions of the six end labels in end order, each in the "r  -  b" form.
    QStringList labels;
    // The defaulted comparison checks every field at once, so a refusal test can state "nothing
    // changed" with one EXPECT_EQ.
    bool operator==(const Seen&) const = default;
};

// googletest calls this to print a Seen in a failure message; it leaves out the per-end arrays and
// prints only sums, boxes, display, bars and labels.
void PrintTo(const Seen& s, std::ostream* os) {
    *os << "sums " << s.redSum << "-" << s.blueSum << ", boxes " << s.text11.toStdString() << "-"
        << s.text19.toStdString() << ", display " << s.text7.toStdString() << "-" << s.text8.toStdString()
        << ", bars " << s.bar1 << "-" << s.bar2 << ", labels "
        << s.labels.join(QLatin1Char('|')).toStdString();
}

// Fixture for the correction window of match 5. It reaches its starting state by driving the
// console, not by setting the match state directly.
class Correction : public ResultsTest {
protected:
    // Match 5, a four-end class: ends 1 (3-1) and 2 (0-2) stored, end 3 being played with 1-0 on the
    // console's bars. Also stored: a tie-break row and the ends of match 4, which stay untouched.
    void SetUp() override {
        ResultsTest::SetUp();
        M.AktivKampNr = 5;
        M.AktivKampNavn = u("Boccia \"Ind\"; BC3 – Ålesund");
        M.Klasse = u("BC3");
        // A row of another match with the same end number as a row of match 5, so an Update that
        // ignored KampNr would show up here.
        store({.KampNr = 4, .OmgangNr = 1, .RPoeng = 6, .BPoeng = 0});
        // End 1 of match 5 with every time field set, so the grid's seven columns can be checked
        // cell by cell.
        store({.KampNr = 5,
               .OmgangNr = 1,
               .RPoeng = 3,
               .BPoeng = 1,
               .RMin = 2,
               .RSek = 5,
               .BMin = 0,
               .BSek = 45});
        store({.KampNr = 5,
               .OmgangNr = 2,
               .RPoeng = 0,
               .BPoeng = 2,
               .RMin = 1,
               .RSek = 30,
               .BMin = 3,
               .BSek = 0});
        // Shares match 5's end number 2 with a regular row, so the window and Update must tell
        // rows apart by the TieBreak flag, not by the end number alone.
        store({.KampNr = 5, .OmgangNr = 2, .RPoeng = 1, .BPoeng = 0, .TieBreak = true});
        // A tie-break row numbered like the end being played: no regular end of the match.
        store({.KampNr = 5, .OmgangNr = 3, .RPoeng = 0, .BPoeng = 1, .TieBreak = true});
        // The bars carry running totals: red 3 and blue 1 for end 1; blue goes to 3 in end 2 (3
        // minus 1 gives that end's 2 points); red goes to 4 in end 3. The asserts below expect end
        // 3 to count 1-0 and the totals to be 4-3.
        Vemrik* v = Vemrik::get();
        v->Option5.setValue(true);
        v->HScroll1.setValue(3);
        v->HScroll2.setValue(1);
        // The captions of the stored ends are set by hand, to the text the console shows for each
        // end.
        v->Label4.setCaption(u("3  -  1"));
        v->Option6.setValue(true);
        v->HScroll2.setValue(3);
        v->Label9.setCaption(u("0  -  2"));
        v->Option7.setValue(true);
        v->HScroll1.setValue(4);
        settle();
        ASSERT_EQ(M.RPoengOmgang.get(3), 1);
        ASSERT_EQ(M.BPoengOmgang.get(3), 0);
        ASSERT_EQ(M.RPoengSum, 4);
        ASSERT_EQ(M.BPoengSum, 3);
    }

    // Shows the window, lets the events run and hands back the one instance, which is loaded with
    // the grid of that moment.
    static Korrigering* open() {
        Korrigering::show();
        settle();
        return Korrigering::get();
    }
    // Snapshot of everything an Update may change outside the database, taken the same way before
    // and after a click.
    static Seen seen() {
        Seen s;
        for (int e = 1; e <= 6; ++e) {
            s.red[e - 1] = *M.RPoengOmgang.get(e);
            s.blue[e - 1] = *M.BPoengOmgang.get(e);
        }
        s.redSum = M.RPoengSum;
        s.blueSum = M.BPoengSum;
        Vemrik* v = Vemrik::get();
        s.text11 = v->Text11.text();
        s.text19 = v->Text19.text();
        s.text7 = Spillerform::get()->Text7.text();
        s.text8 = Spillerform::get()->Text8.text();
        s.bar1 = v->HScroll1.value();
        s.bar2 = v->HScroll2.value();
        // Label4, Label9 and Label10 to Label13 are the labels of ends 1 to 6 in that order, as
        // the expected captions of ends 3 and 5 further down confirm.
        for (platform::Label* l :
             {&v->Label4, &v->Label9, &v->Label10, &v->Label11, &v->Label12, &v->Label13})
            s.labels << l->caption();
        return s;
    }
    // The seven cells of one end's row, in this order: end number, red points, blue points, red
    // minutes, red seconds, blue minutes, blue seconds.
    static QStringList rowTexts(Korrigering* f, int end) {
        QStringList t;
        for (int c = 0; c < 7; ++c) t << f->row(end)[c].text();
        return t;
    }
};

TEST_F(Correction, ReadsTheStoredRegularEnds) {
    Korrigering* f = open();
    EXPECT_EQ(rowTexts(f, 1), QStringList({"1", "3", "1", "2", "5", "0", "45"}));
    EXPECT_EQ(rowTexts(f, 2), QStringList({"2", "0", "2", "1", "30", "3", "0"}));
    // End 3 has only a tie-break row stored, so its row stays blank: the grid is read from regular
    // ends alone.
    EXPECT_EQ(rowTexts(f, 3), QStringList({"", "", "", "", "", "", ""}));
    // The end-number column is read-only, while the points beside it can be edited.
    EXPECT_FALSE(f->Text1[0].enabled());
    EXPECT_TRUE(f->Text1[1].enabled());
    // A four-end class shows the row of end 4 and hides the rows of ends 5 and 6.
    for (int c = 0; c < 7; ++c) {
        EXPECT_TRUE(f->Text4[c].visible());
        EXPECT_FALSE(f->Text5[c].visible());
        EXPECT_FALSE(f->Text6[c].visible());
    }
    for (platform::Frame* fr : {&f->Frame1, &f->Frame2, &f->Frame3}) EXPECT_EQ(fr->height(), 2655);
    EXPECT_EQ(f->Label2.caption(), u("Kamp nr.; 5"));
    // The match name appears exactly as stored, quotes, semicolon and non-ASCII letters included.
    EXPECT_EQ(f->Label3.caption(), u("Kamp navn: Boccia \"Ind\"; BC3 – Ålesund"));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Correction, ValidCorrectionReachesStateConsoleDisplayAndRows) {
    const QStringList before = storedRows();
    Korrigering* f = open();
    // The blanks around the number are accepted, and the window later keeps the text exactly as it
    // was typed.
    f->Text1[1].setText(u(" 5 "));  // end 1: 5-1 instead of 3-1
    f->Text2[2].setText(u("1"));    // end 2: 0-1 instead of 0-2
    f->Text2[4].setText(u("7"));    // end 2's red seconds
    f->Command2.click();
    EXPECT_TRUE(boxes().empty());

    // State: end 3, left empty here, keeps the point counted on the console.
    EXPECT_EQ(M.RPoengOmgang.get(1), 5);
    EXPECT_EQ(M.BPoengOmgang.get(2), 1);
    EXPECT_EQ(M.RPoengOmgang.get(3), 1);
    EXPECT_EQ(M.BPoengOmgang.get(3), 0);
    // Red 5 + 0 + 1 = 6 and blue 1 + 1 + 0 = 2: each total is recomputed from the corrected ends
    // plus the console's points for end 3.
    EXPECT_EQ(M.RPoengSum, 6);
    EXPECT_EQ(M.BPoengSum, 2);
    // Console and display.
    const Seen s = seen();
    // The console's total boxes and bars, and the player display, all take the new totals
    // together.
    EXPECT_EQ(s.text11, u("6"));
    EXPECT_EQ(s.text19, u("2"));
    EXPECT_EQ(s.bar1, 6);
    EXPECT_EQ(s.bar2, 2);
    EXPECT_EQ(s.text7, u("6"));
    EXPECT_EQ(s.text8, u("2"));
    // Ends 4 to 6 have no points and show "0  -  0"; end 3 shows the console's 1-0 as before.
    EXPECT_EQ(s.labels, QStringList({u("5  -  1"), u("0  -  1"), u("1  -  0"), u("0  -  0"), u("0  -  0"),
                                     u("0  -  0")}));
    // Rows: the two regular ends of match 5 and nothing else.
    EXPECT_EQ(storedField(5, 1, "RPoeng"), 5);
    EXPECT_EQ(storedField(5, 2, "BPoeng"), 1);
    EXPECT_EQ(storedField(5, 2, "RSek"), 7);
    // The tie-break row of end 2 keeps its own values, even though it shares the end number of the
    // corrected regular row.
    EXPECT_EQ(storedField(5, 2, "RPoeng", true), 1);  // the tie-break row
    EXPECT_EQ(storedField(5, 2, "BPoeng", true), 0);
    EXPECT_EQ(storedField(4, 1, "RPoeng"), 6);
    // Update rewrites existing rows and adds none; the row count matches the count before the
    // click.
    EXPECT_EQ(storedCount(), before.size());
    // The stored match name stays, even though the active name set in SetUp differs from it.
    EXPECT_EQ(storedField(5, 1, "KampNavn"), u("Boccia Ind. BC3"));
    // The window stays open with what was typed.
    EXPECT_TRUE(Korrigering::isLoaded());
    EXPECT_EQ(f->Text1[1].text(), u(" 5 "));
}

TEST_F(Correction, PointsTypedForTheEndBeingPlayed) {
    Korrigering* f = open();
    // Text3 is the row of end 3, the end being played. Its points replace the console's 1-0 for
    // that end.
    f->Text3[1].setText(u("2"));
    f->Text3[2].setText(u("3"));
    f->Command2.click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(M.RPoengOmgang.get(3), 2);
    EXPECT_EQ(M.BPoengOmgang.get(3), 3);
    // Red 3 + 0 + 2 = 5 and blue 1 + 2 + 3 = 6.
    EXPECT_EQ(M.RPoengSum, 5);
    EXPECT_EQ(M.BPoengSum, 6);
    EXPECT_EQ(Vemrik::get()->Label10.caption(), u("2  -  3"));
    // The five rows stored in SetUp, and no more: a row for end 3 is not written.
    EXPECT_EQ(storedCount(), 5);  // nothing is stored for the end being played
    // The tie-break row numbered 3 keeps its 0 and is not taken for end 3.
    EXPECT_EQ(storedField(5, 3, "RPoeng", true), 0);
}

// A zero for an end not played yet is no points: accepted, and each total stays the sum of its ends.
TEST_F(Correction, ZeroForAnEndNotPlayedYet) {
    // The end being played is 3, so end 4 in this test is an end not played yet.
    ASSERT_EQ(M.AktivOmgangNr, 3);
    Korrigering* f = open();
    f->Text1[1].setText(u("5"));
    f->Text4[1].setText(u("0"));
    f->Text4[2].setText(u(" 0 "));
    f->Command2.click();
    EXPECT_TRUE(boxes().empty());
    int red = 0, blue = 0;
    for (int e = 1; e <= 6; ++e) {
        red += *M.RPoengOmgang.get(e);
        blue += *M.BPoengOmgang.get(e);
    }
    // Red 5 + 0 + 1 + 0 = 6 and blue 1 + 2 + 0 + 0 = 3: the zeros typed for end 4 add nothing.
    EXPECT_EQ(M.RPoengSum, 6);
    EXPECT_EQ(red, 6);
    EXPECT_EQ(M.BPoengSum, 3);
    EXPECT_EQ(blue, 3);
}

// With no edits, every stored row is written back with the values it already had, so the rows
// match byte for byte.
TEST_F(Correction, NothingChangedRewritesTheSameValues) {
    const QStringList before = storedRows();
    const Seen was = seen();
    Korrigering* f = open();
    f->Command2.click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(storedRows(), before);
    Seen now = seen();
    EXPECT_EQ(now.redSum, was.redSum);
    EXPECT_EQ(now.blueSum, was.blueSum);
    EXPECT_EQ(now.red, was.red);
    EXPECT_EQ(now.blue, was.blue);
}

// One refused Update. name also selects the extra setup in ChangeNothing, so those names must
// match the strings tested there.
struct Refusal {
    const char* name;
    int end, column;  // a box and what is typed into it; end 0: no box
    const char* typed;
    const char* named;  // what the message names
};

void PrintTo(const Refusal& c, std::ostream* os) {
    *os << c.name;
}

class CorrectionRefusals : public Correction, public ::testing::WithParamInterface<Refusal> {};

TEST_P(CorrectionRefusals, ChangeNothing) {
    const Refusal& c = GetParam();
    const QString name = QString::fromLatin1(c.name);
    // Stores a regular end 4, so end 4's row loads with values; emptying one of its boxes then
    // counts as clearing a stored value.
    if (name == u("empty box in the last end")) store({.KampNr = 5, .OmgangNr = 4, .RPoeng = 1, .BPoeng = 2});
    Korrigering* f = open();
    // A valid edit next to the refused one shows that a refusal applies neither edit, not just the
    // bad one.
    f->Text1[1].setText(u("4"));  // a valid change beside the refused one
    if (c.end) f->row(c.end)[c.column].setText(u(c.typed));
    // These states are set after the window has loaded, so they are found at the Update click, not
    // at loading.
    if (name == u("tie-break")) M.TieBreakModus = true;
    if (name == u("won")) M.VinnerSide = u("Red");
    if (name == u("over")) Vemrik::get()->Command10.setEnabled(false);
    if (name == u("new match")) M.AktivKampNr = 6;
    // A regular end 3 row stored after loading: the message names end 3, whose box in the grid is
    // empty.
    if (name == u("stored since")) store({.KampNr = 5, .OmgangNr = 3, .RPoeng = 1});
    // Snapshots are taken after every setup step, so they show exactly what the refused click must
    // leave.
    const QStringList rows = storedRows();
    const Seen was = seen();

    // Queues the answer for the one message box the click is expected to show.
    answer(platform::MsgAnswer::Ok);
    f->Command2.click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_TRUE(boxes()[0].prompt.contains(u(c.named))) << boxes()[0].prompt.toStdString();
    EXPECT_EQ(seen(), was);
    EXPECT_EQ(storedRows(), rows);
}

// Each message names the box that failed by end and field, or names the state that stops the
// Update. In the total case, 4 + 97 + 1 gives 102 for red. 32768 is one past the largest 16-bit
// signed value.
INSTANTIATE_TEST_SUITE_P(
    All, CorrectionRefusals,
    ::testing::Values(Refusal{"letters", 1, 2, "abc", "End 1, blue points"},
                      Refusal{"number then letters", 2, 1, "3abc", "End 2, red points"},
                      Refusal{"fraction", 1, 1, "2.5", "End 1, red points"},
                      Refusal{"negative", 2, 2, "-1", "End 2, blue points"},
                      Refusal{"past the bar", 1, 1, "101", "End 1, red points"},
                      Refusal{"exponent", 2, 1, "1e2", "End 2, red points"},
                      Refusal{"inner blank", 1, 2, "1 2", "End 1, blue points"},
                      Refusal{"minutes", 2, 3, "x", "End 2, red time in minutes"},
                      Refusal{"seconds", 1, 6, "4.0", "End 1, blue time in seconds"},
                      Refusal{"past 16 bits", 1, 5, "32768", "End 1, blue time in minutes"},
                      Refusal{"end being played", 3, 2, "zz", "End 3, blue points"},
                      Refusal{"end not played yet", 4, 1, "10", "End 4, red points"},
                      Refusal{"blue end not played yet", 4, 2, " 1", "End 4, blue points"},
                      Refusal{"empty stored box", 2, 4, "", "End 2, red time in seconds"},
                      Refusal{"blank stored box", 1, 1, "  ", "End 1, red points"},
                      Refusal{"empty box in the last end", 4, 2, "", "End 4, blue points"},
                      Refusal{"total past the bar", 2, 1, "97", "total of red points is 102"},
                      Refusal{"tie-break", 0, 0, "", "tie-break is running"},
                      Refusal{"won", 0, 0, "", "has been won"}, Refusal{"over", 0, 0, "", "match is over"},
                      Refusal{"new match", 0, 0, "", "match number has changed"},
                      Refusal{"stored since", 0, 0, "", "End 3, red points"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // googletest allows only letters, digits and underscores in parameter names, so "past the
        // bar" becomes "past_the_bar".
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(Correction, FailedWriteLeavesDatabaseConsoleAndDisplay) {
    Korrigering* f = open();
    f->Text1[1].setText(u("5"));
    f->Text2[1].setText(u("2"));
    // Lets the write of the end 1 row succeed and makes the write of the end 2 row fail, to show
    // that both writes are undone together.
    refuseChanges("UPDATE", "NEW.OmgangNr = 2");  // end 1 is written, then end 2 fails
    const QStringList rows = storedRows();
    const Seen was = seen();
    answer(platform::MsgAnswer::Ok);
    f->Command2.click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    // The message says the corrections were not stored, and the asserts below check that no
    // half-written state is left.
    EXPECT_TRUE(boxes()[0].prompt.contains(u("were not stored")));
    EXPECT_EQ(storedRows(), rows);
    EXPECT_EQ(seen(), was);
}

TEST_F(Correction, UnreadableEndsAreNoEmptyGrid) {
    // hideTable leaves the ends table unreadable, so loading the grid fails.
    hideTable();
    answer(platform::MsgAnswer::Ok);
    Korrigering* f = open();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_TRUE(boxes()[0].prompt.contains(u("could not be read")));
    // After a failed read, Update stays disabled, so a grid that was never filled cannot be
    // written back as empty ends.
    EXPECT_FALSE(f->Command2.enabled());
    const Seen was = seen();
    answer(platform::MsgAnswer::Ok);
    // Calls the handler directly, past the disabled button. It still refuses with a second message
    // and changes nothing.
    f->Command2_Click();
    EXPECT_EQ(boxes().size(), 2u);
    EXPECT_EQ(seen(), was);
}

TEST_F(Correction, SixEndClassesShowSixRows) {
    // Nine names that give six ends, against BC3, Mixed, Seka and an empty class, which give four.
    for (const char* klasse : {"Lag", "Hold", "Team", "Joukkue", "Team 3", "Team 4", "Fri", "Free", "Vapaa",
                               "BC3", "Mixed", "Seka", ""}) {
        M.Klasse = u(klasse);
        Korrigering* f = open();
        const bool six =
            QStringList({"Lag", "Hold", "Team", "Joukkue", "Team 3", "Team 4", "Fri", "Free", "Vapaa"})
                .contains(u(klasse));
        // Text5[3] is in end 5's row and Text6[0] in end 6's row; both are visible only in a
        // six-end class.
        EXPECT_EQ(f->Text5[3].visible(), six) << klasse;
        EXPECT_EQ(f->Text6[0].visible(), six) << klasse;
        EXPECT_EQ(f->Frame3.height(), six ? 3616 : 2655) << klasse;
        // Unloading between classes makes the next open load again and lay out for the new class.
        Korrigering::unload();
        settle();
    }
}

TEST_F(Correction, SixEndMatchReadsAndWritesEndsFiveAndSix) {
    M.Klasse = u("Lag");
    store({.KampNr = 5, .OmgangNr = 5, .RPoeng = 0, .BPoeng = 4, .RMin = 1, .RSek = 1, .BMin = 2, .BSek = 2});
    // The match state is given the same end 5 points as the stored row, as the console would count
    // them.
    M.BPoengOmgang.set(5, 4);  // as the console counted it
    Korrigering* f = open();
    EXPECT_EQ(rowTexts(f, 5), QStringList({"5", "0", "4", "1", "1", "2", "2"}));
    // Changes end 5's blue points from 4 to 2; the row, the match state and the label of end 5
    // must all follow.
    f->Text5[2].setText(u("2"));
    f->Command2.click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(storedField(5, 5, "BPoeng"), 2);
    EXPECT_EQ(M.BPoengOmgang.get(5), 2);
    // Label12 is the label of end 5.
    EXPECT_EQ(Vemrik::get()->Label12.caption(), u("0  -  2"));
}

struct CaptionCase {
    const char* spraak;
    const char* title;
    const char* label2;
    const char* command2;
    const char* frame2;
};

// An empty language value prints as "other language", so the case name reads well in output.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << (*c.spraak ? c.spraak : "other language");
}

class CorrectionLanguages : public Correction, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(CorrectionLanguages, Captions) {
    const CaptionCase& c = GetParam();
    M.Spraak = QString::fromLatin1(c.spraak);
    Korrigering* f = open();
    EXPECT_EQ(f->caption(), u(c.title));
    EXPECT_EQ(f->Label2.caption(), u(c.label2));
    EXPECT_EQ(f->Command2.caption(), u(c.command2));
    EXPECT_EQ(f->Frame2.caption(), u(c.frame2));
}

// An empty language value keeps the window's design texts, with no translation.
INSTANTIATE_TEST_SUITE_P(
    All, CorrectionLanguages,
    ::testing::Values(CaptionCase{"Norsk", "Korrigering", "Kamp nr.; 5", "Oppdatér Data", "Rød Tid"},
                      CaptionCase{"Dansk", "Korriger", "Kamp nr.: 5", "Oppdatér Data", "Rød Tid"},
                      CaptionCase{"English", "Modification", "Match no.: 5", "Update Data", "Red Time"},
                      CaptionCase{"Svenska", "Korrigering", "Match nr.: 5", "Uppdatéra Data", "Röd Tid"},
                      CaptionCase{"Finnish", "Oikea", "Peli no.: 5", "Päivitä", "Punainen aika"},
                      CaptionCase{"", "Korrigering", "Kamp Nr.:", "Oppdater Data", "Rød Tid:"}));

TEST_F(Correction, ShownAgainKeepsTheGridOfItsLoading) {
    Korrigering* f = open();
    f->Text1[1].setText(u("9"));
    // A regular end 3 row and a new match name appear while the window is already loaded.
    store({.KampNr = 5, .OmgangNr = 3, .RPoeng = 1});
    M.AktivKampNavn = u("Ny tittel");
    Startbilde::show();  // another window was active in between
    settle();
    // The console's button brings the loaded window back, and that is how it becomes active again
    // here.
    Vemrik::get()->Command10_Click();
    settle();
    // The grid keeps what was typed and does not read the new end 3 row, while the name caption is
    // refreshed from the match state.
    EXPECT_EQ(f->Text1[1].text(), u("9"));
    EXPECT_EQ(f->Text3[1].text(), QString());
    EXPECT_EQ(f->Label3.caption(), u("Kamp navn: Ny tittel"));
    // Done closes the window, and the edits in its boxes are dropped.
    f->Command1.click();
    settle();
    EXPECT_FALSE(Korrigering::isLoaded());
    EXPECT_EQ(storedField(5, 1, "RPoeng"), 3);  // Done stores nothing
}

}  // namespace
}  // namespace results_test

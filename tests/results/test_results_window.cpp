// The results window: the grid of stored ends and of one match's tie-break ends, the match-number
// box, the texts by language, an unreadable database and emptying the database.

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "results/Resultater.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "shell/Startbilde.h"
#include "tests/results/ResultsFixture.h"

namespace results_test {
namespace {

class ResultsWindow : public ResultsTest {
protected:
    static Resultater* open() {
        Resultater::show();
        settle();
        return Resultater::get();
    }
    // The record rows of the grid, each as its cells joined by tabs.
    static QStringList gridRows() {
        // Row 0 is the heading row, so record rows start at 1.
        const platform::Grid& g = Resultater::get()->MSFlexGrid1;
        QStringList rows;
        for (int r = 1; r < g.rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g.cols(); ++c) cells << g.textMatrix(r, c);
            rows << cells.join(QLatin1Char('\t'));
        }
        return rows;
    }
    static QStringList headings() {
        const platform::Grid& g = Resultater::get()->MSFlexGrid1;
        QStringList cells;
        for (int c = 0; c < g.cols(); ++c) cells << g.textMatrix(0, c);
        return cells;
    }
    static QStringList comboList() {
        const platform::ComboBox& c = Resultater::get()->Combo1;
        QStringList items;
        for (int i = 0; i < c.listCount(); ++i) items << c.list(i);
        return items;
    }
    // Regular and tie-break ends of three matches, stored out of order.
    static void storeMatches() {
        // Six rows of three matches, stored out of match order. One end has the seconds field at
        // 60, and the last row has its warnings left null.
        store({.KampNr = 3,
               .OmgangNr = 1,
               .RPoeng = 2,
               .BPoeng = 0,
               .RMin = 4,
               .RSek = 5,
               .BMin = 0,
               .BSek = 30});
        store({.KampNr = 1,
               .OmgangNr = 1,
               .KampNavn = u("Boccia \"Par\"; BC3 – Ålesund"),
               .RSpiller = u("O'Brien; Ærø (UK)"),
               .BSpiller = u("Łukasz \"Ł\" 🟦"),
               .RPoeng = 1,
               .BPoeng = 3,
               .RMin = 12,
               .RSek = 0,
               .BMin = 3,
               .BSek = 60,
               .AdvarselR = true});
        store({.KampNr = 1,
               .OmgangNr = 2,
               .RPoeng = 0,
               .BPoeng = 1,
               .RMin = 0,
               .RSek = 9,
               .BMin = 1,
               .BSek = 10});
        store({.KampNr = 1,
               .OmgangNr = 2,
               .RPoeng = 1,
               .BPoeng = 0,
               .RMin = 3,
               .RSek = 7,
               .TieBreak = true,
               .AdvarselB = true});
        store({.KampNr = 2, .OmgangNr = 2, .RPoeng = 0, .BPoeng = 1, .TieBreak = true});
        store({.KampNr = 1,
               .OmgangNr = 3,
               .RPoeng = 2,
               .BPoeng = 2,
               .TieBreak = true,
               .AdvarselR = QVariant(),
               .AdvarselB = QVariant()});
    }
};

TEST_F(ResultsWindow, ListsEveryStoredEndWithItsCells) {
    storeMatches();
    M.AktivKampNr = 4;
    // Active match 4, so the box proposes match 3, the one before it.
    Resultater* f = open();

    EXPECT_EQ(f->Label1.caption(), u("Kampresultater"));
    EXPECT_EQ(headings(), QStringList({u("Nr"), u("O.Nr"), u("Kamp Navn"), u("Rød Spiller"), u("Blå Spiller"),
                                       u("Rød Poeng"), u("Blå Poeng"), u("Tid Rød"), u("Tid Blå"),
                                       u("TieBreak"), u("Rød Adv."), u("Blå Adv.")}));
    // Rows appear in stored order, not sorted. Times read minutes:seconds with two-digit seconds
    // ("4:05"), and "3:60" is shown as stored. Yes/no reads X or -. Unset names show the fixture's
    // defaults.
    const QStringList expected = {
        u("3\t1\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t2\t0\t4:05\t0:30\t-\t-\t-"),
        u("1\t1\tBoccia \"Par\"; BC3 – Ålesund\tO'Brien; Ærø (UK)\tŁukasz \"Ł\" "
          "🟦\t1\t3\t12:00\t3:60\t-\tX\t-"),
        u("1\t2\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t0\t1\t0:09\t1:10\t-\t-\t-"),
        u("1\t2\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t1\t0\t3:07\t0:00\tX\t-\tX"),
        u("2\t2\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t0\t1\t0:00\t0:00\tX\t-\t-"),
        u("1\t3\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t2\t2\t0:00\t0:00\tX\t-\t-"),
    };
    EXPECT_EQ(gridRows(), expected);

    // Every stored match number once, ascending; the preselected number is the match before this one.
    EXPECT_EQ(comboList(), QStringList({u("1"), u("2"), u("3")}));
    // The box text and ValgtKampNr agree on the proposed number.
    EXPECT_EQ(f->Combo1.text(), u("3"));
    EXPECT_EQ(f->ValgtKampNr, 3);
    EXPECT_TRUE(boxes().empty());
}

// Only the two player columns are left-aligned; every other column is centred.
TEST_F(ResultsWindow, GridLayoutAndColours) {
    Resultater* f = open();
    const int widths[12] = {600, 600, 1600, 2300, 2300, 1000, 1000, 1000, 1000, 800, 900, 900};
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(f->MSFlexGrid1.colWidth(c), widths[c]) << c;
        EXPECT_EQ(f->MSFlexGrid1.colAlignment(c),
                  c == 3 || c == 4 ? platform::Align::Left : platform::Align::Center)
            << c;
    }
    EXPECT_EQ(f->MSFlexGrid1.fixedRows(), 1);
    // The grid's base colour is checked as the exact value the window sets.
    EXPECT_EQ(f->MSFlexGrid1.table()->palette().color(QPalette::Base), platform::toQColor(0x80C0FF));
}

// Null values show as empty cells. Red minutes with null seconds show "2:", and a null TieBreak
// shows "-".
TEST_F(ResultsWindow, StoredValuesWithoutAValue) {
    store({.KampNr = 7,
           .OmgangNr = QVariant(),
           .KampNavn = QVariant(),
           .RSpiller = QVariant(),
           .BSpiller = QVariant(),
           .RPoeng = QVariant(),
           .BPoeng = QVariant(),
           .RMin = 2,
           .RSek = QVariant(),
           .TieBreak = QVariant()});
    // Rows with a null, zero or negative match number stay in the grid but are left out of the
    // number box.
    store({.KampNr = QVariant(), .OmgangNr = 1});
    store({.KampNr = 0, .OmgangNr = 1});
    store({.KampNr = -2, .OmgangNr = 1});
    // Yes/no written as 1 by another program counts as yes too.
    M.KampDb->exec(QStringLiteral("INSERT INTO VemrikSystem (KampNr, OmgangNr, AdvarselB) VALUES (7, 2, 1)"));
    // The box proposes 7, the match before 8, so the grid and box of the null rows are checked
    // with a valid preselection.
    M.AktivKampNr = 8;
    open();
    const QStringList rows = gridRows();
    ASSERT_EQ(rows.size(), 5);
    // The first row is match 7's row with nulls; the last is the raw insert, whose unset points
    // read 0 and whose AdvarselB of 1 reads X.
    EXPECT_EQ(rows[0], u("7\t\t\t\t\t\t\t2:\t0:00\t-\t-\t-"));
    EXPECT_EQ(rows[4], u("7\t2\t\t\t\t0\t0\t0:00\t0:00\t-\t-\tX"));
    // 0, negative numbers and rows without a number are no match to choose.
    EXPECT_EQ(comboList(), QStringList({u("7")}));
}

// With no rows, only the heading row remains and the number box has no items.
TEST_F(ResultsWindow, EmptyTable) {
    M.AktivKampNr = 1;
    Resultater* f = open();
    EXPECT_EQ(f->MSFlexGrid1.rows(), 1);
    EXPECT_EQ(comboList(), QStringList());
    // The proposed number is the active match minus one, 1 - 1 = 0, even though no match 0 exists.
    EXPECT_EQ(f->Combo1.text(), u("0"));
    EXPECT_TRUE(f->MSFlexGrid1.visible());
    // Command2 closes the results window.
    f->Command2.click();
    settle();
    EXPECT_FALSE(Resultater::isLoaded());
}

TEST_F(ResultsWindow, TieBreakEndsOfOneMatch) {
    storeMatches();
    M.AktivKampNr = 4;
    Resultater* f = open();
    // Chooses match 1 from the list; Command1 then lists only that match's tie-break ends, leaving
    // out match 2's tie-break row.
    pickFromList(f->Combo1, u("1"));
    EXPECT_EQ(f->ValgtKampNr, 1);
    f->Command1.click();
    EXPECT_EQ(f->Label1.caption(), u("Kampresultater - Tie-Break"));
    EXPECT_EQ(gridRows(), QStringList({
                              u("1\t2\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t1\t0\t3:07\t0:00\tX\t-\tX"),
                              u("1\t3\tBoccia Ind. BC3\tKari (NOR)\tAnna (SWE)\t2\t2\t0:00\t0:00\tX\t-\t-"),
                          }));

    // A match without tie-break ends, and a number no end has, leave the heading row alone.
    for (const char* typed : {"3", "99"}) {
        // Typed key by key, so each text on the way goes through the box's change handling, as
        // real typing would.
        f->Combo1.combo()->lineEdit()->clear();
        QTest::keyClicks(f->Combo1.combo()->lineEdit(), QString::fromLatin1(typed));
        f->Command1.click();
        EXPECT_EQ(f->MSFlexGrid1.rows(), 1) << typed;
        EXPECT_EQ(f->Label1.caption(), u("Kampresultater - Tie-Break"));
    }

    // Coming back to the window lists every stored end again from the preselected number.
    Startbilde::show();
    // Reopening after another window resets the title, lists all six rows again and brings back
    // the proposed number 3.
    settle();
    open();
    EXPECT_EQ(f->Label1.caption(), u("Kampresultater"));
    EXPECT_EQ(gridRows().size(), 6);
    EXPECT_EQ(f->ValgtKampNr, 3);
    // Command3 lists every end again and leaves the same six rows.
    f->Command3.click();
    EXPECT_EQ(gridRows().size(), 6);
}

// Anything typed that is not a whole 16-bit number keeps the number chosen last.
TEST_F(ResultsWindow, MatchNumberBox) {
    // Active match 6 gives the starting value 5, which the first case replaces.
    M.AktivKampNr = 6;
    Resultater* f = open();
    const struct {
        const char* typed;
        int expected;
    } cases[] = {{"2", 2},   {" 12 ", 12}, {"2.5", 12}, {"1e1", 12},  {"abc", 12},      {"", 12},
                 {"-3", -3}, {"+4", 4},    {"3abc", 4}, {"32768", 4}, {"32767", 32767}, {"-32768", -32768}};
    // Blanks around a number and a plus sign are accepted. Fractions, exponents, trailing letters,
    // an empty text and 32768, one past the 16-bit limit, keep the last accepted number. -32768
    // and 32767 are accepted as the limits.
    for (const auto& c : cases) {
        f->Combo1.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(f->ValgtKampNr, c.expected) << c.typed;
    }
    // Typed key by key, every text on the way counts: "2.5" passes through "2".
    f->Combo1.combo()->lineEdit()->clear();
    // "2" is accepted, "2." is refused and keeps 2, and "2.5" keeps 2 as well.
    QTest::keyClicks(f->Combo1.combo()->lineEdit(), QStringLiteral("2.5"));
    EXPECT_EQ(f->ValgtKampNr, 2);
}

struct LanguageCase {
    const char* spraak;
    const char* heading1;  // column 1's heading; nullptr: the heading row stays empty
    const char* label2;
    const char* command4;
    const char* title;
    const char* question;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << (*c.spraak ? c.spraak : "other language");
}

class ResultsLanguages : public ResultsWindow, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(ResultsLanguages, TextsAndDeleteQuestion) {
    const LanguageCase& c = GetParam();
    M.Spraak = QString::fromLatin1(c.spraak);
    // One stored end gives one grid row, which must survive the No answer.
    store({.KampNr = 1, .OmgangNr = 1});
    M.AktivKampNr = 2;
    Resultater* f = open();
    EXPECT_EQ(f->MSFlexGrid1.textMatrix(0, 1), c.heading1 ? u(c.heading1) : QString());
    EXPECT_EQ(f->Label2.caption(), u(c.label2));
    EXPECT_EQ(f->Command4.caption(), u(c.command4));
    EXPECT_EQ(f->Label1.caption(), u(c.title));

    // No keeps everything as it was.
    answer(platform::MsgAnswer::No);
    f->Command4.click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, u(c.question));
    // The deletion question defaults to No.
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::YesNoDefaultNo);
    // The row, the active match number and the open window all stay after No.
    EXPECT_EQ(storedCount(), 1);
    EXPECT_EQ(M.AktivKampNr, 2);
    EXPECT_TRUE(Resultater::isLoaded());
    EXPECT_EQ(gridRows().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    All, ResultsLanguages,
    ::testing::Values(
        LanguageCase{"Norsk", "O.Nr", "Velg kamp nr.", "Slett database innehold", "Kampresultater",
                     "Vil du virkelig slette alle tidligere resultater?"},
        LanguageCase{"Dansk", "O.Nr", "Velg kamp nr.", "Slett database indhold", "Kampresultater",
                     "Vil du virkelig slette alle tidligere resultater?"},
        LanguageCase{"English", "E.No", "Select match no.", "Delete database contents", "Match results",
                     "Do you really want to delete all previous results?"},
        LanguageCase{"Svenska", "O.Nr", "Välj match nr.", "Radera database innehåll", "Match resultat",
                     "Vill du verklegen radera alla tidigare resultat?"},
        LanguageCase{"Finnish", "Erä no", "Valitse Peli nro", "Poista tietokannan sisältö",
                     "Ottelun tulokset", "Haluatko oikeasti poistaa kaikki aiemmat tulokset?"},
        // Any other value keeps the design texts, and the deletion is still asked, in Norwegian.
        LanguageCase{"", nullptr, "Velg kamp Nr.:", "Slett database innehold", "Kamp Resultater",
                     "Vil du virkelig slette alle tidligere resultater?"}));

TEST_F(ResultsWindow, UnreadableDatabaseIsNeverAnEmptyGrid) {
    storeMatches();
    M.AktivKampNr = 4;
    Resultater* f = open();
    ASSERT_EQ(gridRows().size(), 6);

    // Relisting on an unreadable table gives a critical message. The grid is hidden and reset to
    // its heading row, and the title states the failure.
    hideTable();
    answer(platform::MsgAnswer::Ok);
    f->Command3.click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_TRUE(boxes()[0].prompt.contains(u("could not be read"))) << boxes()[0].prompt.toStdString();
    EXPECT_FALSE(f->MSFlexGrid1.visible());
    EXPECT_EQ(f->MSFlexGrid1.rows(), 1);  // no rows left over from the last listing either
    EXPECT_TRUE(f->Label1.caption().contains(u("could not be read")));

    // Opened on an unreadable database: one message, no grid.
    Resultater::unload();
    settle();
    clearBoxes();
    answer(platform::MsgAnswer::Ok);
    // Opening on an unreadable table shows exactly one message and no grid.
    f = open();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_FALSE(f->MSFlexGrid1.visible());

    // Once the table reads again, the grid comes back.
    M.KampDb->exec(QStringLiteral("ALTER TABLE Elsewhere RENAME TO VemrikSystem"));
    f->Command3.click();
    EXPECT_TRUE(f->MSFlexGrid1.visible());
    EXPECT_EQ(gridRows().size(), 6);
}

// A new-match form is open with a typed name before the deletion, so the test can check that the
// form is loaded afresh.
TEST_F(ResultsWindow, DeleteAllAfterYes) {
    storeMatches();
    M.AktivKampNr = 4;
    NyttSpill::show();
    settle();
    NyttSpill::get()->Text1.setText(u("Kari"));
    Resultater* f = open();
    answer(platform::MsgAnswer::Yes);
    // After Yes, every row is deleted, the active match goes back to 1 and the results window
    // closes.
    f->Command4.click();
    settle();
    EXPECT_EQ(storedCount(), 0);
    EXPECT_EQ(M.AktivKampNr, 1);
    EXPECT_FALSE(Resultater::isLoaded());
    // A fresh new-match form, proposing match number 1.
    ASSERT_TRUE(NyttSpill::isLoaded());
    // The fresh form has lost the typed name and proposes match number 1, and it is the page the
    // main window shows.
    EXPECT_EQ(NyttSpill::get()->Text1.text(), QString());
    EXPECT_EQ(NyttSpill::get()->Text6.text(), u("1"));
    EXPECT_EQ(MDIForm1::get()->shownPage(), NyttSpill::get());
}

TEST_F(ResultsWindow, FailedDeleteChangesNothing) {
    storeMatches();
    M.AktivKampNr = 4;
    NyttSpill::show();
    settle();
    NyttSpill::get()->Text1.setText(u("Kari"));
    const int16_t proposed = M.AktivKampNr;
    Resultater* f = open();
    // Refusing the deletion of a match 2 row lets earlier rows go first; the restored rows show
    // the deletion is undone as a whole.
    refuseChanges("DELETE", "OLD.KampNr = 2");  // the delete fails part of the way through
    const QStringList before = storedRows();

    answer(platform::MsgAnswer::Yes);
    answer(platform::MsgAnswer::Ok);
    f->Command4.click();
    settle();
    // Two boxes: the Yes/No question first, then the critical failure message.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].style, platform::MsgStyle::Critical);
    EXPECT_EQ(storedRows(), before);
    // The active match number keeps its value from before, the window stays open with six rows,
    // and the form is not loaded again.
    EXPECT_EQ(M.AktivKampNr, proposed);
    EXPECT_TRUE(Resultater::isLoaded());
    EXPECT_EQ(gridRows().size(), 6);
    EXPECT_EQ(NyttSpill::get()->Text1.text(), u("Kari"));  // not reloaded
}

// Forty matches of four ends, a few with tie-break ends and warnings, maximised on a 1920x1080 screen.
TEST_F(ResultsWindow, ManyMatchesRendered) {
    // Names with quotes, a semicolon, non-ASCII letters and an emoji, rotated through red and
    // blue.
    const char* names[] = {"Kari Nordmann (NOR)", "Anna Svensson (SWE)",  "Jens Hansen (DEN)",
                           "Aino Virtanen (FIN)", "O'Brien; \"Ås\" (UK)", "Łukasz 🟦"};
    for (int m = 1; m <= 40; ++m) {
        for (int e = 1; e <= 4; ++e)
            store({.KampNr = m,
                   .OmgangNr = e,
                   .KampNavn = u(m % 3 ? "Boccia Ind. BC3" : "Boccia Par BC4"),
                   .RSpiller = u(names[m % 6]),
                   .BSpiller = u(names[(m + 1) % 6]),
                   .RPoeng = (m + e) % 4,
                   .BPoeng = (m * e) % 3,
                   .RMin = 4 - e,
                   .RSek = (m * 7 + e) % 60,
                   .BMin = 3,
                   .BSek = e * 9,
                   .AdvarselR = (m + e) % 11 == 0});
        // Matches 9, 18, 27 and 36 each get one tie-break row, four in all.
        if (m % 9 == 0) store({.KampNr = m, .OmgangNr = 2, .RPoeng = 1, .TieBreak = true});
    }
    M.AktivKampNr = 41;
    Resultater* f = open();
    f->window()->showMaximized();
    settle();
    // One heading row, 40 × 4 = 160 regular rows and 4 tie-break rows, 165 in total.
    EXPECT_EQ(f->MSFlexGrid1.rows(), 1 + 40 * 4 + 4);
    grab(f->window(), QStringLiteral("results_many_matches"));
}

}  // namespace
}  // namespace results_test

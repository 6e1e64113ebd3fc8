// The tie-break: prepared after a drawn match, started with its button, equal tie-break ends stored
// and played again, and the first unequal one deciding the match.

#include <string>

#include "results/SluttResultat.h"
#include "tests/console/ClockAndEndFixture.h"

using namespace console_test;
using platform::MsgAnswer;
using platform::MsgStyle;

namespace {

class TieBreak : public ClockAndEndTest {
protected:
    // A match of `klasse` played to a draw at 2 - 2 and its tie-break started.
    Vemrik* drawnMatch(const QString& klasse, const QString& spraak = QStringLiteral("Norsk")) {
        Vemrik* v = playMatch(klasse, 0, spraak);
        v->HScroll1.setValue(2);
        v->HScroll2.setValue(2);
        const int ends = klasse == QLatin1String("BC3") ? 4 : 6;
        for (int i = 0; i <= ends; ++i) answer(MsgAnswer::Yes);
        answer(MsgAnswer::Ok);  // the draw's message
        for (int i = 0; i <= ends; ++i) v->Command5.click();
        settle();
        return v;
    }
};

}  // namespace

TEST_F(TieBreak, ADrawPreparesTheTieBreak) {
    Vemrik* v = drawnMatch(QStringLiteral("BC3"));
    EXPECT_EQ(M.RSumVedTB, 2);
    EXPECT_EQ(M.BSumVedTB, 2);
    EXPECT_EQ(M.RPoengSum, 0);
    EXPECT_EQ(M.BPoengSum, 0);
    EXPECT_EQ(v->HScroll1.value(), 0);
    EXPECT_EQ(M.TieBreakOmgNr, 1);
    EXPECT_FALSE(v->OmgangFerdig);
    EXPECT_FALSE(M.TieBreakModus);
    EXPECT_EQ(v->Label8.caption(), QStringLiteral("Tie-Break Spill"));
    EXPECT_EQ(v->Label5.caption(), QStringLiteral("2 - 2"));
    for (platform::Label* l : {&v->Label4, &v->Label9, &v->Label10, &v->Label11}) {
        EXPECT_FALSE(l->visible());
        EXPECT_TRUE(l->caption().isEmpty());
    }
    EXPECT_FALSE(v->Option5.visible());
    EXPECT_FALSE(v->Text13.visible());
    EXPECT_TRUE(v->Text12.visible());
    EXPECT_TRUE(v->Command9.visible());
    EXPECT_FALSE(v->Command5.enabled());
    // The regular ends are stored, the preparation stores nothing.
    EXPECT_EQ(storedEnds(), QStringLiteral("1:2-2 2:0-0 3:0-0 4:0-0"));
}

TEST_F(TieBreak, TieBreakEndsUntilOneSideLeads) {
    Vemrik* v = drawnMatch(QStringLiteral("BC3"));
    v->Command9.click();
    settle();
    EXPECT_TRUE(M.TieBreakModus);
    EXPECT_TRUE(v->Command5.enabled());
    EXPECT_FALSE(v->Command9.visible());
    ASSERT_TRUE(Spillerform::isLoaded());
    EXPECT_FALSE(Spillerform::get()->isHidden());
    EXPECT_EQ(Spillerform::get()->Text7.text(), QStringLiteral("2"));  // the regular totals stay shown

    // An equal tie-break end at 1 - 1: stored with number 2, and the next one is played.
    v->HScroll1.setValue(1);
    v->HScroll2.setValue(1);
    EXPECT_EQ(M.RPoengTB, 1);
    clearBoxes();
    answer(MsgAnswer::Yes);
    v->Command5.click();
    EXPECT_EQ(boxes().size(), 1u);
    EXPECT_EQ(M.TieBreakOmgNr, 2);
    EXPECT_EQ(v->Text12.text(), QStringLiteral("2"));
    EXPECT_EQ(Spillerform::get()->Text11.text(), QStringLiteral("2"));
    EXPECT_TRUE(v->Text18.visible());
    EXPECT_TRUE(Spillerform::get()->Text17.visible());
    EXPECT_EQ(M.RPoengTB, 0);
    EXPECT_EQ(v->HScroll1.value(), 0);
    EXPECT_EQ(storedEnds("TieBreak<>0"), QStringLiteral("2:1-1"));

    // An unequal one: No to the end-of-match question keeps the counter advanced.
    v->HScroll2.setValue(3);
    answer(MsgAnswer::Yes);
    answer(MsgAnswer::No);
    clearBoxes();
    v->Command5.click();
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].prompt, u("Ønsker du å avslutte kampen nå?"));
    EXPECT_EQ(v->Command5.caption(), QStringLiteral("Avslutt Kampen"));
    EXPECT_EQ(M.TieBreakOmgNr, 3);
    EXPECT_EQ(rows(), 5);

    answer(MsgAnswer::Yes);
    answer(MsgAnswer::Yes);
    v->Command5.click();
    EXPECT_EQ(M.TieBreakOmgNr, 4);
    EXPECT_EQ(storedEnds("TieBreak<>0"), QStringLiteral("2:1-1 4:0-3"));
    EXPECT_EQ(M.VinnerSide, QStringLiteral("Blue"));
    EXPECT_EQ(v->Label8.caption(), u("Vinner av TieBreak: \tBlå spiller : 0 - 3"));
    EXPECT_TRUE(v->Frame1.visible());
    EXPECT_FALSE(v->Command5.enabled());
    EXPECT_FALSE(v->Command1.enabled());
    EXPECT_TRUE(v->Command14.enabled());
    EXPECT_FALSE(v->Timer1.enabled());
    Spillerform* s = Spillerform::get();
    EXPECT_TRUE(s->Text10.visible());
    EXPECT_EQ(s->Text10.backColor(), 0x800000u);
    EXPECT_TRUE(s->Timer1.enabled());
}

// Two time-ups let the press that closes their tie-break end go without the question; the next
// tie-break end asks again.
TEST_F(TieBreak, ATimeUpSparesTheQuestionOfItsOwnTieBreakEndOnly) {
    Vemrik* v = drawnMatch(QStringLiteral("BC3"));
    v->Command9.click();
    settle();
    timeUp(v);
    clearBoxes();
    v->Command5.click();  // equal at 0 - 0: stored, and the next tie-break end is played
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(storedEnds("TieBreak<>0"), QStringLiteral("2:0-0"));

    answer(MsgAnswer::No);
    v->Command5.click();
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_TRUE(boxes()[0].prompt.startsWith(u("Vil du gå til neste omgang?")));
    EXPECT_EQ(M.TieBreakOmgNr, 2);
    EXPECT_EQ(storedEnds("TieBreak<>0"), QStringLiteral("2:0-0"));
}

TEST_F(TieBreak, WinnerTextsByClassAndLanguage) {
    struct Case {
        const char* klasse;
        const char* spraak;
        bool redWins;
        const char* label8;
        const char* banner;  // nullptr: the banner keeps its text
    };
    const Case cases[] = {
        {"Lag", "English", true, "Vinner av TieBreak\tRød spiller : 2 - 0", "* * * Vinner * * *"},
        {"Lag", "English", false, "Winner of TieBreak: \tBlue athlete : 0 - 2", "* * * The Winner * * *"},
        {"Lag", "Finnish", false, "TieBreakin voittaja: \tSininen :0 - 2", nullptr},
        {"BC3", "Finnish", true, "TieBreakin voittaja: \tPunainen :2 - 0", nullptr},
        {"BC3", "Svenska", false, "Vinnare av TieBreak: \tBlå spelare : 0 - 2", nullptr},
        {"BC3", "Deutsch", true, "Vinner av TieBreak: \tRød spiller : 2 - 0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.klasse) + " " + c.spraak);
        Vemrik* v = drawnMatch(QString::fromLatin1(c.klasse), QString::fromLatin1(c.spraak));
        v->Command9.click();
        settle();
        Spillerform* s = Spillerform::get();
        const QString before = (c.redWins ? s->Text9 : s->Text10).text();
        (c.redWins ? v->HScroll1 : v->HScroll2).setValue(2);
        answer(MsgAnswer::Yes);
        answer(MsgAnswer::Yes);
        v->Command5.click();
        EXPECT_EQ(v->Label8.caption(), u(c.label8));
        EXPECT_EQ((c.redWins ? s->Text9 : s->Text10).text(), c.banner ? u(c.banner) : before);
        Vemrik::unload();
        NyttSpill::unload();
        Spillerform::unload();
        SluttResultat::unload();
        settle();
    }
}

// A free game's common clock runs on from the preparation and stays stopped after the result.
TEST_F(TieBreak, TheCommonClockRunsThroughTheTieBreakAndStopsAtTheResult) {
    Vemrik* v = drawnMatch(QStringLiteral("Fri"));
    EXPECT_TRUE(v->Timer1.enabled());
    v->Command9.click();
    v->HScroll1.setValue(1);
    answer(MsgAnswer::Yes);
    answer(MsgAnswer::Yes);
    v->Command5.click();
    EXPECT_EQ(M.VinnerSide, QStringLiteral("Red"));
    EXPECT_FALSE(v->Timer1.enabled());
}

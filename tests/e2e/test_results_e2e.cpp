// Results and corrections through clicks and typing, as the referee's table uses them: a match
// played on the console, an end corrected, the ends listed on the results window, the database
// emptied; a drawn match shown full-screen on the final-result window.

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/Database.h"
#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "store/Module1.h"
#include "tests/e2e/WholeMatchFixture.h"

namespace {

QString u(const char* utf8) {
    return QString::fromUtf8(utf8);
}

class ResultsE2E : public WholeMatchTest {
protected:
    void SetUp() override {
        WholeMatchTest::SetUp();
        M.Spraak = u("Norsk");
    }

    // Typed key by key, one event per character as a keyboard sends it, letters beyond ASCII too.
    static void typeText(platform::TextBox& box, const QString& text) {
        QTest::mouseClick(box.widget(), Qt::LeftButton);
        box.edit()->selectAll();
        for (const char32_t c : text.toUcs4())
            QTest::sendKeyEvent(QTest::Click, box.edit(), Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                Qt::NoModifier);
    }
    // A BC3 match between two names the database must keep as typed.
    Vemrik* startMatch() {
        NyttSpill::show();
        settle();
        NyttSpill* f = NyttSpill::get();
        click(f->Command3);  // BC3
        typeText(f->Text1, u("O'Brien; \"Ås\""));
        typeText(f->Text2, u("Łukasz 🟦"));
        click(f->Command11);
        Vemrik* v = Vemrik::get();
        EXPECT_EQ(MDIForm1::get()->shownPage(), v);
        click(v->Command11);  // start the first end
        return v;
    }
    static QVariant stored(int end, const char* field) {
        auto rs = platform::Recordset::open(
            M.KampDb, QStringLiteral("SELECT * FROM VemrikSystem WHERE KampNr = ? AND OmgangNr = ?"),
            {int(M.AktivKampNr), end});
        return rs->eof() ? QVariant() : rs->field(QString::fromLatin1(field));
    }
};

TEST_F(ResultsE2E, EndCorrectedListedAndDatabaseEmptied) {
    Vemrik* v = startMatch();
    addPoints(v->HScroll1, 2);
    nextEnd(v);  // end 1: 2-0
    addPoints(v->HScroll2, 1);
    nextEnd(v);  // end 2: 0-1
    ASSERT_EQ(stored(1, "RPoeng"), 2);
    ASSERT_EQ(stored(2, "BPoeng"), 1);
    EXPECT_EQ(v->Label4.caption(), u("2  -  0"));
    addPoints(v->HScroll1, 1);  // end 3 under way: 1-0

    // The referee corrects end 1 to 3-0 and end 2's blue clock.
    click(v->Command10);
    ASSERT_TRUE(Korrigering::isLoaded());
    Korrigering* k = Korrigering::get();
    EXPECT_FALSE(k->isHidden());
    EXPECT_EQ(k->Text1[1].text(), u("2"));
    EXPECT_EQ(k->Text2[2].text(), u("1"));
    EXPECT_EQ(k->Text3[1].text(), QString());
    typeText(k->Text1[1], u("3"));
    typeText(k->Text2[6], u("9"));
    grab(k->window(), QStringLiteral("correction_window"));
    click(k->Command2);
    EXPECT_EQ(v->Label4.caption(), u("3  -  0"));
    EXPECT_EQ(v->Label10.caption(), u("1  -  0"));  // the end under way keeps its point
    EXPECT_EQ(v->Text11.text(), u("4"));
    EXPECT_EQ(v->HScroll1.value(), 4);
    EXPECT_EQ(Spillerform::get()->Text7.text(), u("4"));
    EXPECT_EQ(Spillerform::get()->Text8.text(), u("1"));
    EXPECT_EQ(M.RPoengSum, 4);
    EXPECT_EQ(stored(1, "RPoeng"), 3);
    EXPECT_EQ(stored(2, "BSek"), 9);
    click(k->Command1);
    settle();
    EXPECT_FALSE(Korrigering::isLoaded());

    // The stored ends on the results window, names as typed.
    click(MDIForm1::get()->Command4);
    ASSERT_TRUE(Resultater::isLoaded());
    Resultater* r = Resultater::get();
    ASSERT_EQ(r->MSFlexGrid1.rows(), 3);
    EXPECT_EQ(r->MSFlexGrid1.textMatrix(1, 2), u("Boccia Ind. BC3"));
    EXPECT_EQ(r->MSFlexGrid1.textMatrix(1, 3), u("O'Brien; \"Ås\""));
    EXPECT_EQ(r->MSFlexGrid1.textMatrix(1, 4), u("Łukasz 🟦"));
    EXPECT_EQ(r->MSFlexGrid1.textMatrix(1, 5), u("3"));
    EXPECT_EQ(r->MSFlexGrid1.textMatrix(2, 8).right(3), u(":09"));

    // Emptied: asked first, then a fresh new-match form with match number 1.
    answer(platform::MsgAnswer::Yes);
    click(r->Command4);
    settle();
    EXPECT_EQ(boxes().back().style, platform::MsgStyle::YesNoDefaultNo);
    EXPECT_FALSE(Resultater::isLoaded());
    EXPECT_EQ(M.AktivKampNr, 1);
    EXPECT_EQ(MDIForm1::get()->shownPage(), NyttSpill::get());
    EXPECT_EQ(NyttSpill::get()->Text6.text(), u("1"));
    EXPECT_EQ(NyttSpill::get()->Text1.text(), QString());
    auto rs = platform::Recordset::open(M.KampDb, QStringLiteral("SELECT count(*) AS n FROM VemrikSystem"));
    EXPECT_EQ(rs->field(QStringLiteral("n")).toInt(), 0);
}

TEST_F(ResultsE2E, DrawnMatchOnTheFinalResultWindow) {
    Vemrik* v = startMatch();
    addPoints(v->HScroll1, 1);
    nextEnd(v);  // 1-0
    addPoints(v->HScroll2, 2);
    nextEnd(v);  // 0-2
    addPoints(v->HScroll1, 1);
    nextEnd(v);  // 1-0
    nextEnd(v);  // 0-0: 2-2 after the last end
    // The end of the match: Yes, then the notice that a tie-break follows.
    answer(platform::MsgAnswer::Yes);
    answer(platform::MsgAnswer::Ok);
    click(v->Command5);
    ASSERT_TRUE(SluttResultat::isLoaded());
    SluttResultat* s = SluttResultat::get();
    EXPECT_FALSE(s->isHidden());
    EXPECT_EQ(s->Label4.caption(), u("Kampen endte uavgjort"));
    EXPECT_EQ(s->Label3.caption(), u("Resultat    : 2 - 2"));
    EXPECT_EQ(s->Label5.caption(), u("Rød spiller : O'Brien; \"Ås\""));
    EXPECT_EQ(s->Label7.caption(), u("Blå spiller  : Łukasz 🟦"));
    EXPECT_FALSE(s->Image1.visible());
    EXPECT_FALSE(s->Image2.visible());
    EXPECT_EQ(s->window()->size(), QSize(1920, 1080));
    grab(s->window(), QStringLiteral("final_result_draw"));

    // The tie-break: blue scores, and the operator brings the final-result window forward.
    click(v->Command9);
    addPoints(v->HScroll2, 1);
    EXPECT_EQ(M.BPoengTB, 1);
    SluttResultat::show();
    settle();
    EXPECT_EQ(s->Label6.caption(), u("Tie-Break"));
    EXPECT_EQ(s->Label4.caption(), u("Vinner av Tie-Break: Blå spiller"));
    EXPECT_EQ(s->Label3.caption(), u(" Resultat :   0  -  1"));
    EXPECT_EQ(s->Label7.caption(), u("Blå spiller  : Łukasz 🟦"));  // the name lines stay
    EXPECT_TRUE(s->Image2.visible());
    EXPECT_FALSE(s->Image1.visible());
    s->Timer1_Timer();
    EXPECT_FALSE(s->Image2.visible());
    EXPECT_FALSE(s->Image1.visible());
    s->Timer1_Timer();
    grab(s->window(), QStringLiteral("final_result_tiebreak_blue"));
}

}  // namespace

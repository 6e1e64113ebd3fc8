// Next End once the match has a winner: the match is over, whatever enables the button again.

#include "tests/console/ClockAndEndFixture.h"

namespace {

using console_test::ClockAndEndTest;
using platform::MsgAnswer;

class NextEndAfterWin : public ClockAndEndTest {};

// Blue wins a four-end match. The player display, whose timer keeps Next End disabled, is closed;
// the referee clicks end 1, which enables Next End, moves red ahead and presses: no question, no
// row, no second winner.
TEST_F(NextEndAfterWin, APressAfterTheWinDecidesNothing) {
    Vemrik* v = playMatch(QStringLiteral("BC3"));
    v->HScroll2.setValue(2);
    for (int e = 1; e <= 4; ++e) {
        answer(MsgAnswer::Yes);
        v->Command5.click();
    }
    answer(MsgAnswer::Yes);  // end the match
    v->Command5.click();
    ASSERT_EQ(M.VinnerSide, QStringLiteral("Blue"));
    ASSERT_EQ(rows(), 4);

    Spillerform::unload();
    settle();
    v->Option5.setValue(true);
    ASSERT_TRUE(v->Command5.enabled());
    v->HScroll1.setValue(5);
    clearBoxes();
    v->Command5.click();
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(M.VinnerSide, QStringLiteral("Blue"));
    EXPECT_EQ(rows(), 4);
    EXPECT_FALSE(Spillerform::isLoaded() && Spillerform::get()->Text9.visible());
}

}  // namespace

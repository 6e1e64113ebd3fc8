// The player display as the audience sees it at 1920x1080, rendered to PNG files to look at:
// an individual match in end 3 with warnings, a team match won in the tie-break, a timed free game.

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>

#include "tests/display/DisplayFixture.h"

using namespace display_test;

namespace {

constexpr platform::Colour kReached = 0x8080FF;

class RenderTest : public DisplayTest {
protected:
    static void match(const char* klasse, const char* red, const char* blue, const char* redTotal,
                      const char* blueTotal) {
        Vemrik* v = console();
        M.Klasse = QString::fromUtf8(klasse);
        put(v->Text1, QString::fromUtf8(red));
        put(v->Text2, QString::fromUtf8(blue));
        put(v->Text11, QString::fromUtf8(redTotal));
        put(v->Text19, QString::fromUtf8(blueTotal));
    }

    // Renders the shown display and checks that it fills the audience screen.
    QImage render(const QString& name) {
        settle();
        QWidget* w = display()->window();
        EXPECT_EQ(w->size(), QSize(1920, 1080));
        return QImage(grab(w, name));
    }
};

}  // namespace

TEST_F(RenderTest, IndividualMatchInEnd3WithWarnings) {
    M.Spraak = QStringLiteral("English");
    M.RLand = QStringLiteral("Norway");
    M.BLand = QStringLiteral("Sweden");
    match("BC3", "Ola Nordmann", "Karin Svensson", "3", "5");
    putClock(Clock::Red, QStringLiteral("4"), QStringLiteral("27"));
    putClock(Clock::Blue, QStringLiteral("2"), QStringLiteral("05"));
    Spillerform::show();
    Spillerform* s = display();
    // What the console writes: ends 1 to 3 reached, one red and two blue warnings.
    for (platform::TextBox* end : {&s->Text11, &s->Text12, &s->Text13}) end->setBackColor(kReached);
    s->Image1[0].setVisible(true);
    s->Image2[0].setVisible(true);
    s->Image2[1].setVisible(true);
    const QImage png = render(QStringLiteral("display_bc3_end3_warnings"));
    EXPECT_EQ(png.size(), QSize(1920, 1080));

    // A two-digit total fits its box; the caption shows above the name, not behind the clock.
    for (platform::TextBox* points : {&s->Text7, &s->Text8}) {
        const QLineEdit* box = points->edit();
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("88")), box->width() - 8);
    }
    EXPECT_FALSE(s->Text1.hasFocus());
}

TEST_F(RenderTest, TeamMatchWonInTheTieBreak) {
    M.Spraak = QStringLiteral("Norsk");
    M.RLand = QStringLiteral("Denmark");
    M.BLand = QStringLiteral("Faroe Islands");
    match("Lag", "Danmark", "Færøyene", "1", "2");
    M.TieBreakModus = true;
    M.RSumVedTB = 6;
    M.BSumVedTB = 6;
    putClock(Clock::Red, QStringLiteral("0"), QStringLiteral("00"));
    putClock(Clock::Blue, QStringLiteral("1"), QStringLiteral("12"));
    Spillerform* s = display();
    s->Text11.setText(QStringLiteral("1"));
    s->Text17.setVisible(true);
    s->Text17.setBackColor(kReached);
    Spillerform::show();
    M.VinnerSide = QStringLiteral("Blue");
    s->Timer1_Timer();
    ASSERT_TRUE(s->Image9.visible());
    ASSERT_TRUE(s->Text10.visible());
    render(QStringLiteral("display_team_tiebreak_winner"));
}

TEST_F(RenderTest, TimedFreeGame) {
    M.Spraak = QStringLiteral("Norsk");
    match("Fri", "Rød", "Blå", "12", "9");
    M.FellesKlokkeModus = true;
    M.TidsValg = 20;
    putClock(Clock::Red, QStringLiteral("18"), QStringLiteral("42"));
    Spillerform::show();
    Spillerform* s = display();
    s->Text11.setBackColor(kReached);
    s->Text12.setBackColor(kReached);
    ASSERT_TRUE(s->SSPanel3.visible());
    render(QStringLiteral("display_timed_free_game"));
}

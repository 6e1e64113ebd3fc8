// From the new-match form to a running referee console through clicks and typing, as the operator
// and the referee do it, checked against what the console and the player display show.

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "store/Module1.h"
#include "tests/e2e/Interaction.h"

namespace {

// A database is opened before each test, since Next on the new-match form cannot open the console
// without one.
class ConsoleE2E : public InteractionTest {
protected:
    void SetUp() override {
        InteractionTest::SetUp();
        ASSERT_TRUE(openDatabase());
    }

    // A match defined on the new-match form and opened with Next.
    Vemrik* start(const char* spraak, std::initializer_list<platform::CommandButton NyttSpill::*> classes,
                  const QString& red, const QString& blue) {
        // type() appends at the click position, so the names are expected to be exactly what was
        // typed into the form's boxes.
        NyttSpill* f = openNewMatchForm(QString::fromLatin1(spraak));
        for (auto button : classes) click(f->*button);
        type(f->Text1, red);
        type(f->Text2, blue);
        click(f->Command11);
        // Next must leave boxes() empty and make the console the main window's shown page.
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(MDIForm1::get()->shownPage() == Vemrik::get());
        return Vemrik::get();
    }
};

TEST_F(ConsoleE2E, IndividualMatch) {
    Vemrik* v = start("Norsk", {&NyttSpill::Command1}, QStringLiteral("Åse"), QStringLiteral("Bjørn"));
    // For a class match the display stays unshown until the console's Start First End.
    EXPECT_FALSE(displayShown());
    EXPECT_EQ(v->Text1.text(), QStringLiteral("Åse"));
    EXPECT_EQ(v->Text20.text(), QStringLiteral("BC1"));
    EXPECT_EQ(clockText(v->Text3, v->Text5), QStringLiteral("4:30"));
    EXPECT_EQ(clockText(v->Text4, v->Text6), QStringLiteral("4:30"));
    EXPECT_FALSE(v->Option9.visible());

    click(v->Command11);  // Start First End
    ASSERT_TRUE(displayShown());
    Spillerform* s = Spillerform::get();
    EXPECT_EQ(s->Text1.text(), QStringLiteral("Åse"));
    EXPECT_EQ(s->Text2.text(), QStringLiteral("Bjørn"));
    // digits from index 0 reads the side clocks; 4:30 gives "0430".
    EXPECT_EQ(digits(s->Image4, 0), QStringLiteral("0430"));
    EXPECT_EQ(digits(s->Image5, 0), QStringLiteral("0430"));
    // End 1's box takes the 0x8080FF colour once the first end starts.
    EXPECT_EQ(s->Text11.backColor(), 0x8080FFu);

    // Three clicks on the red bar's right arrow and one on the blue give 3 and 1, shown on the
    // console, the display and end 1's stored red points.
    addPoints(v->HScroll1, 3);
    addPoints(v->HScroll2, 1);
    EXPECT_EQ(v->Text11.text(), QStringLiteral("3"));
    EXPECT_EQ(s->Text7.text(), QStringLiteral("3"));
    EXPECT_EQ(s->Text8.text(), QStringLiteral("1"));
    EXPECT_EQ(M.RPoengOmgang.get(1), 3);

    click(v->Command12);  // a red warning
    EXPECT_TRUE(s->Image1[0].visible());
    EXPECT_EQ(v->Text27.text(), QStringLiteral("1"));
    EXPECT_TRUE(v->Command6.visible());
    // Command6, shown after a warning, takes it back: the display's first red warning image and
    // the console's count are hidden and M.RAdvarsel is cleared.
    click(v->Command6);
    EXPECT_FALSE(s->Image1[0].visible());
    EXPECT_FALSE(v->Text27.visible());
    EXPECT_FALSE(M.RAdvarsel);

    // The red name changed on the console counts once the referee leaves the box. The referee's
    // click brings the main window to the front again (the player display was the active window).
    QApplication::setActiveWindow(MDIForm1::get()->window());
    settle();
    QTest::mouseClick(v->Text1.widget(), Qt::LeftButton);
    // End moves the cursor past "Åse" so the typed " Ås" appends; M.RNavn keeps "Åse" until the
    // click on Text2 takes focus away.
    QTest::keyClick(v->Text1.edit(), Qt::Key_End);
    QTest::keyClicks(v->Text1.edit(), QStringLiteral(" Ås"));
    EXPECT_EQ(M.RNavn, QStringLiteral("Åse"));
    click(v->Text2);
    EXPECT_EQ(M.RNavn, QStringLiteral("Åse Ås"));
    grab(MDIForm1::get()->window(), QStringLiteral("e2e_console_individual"));
}

TEST_F(ConsoleE2E, TeamMatchInDanish) {
    Vemrik* v =
        start("Dansk", {&NyttSpill::Command9}, QStringLiteral("Rød hold"), QStringLiteral("Blå hold"));
    // Command9 gives the team class, with 6:00 on both clocks, the team-only controls shown and a
    // Danish round caption.
    EXPECT_EQ(v->Text20.text(), QStringLiteral("Hold"));
    EXPECT_EQ(clockText(v->Text3, v->Text5), QStringLiteral("6:00"));
    EXPECT_EQ(clockText(v->Text4, v->Text6), QStringLiteral("6:00"));
    EXPECT_TRUE(v->Option10.visible());
    EXPECT_TRUE(v->Text17.visible());
    EXPECT_EQ(v->Option5.caption(), QStringLiteral("Runde 1"));
    click(v->Command11);
    Spillerform* s = Spillerform::get();
    EXPECT_EQ(digits(s->Image4, 0), QStringLiteral("0600"));
    EXPECT_TRUE(s->Text16.visible());
    addPoints(v->HScroll2, 2);
    EXPECT_EQ(s->Text8.text(), QStringLiteral("2"));
    EXPECT_EQ(M.BPoengOmgang.get(1), 2);
}

TEST_F(ConsoleE2E, MixedGameGivesEachSideTheTimeOfItsClass) {
    // Command5 followed by two class buttons gives a mixed game: red takes BC1's 4:30, blue BC3's
    // 6:00, stored as 4 and 6 minutes.
    Vemrik* v = start("English", {&NyttSpill::Command5, &NyttSpill::Command1, &NyttSpill::Command3},
                      QStringLiteral("Red"), QStringLiteral("Blue"));
    EXPECT_EQ(v->Text20.text(), QStringLiteral("BC1"));
    EXPECT_EQ(v->Text21.text(), QStringLiteral("BC3"));
    EXPECT_EQ(clockText(v->Text3, v->Text5), QStringLiteral("4:30"));
    EXPECT_EQ(clockText(v->Text4, v->Text6), QStringLiteral("6:00"));
    click(v->Command11);
    Spillerform* s = Spillerform::get();
    EXPECT_EQ(digits(s->Image4, 0), QStringLiteral("0430"));
    EXPECT_EQ(digits(s->Image5, 0), QStringLiteral("0600"));
    EXPECT_EQ(M.RKlokkeMin, 4);
    EXPECT_EQ(M.BKlokkeMin, 6);
}

TEST_F(ConsoleE2E, FreeGameInFinnish) {
    Vemrik* v =
        start("Finnish", {&NyttSpill::Command8}, QStringLiteral("Punaiset"), QStringLiteral("Siniset"));
    // A free game shows the display right after Next, hides the side clock boxes and sets a common
    // time of 60 minutes.
    EXPECT_TRUE(displayShown());  // a free game shows the player display at once
    EXPECT_TRUE(v->SSPanel1.visible());
    EXPECT_FALSE(v->Text3.visible());
    EXPECT_EQ(v->Text23.text(), QStringLiteral("60"));
    EXPECT_EQ(v->Text22.text(), QStringLiteral("Yhdistetty aika"));

    click(v->Command11);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(v->Timer1.enabled());  // the common clock runs
    EXPECT_TRUE(v->Command19.visible());
    EXPECT_EQ(M.RKlokkeMin, 60);
    Spillerform* s = Spillerform::get();
    EXPECT_EQ(s->Text1.text(), QStringLiteral("Punaiset"));
    // The common clock's digits start at index 4, so 60:00 reads "6000".
    EXPECT_EQ(digits(s->Image4, 4), QStringLiteral("6000"));
    addPoints(v->HScroll1, 2);
    EXPECT_EQ(s->Text7.text(), QStringLiteral("2"));
    grab(MDIForm1::get()->window(), QStringLiteral("e2e_console_free_finnish"));
}

}  // namespace

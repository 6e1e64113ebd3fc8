// Defining a match on the new-match form through clicks and typing, as the operator does it, up to
// the referee console opening.

#include <QStackedWidget>
#include <QWidget>

#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/ProgramFolder.h"
#include "platform/Screens.h"
#include "setup/NyttSpill.h"
#include "shell/MDIForm1.h"
#include "store/Module1.h"
#include "tests/e2e/Interaction.h"

namespace {

// Each test first opens the database and then the new-match form in the language named; the
// console, the player display and the shared state M are checked after Next.
class SetupE2E : public InteractionTest {
protected:
    // The database result is an expectation, not an assertion, so the form is still opened and the
    // test goes on if the database fails to open.
    NyttSpill* open(const char* spraak) {
        EXPECT_TRUE(openDatabase());
        return openNewMatchForm(QString::fromLatin1(spraak));
    }

    static QWidget* mainWindow() { return MDIForm1::get()->window(); }

    // isLoaded is tested first, so the console is only fetched once it exists; it must also be the
    // page the main window shows and not be hidden.
    static bool consoleShown() {
        return Vemrik::isLoaded() && MDIForm1::get()->shownPage() == Vemrik::get() &&
               !Vemrik::get()->isHidden();
    }
};

// On a fresh database the match number box starts at 1, and the Norwegian form shows the Command14
// button that the English form hides.
TEST_F(SetupE2E, NorwegianPairMatchWithCountries) {
    NyttSpill* f = open("Norsk");
    EXPECT_EQ(f->Text6.text(), QStringLiteral("1"));
    EXPECT_FALSE(f->Command14.widget()->isHidden());

    click(f->Command6);  // pair BC3
    type(f->Text1, QStringLiteral("Ørjan Ås"));
    type(f->Text2, QStringLiteral("Søren Ærø"));
    pickFromList(f->Combo1, QStringLiteral("Norway"));
    pickFromList(f->Combo2, QStringLiteral("Sweden"));

    // Pair BC3 fills the class box and prefixes the match name with "Boccia", and the names and
    // countries already sit in M before Next is pressed.
    EXPECT_EQ(f->Text3.text(), QStringLiteral("Par BC3"));
    EXPECT_EQ(f->Text7.text(), QStringLiteral("Boccia Par BC3"));
    EXPECT_EQ(f->Command6.backColor(), setup::kValgt);
    EXPECT_TRUE(f->Red_Flag.hasPicture());
    EXPECT_TRUE(f->Blue_Flag.hasPicture());
    EXPECT_EQ(M.RLand, QStringLiteral("Norway"));
    EXPECT_EQ(M.BLand, QStringLiteral("Sweden"));
    EXPECT_EQ(M.RNavn, QStringLiteral("Ørjan Ås"));
    EXPECT_EQ(M.BNavn, QStringLiteral("Søren Ærø"));
    grab(mainWindow(), QStringLiteral("setup_norsk_par_bc3"));

    // With both names typed, Next raises no message box.
    click(f->Command11);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(consoleShown());
    EXPECT_TRUE(NyttSpill::isLoaded());  // the console reads its class box
    // The console draws its clocks on the player display, which loads it hidden; only a free
    // game shows it at Next.
    ASSERT_TRUE(Spillerform::isLoaded());
    EXPECT_TRUE(Spillerform::get()->isHidden());
    EXPECT_EQ(M.Klasse, QStringLiteral("Par BC3"));
    EXPECT_EQ(M.AktivKampNr, 1);
    EXPECT_EQ(M.AktivKampNavn, QStringLiteral("Boccia Par BC3"));
}

// The English form hides Command14 and Command15 and calls the free-game button "Free".
TEST_F(SetupE2E, EnglishFreeGameShowsThePlayerDisplay) {
    NyttSpill* f = open("English");
    EXPECT_TRUE(f->Command14.widget()->isHidden());
    EXPECT_TRUE(f->Command15.widget()->isHidden());
    EXPECT_EQ(f->Command8.caption(), QStringLiteral("Free"));

    // The Ok answer is queued before the click, since the critical box asks for a reply while Next
    // is handled; the box is recorded and the console stays unloaded.
    answer(platform::MsgAnswer::Ok);
    click(f->Command11);  // nothing typed or chosen yet
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].prompt, QStringLiteral("You have to write the name for both athletes first!?"));
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_FALSE(Vemrik::isLoaded());
    clearBoxes();

    // A free game turns the name prompt into one for a team, and the match name reads "Boccia Team
    // Free".
    click(f->Command8);
    type(f->Text1, QStringLiteral("Lions"));
    type(f->Text2, QStringLiteral("Tigers"));
    pickFromList(f->Combo1, QStringLiteral("England"));
    pickFromList(f->Combo2, QStringLiteral("Faroe Islands"));
    EXPECT_EQ(f->Label2.caption(), QStringLiteral("Write the name of the team here:"));
    EXPECT_EQ(f->Text3.text(), QStringLiteral("Free"));
    EXPECT_EQ(f->Text7.text(), QStringLiteral("Boccia Team Free"));
    grab(mainWindow(), QStringLiteral("setup_english_free"));

    click(f->Command11);
    EXPECT_TRUE(consoleShown());
    ASSERT_TRUE(Spillerform::isLoaded());
    // Unlike the pair match, a free game shows the player display at Next, and the red clock
    // starts at 20 minutes.
    EXPECT_FALSE(Spillerform::get()->isHidden());
    EXPECT_EQ(M.RKlokkeMin, 20);
    EXPECT_EQ(M.BLand, QStringLiteral("Faroe Islands"));
}

// Mixed shows Frame1, where each side picks its own class; the class box reads "Mixed" while the
// match name follows blue's class.
TEST_F(SetupE2E, MixedGameGivesEachSideItsClass) {
    NyttSpill* f = open("Norsk");
    click(f->Command5);  // mixed on
    EXPECT_FALSE(f->Frame1.widget()->isHidden());
    click(f->Command2);   // red: BC2
    click(f->Command17);  // blue: pair BC5
    type(f->Text1, QStringLiteral("Rød \"Raketten\"; Hansen"));
    type(f->Text2, QStringLiteral("Blå Bølgen"));
    EXPECT_EQ(f->Text3.text(), QStringLiteral("Mixed"));
    EXPECT_EQ(f->Text4.text(), QStringLiteral("BC2"));
    EXPECT_EQ(f->Text5.text(), QStringLiteral("Par BC5"));
    EXPECT_EQ(f->Text7.text(), QStringLiteral("Boccia Par BC5"));
    grab(mainWindow(), QStringLiteral("setup_norsk_mixed"));

    click(f->Command11);
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(consoleShown());
    EXPECT_EQ(M.RKlasse, QStringLiteral("BC2"));
    EXPECT_EQ(M.BKlasse, QStringLiteral("Par BC5"));
    // The quotes and semicolon in the red name reach M unchanged.
    EXPECT_EQ(M.RNavn, QStringLiteral("Rød \"Raketten\"; Hansen"));
}

}  // namespace

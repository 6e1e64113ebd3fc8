// The shell from first start to a restart: no settings file, Norwegian; the flag, English, Save; the
// new-match form back in English; the next start reads English from the file. Pictures of the main
// window and the start screen are written for a look at the layout.

#include <QFile>
#include <QTest>

#include "platform/Numbers.h"
#include "platform/Screens.h"
#include "tests/shell/ShellFixture.h"

namespace {

class ShellEndToEnd : public ShellTest {
protected:
    // Restarts the program: every window and the shared state are gone, the database is opened again.
    void restart() {
        platform::destroyAllForms();
        settle();
        M = Module1{};
        ASSERT_TRUE(openDatabase());
        startProgram();
    }
};

TEST_F(ShellEndToEnd, FirstStartInNorwegianThenEnglishSavedAndReadAtTheNextStart) {
    ASSERT_FALSE(QFile::exists(settingsPath()));

    startProgram();

    // First start: Norwegian, and the file written.
    MDIForm1* w = MDIForm1::get();
    EXPECT_EQ(settingsLines(), QStringList({"", "", "", "", "", "", platform::todayShortDate(), "Norsk"}));
    EXPECT_EQ(w->Command1.caption(), "Ny Kamp");
    EXPECT_EQ(w->Command4.caption(), "Resultater");
    EXPECT_EQ(w->Command6.caption(), "Avslutt");
    EXPECT_TRUE(w->caption().startsWith("Boccia Vemrik System, Version 1.37"));
    EXPECT_TRUE(w->Image1.visible());
    EXPECT_FALSE(w->Image3.visible());
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(w->window()->geometry(), QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(NyttSpill::get()->isHidden());
    grab(w->window(), "shell_main_window_norsk");
    // The new-match form's activation has put the start screen up on the audience screen.
    ASSERT_TRUE(Startbilde::isLoaded());
    EXPECT_FALSE(Startbilde::get()->isHidden());
    EXPECT_EQ(Startbilde::get()->window()->screen(), platform::audienceScreen());
    EXPECT_EQ(Startbilde::get()->Label3.caption(), "Internasjonal versjon");
    EXPECT_TRUE(Startbilde::get()->Image1.visible());
    grab(Startbilde::get()->window(), "shell_start_screen_norsk");

    // The flag opens the language window on Norsk; English; Save.
    QTest::mouseClick(w->Image1.widget(), Qt::LeftButton);
    ASSERT_TRUE(Language_Form::isLoaded());
    Language_Form* l = Language_Form::get();
    EXPECT_FALSE(l->isHidden());
    EXPECT_TRUE(l->Option1.value());
    grab(l->window(), "shell_language_form");
    clickOption(l->Option3);
    EXPECT_TRUE(l->Image3.visible());
    EXPECT_FALSE(l->Image1.visible());
    QTest::mouseClick(l->SSCommand1.widget(), Qt::LeftButton);
    settle();

    EXPECT_FALSE(Language_Form::isLoaded());
    EXPECT_EQ(settingsLines().value(7), "English");
    EXPECT_EQ(settingsLines().size(), 8);
    ASSERT_TRUE(NyttSpill::isLoaded());
    EXPECT_FALSE(NyttSpill::get()->isHidden());
    EXPECT_EQ(NyttSpill::get()->Command11.caption(), "Next");
    EXPECT_EQ(NyttSpill::get()->Label6.caption(), "Athletes");
    w = MDIForm1::get();
    EXPECT_EQ(w->Command1.caption(), "New Match");
    EXPECT_EQ(w->Command4.caption(), "Results");
    EXPECT_EQ(w->Command6.caption(), "Exit");
    EXPECT_EQ(w->SSPanel1.caption(), "Boccia Vemrik");
    EXPECT_TRUE(w->caption().startsWith("Boccia Vemrik, Version 1.37"));
    EXPECT_TRUE(w->Image3.visible());
    EXPECT_FALSE(w->Image1.visible());
    grab(w->window(), "shell_main_window_english");
    // Save took the start screen down; the new-match form put it up again, loaded in English.
    ASSERT_TRUE(Startbilde::isLoaded());
    EXPECT_FALSE(Startbilde::get()->isHidden());
    EXPECT_EQ(Startbilde::get()->window()->screen(), platform::audienceScreen());
    EXPECT_EQ(Startbilde::get()->Command1.caption(), "Exit");
    EXPECT_TRUE(Startbilde::get()->Image8.visible());
    grab(Startbilde::get()->window(), "shell_start_screen_english");

    // The next start reads English from the file and writes nothing.
    const QByteArray saved = settingsBytes();
    restart();
    EXPECT_EQ(M.Spraak, "English");
    EXPECT_EQ(MDIForm1::get()->Command1.caption(), "New Match");
    EXPECT_EQ(settingsBytes(), saved);
    EXPECT_TRUE(boxes().empty());
}

}  // namespace

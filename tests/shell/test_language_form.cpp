// The language window: the option by the language in force, the options' flags and values, Save
// and Cancel.

#include <QTest>

#include "platform/Numbers.h"
#include "tests/shell/ShellFixture.h"

namespace {

using Names = std::vector<std::string>;

class LanguageFormTest : public ShellTest {
protected:
    // The options and flags in the order Norsk, Dansk, English, Svenska, Finnish.
    static std::array<platform::OptionButton*, 5> options() {
        Language_Form* f = Language_Form::get();
        return {&f->Option1, &f->Option2, &f->Option3, &f->Option4, &f->Option5};
    }
    static std::array<platform::Image*, 5> flags() {
        Language_Form* f = Language_Form::get();
        return {&f->Image1, &f->Image2, &f->Image3, &f->Image4, &f->Image5};
    }
    // Exactly the option and flag `index` are selected and shown.
    static void expectOnly(int index) {
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(options()[i]->value(), i == index) << "option " << i;
            EXPECT_EQ(flags()[i]->visible(), i == index) << "flag " << i;
        }
    }
};

TEST_F(LanguageFormTest, OpensOnTheLanguageInForceAndOnNorskForAnyOther) {
    const struct {
        QString spraak;
        int option;
        QString after;
    } cases[] = {
        {"Norsk", 0, "Norsk"},
        {"Dansk", 1, "Dansk"},
        {"English", 2, "English"},
        {"Svenska", 3, "Svenska"},
        {"Finnish", 4, "Finnish"},
        // An odd value selects Norsk and runs its handler: the language becomes Norsk.
        {"", 0, "Norsk"},
        {"Klingon", 0, "Norsk"},
        {"english", 0, "Norsk"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spraak.toStdString());
        M.Spraak = c.spraak;
        Language_Form::show();
        expectOnly(c.option);
        EXPECT_EQ(M.Spraak, c.after);
        Language_Form::unload();
        settle();
    }
}

TEST_F(LanguageFormTest, EachOptionSetsItsValueAndShowsOnlyItsFlag) {
    const QString values[] = {"Norsk", "Dansk", "English", "Svenska", "Finnish"};
    M.Spraak = "Norsk";
    Language_Form::show();
    EXPECT_EQ(Language_Form::get()->Option5.caption(), "Suomalainen");
    for (int i : {4, 1, 3, 2, 0}) {
        clickOption(*options()[i]);
        EXPECT_EQ(M.Spraak, values[i]);
        expectOnly(i);
    }
}

TEST_F(LanguageFormTest, CancelLeavesTheFileAndTheWindowsButKeepsTheClickedLanguage) {
    startProgram();
    const QByteArray before = settingsBytes();
    QTest::mouseClick(MDIForm1::get()->Image1.widget(), Qt::LeftButton);
    ASSERT_TRUE(Language_Form::isLoaded());
    clickOption(Language_Form::get()->Option3);
    UnloadRecorder unloads;
    unloads.watchEveryWindow();

    Language_Form::get()->SSCommand2.click();
    settle();

    EXPECT_EQ(unloads.order(), Names{"Language_Form"});
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_EQ(M.Spraak, "English");
    // Back in the main window, its activation shows the clicked language.
    EXPECT_EQ(MDIForm1::get()->Command1.caption(), "New Match");
    EXPECT_TRUE(MDIForm1::get()->Image3.visible());
}

TEST_F(LanguageFormTest, SaveWritesTheFileUnloadsTheMatchWindowsAndShowsTheNewMatchFormAgain) {
    loadEveryWindow();
    M.RTidUte = true;
    M.VinnerSide = "Red";
    Language_Form::show();
    clickOption(Language_Form::get()->Option2);
    UnloadRecorder unloads;
    unloads.watchEveryWindow();

    Language_Form::get()->SSCommand1.click();
    settle();

    EXPECT_EQ(settingsLines(), QStringList({"", "", "", "", "", "", platform::todayShortDate(), "Dansk"}));
    // The time-out window takes its display with it as it unloads, so the display goes first.
    EXPECT_EQ(unloads.order(), (Names{"Language_Form", "NyttSpill", "Startbilde", "Spillerform", "Vemrik",
                                      "Korrigering", "TimeOut2", "TimeOut"}));
    EXPECT_TRUE(Resultater::isLoaded());
    EXPECT_TRUE(SluttResultat::isLoaded());
    ASSERT_TRUE(NyttSpill::isLoaded());
    EXPECT_FALSE(NyttSpill::get()->isHidden());
    EXPECT_EQ(MDIForm1::get()->shownPage(), NyttSpill::get());
    // The main window follows at its activation; Save leaves the match flags alone.
    EXPECT_EQ(MDIForm1::get()->Command6.caption(), "Afslutt");
    EXPECT_TRUE(MDIForm1::get()->Image2.visible());
    EXPECT_TRUE(M.RTidUte);
    EXPECT_EQ(M.VinnerSide, "Red");
    EXPECT_TRUE(boxes().empty());
}

}  // namespace

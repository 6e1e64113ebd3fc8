// The main window: its texts, title and flag by language, New Match, Results, Exit, the flags and
// its close box, with the exact windows each of them unloads.

#include <QTest>

#include "tests/shell/ShellFixture.h"

namespace {

using Names = std::vector<std::string>;

// Only the name is new, so these tests report under MainWindowTest; everything else comes from
// ShellTest.
class MainWindowTest : public ShellTest {};

// One expected row per value of M.Spraak: the captions, the one flag that shows, the start of the
// title and the question New Match asks.
struct TextsCase {
    QString spraak;
    int flag;  // 1..5: Image1..Image5
    // The title is checked as titlePrefix followed by the fixed "Version 1.37 - Boccia Vemrik
    // System", so only the prefix changes with the language.
    QString panel, newMatch, results, exit, titlePrefix, question;
};

// Norsk and Dansk share the Norwegian question. kQuestionOther ends in "establish a new one",
// unlike the English row's "create a new one", so a match also tells whether the known-language
// text or the fallback text was shown.
const QString kQuestionNoDa = "Ønsker du virkelig å slette eksisterende kamp og opprette en ny?";
const QString kQuestionOther = "Do you really want to delete the existing match and establish a new one?";

// The last three rows are values that are not one of the five names: "", a lower-case "english"
// and "Klingon". They expect the English captions, Image3 and the fallback question, so letter
// case counts when the language is matched.
const TextsCase kTexts[] = {
    {"Norsk", 1, "Boccia Vemrik System", "Ny Kamp", "Resultater", "Avslutt", "Boccia Vemrik System, ",
     kQuestionNoDa},
    {"Dansk", 2, "Boccia Vemrik System", "Ny Kamp", "Resultater", "Afslutt", "Boccia Vemrik System, ",
     kQuestionNoDa},
    {"English", 3, "Boccia Vemrik", "New Match", "Results", "Exit", "Boccia Vemrik, ",
     "Do you really want to delete the existing match and create a new one?"},
    {"Svenska", 4, "Boccia Vemrik System", "Ny Match", "Resultat", "Avsluta", "Boccia Vemrik System, ",
     "Vill du verkligen radera befintlig match och upprätta en ny?"},
    {"Finnish", 5, "Boccia Vemrik", "Uusi Ottelu", "Tulokset", "Lopeta", "Boccia Vemrik, ",
     "Haluatko todella poistaa olemassa olevan ottelun ja luoda uuden?"},
    // Any other value: the fallback column.
    {"", 3, "Boccia Vemrik", "New Match", "Results", "Exit", "Boccia Vemrik, ", kQuestionOther},
    {"english", 3, "Boccia Vemrik", "New Match", "Results", "Exit", "Boccia Vemrik, ", kQuestionOther},
    {"Klingon", 3, "Boccia Vemrik", "New Match", "Results", "Exit", "Boccia Vemrik, ", kQuestionOther},
};

// The texts are checked after the main window is activated, so each pass sets the language, shows
// another window and then the main window again. Command2 and Command3 are expected to be hidden
// in every row.
TEST_F(MainWindowTest, TextsTitleAndFlagFollowTheLanguageAtActivation) {
    startProgram();
    MDIForm1* w = MDIForm1::get();
    for (const TextsCase& c : kTexts) {
        SCOPED_TRACE(c.spraak.toStdString());
        M.Spraak = c.spraak;
        Resultater::show();  // another window, then back: the main window's activation
        MDIForm1::show();

        EXPECT_EQ(w->SSPanel1.caption(), c.panel);
        EXPECT_EQ(w->Command1.caption(), c.newMatch);
        EXPECT_EQ(w->Command4.caption(), c.results);
        EXPECT_EQ(w->Command6.caption(), c.exit);
        EXPECT_EQ(w->caption(), c.titlePrefix + "Version 1.37 - Boccia Vemrik System");
        const platform::Image* flags[] = {&w->Image1, &w->Image2, &w->Image3, &w->Image4, &w->Image5};
        // Exactly one flag may show. With flag 3, only i = 2 passes the test i + 1 == 3, so Image3
        // is the one that must be visible.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(flags[i]->visible(), i + 1 == c.flag) << "Image" << i + 1;
        EXPECT_FALSE(w->Command2.visible());
        EXPECT_FALSE(w->Command3.visible());
        // Each pass ends with the results window unloaded, so every pass shows it from the same
        // state.
        Resultater::unload();
    }
}

// Answering No must leave everything as it was: no window unloads, and RTidUte and VinnerSide keep
// the values set before the click.
TEST_F(MainWindowTest, NewMatchAnsweredNoChangesNothing) {
    loadEveryWindow();
    for (const TextsCase& c : kTexts) {
        SCOPED_TRACE(c.spraak.toStdString());
        M.Spraak = c.spraak;
        M.RTidUte = true;
        M.VinnerSide = "Red";
        // A new recorder and an empty box list each pass, so the order and the single box checked
        // below belong to this pass's click alone.
        UnloadRecorder unloads;
        unloads.watchEveryWindow();
        clearBoxes();
        // No is the reply the fixture gives to the question the click raises.
        answer(platform::MsgAnswer::No);

        QTest::mouseClick(MDIForm1::get()->Command1.widget(), Qt::LeftButton);
        settle();

        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].prompt, c.question);
        EXPECT_EQ(boxes()[0].style, platform::MsgStyle::YesNo);
        EXPECT_EQ(boxes()[0].title, "BocciaVemrikSystem");
        EXPECT_EQ(unloads.order(), Names{});
        EXPECT_TRUE(M.RTidUte);
        EXPECT_EQ(M.VinnerSide, "Red");
    }
}

// Answering Yes unloads six windows in the listed order and resets RTidUte, BTidUte and
// VinnerSide. RAdvarsel keeps its value, and New Match is shown again as the main window's page.
TEST_F(MainWindowTest, NewMatchAnsweredYesClearsTheMatchWindowsAndShowsTheNewMatchFormAgain) {
    loadEveryWindow();
    M.RTidUte = M.BTidUte = true;
    M.VinnerSide = "Blue";
    M.RAdvarsel = true;  // a pending warning carries over
    UnloadRecorder unloads;
    unloads.watchEveryWindow();
    answer(platform::MsgAnswer::Yes);

    MDIForm1::get()->Command1.click();
    settle();

    // The order counts, not just the set: "Vemrik" goes first and "Spillerform" last.
    EXPECT_EQ(unloads.order(),
              (Names{"Vemrik", "NyttSpill", "Startbilde", "Resultater", "SluttResultat", "Spillerform"}));
    EXPECT_FALSE(M.RTidUte);
    EXPECT_FALSE(M.BTidUte);
    EXPECT_EQ(M.VinnerSide, "");
    EXPECT_TRUE(M.RAdvarsel);
    ASSERT_TRUE(NyttSpill::isLoaded());
    EXPECT_FALSE(NyttSpill::get()->isHidden());
    // The new-match window must be both visible and the page the main window reports as shown.
    EXPECT_EQ(MDIForm1::get()->shownPage(), NyttSpill::get());
    // The time-out windows, the correction window and the language window are left as they were.
    EXPECT_TRUE(TimeOut::isLoaded());
    EXPECT_TRUE(TimeOut2::isLoaded());
    EXPECT_TRUE(Korrigering::isLoaded());
    EXPECT_TRUE(Language_Form::isLoaded());
}

// Exit unloads ten windows in a fixed order, leaves the language window loaded, asks nothing and
// writes nothing to the settings file.
TEST_F(MainWindowTest, ExitUnloadsEveryWindowButTheLanguageWindowAndEndsTheProgram) {
    loadEveryWindow();
    const QByteArray settings = settingsBytes();
    UnloadRecorder unloads;
    unloads.watchEveryWindow();

    MDIForm1::get()->Command6.click();
    // The end is counted before settle(): the click alone has already asked for it, once.
    EXPECT_EQ(endCalls(), 1);
    settle();

    // The time-out window takes its display with it as it unloads, so the display goes first.
    EXPECT_EQ(unloads.order(), (Names{"TimeOut2", "TimeOut", "Spillerform", "Startbilde", "Resultater",
                                      "NyttSpill", "Vemrik", "SluttResultat", "Korrigering", "MDIForm1"}));
    // Language_Form is missing from the unload list above and is still loaded.
    EXPECT_TRUE(Language_Form::isLoaded());
    EXPECT_TRUE(boxes().empty());
    // The file's bytes, not just its lines, must match those read before the click.
    EXPECT_EQ(settingsBytes(), settings) << "Exit writes no settings";
}

// Closing the main window's frame unloads only five windows, ending with MDIForm1. The program
// ends only once the results window, the last visible one, is closed as well.
TEST_F(MainWindowTest, CloseBoxTakesItsPagesPlayerDisplayAndStartScreenAndLeavesOtherWindowsOpen) {
    loadEveryWindow();
    Resultater::show();
    UnloadRecorder unloads;
    unloads.watchEveryWindow();

    MDIForm1::get()->window()->close();
    settle();

    // Resultater is absent from this list even though it was shown before the close.
    EXPECT_EQ(unloads.order(), (Names{"NyttSpill", "Vemrik", "Spillerform", "Startbilde", "MDIForm1"}));
    EXPECT_EQ(endCalls(), 0) << "the results window is still open";
    for (bool loaded : {Resultater::isLoaded(), SluttResultat::isLoaded(), Korrigering::isLoaded(),
                        TimeOut::isLoaded(), TimeOut2::isLoaded(), Language_Form::isLoaded()})
        EXPECT_TRUE(loaded);

    Resultater::get()->window()->close();  // the last visible window
    settle();
    // Closing the last visible window makes the single end call.
    EXPECT_EQ(endCalls(), 1);
}

// The Results button both loads the results window and shows it.
TEST_F(MainWindowTest, ResultsShowsTheResultsWindow) {
    startProgram();
    MDIForm1::get()->Command4.click();
    ASSERT_TRUE(Resultater::isLoaded());
    EXPECT_FALSE(Resultater::get()->isHidden());
}

// For each of the five languages a settings file is written with that language, the program is
// started, and the one visible flag is clicked.
TEST_F(MainWindowTest, TheShownFlagOpensTheLanguageWindow) {
    for (const char* spraak : {"Norsk", "Dansk", "English", "Svenska", "Finnish"}) {
        SCOPED_TRACE(spraak);
        // Eight lines: six empty values, a date and the language.
        writeSettingsLines({"", "", "", "", "", "", "1.1.2020", spraak});
        startProgram();
        MDIForm1* w = MDIForm1::get();
        platform::Image* shown = nullptr;
        // shown ends up as the last visible flag. The assert below only proves that at least one
        // flag shows.
        for (platform::Image* flag : {&w->Image1, &w->Image2, &w->Image3, &w->Image4, &w->Image5})
            if (flag->visible()) shown = flag;
        ASSERT_NE(shown, nullptr);
        QTest::mouseClick(shown->widget(), Qt::LeftButton);
        ASSERT_TRUE(Language_Form::isLoaded());
        EXPECT_FALSE(Language_Form::get()->isHidden());
        // Between passes every form is destroyed, M is reset and the database is opened again, so
        // the next startProgram reads the next settings file from scratch.
        platform::destroyAllForms();
        settle();
        M = Module1{};
        ASSERT_TRUE(openDatabase());
    }
}

}  // namespace

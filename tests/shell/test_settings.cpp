// The settings file: read when the main window loads, written anew when missing, and written by the
// language window's Save; a write that fails is reported and the language holds for the run.

#include <QDir>

#include "platform/Numbers.h"
#include "platform/ProgramFolder.h"
#include "tests/shell/ShellFixture.h"

namespace {

const QString kToday = platform::todayShortDate();

struct ReadCase {
    const char* name;
    QByteArray file;
    QString spraak;      // Spraak after the main window's load
    QStringList values;  // Innstillinger(1..n) read; the rest stay empty
};

class SettingsTest : public ShellTest {};

TEST_F(SettingsTest, ReadingFollowsTheDelimitedFieldRules) {
    // Most files below are these seven lines and a last line of their own.
    const QByteArray seven = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n1.1.2020\r\n";
    const QStringList read7{"a", "b", "c", "d", "e", "f", "1.1.2020"};
    const ReadCase cases[] = {
        {"Norsk", seven + "Norsk\r\n", "Norsk", read7 + QStringList{"Norsk"}},
        {"Dansk", seven + "Dansk\r\n", "Dansk", read7 + QStringList{"Dansk"}},
        {"English", seven + "English\r\n", "English", read7 + QStringList{"English"}},
        {"Svenska", seven + "Svenska\r\n", "Svenska", read7 + QStringList{"Svenska"}},
        {"Finnish", seven + "Finnish\r\n", "Finnish", read7 + QStringList{"Finnish"}},
        {"six empty lines as written at a first start", "\r\n\r\n\r\n\r\n\r\n\r\n1.1.2020\r\nSvenska\r\n",
         "Svenska", QStringList{"", "", "", "", "", "", "1.1.2020", "Svenska"}},
        {"no line end after the last line", seven + "Dansk", "Dansk", read7 + QStringList{"Dansk"}},
        {"leading blanks are skipped", seven + "  \tEnglish\r\n", "English", read7 + QStringList{"English"}},
        {"an empty eighth line keeps the language", seven + "\r\n", "", read7 + QStringList{""}},
        {"an unknown language is taken as it stands", seven + "Klingon\r\n", "Klingon",
         read7 + QStringList{"Klingon"}},
        {"letter case counts", seven + "english\r\n", "english", read7 + QStringList{"english"}},
        // The part after a comma is the next value: every later value shifts by one, so the date
        // becomes the language.
        {"a comma splits a line", "a\r\nb\r\nc,x\r\nd\r\ne\r\nf\r\n1.1.2020\r\nDansk\r\n", "1.1.2020",
         QStringList{"a", "b", "c", "x", "d", "e", "f", "1.1.2020"}},
        {"a quoted value runs past its comma", "a\r\nb\r\n\"c,x\"\r\nd\r\ne\r\nf\r\n1.1.2020\r\nDansk\r\n",
         "Dansk", QStringList{"a", "b", "c,x", "d", "e", "f", "1.1.2020", "Dansk"}},
        {"seven lines: no language", seven, "", read7},
        {"five lines: no language", "a\r\nb\r\nc\r\nd\r\ne\r\n", "", QStringList{"a", "b", "c", "d", "e"}},
        {"an empty file", "", "", QStringList{}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        M = Module1{};
        writeSettings(c.file);

        MDIForm1::get();

        EXPECT_EQ(M.Spraak, c.spraak);
        for (int line = 1; line <= 8; ++line) {
            const QString expected = line <= int(c.values.size()) ? c.values[line - 1] : QString();
            EXPECT_EQ(M.Innstillinger[line], expected) << "line " << line;
        }
        EXPECT_EQ(settingsBytes(), c.file) << "an existing file is only read";
        EXPECT_TRUE(boxes().empty());
        MDIForm1::unload();
        settle();
    }
}

TEST_F(SettingsTest, MissingFileIsWrittenAnewInNorwegian) {
    MDIForm1::get();
    EXPECT_EQ(M.Spraak, "Norsk");
    EXPECT_EQ(settingsLines(), QStringList({"", "", "", "", "", "", kToday, "Norsk"}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SettingsTest, FileThatCannotBeReadIsPassedOverInSilence) {
    // A folder in the file's place cannot be opened as a file: no message, no language, no write.
    ASSERT_TRUE(QDir(folder()).mkdir(QString::fromLatin1(kInnstillingerFil)));
    MDIForm1::get();
    EXPECT_EQ(M.Spraak, "");
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(QFileInfo(settingsPath()).isDir());
}

TEST_F(SettingsTest, MissingFileThatCannotBeWrittenIsReportedAndNorwegianHoldsForTheRun) {
    // A program folder that cannot be written to (here one that does not exist).
    const QString unwritable = QDir(folder()).filePath("no-such-folder");
    platform::setProgramFolder(unwritable);
    answer(platform::MsgAnswer::Ok);

    MDIForm1::show();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_TRUE(boxes()[0].prompt.contains(QDir(unwritable).filePath(kInnstillingerFil)))
        << boxes()[0].prompt.toStdString();
    EXPECT_EQ(M.Spraak, "Norsk");
    EXPECT_EQ(MDIForm1::get()->Command1.caption(), "Ny Kamp");
}

TEST_F(SettingsTest, SaveKeepsTheFirstSixLinesAsReadAndWritesTodayAndTheLanguage) {
    writeSettingsLines({"one", "two", "three", "four", "five", "six", "1.1.2020", "Norsk"});
    startProgram();
    // Lines read at start-up travel unchanged even when the file changes meanwhile.
    writeSettingsLines({"x", "x", "x", "x", "x", "x", "x", "x"});
    Language_Form::show();
    clickOption(Language_Form::get()->Option4);
    Language_Form::get()->SSCommand1.click();
    settle();
    EXPECT_EQ(settingsLines(),
              QStringList({"one", "two", "three", "four", "five", "six", kToday, "Svenska"}));
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SettingsTest, SaveAfterFiveLinesWritesAllEight) {
    writeSettingsLines({"a", "b", "c", "d", "e"});
    startProgram();
    EXPECT_EQ(M.Spraak, "");
    Language_Form::show();  // an unknown language selects Norsk and makes it the language
    Language_Form::get()->SSCommand1.click();
    settle();
    EXPECT_EQ(settingsLines(), QStringList({"a", "b", "c", "d", "e", "", kToday, "Norsk"}));
}

TEST_F(SettingsTest, SaveThatCannotWriteIsReportedAndTheChosenLanguageHoldsForTheRun) {
    startProgram();
    // The file replaced by a folder: the new file cannot take its place.
    ASSERT_TRUE(QFile::remove(settingsPath()));
    ASSERT_TRUE(QDir(folder()).mkdir(QString::fromLatin1(kInnstillingerFil)));
    Language_Form::show();
    clickOption(Language_Form::get()->Option3);
    answer(platform::MsgAnswer::Ok);

    Language_Form::get()->SSCommand1.click();
    settle();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_TRUE(boxes()[0].prompt.contains(settingsPath())) << boxes()[0].prompt.toStdString();
    EXPECT_EQ(M.Spraak, "English");
    EXPECT_FALSE(Language_Form::isLoaded());
    EXPECT_TRUE(NyttSpill::isLoaded());
    EXPECT_FALSE(NyttSpill::get()->isHidden());
    EXPECT_EQ(MDIForm1::get()->Command1.caption(), "New Match");
}

}  // namespace

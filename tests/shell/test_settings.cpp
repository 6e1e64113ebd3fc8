// The settings file: read when the main window loads, written anew when missing, and written by the
// language window's Save; a write that fails is reported and the language holds for the run.

#include <signal.h>
#include <sys/resource.h>

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include "platform/ProgramFolder.h"
#include "tests/shell/ShellFixture.h"

namespace {

// Today as the system's short date, written out by hand for the locales the tests run under (the
// program's own formatting is what is being tested, so it is not asked).
QString expectedToday() {
    const QDate d = QDate::currentDate();
    const QString locale = QLocale::system().name();
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (locale == QLatin1String("C"))
        return QString::asprintf("%d %s %d", d.day(), kMonths[d.month() - 1], d.year());
    if (locale == QLatin1String("nb_NO"))
        return QString::asprintf("%02d.%02d.%d", d.day(), d.month(), d.year());
    if (locale == QLatin1String("en_US"))
        return QString::asprintf("%d/%d/%02d", d.month(), d.day(), d.year() % 100);
    if (locale == QLatin1String("en_GB"))
        return QString::asprintf("%02d/%02d/%d", d.day(), d.month(), d.year());
    if (locale == QLatin1String("de_DE"))
        return QString::asprintf("%02d.%02d.%02d", d.day(), d.month(), d.year() % 100);
    // Another system locale: its own pattern, at least not the program's code path.
    return d.toString(QLocale::system().dateFormat(QLocale::ShortFormat));
}

const QString kToday = expectedToday();

// Files larger than `bytes` cannot be written while it lives, as on a disk that is full.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldSignal_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending us
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    sighandler_t oldSignal_;
};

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

// Lines 1 to 6 go back as the bytes that were read, also when a file written by an older program
// in an 8-bit code page holds bytes that are not UTF-8, at the first save and at every later one.
TEST_F(SettingsTest, SaveWritesTheFirstSixLinesBackByteForByte) {
    QByteArray everyHighByte;
    for (int b = 0x80; b <= 0xff; ++b) everyHighByte += char(b);
    const struct {
        const char* name;
        QList<QByteArray> lines;  // lines 1 to 6 of the file
    } cases[] = {
        {"UTF-8",
         {"R\xc3\xb8"
          "d",
          "\xc3\x85se", "\xc3\xa6\xc3\xb8\xc3\xa5", "\xe6\x97\xa5\xe6\x9c\xac", "", "x"}},
        {"Windows-1252",
         {"R\xf8"
          "d",
          "\xc5se", "\xe6\xf8\xe5", "\x80 \x93quoted\x94", "\xc6\xd8\xc5", "na\xefve"}},
        {"UTF-8 and Windows-1252 in one file",
         {"\xc3\xa6\xc3\xb8\xc3\xa5", "\xe6\xf8\xe5", "plain", "\xc3\x85\xc5", "", "\xe2\x82\xac\x80"}},
        {"every byte from 0x80 to 0xFF",
         {everyHighByte, everyHighByte.mid(0, 64), everyHighByte.mid(64), "", "", ""}},
        {"invalid UTF-8 sequences",
         {"cut \xc3", "\xc3 cut", "overlong \xc0\xaf", "surrogate \xed\xa0\x80", "lone \x80\xbf",
          "beyond \xf4\x90\x80\x80 \xf8\x88\x80\x80\x80"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MDIForm1::unload();
        settle();
        QByteArray firstSix;
        for (const QByteArray& line : c.lines) firstSix += line + "\r\n";
        writeSettings(firstSix + "1.1.2020\r\nNorsk\r\n");
        startProgram();  // the main window loads and reads the file

        for (auto [option, language] :
             {std::pair{&Language_Form::Option4, "Svenska"}, std::pair{&Language_Form::Option2, "Dansk"}}) {
            Language_Form::show();
            clickOption(Language_Form::get()->*option);
            Language_Form::get()->SSCommand1.click();
            settle();
            EXPECT_EQ(settingsBytes().toHex(' '),
                      (firstSix + kToday.toUtf8() + "\r\n" + language + "\r\n").toHex(' '))
                << "after the save of " << language;
        }
        EXPECT_TRUE(boxes().empty());
    }
}

// What the reader took as a value is what goes back: the bytes of a quoted value without its quotes,
// a value without its leading blanks, and a line split at a comma as two lines (the old runtime's
// rules, so every later line shifts by one).
TEST_F(SettingsTest, SaveWritesBackTheValuesAsRead) {
    writeSettings("\"\xc5,\xf8\"\r\n  \xe6\r\nc,\xe5\r\nd\r\ne\r\nf\r\n1.1.2020\r\nNorsk\r\n");
    startProgram();
    Language_Form::show();
    clickOption(Language_Form::get()->Option4);
    Language_Form::get()->SSCommand1.click();
    settle();
    EXPECT_EQ(settingsBytes().toHex(' '), (QByteArray("\xc5,\xf8\r\n\xe6\r\nc\r\n\xe5\r\nd\r\ne\r\n") +
                                           kToday.toUtf8() + "\r\nSvenska\r\n")
                                              .toHex(' '));
}

// A line given a new value after the read is written as that value (in UTF-8), not as the old bytes.
TEST_F(SettingsTest, ALineChangedAfterTheReadIsWrittenAsItsNewText) {
    writeSettings("\xc5\r\n\xc5\r\nc\r\nd\r\ne\r\nf\r\n1.1.2020\r\nNorsk\r\n");
    startProgram();
    M.Innstillinger[1] = QStringLiteral("Åse");
    ASSERT_TRUE(skrivInnstillingsfil());
    EXPECT_EQ(settingsBytes().toHex(' '),
              (QByteArray("\xc3\x85se\r\n\xc5\r\nc\r\nd\r\ne\r\nf\r\n") + kToday.toUtf8() + "\r\nNorsk\r\n")
                  .toHex(' '));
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

// The date line follows the system's short-date format: the first start again, in programs started
// with other system locales.
TEST_F(SettingsTest, TheDateIsWrittenInTheSystemsShortFormat) {
    for (const char* locale : {"nb_NO.UTF-8", "en_US.UTF-8"}) {
        SCOPED_TRACE(locale);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SettingsTest.MissingFileIsWrittenAnewInNorwegian")});
        ASSERT_TRUE(child.waitForFinished(60000));
        const QString out = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("[  PASSED  ] 1 test"))) << out.toStdString();
    }
}

// A write that fails half-way (the disk is full) leaves the old file whole: the new one is written
// beside it and takes its place only when complete.
TEST_F(SettingsTest, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    writeSettingsLines({"one", "two", "three", "four", "five", "six", "1.1.2020", "Norsk"});
    startProgram();
    const QByteArray before = settingsBytes();
    const QStringList filesBefore = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    Language_Form::show();
    clickOption(Language_Form::get()->Option3);
    answer(platform::MsgAnswer::Ok);
    {
        const FileSizeLimit diskFull(rlim_t(before.size() / 2));
        Language_Form::get()->SSCommand1.click();
    }
    settle();

    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
    EXPECT_TRUE(boxes()[0].prompt.contains(settingsPath())) << boxes()[0].prompt.toStdString();
    EXPECT_EQ(settingsBytes(), before);
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), filesBefore);  // nothing left over
    EXPECT_EQ(M.Spraak, "English");  // the language holds for the run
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

// The three clocks of the player display, drawn from digit picture files by the console's boxes.

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QImage>

#include "platform/ProgramFolder.h"
#include "tests/display/DisplayFixture.h"

using namespace display_test;

namespace {

// Each case covers one drawing of one clock. The boxes are first set to 33:33 and drawn, then set
// to these texts and drawn again, so a value the clock rejects shows up as a leftover 3.
struct DrawCase {
    const char* minutes;
    const char* seconds;
    const char* klasse;
    Clock clock;
    const char* digits;  // after the clock showed 33:33; "3333" is "unchanged"
    // Says whether the minute tens image is visible. It follows the number read from the minutes
    // box being 10 or more, even when that number is rejected: "61" and "100" show it, while "4.5"
    // and "-1" hide it. The red clock also hides it in a free game.
    bool tensShown;
};

// Each box is read as a leading number: "1 2" reads 12 with the space skipped, "1e1" reads 10,
// "&HA" and "&O12" read 10, and "&H3B" reads 59. Minutes and seconds are judged separately, so
// "100" with "59" keeps the minutes at 33 but draws the 59.
const DrawCase kDrawCases[] = {
    // The leading number of the box, 0 where there is none.
    {"", "", "BC3", Clock::Red, "0000", false},
    {"abc", "x5", "BC3", Clock::Red, "0000", false},
    {"7abc", "5x", "BC3", Clock::Red, "0705", false},
    {" 7", " 7", "BC3", Clock::Red, "0707", false},
    {"07", "07", "BC3", Clock::Red, "0707", false},
    {"7.0", "0", "BC3", Clock::Red, "0700", false},
    {"1 2", "4 5", "BC3", Clock::Red, "1245", true},
    {"1e1", "1e1", "BC3", Clock::Red, "1010", true},
    {"&HA", "&HA", "BC3", Clock::Red, "1010", true},
    {"&O12", "&H3B", "BC3", Clock::Red, "1059", true},
    // A value that is no whole number of the clock's range leaves its pair as it was.
    {"4.5", "4.5", "BC3", Clock::Red, "3333", false},
    {"-1", "-1", "BC3", Clock::Red, "3333", false},
    {"61", "61", "BC3", Clock::Red, "3333", true},
    {"100", "59", "BC3", Clock::Red, "3359", true},
    {"10", "-0.5", "BC3", Clock::Red, "1033", true},
    // Up to 60 minutes and 60 seconds; the red tens stay hidden in a free game (exact words).
    {"60", "60", "BC3", Clock::Red, "6060", true},
    {"60", "60", "Fri", Clock::Red, "6060", false},
    {"60", "60", "Free", Clock::Red, "6060", false},
    {"60", "60", "Vapaa", Clock::Red, "6060", false},
    {"12", "00", "fri", Clock::Red, "1200", true},
    {"60", "60", "Fri", Clock::Common, "6060", true},
    {"20", "00", "Fri", Clock::Common, "2000", true},
    {"9", "5", "Vapaa", Clock::Common, "0905", false},
    {"", "", "Fri", Clock::Common, "0000", false},
    {"61", "61", "Fri", Clock::Common, "3333", true},
    {"4.5", "-1", "Fri", Clock::Common, "3333", false},
    // The blue clock draws the same range as the red one.
    {"5", "30", "BC3", Clock::Blue, "0530", false},
    {"20", "59", "BC3", Clock::Blue, "2059", true},
    {"21", "60", "BC3", Clock::Blue, "2160", true},
    {"60", "00", "Lag", Clock::Blue, "6000", true},
    {"61", "61", "BC3", Clock::Blue, "3333", true},
    {"4.5", "7abc", "BC3", Clock::Blue, "3307", false},
    {"", "", "Fri", Clock::Blue, "0000", false},
    {"12", "", "Free", Clock::Blue, "1200", true},
};

class ClockTest : public DisplayTest {};

}  // namespace

TEST_F(ClockTest, DrawsTheLeadingNumberOfEachBoxAsFourDigits) {
    for (const DrawCase& c : kDrawCases) {
        SCOPED_TRACE(std::string(clockName(c.clock)) + " \"" + c.minutes + "\" : \"" + c.seconds + "\" " +
                     c.klasse);
        // The free-game check compares the class text exactly, so "fri" draws the red tens while
        // "Fri" does not.
        M.Klasse = QString::fromLatin1(c.klasse);
        // The 33:33 baseline is asserted first, so a failing case cannot be blamed on an earlier
        // one.
        putClock(c.clock, QStringLiteral("33"), QStringLiteral("33"));
        draw(c.clock);
        ASSERT_EQ(digits(c.clock), QStringLiteral("3333"));
        putClock(c.clock, QString::fromLatin1(c.minutes), QString::fromLatin1(c.seconds));
        draw(c.clock);
        EXPECT_EQ(digits(c.clock), QString::fromLatin1(c.digits));
        EXPECT_EQ(images(c.clock)[0]->visible(), c.tensShown);
        EXPECT_TRUE(images(c.clock)[1]->visible());
        EXPECT_TRUE(images(c.clock)[2]->visible()) << "seconds under 10 keep their leading zero";
        // The red and common clocks load the R digit set and the blue clock the B set, whatever
        // the class.
        EXPECT_EQ(sets(c.clock), c.clock == Clock::Blue ? QStringLiteral("BBBB") : QStringLiteral("RRRR"));
    }
}

TEST_F(ClockTest, EachClockDrawsOnlyItsOwnImagesAndNeverWritesTheBoxes) {
    Vemrik* v = console();
    // All three clocks start at 33:33 (the common clock reads the red boxes). Each later drawing
    // then shows whether it touched another clock's images.
    for (Clock c : {Clock::Red, Clock::Blue}) putClock(c, QStringLiteral("33"), QStringLiteral("33"));
    for (Clock c : {Clock::Red, Clock::Blue, Clock::Common}) draw(c);
    put(v->Text3, QStringLiteral("7"));
    put(v->Text5, QStringLiteral("05"));
    put(v->Text4, QStringLiteral("3"));
    put(v->Text6, QStringLiteral("00"));
    // Drawing red changes only the red images: blue and common still show 3333, though their boxes
    // have changed.
    VisKlokkeR();
    EXPECT_EQ(digits(Clock::Red), QStringLiteral("0705"));
    EXPECT_EQ(digits(Clock::Blue), QStringLiteral("3333"));
    EXPECT_EQ(digits(Clock::Common), QStringLiteral("3333"));
    VisKlokkeB();
    EXPECT_EQ(digits(Clock::Blue), QStringLiteral("0300"));
    EXPECT_EQ(digits(Clock::Common), QStringLiteral("3333"));
    // The common clock reads the red boxes, 7 and 05, not the blue ones.
    VisFellesKlokke();
    EXPECT_EQ(digits(Clock::Common), QStringLiteral("0705"));
    // Drawing reads the boxes and never writes them back, so the texts stay as typed, such as 05.
    EXPECT_EQ(v->Text3.text(), QStringLiteral("7"));
    EXPECT_EQ(v->Text5.text(), QStringLiteral("05"));
    EXPECT_EQ(v->Text4.text(), QStringLiteral("3"));
    EXPECT_EQ(v->Text6.text(), QStringLiteral("00"));
}

TEST_F(ClockTest, DrawingWhileTheDisplayIsClosedLoadsItHidden) {
    console();
    // With the display unloaded, drawing must load it but not show it.
    Spillerform::unload();
    settle();
    ASSERT_FALSE(Spillerform::isLoaded());
    putClock(Clock::Red, QStringLiteral("4"), QStringLiteral("00"));
    M.Spraak = QStringLiteral("English");
    VisKlokkeR();
    ASSERT_TRUE(Spillerform::isLoaded());
    Spillerform* s = display();
    EXPECT_TRUE(s->isHidden());
    // The 500 interval proves the load handler ran and set the timer. The design caption "Rød",
    // despite English being set, proves the activation did not run.
    EXPECT_EQ(s->Timer1.interval(), 500) << "its load ran";
    EXPECT_EQ(s->SSPanel1.caption(), QStringLiteral("Rød")) << "its activation did not";
    EXPECT_EQ(digits(Clock::Red), QStringLiteral("0400"));
}

TEST_F(ClockTest, EveryDrawingReadsThePictureFilesAnew) {
    putClock(Clock::Red, QStringLiteral("5"), QStringLiteral("00"));
    VisKlokkeR();
    // Image4[1] is the red minutes' units digit, here a 5.
    const platform::Image& units = display()->Image4[1];
    const QString five = platform::programFile(QStringLiteral("TalletR5.jpg"));
    const QString eight = platform::programFile(QStringLiteral("TalletR8.jpg"));
    // The shown pixmap may differ in format from the file, so the file's image is converted before
    // the comparison.
    EXPECT_EQ(shown(units), QImage(five).convertToFormat(shown(units).format()));

    // The picture file is swapped between two drawings of the same value.
    ASSERT_TRUE(QFile::remove(five));
    ASSERT_TRUE(QFile::copy(eight, five));
    // The same 5 is drawn again, and the 8 picture appears only because the file is read anew.
    VisKlokkeR();
    const QImage now = shown(units);
    EXPECT_EQ(now, QImage(eight).convertToFormat(now.format()));
}

// A digit picture that cannot be read leaves that digit as it was; the other digits of the same
// drawing are still drawn, the file is named once, and nothing stops or resets.
TEST_F(ClockTest, AMissingOrUnreadableDigitKeepsItsLastPictureAndTheRestIsDrawn) {
    struct Case {
        const char* file;
        bool unreadable;  // present but no picture
        Clock clock;
        const char* minutes;
        const char* seconds;
        const char* digits;
    };
    // Cases traced from 33:33: a missing R7 turns 17:27 into 1323, with both 7s kept as 3. A
    // missing R1 gives 3730 from 17:10. An unreadable B2 gives 0333 for 2:22, with the tens 0
    // still drawn. An unreadable R0 on the common clock gives 1335 for 10:05.
    const Case cases[] = {
        {"TalletR7.jpg", false, Clock::Red, "17", "27", "1323"},
        {"TalletR1.jpg", false, Clock::Red, "17", "10", "3730"},
        {"TalletB2.jpg", true, Clock::Blue, "2", "22", "0333"},
        {"TalletR0.jpg", true, Clock::Common, "10", "05", "1335"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The real file is set aside and restored at the end of the case, so later cases and tests
        // draw with the full set.
        const QString path = platform::programFile(QString::fromLatin1(c.file));
        const QString kept = path + QStringLiteral(".kept");
        ASSERT_TRUE(QFile::rename(path, kept));
        if (c.unreadable) {
            QFile broken(path);
            ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
        }
        putClock(c.clock, QStringLiteral("33"), QStringLiteral("33"));
        draw(c.clock);
        putClock(c.clock, QString::fromLatin1(c.minutes), QString::fromLatin1(c.seconds));

        // Two drawings are captured together. The failure must be reported once in total, on one
        // line, even when two digits of a drawing need the missing file.
        testing::internal::CaptureStderr();
        draw(c.clock);
        draw(c.clock);
        const std::string err = testing::internal::GetCapturedStderr();

        EXPECT_EQ(digits(c.clock), QString::fromLatin1(c.digits));
        const std::string name = QDir::toNativeSeparators(path).toStdString();
        const auto first = err.find(name);
        EXPECT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(name, first + 1), std::string::npos) << "named once: " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // After the failure the minutes box still holds what was put, so no drawing wrote a
        // fallback value back.
        const Vemrik* v = console();
        EXPECT_EQ((c.clock == Clock::Blue ? v->Text4 : v->Text3).text(), QString::fromLatin1(c.minutes))
            << "a failed drawing writes no clock box";

        // Once the file is back, the next drawing shows the box texts padded to two digits each;
        // for example, 2 and 22 give 0222.
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(kept, path));
        draw(c.clock);
        EXPECT_EQ(QString::fromLatin1(c.minutes).rightJustified(2, QLatin1Char('0')) +
                      QString::fromLatin1(c.seconds).rightJustified(2, QLatin1Char('0')),
                  digits(c.clock))
            << "drawn again once the file is back";
    }
}

// Through the console's own boxes: its change handler draws, the drawing fails on one picture, and
// the clock keeps the time the referee typed.
TEST_F(ClockTest, AFailedRedrawFromTheConsoleResetsNoClock) {
    // Unlike put, setText runs the console's change handler, which stores the time and redraws.
    Vemrik* v = console();
    M.Klasse = QStringLiteral("BC3");
    // Each missing file is a units digit of a value typed below, so red 17 and blue 4 each fail on
    // one picture.
    QFile::remove(platform::programFile(QStringLiteral("TalletR7.jpg")));
    QFile::remove(platform::programFile(QStringLiteral("TalletB4.jpg")));
    testing::internal::CaptureStderr();
    v->Text3.setText(QStringLiteral("17"));
    v->Text5.setText(QStringLiteral("25"));
    v->Text4.setText(QStringLiteral("4"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(v->Text3.text(), QStringLiteral("17"));
    EXPECT_EQ(v->Text5.text(), QStringLiteral("25"));
    EXPECT_EQ(v->Text4.text(), QStringLiteral("4"));
    // The store takes the typed values even though their drawings failed.
    EXPECT_EQ(M.RKlokkeMin, 17);
    EXPECT_EQ(M.RKlokkeSek, 25);
    EXPECT_EQ(M.BKlokkeMin, 4);
    // Only digits whose pictures exist are checked: the red tens 1 and seconds 25, and the blue
    // tens 0.
    EXPECT_EQ(digits(Clock::Red).at(0), QLatin1Char('1'));
    EXPECT_EQ(digits(Clock::Red).mid(2), QStringLiteral("25"));
    EXPECT_EQ(digits(Clock::Blue).at(0), QLatin1Char('0'));
    EXPECT_NE(err.find("TalletR7.jpg"), std::string::npos) << err;
    EXPECT_NE(err.find("TalletB4.jpg"), std::string::npos) << err;
    EXPECT_TRUE(boxes().empty());
}

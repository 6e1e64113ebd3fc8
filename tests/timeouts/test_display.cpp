// The time-out display: side and kind lines and colours by kind and language, the clock drawn from
// the time-out window's boxes with the kind's digit set, and missing pictures.

#include <QFile>

#include "tests/timeouts/TimeOutFixture.h"
#include "timeouts/TimeOutClock.h"

namespace timeout_test {
namespace {

constexpr platform::Colour kHvit = 0xFFFFFF, kRoed = 0xFF, kMoerkBlaa = 0xC00000, kSvart = 0;
constexpr platform::Colour kKnappetekst = platform::kButtonText;

class DisplayTest : public TimeOutTest {
protected:
    // The display shown afresh for a kind, as a kind button or Next End shows it.
    static TimeOut2* vis(const QString& kode, const QString& spraak) {
        TimeOut2::unload();
        settle();
        M.TimeOutKode = kode;
        M.Spraak = spraak;
        TimeOut2::show();
        settle();
        return TimeOut2::get();
    }
    static void tid(const char* min, const char* sek) {
        TimeOut::get()->Text7.setText(QString::fromLatin1(min));
        TimeOut::get()->Text8.setText(QString::fromLatin1(sek));
    }
};

TEST_F(DisplayTest, LinesAndColoursByKindAndLanguage) {
    // nullptr: the line keeps its design text ("Rød /  Blå" and "Time out " after a fresh load).
    const struct {
        const char* kode;
        Tekster side, type;
        platform::Colour bak, sideFarge, typeFarge;
    } kSlag[] = {
        {"R_Med",
         {"Rød   ", "Rød   ", "Red   ", "Röd   ", "Punainen ", nullptr},
         {"Medisinsk Time Out  ", "Medicinsk Time Out  ", "Medical Time Out  ", "Medicinsk Time Out  ",
          "Lääketieteellinen aika ", nullptr},
         kRoed,
         kHvit,
         kHvit},
        {"R_Tech",
         {"Rød   ", "Rød   ", "Red   ", "Röd   ", "Punainen ", nullptr},
         {"Teknisk Time Out  ", "Teknisk Time Out  ", "Technical Time Out  ", "Teknisk Time Out  ",
          "Tekninen aika  ", nullptr},
         kRoed,
         kHvit,
         kHvit},
        {"B_Med",
         {"Blå   ", "Blå   ", "Blue   ", "Blå   ", "BSininen ", nullptr},
         {"Medisinsk Time Out  ", "Medicinsk Time Out  ", "Medical Time Out  ", "Medicinsk Time Out  ",
          "Lääketieteellinen aika ", nullptr},
         kMoerkBlaa,
         kHvit,
         kHvit},
        {"B_Tech",
         {"Blå   ", "Blå   ", "Blue   ", "Blå   ", "Sininen ", nullptr},
         {"Teknisk Time Out  ", "Teknisk Time Out  ", "Technical Time Out  ", "Teknisk Time Out  ",
          "Tekninen aika ", nullptr},
         kMoerkBlaa,
         kHvit,
         kHvit},
        {"Warm_Up",
         {"Oppvarming", "Oppvarming", "Warm Up", "Uppvärmning", "Lämmitellä", nullptr},
         {"", "", "", "", "", nullptr},
         kHvit,
         kKnappetekst,
         kSvart},
        {"Straffe",
         {"  Straffe    ", "  Straffe    ", "  Penalty    ", "  Straff    ", "  Rangaistus    ", nullptr},
         {"", "", "", "", "", nullptr},
         kHvit,
         kKnappetekst,
         kKnappetekst},
        {"Omgang",
         {"Ny omgang", "Ny runde", "New End", "Ny omgång", "Uusi kierros", nullptr},
         {"", "", "", "", "", nullptr},
         kHvit,
         kKnappetekst,
         kSvart},
        {"Oppvarming",
         {"Oppvarming", "Oppvarming", "Warm Up", "Uppvärmning", "Lämmitellä", nullptr},
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
         kHvit,
         kKnappetekst,
         kKnappetekst},
        // Kinds outside the table keep the design.
        {"", {}, {}, kHvit, kSvart, kSvart},
        {"Add4Min", {}, {}, kHvit, kSvart, kSvart},
        {"r_med", {}, {}, kHvit, kSvart, kSvart},
    };
    for (const auto& s : kSlag) {
        for (int kol = 0; kol < 6; ++kol) {
            SCOPED_TRACE(std::string(s.kode) + " " + kSpraak[kol]);
            TimeOut2* v = vis(QString::fromLatin1(s.kode), QString::fromLatin1(kSpraak[kol]));
            EXPECT_EQ(v->Label2.caption(), s.side[kol] ? u(s.side[kol]) : u("Rød /  Blå"));
            EXPECT_EQ(v->Label1.caption(), s.type[kol] ? u(s.type[kol]) : u("Time out "));
            EXPECT_EQ(v->backColor(), s.bak);
            EXPECT_EQ(v->Label1.backColor(), s.bak);
            EXPECT_EQ(v->Label2.backColor(), s.bak);
            EXPECT_EQ(
                v->Text1.backColor(),
                QLatin1String(s.kode).isEmpty() || s.kode[0] == 'A' || s.kode[0] == 'r' ? kSvart : s.bak);
            EXPECT_EQ(v->Label2.foreColor(), s.sideFarge);
            EXPECT_EQ(v->Label1.foreColor(), s.typeFarge);
        }
    }
}

// A kind line too wide for its label at the design's size is made smaller to stay whole on one
// line (platform::fittedOnOneLine). In Comic Neue, which stands in for the design's face here, even
// the longest lines fit at the design's size.
TEST_F(DisplayTest, LongLinesStayWholeOnOneLine) {
    const struct {
        const char* kode;
        const char* spraak;
    } kLinjer[] = {{"R_Med", "Finnish"}, {"R_Tech", "English"}, {"Straffe", "Norsk"}};
    for (const auto& l : kLinjer) {
        SCOPED_TRACE(std::string(l.kode) + " " + l.spraak);
        TimeOut2* v = vis(QString::fromLatin1(l.kode), QString::fromLatin1(l.spraak));
        for (platform::Label* linje : {&v->Label1, &v->Label2}) {
            const QWidget* w = linje->widget();
            EXPECT_LE(w->fontMetrics().horizontalAdvance(linje->caption()), w->width());
        }
        EXPECT_EQ(v->Label2.font().points, 72);
        EXPECT_EQ(v->Label1.font().points, 72);
    }
}

TEST_F(DisplayTest, OpensFullScreenOnTheAudienceMonitor) {
    TimeOut2* v = vis(QStringLiteral("R_Med"), QStringLiteral("Norsk"));
    EXPECT_EQ(v->window()->geometry().left(), 1920);
    EXPECT_TRUE(v->window()->windowState() & Qt::WindowMaximized);
}

TEST_F(DisplayTest, BlueAfterRedTurnsTheWholeWindowBlue) {
    TimeOut* w = aapne();
    w->Command1.click();
    TimeOut2* v = TimeOut2::get();
    EXPECT_EQ(v->backColor(), kRoed);
    EXPECT_EQ(bilder(), QStringLiteral("TalletR1.jpg|TalletR0.jpg|Kolon_R.jpg|TalletR0.jpg|TalletR0.jpg"));
    trykk(w->Command3);
    EXPECT_EQ(v->backColor(), kMoerkBlaa);
    EXPECT_EQ(v->Text1.backColor(), kMoerkBlaa);
    EXPECT_EQ(v->Label2.caption(), u("Blå   "));
    EXPECT_EQ(bilder(), QStringLiteral("TalletB1.jpg|TalletB0.jpg|Kolon_B.jpg|TalletB0.jpg|TalletB0.jpg"));
    // Extra time is no kind of the display: clicking it then keeps the colours, with plain digits.
    trykk(w->Command12);
    TimeOut2::show();
    EXPECT_EQ(v->backColor(), kMoerkBlaa);
    EXPECT_EQ(bilder(), QStringLiteral("Tallet 0.jpg|Tallet 4.jpg|Kolon.jpg|Tallet 0.jpg|Tallet 0.jpg"));
}

TEST_F(DisplayTest, ClockDrawsTheBoxesWholeNumbersInRangeOnly) {
    const struct {
        const char* min;
        const char* sek;
        const char* bilder;  // tens of minutes | units | colon | tens of seconds | units; "" keeps the design
        bool tiereSynlig;
    } kTilfeller[] = {
        {"5", "07", "Tallet 0.jpg|Tallet 5.jpg|Kolon.jpg|Tallet 0.jpg|Tallet 7.jpg", false},
        {"9", "59", "Tallet 0.jpg|Tallet 9.jpg|Kolon.jpg|Tallet 5.jpg|Tallet 9.jpg", false},
        {"10", "00", "Tallet 1.jpg|Tallet 0.jpg|Kolon.jpg|Tallet 0.jpg|Tallet 0.jpg", true},
        {"20", "30", "Tallet 2.jpg|Tallet 0.jpg|Kolon.jpg|Tallet 3.jpg|Tallet 0.jpg", true},
        {" 7", "7.0", "Tallet 0.jpg|Tallet 7.jpg|Kolon.jpg|Tallet 0.jpg|Tallet 7.jpg", false},
        {"", "abc", "Tallet 0.jpg|Tallet 0.jpg|Kolon.jpg|Tallet 0.jpg|Tallet 0.jpg", false},
        // Out of range or not whole: that pair keeps its design pictures (00:58).
        {"25", "10", "||Kolon.jpg|Tallet 1.jpg|Tallet 0.jpg", true},
        {"21", "60", "||Kolon.jpg||", true},
        {"7.5", "-1", "||Kolon.jpg||", false},
        {"-1", "5.5", "||Kolon.jpg||", false},
    };
    for (const auto& t : kTilfeller) {
        SCOPED_TRACE(std::string(t.min) + ":" + t.sek);
        TimeOut2::unload();
        settle();
        tid(t.min, t.sek);
        VisTimeOutTid();
        EXPECT_EQ(bilder(), QString::fromLatin1(t.bilder));
        EXPECT_EQ(TimeOut2::get()->Image1[0].visible(), t.tiereSynlig);
        EXPECT_TRUE(TimeOut2::get()->isHidden());  // drawing loads the display hidden
    }
}

TEST_F(DisplayTest, EachKindDrawsWithItsDigitSet) {
    const struct {
        const char* kode;
        const char* sett;
        const char* kolon;
    } kSett[] = {
        {"R_Med", "TalletR", "Kolon_R.jpg"}, {"R_Tech", "TalletR", "Kolon_R.jpg"},
        {"B_Med", "TalletB", "Kolon_B.jpg"}, {"B_Tech", "TalletB", "Kolon_B.jpg"},
        {"Warm_Up", "Tallet ", "Kolon.jpg"}, {"Straffe", "Tallet ", "Kolon.jpg"},
        {"Omgang", "Tallet ", "Kolon.jpg"},  {"", "Tallet ", "Kolon.jpg"},
        {"Add6Min", "Tallet ", "Kolon.jpg"},
    };
    for (const auto& s : kSett) {
        SCOPED_TRACE(s.kode);
        tid("12", "34");
        vis(QString::fromLatin1(s.kode), QStringLiteral("Norsk"));
        const QString d = QString::fromLatin1(s.sett);
        EXPECT_EQ(bilder(), d + "1.jpg|" + d + "2.jpg|" + s.kolon + "|" + d + "3.jpg|" + d + "4.jpg");
    }
}

// A missing picture keeps that image's last picture; the rest of the drawing and the tick go on,
// and the file is named once on standard error, not at every tick.
TEST_F(DisplayTest, MissingPictureKeepsThatDigitAndTheCountdownGoesOn) {
    TimeOut* w = aapne();
    w->Command3.click();  // blue, 10:00
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("Kolon_B.jpg"))));
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("TalletB5.jpg"))));
    w->Command7.click();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 5; ++i) w->Timer3_Timer();  // 9:55
    const std::string fel = testing::internal::GetCapturedStderr();
    EXPECT_EQ(klokke(w), QStringLiteral("9:55"));
    // The colon keeps what it had (the blue colon the kind button drew); the tens of seconds keep the
    // 0 of 10:00, the units the 6 of 9:56.
    EXPECT_EQ(bilder(), QStringLiteral("TalletB0.jpg|TalletB9.jpg|Kolon_B.jpg|TalletB0.jpg|TalletB6.jpg"));
    const auto ganger = [&fel](const char* navn) {
        int n = 0;
        for (size_t p = fel.find(navn); p != std::string::npos; p = fel.find(navn, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(ganger("Kolon_B.jpg"), 1);
    EXPECT_EQ(ganger("TalletB5.jpg"), 1);
    EXPECT_EQ(tellNed(), 596);
    EXPECT_EQ(w->Text11.text(), u("-  - Tiden er ute -  -"));
    EXPECT_EQ(bilde(TimeOut2::get()->Image1[3]), QStringLiteral("TalletB0.jpg"));
}

TEST_F(DisplayTest, MissingPictureAtActivationDrawsTheRest) {
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("TalletR1.jpg"))));
    TimeOut* w = aapne();
    testing::internal::CaptureStderr();
    w->Command2.click();
    const std::string fel = testing::internal::GetCapturedStderr();
    EXPECT_NE(fel.find("TalletR1.jpg"), std::string::npos);
    EXPECT_EQ(bilder(), QStringLiteral("|TalletR0.jpg|Kolon_R.jpg|TalletR0.jpg|TalletR0.jpg"));
    EXPECT_EQ(TimeOut2::get()->Label1.caption(), u("Teknisk Time Out  "));
    EXPECT_FALSE(TimeOut2::get()->isHidden());
}

TEST_F(DisplayTest, CloseButtonUnloadsOnlyTheDisplay) {
    TimeOut* w = aapne();
    w->Command6.click();
    TimeOut2::get()->Command1.click();
    settle();
    EXPECT_FALSE(TimeOut2::isLoaded());
    EXPECT_TRUE(TimeOut::isLoaded());
    EXPECT_EQ(M.TimeOutKode, QStringLiteral("Warm_Up"));
}

}  // namespace
}  // namespace timeout_test

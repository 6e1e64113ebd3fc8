// Warnings on both sides: the player display's markers are the count, the console's count box,
// release button and pending flag follow; Time Out and the correction button open their windows.

#include "results/Korrigering.h"
#include "tests/console/ConsoleFixture.h"
#include "timeouts/TimeOut.h"

namespace console_test {
namespace {

class WarningsTest : public ConsoleTest {};

struct Side {
    const char* navn;
    platform::CommandButton Vemrik::*gi;
    platform::CommandButton Vemrik::*loesUt;
    platform::TextBox Vemrik::*antall;
    platform::ControlArray<platform::Image, 6> Spillerform::*markoerer;
    bool Module1::*advarsel;
    void (Vemrik::*reset)();
};
const Side kSider[] = {
    {"red", &Vemrik::Command12, &Vemrik::Command6, &Vemrik::Text27, &Spillerform::Image1, &Module1::RAdvarsel,
     &Vemrik::Reset_Red},
    {"blue", &Vemrik::Command13, &Vemrik::Command16, &Vemrik::Text26, &Spillerform::Image2,
     &Module1::BAdvarsel, &Vemrik::Reset_Blue},
};

// The markers shown, as a string of six: "110000" is markers 0 and 1.
QString markoerer(const Side& s) {
    QString ut;
    auto& m = Spillerform::get()->*s.markoerer;
    for (std::size_t i = 0; i < m.size(); ++i) ut += m[i].visible() ? QLatin1Char('1') : QLatin1Char('0');
    return ut;
}

// What the console and the display show of one side's warnings.
struct Tilstand {
    const char* markoerer;
    const char* antall;  // nullptr: the count box hidden
    bool loesUt;
    bool advarsel;
};

void sjekk(Vemrik* v, const Side& s, const Tilstand& t) {
    EXPECT_EQ(markoerer(s), u(t.markoerer));
    EXPECT_EQ((v->*s.antall).visible(), t.antall != nullptr);
    if (t.antall) {
        EXPECT_EQ((v->*s.antall).text(), u(t.antall));
    }
    EXPECT_EQ((v->*s.loesUt).visible(), t.loesUt);
    EXPECT_EQ(M.*s.advarsel, t.advarsel);
}

TEST_F(WarningsTest, GiveAndReleaseToTheLimitAndPastItOnBothSides) {
    for (const Side& s : kSider) {
        SCOPED_TRACE(s.navn);
        Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
        const Side& annen = &s == &kSider[0] ? kSider[1] : kSider[0];
        sjekk(v, s, {"000000", nullptr, false, false});
        const char* steg[] = {"100000", "110000", "111000", "111100", "111110", "111111"};
        for (int i = 0; i < 6; ++i) {
            (v->*s.gi).click();
            sjekk(v, s, {steg[i], QByteArray::number(i + 1).constData(), true, true});
        }
        // A seventh changes nothing.
        (v->*s.gi).click();
        sjekk(v, s, {"111111", "6", true, true});
        // The other side is untouched.
        sjekk(v, annen, {"000000", nullptr, false, false});
        for (int i = 5; i >= 1; --i) {
            (v->*s.loesUt).click();
            sjekk(v, s, {steg[i - 1], QByteArray::number(i).constData(), true, true});
        }
        (v->*s.loesUt).click();
        sjekk(v, s, {"000000", nullptr, false, false});
        EXPECT_TRUE((v->*s.gi).enabled());
        EXPECT_TRUE((v->*s.gi).visible());
    }
}

// A clock reset hides the side's markers and leaves the count, release button and flag; the next
// release then only clears them. A player display closed and reloaded starts without markers too.
TEST_F(WarningsTest, MarkersGoneFromTheDisplayAreReleasedInOne) {
    const struct {
        const char* navn;
        std::function<void(Vemrik*, const Side&)> fjern;
    } kFall[] = {
        {"clock reset", [](Vemrik* v, const Side& s) { (v->*s.reset)(); }},
        {"display closed and reloaded",
         [](Vemrik*, const Side&) {
             Spillerform::unload();
             settle();
             Spillerform::show();
             settle();
         }},
    };
    for (const auto& c : kFall) {
        for (const Side& s : kSider) {
            SCOPED_TRACE(std::string(c.navn) + ", " + s.navn);
            Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc2));
            (v->*s.gi).click();
            (v->*s.gi).click();
            c.fjern(v, s);
            sjekk(v, s, {"000000", "2", true, true});
            (v->*s.loesUt).click();
            sjekk(v, s, {"000000", nullptr, false, false});
            // Giving again starts from the first marker.
            (v->*s.gi).click();
            sjekk(v, s, {"100000", "1", true, true});
        }
    }
}

TEST_F(WarningsTest, AWarningBeforeTheDisplayIsShownAppearsWhenItIs) {
    Vemrik* v = startKamp(Norsk, velg::bc1);  // the first end not started: the display not shown yet
    Spillerform::unload();
    v->Command12.click();  // enabled by the activation
    ASSERT_TRUE(Spillerform::isLoaded());
    EXPECT_TRUE(Spillerform::get()->isHidden());
    Spillerform::show();
    EXPECT_EQ(markoerer(kSider[0]), u("100000"));
    EXPECT_TRUE(M.RAdvarsel);
}

// Time Out opens the time-out window with no kind chosen; while the window is open a press only
// brings it to the front and leaves its kind; once closed the next press opens it again.
TEST_F(WarningsTest, TimeOutOpensTheTimeOutWindowWheneverItIsNotOpen) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    v->Command1.click();
    v->Command2.click();  // a stopped clock gives Time Out back
    ASSERT_TRUE(v->Command14.enabled());
    M.TimeOutKode = QStringLiteral("Straffe");
    v->Command14.click();
    settle();
    ASSERT_TRUE(TimeOut::isLoaded());
    EXPECT_FALSE(TimeOut::get()->isHidden());
    EXPECT_EQ(M.TimeOutKode, QString());
    EXPECT_TRUE(M.TimeOutAktiv);

    M.TimeOutKode = QStringLiteral("R_Med");  // chosen on the time-out window
    MDIForm1::show();                         // the referee clicks the console
    v->Command14.click();
    settle();
    EXPECT_FALSE(TimeOut::get()->isHidden());
    EXPECT_EQ(M.TimeOutKode, u("R_Med"));
    EXPECT_TRUE(M.TimeOutAktiv);

    TimeOut::unload();
    settle();
    MDIForm1::show();
    v->Command14.click();
    settle();
    ASSERT_TRUE(TimeOut::isLoaded());
    EXPECT_FALSE(TimeOut::get()->isHidden());
    EXPECT_EQ(M.TimeOutKode, QString());
    // The console keeps its whole state meanwhile.
    EXPECT_TRUE(konsollVises());
    EXPECT_TRUE(v->Command5.visible());
}

TEST_F(WarningsTest, TheCorrectionButtonOpensTheCorrectionWindow) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc1));
    v->Command10.click();
    settle();
    ASSERT_TRUE(Korrigering::isLoaded());
    EXPECT_FALSE(Korrigering::get()->isHidden());
}

// Notices and time-up alerts are always on: the options are never shown and the first stays set.
TEST_F(WarningsTest, TheNoticeOptionStaysOn) {
    Vemrik* v = startKamp(English, velg::bc1);
    EXPECT_FALSE(v->Frame4.visible());
    EXPECT_TRUE(v->Option1.value());
    EXPECT_FALSE(v->Option2.value());
    EXPECT_FALSE(v->Option4.value());
    EXPECT_FALSE(v->Command15.visible());
}

}  // namespace
}  // namespace console_test

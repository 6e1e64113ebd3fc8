// The time per end as one table: every class the new-match form can produce, in every language,
// gives both clocks, the end options and the end boxes of its class when the console opens; the
// resets of a new end put each side's clock back to it.

#include "platform/Numbers.h"
#include "tests/console/ConsoleFixture.h"

namespace console_test {
namespace {

class TimePerEndTest : public ConsoleTest {};

struct Tid {
    const char* navn;
    Klassevalg valg;
    unsigned spraak;  // the languages whose new-match form offers the choice, one bit per column
    const char* roed;
    const char* blaa;
    bool seksOpsjoner;   // "Omgang 5" and "Omgang 6" shown
    bool seksBokser;     // end boxes 5 and 6 shown
    const char* felles;  // the common clock's minutes in a free game, else nullptr
};

constexpr unsigned kAlle = 0x3F;
constexpr unsigned kNorsk = 1u << Norsk;

TEST_F(TimePerEndTest, EveryClassInEveryLanguageOpensWithItsTimeAndEnds) {
    const Tid kTabell[] = {
        {"BC1", velg::bc1, kAlle, "4:30", "4:30", false, false, nullptr},
        {"BC2", velg::bc2, kAlle, "3:30", "3:30", false, false, nullptr},
        {"BC3", velg::bc3, kAlle, "6:00", "6:00", false, false, nullptr},
        {"BC4", velg::bc4, kAlle, "3:30", "3:30", false, false, nullptr},
        {"BC5", velg::bc5, kAlle, "3:30", "3:30", false, false, nullptr},
        {"pair BC3", velg::parBC3, kAlle, "7:00", "7:00", false, false, nullptr},
        {"pair BC4", velg::parBC4, kAlle, "4:00", "4:00", false, false, nullptr},
        {"pair BC5", velg::parBC5, kAlle, "4:00", "4:00", false, false, nullptr},
        {"team", velg::lag, kAlle, "6:00", "6:00", true, true, nullptr},
        {"Ind. 2", velg::gruppe4(1), kAlle, "4:00", "4:00", false, false, nullptr},
        {"Ind. 3", velg::gruppe4(2), kAlle, "4:00", "4:00", false, false, nullptr},
        {"Ind. 3S", velg::gruppe4(3), kAlle, "4:00", "4:00", false, false, nullptr},
        {"Ind. 4", velg::gruppe4(4), kAlle, "4:00", "4:00", false, false, nullptr},
        {"pair 2", velg::gruppe5(1), kAlle, "5:00", "5:00", false, false, nullptr},
        {"pair 3S", velg::gruppe5(2), kAlle, "5:00", "5:00", false, false, nullptr},
        {"Team 3", velg::gruppe5(3), kAlle, "5:00", "5:00", true, false, nullptr},
        {"Team 4", velg::gruppe5(4), kAlle, "5:00", "5:00", true, false, nullptr},
        {"free", velg::fri, kAlle, "60:00", "0:00", true, false, "60"},
        {"timed free game, 20 minutes", velg::fri20, kNorsk, "20:00", "0:00", false, false, "20"},
        {"timed free game, 30 minutes", velg::fri30, kNorsk, "30:00", "0:00", true, true, "30"},
        // Each side of a mixed game plays the time of its own class, and the match the red side's ends.
        {"mixed BC1 against BC3", velg::mixed(velg::bc1, velg::bc3), kAlle, "4:30", "6:00", false, false,
         nullptr},
        {"mixed BC2 against pair BC3", velg::mixed(velg::bc2, velg::parBC3), kAlle, "3:30", "7:00", false,
         false, nullptr},
    };
    for (int kol = 0; kol < 6; ++kol) {
        for (const Tid& t : kTabell) {
            if (!(t.spraak & (1u << kol))) continue;
            SCOPED_TRACE(std::string(kSpraak[kol]) + ", " + t.navn);
            Vemrik* v = startKamp(kol, t.valg);
            ASSERT_TRUE(konsollVises());
            EXPECT_EQ(klokke(v->Text3, v->Text5), u(t.roed));
            EXPECT_EQ(klokke(v->Text4, v->Text6), u(t.blaa));
            EXPECT_EQ(v->Option9.visible(), t.seksOpsjoner);
            EXPECT_EQ(v->Option10.visible(), t.seksOpsjoner);
            EXPECT_EQ(v->Text16.visible(), t.seksBokser);
            EXPECT_EQ(v->Text17.visible(), t.seksBokser);
            const bool fri = t.felles != nullptr;
            EXPECT_EQ(v->SSPanel1.visible(), fri);
            EXPECT_EQ(v->Text3.visible(), !fri);
            EXPECT_EQ(v->Text4.visible(), !fri);
            EXPECT_EQ(v->Command3.visible(), !fri);
            if (fri) {
                EXPECT_EQ(v->Text23.text(), u(t.felles));
            }
            // The clock variables follow the boxes (in a free game Next sets the minutes after the console).
            if (!fri) {
                EXPECT_EQ(QStringLiteral("%1:%2").arg(M.RKlokkeMin).arg(platform::twoDigits(M.RKlokkeSek)),
                          u(t.roed));
            }
        }
    }
}

// The new end: ends 2 to 6 reset both clocks to the time per end, stopped; in a free game the
// common clock keeps its time and runs on.
TEST_F(TimePerEndTest, ANewEndPutsBothClocksBackToTheTimePerEnd) {
    const struct {
        const char* navn;
        Klassevalg valg;
        const char* roed;
        const char* blaa;
    } kFall[] = {
        {"BC1", velg::bc1, "4:30", "4:30"},
        {"BC3", velg::bc3, "6:00", "6:00"},
        {"pair BC4", velg::parBC4, "4:00", "4:00"},
        {"mixed BC4 against BC3", velg::mixed(velg::bc4, velg::bc3), "3:30", "6:00"},
    };
    for (const auto& c : kFall) {
        SCOPED_TRACE(c.navn);
        Vemrik* v = foersteOmgang(startKamp(Norsk, c.valg));
        v->Text3.setText(QStringLiteral("1"));
        v->Text5.setText(QStringLiteral("07"));
        v->Text4.setText(QStringLiteral("0"));
        v->Text6.setText(QStringLiteral("12"));
        v->Command1.click();
        // Next End enables the option and selects it.
        v->Option6.setEnabled(true);
        v->Option6.setValue(true);
        EXPECT_EQ(klokke(v->Text3, v->Text5), u(c.roed));
        EXPECT_EQ(klokke(v->Text4, v->Text6), u(c.blaa));
        EXPECT_FALSE(v->Timer1.enabled());
        EXPECT_FALSE(v->Timer2.enabled());
        EXPECT_TRUE(v->Command1.visible());
        EXPECT_FALSE(v->Command2.visible());
        EXPECT_TRUE(v->Command3.visible());
        EXPECT_FALSE(v->Command4.visible());
    }
}

// A reset writes its own side's boxes only: a red reset leaves a blue clock standing at 1:07.
TEST_F(TimePerEndTest, EachResetWritesItsOwnSideOnly) {
    Vemrik* v = foersteOmgang(startKamp(Norsk, velg::bc2));
    v->Text4.setText(QStringLiteral("1"));
    v->Text6.setText(QStringLiteral("07"));
    v->Text3.setText(QStringLiteral("0"));
    v->Text5.setText(QStringLiteral("10"));
    v->Reset_Red();
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("3:30"));
    EXPECT_EQ(klokke(v->Text4, v->Text6), u("1:07"));
    v->Text3.setText(QStringLiteral("2"));
    v->Reset_Blue();
    EXPECT_EQ(klokke(v->Text4, v->Text6), u("3:30"));
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("2:30"));
}

TEST_F(TimePerEndTest, AFreeGameKeepsItsCommonClockRunningAcrossEnds) {
    Vemrik* v = foersteOmgang(startKamp(English, velg::fri));
    ASSERT_TRUE(v->Timer1.enabled());
    v->Text3.setText(QStringLiteral("41"));
    v->Text5.setText(QStringLiteral("17"));
    v->Command19.click();  // the common clock stopped
    ASSERT_FALSE(v->Timer1.enabled());
    v->Option6.setEnabled(true);
    v->Option6.setValue(true);
    EXPECT_EQ(klokke(v->Text3, v->Text5), u("41:17"));
    EXPECT_TRUE(v->Timer1.enabled());
    EXPECT_TRUE(v->Command19.visible());
    EXPECT_FALSE(v->Command18.visible());
    EXPECT_FALSE(v->Command1.visible());
    EXPECT_FALSE(v->Command3.visible());
}

TEST_F(TimePerEndTest, TheLogoOfTheLanguageAndTheFlagsOfTheCountries) {
    const struct {
        int kolonne;
        platform::Image Vemrik::*logo;
    } kLogo[] = {{Norsk, &Vemrik::Image1},   {Dansk, &Vemrik::Image4},   {English, &Vemrik::Image5},
                 {Svenska, &Vemrik::Image5}, {Finnish, &Vemrik::Image7}, {Annet, &Vemrik::Image1}};
    for (const auto& l : kLogo) {
        SCOPED_TRACE(kSpraak[l.kolonne]);
        NyttSpill* f = nyKamp(l.kolonne);
        f->Text1.setText(QStringLiteral("A"));
        f->Text2.setText(QStringLiteral("B"));
        pickFromList(f->Combo1, QStringLiteral("Norway"));
        velg::bc1(f);
        f->Command11.click();
        Vemrik* v = Vemrik::get();
        for (auto bilde :
             {&Vemrik::Image1, &Vemrik::Image4, &Vemrik::Image5, &Vemrik::Image6, &Vemrik::Image7})
            EXPECT_EQ((v->*bilde).visible(), bilde == l.logo);
        EXPECT_TRUE(v->Image2.hasPicture());
        EXPECT_FALSE(v->Image3.hasPicture());  // no country
    }
}

}  // namespace
}  // namespace console_test

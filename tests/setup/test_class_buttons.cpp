// The nine class buttons in every language and the fallback, as a plain pick and as the red and the
// blue side's pick of a mixed game: class code, title, names prompt, colours and the undoing of a
// timed free game.

#include "tests/setup/SetupFixture.h"

namespace setup_test {
namespace {

// Adds nothing to SetupTest: each test gets an open database from its SetUp and a fresh form from
// vis.
class ClassButtonsTest : public SetupTest {};

// Expected results for one class button. Every Tekster field is indexed by the same Kolonne value,
// so one kol picks the matching column from each field.
struct KlasseFall {
    const char* navn;
    // Pointer to member, so the case applies to whichever form instance vis returns for each run.
    platform::CommandButton NyttSpill::*knapp;
    Tekster klasse;
    Tekster tittel;      // plain pick
    Tekster tittelRoed;  // the red side's pick of a mixed game
    Tekster tittelBlaa;  // the blue side's pick
    Tekster ledetekst;   // nullptr: the prompt the activation set stays
    bool femMinAlltid;   // renames "5 min." in every language, not only in Norwegian
};

//                                         Norsk, Dansk, English, Svenska, Finnish, any other value
constexpr Tekster kParBC3 = {"Par BC3", "Par BC3", "Pair BC3", "Par BC3", "Pair BC3", "Pair BC3"};
constexpr Tekster kParBC4 = {"Par BC4", "Par BC4", "Pair BC4", "Par BC4", "Pair BC4", "Pair BC4"};
constexpr Tekster kParBC5 = {"Par BC5", "Par BC5", "Pair BC5", "Par BC5", "Pair BC5", "Pair BC5"};
// Differs from kSpillereBC23 only in the Finnish column.
constexpr Tekster kSpillereBC1 = {
    "Angi navn på spillere her:", "Angive navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelare här:",  "Anna pelaajien nimi tähän:",   "Write name of the athletes here:"};
constexpr Tekster kSpillereBC23 = {
    "Angi navn på spillere her:", "Angive navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelare här:",  "Joukkueen/pelaajan nimi",      "Write name of the athletes here:"};
// Differs from kSpillereBC23 in the Danish column, with "Indtast" in place of "Angive".
constexpr Tekster kSpillereBC45 = {
    "Angi navn på spillere her:", "Indtast navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelare här:",  "Joukkueen/pelaajan nimi",       "Write name of the athletes here:"};
// Differs from kSpillereBC45 only in Swedish, with "spelarna" in place of "spelare".
constexpr Tekster kSpillereParBC45 = {
    "Angi navn på spillere her:", "Indtast navn på spillere her:", "Write name of the athletes here:",
    "Ange namn på spelarna här:", "Joukkueen/pelaajan nimi",       "Write name of the athletes here:"};

// Nine cases, one for each button that sets a class. Columns that differ per language are spelled
// out in full; `alle` fills the rest.
const KlasseFall kKlasser[] = {
    {"BC1", &NyttSpill::Command1, alle("BC1"), alle("Boccia Ind. BC1"), alle("Mixed Ind. BC1"),
     alle("Boccia Ind. BC1"), kSpillereBC1, true},
    {"BC2", &NyttSpill::Command2, alle("BC2"), alle("Boccia Ind. BC2"), alle("Mixed Ind. BC2"),
     alle("Boccia Ind. BC2"), kSpillereBC23, true},
    {"BC3",
     &NyttSpill::Command3,
     alle("BC3"),
     alle("Boccia Ind. BC3"),
     {"Mixed Ind. BC3", "Mixed Ind. BC3", "Mixed Ind. BC3", "Mixed Ind. BC3", "seka Ind. BC3",
      "Mixed Ind. BC3"},
     alle("Boccia Ind. BC3"),
     kSpillereBC23,
     false},
    {"BC4", &NyttSpill::Command4, alle("BC4"), alle("Boccia Ind. BC4"), alle("Mixed Ind. BC4"),
     alle("Boccia Ind. BC4"), kSpillereBC45, true},
    {"BC5", &NyttSpill::Command16, alle("BC5"), alle("Boccia Ind. BC5"), alle("Mixed Ind. BC5"),
     alle("Boccia Ind. BC5"), kSpillereBC45, true},
    {"pair BC3",
     &NyttSpill::Command6,
     kParBC3,
     {"Boccia Par BC3", "Boccia Par BC3", "Boccia Pair BC3", "Boccia Par BC3", "Boccia Pair BC3",
      "Boccia Pair BC3"},
     {"Mixed Par BC3", "MixedPar BC3", "Mixed Pair BC3", "Mixed Par BC3", "Mixed Pari BC3", "Mixed Pair BC3"},
     {"Boccia Par BC3", "Boccia Par BC3", "Boccia Pair BC3", "Boccia Par BC3", "Boccia Pari BC3",
      "Boccia Pair BC3"},
     {"Angi navn på spillere her:", "Intast navn på spillere her:", "Write the names of the athletes here:",
      "Ange namn på spelarna här:", "Joukkueen/pelaajan nimi", "Write name of the athletes here:"},
     false},
    {"pair BC4",
     &NyttSpill::Command7,
     kParBC4,
     {"Boccia Par BC4", "Boccia Pair BC4", "Boccia Pair BC4", "Boccia Par BC4", "Boccia Pari BC4",
      "Boccia Pair BC4"},
     {"Mixed Par BC4", "Boccia Pair BC4", "Mixed Pair BC4", "Mixed Par BC4", "Mixed Pari BC4",
      "Mixed Pair BC4"},
     {"Boccia Par BC4", "Boccia Pair BC4", "Boccia Pair BC4", "Boccia Par BC4", "Boccia Pari BC4",
      "Boccia Pair BC4"},
     kSpillereParBC45,
     false},
    {"pair BC5",
     &NyttSpill::Command17,
     kParBC5,
     {"Boccia Par BC5", "Boccia Pair BC5", "Boccia Pair BC5", "Boccia Par BC5", "Boccia Pari BC5",
      "Boccia Pair BC5"},
     {"Mixed Par BC5", "Boccia Pair BC5", "Mixed Pair BC5", "Mixed Par BC5", "Mixed Pari BC5",
      "Mixed Pair BC5"},
     {"Boccia Par BC5", "Boccia Pair BC5", "Boccia Pair BC5", "Boccia Par BC5", "Boccia Pari BC5",
      "Boccia Pair BC5"},
     kSpillereParBC45,
     false},
    // With an unknown language the team button stores the English word, so a team match can
    // still be defined; the prompt stays as the activation set it.
    {"team BC1/2",
     &NyttSpill::Command9,
     {"Lag", "Hold", "Team", "Lag", "Joukkue", "Team"},
     alle("Boccia Team BC1/2"),
     alle("Boccia Team BC1/2"),
     alle("Boccia Team BC1/2"),
     {"Angi navn på lag her:", "Angive navn på hold her:", "Write the name of the team here:",
      "Ange namn på lag här:", "Joukkueen/pelaajan nimi", nullptr},
     false},
};

// Vanlig is a press with mixed off. Roed is the first class press after "Mixed" is switched on.
// Blaa is the second press, after BC1 has taken the red side.
enum class Plukk { Vanlig, Roed, Blaa };

// Only `valgt` (and "Mixed" as `mixedFarge`) shows as chosen.
void forventFarger(NyttSpill* f, const platform::CommandButton* valgt, platform::Colour mixedFarge) {
    // The fourteen class and group buttons. Command5 is left out because it has its own off
    // colour, which is checked below.
    const platform::CommandButton* knapper[] = {&f->Command1,  &f->Command2, &f->Command3,  &f->Command4,
                                                &f->Command16, &f->Command6, &f->Command7,  &f->Command17,
                                                &f->Command9,  &f->Command8, &f->Command10, &f->Command13,
                                                &f->Command14, &f->Command15};
    // A button must show kValgt exactly when it is `valgt`. The caption in the message names the
    // button that failed.
    for (const platform::CommandButton* b : knapper)
        EXPECT_EQ(b->backColor(), b == valgt ? setup::kValgt : setup::kIkkeValgt)
            << b->caption().toStdString();
    EXPECT_EQ(f->Command5.backColor(), mixedFarge);
}

// Runs 9 buttons × 6 language columns × 3 picks = 162 cases, each on a form shown afresh by vis.
TEST_F(ClassButtonsTest, EveryButtonInEveryLanguageAsPlainRedAndBluePick) {
    for (const KlasseFall& k : kKlasser) {
        for (int kol = 0; kol < 6; ++kol) {
            for (Plukk plukk : {Plukk::Vanlig, Plukk::Roed, Plukk::Blaa}) {
                SCOPED_TRACE(std::string(k.navn) + " in " + kSpraak[kol] + " pick " +
                             std::to_string(int(plukk)));
                NyttSpill* f = vis(kol);
                // Only the Finnish column names the mixed game "Seka". Every other column, the
                // unknown value included, uses "Mixed".
                const QString mixedOrd = kol == Finnish ? QStringLiteral("Seka") : QStringLiteral("Mixed");
                // Without this press the button makes a plain pick, and Frame1 stays hidden.
                if (plukk != Plukk::Vanlig) f->Command5.click();  // mixed on
                if (plukk == Plukk::Blaa) f->Command1.click();    // the red side's pick comes first
                // A timed free game chosen earlier, or switched on from the console.
                M.FellesKlokkeModus = true;
                // Sets the timed-free-game state that every class pick must undo. A TidsValg of 20
                // shows that the pick resets it to 0.
                M.TieBreakTillatt = false;
                M.TidsValg = 20;

                // Read before the click, because a nullptr column expects the prompt to be left
                // exactly as it was.
                const QString ledetekstFoer = f->Label2.caption();
                platform::CommandButton& knapp = f->*k.knapp;
                knapp.click();

                const QString ord = u(k.klasse[kol]);
                switch (plukk) {
                    case Plukk::Vanlig:
                        EXPECT_EQ(M.Klasse, ord);
                        EXPECT_EQ(f->Text3.text(), ord);
                        EXPECT_EQ(M.AktivKampNavn, u(k.tittel[kol]));
                        // Plain and Blaa picks leave MixedTilRoed true, while a Roed pick sets it
                        // false. The flag alternates, so the next mixed pick goes to blue.
                        EXPECT_TRUE(M.MixedTilRoed);
                        // With mixed off, "Mixed" shows kMixedAv and not kIkkeValgt.
                        forventFarger(f, &knapp, setup::kMixedAv);
                        break;
                    case Plukk::Roed:
                        EXPECT_EQ(M.RKlasse, ord);
                        EXPECT_EQ(f->Text4.text(), ord);
                        EXPECT_EQ(M.AktivKampNavn, u(k.tittelRoed[kol]));
                        EXPECT_FALSE(M.MixedTilRoed);
                        break;
                    case Plukk::Blaa:
                        EXPECT_EQ(M.RKlasse, QStringLiteral("BC1"));
                        EXPECT_EQ(M.BKlasse, ord);
                        EXPECT_EQ(f->Text5.text(), ord);
                        EXPECT_EQ(M.AktivKampNavn, u(k.tittelBlaa[kol]));
                        EXPECT_TRUE(M.MixedTilRoed);
                        break;
                }
                if (plukk != Plukk::Vanlig) {
                    // The match stays a mixed game; the button marks the side's choice.
                    EXPECT_EQ(M.Klasse, mixedOrd);
                    EXPECT_EQ(f->Text3.text(), mixedOrd);
                    EXPECT_FALSE(f->Frame1.widget()->isHidden());
                    forventFarger(f, &knapp, setup::kValgt);
                }
                EXPECT_EQ(f->Text7.text(), M.AktivKampNavn);
                // Only the team case with the unknown value has a nullptr here.
                EXPECT_EQ(f->Label2.caption(), k.ledetekst[kol] ? u(k.ledetekst[kol]) : ledetekstFoer);
                // BC1, the blue pick's red side, renames it too.
                const bool femMin = k.femMinAlltid || kol == Norsk || plukk == Plukk::Blaa;
                EXPECT_EQ(f->Command13.caption(),
                          femMin ? QStringLiteral("5 min") : QStringLiteral("5 min."));
                // Every class pick hides the national options (Frame5) and shows Frame4. It also
                // ends a timed free game: TidsValg goes to 0, the common clock goes off and
                // tie-breaks are allowed.
                EXPECT_FALSE(f->Frame5.visible());
                EXPECT_TRUE(f->Frame4.visible());
                EXPECT_EQ(M.TidsValg, 0);
                EXPECT_FALSE(M.FellesKlokkeModus);
                EXPECT_TRUE(M.TieBreakTillatt);
            }
        }
    }
}

// One Norwegian form goes through a chain of mixed picks. Each pick lands on the side the previous
// pick left MixedTilRoed pointing to.
TEST_F(ClassButtonsTest, MixedPicksAlternateBetweenTheSides) {
    NyttSpill* f = vis(Norsk);
    f->Command5.click();
    // The expected red text, blue text and title after each click.
    const struct {
        platform::CommandButton NyttSpill::*knapp;
        const char* roed;
        const char* blaa;
        const char* tittel;
    } steg[] = {
        {&NyttSpill::Command2, "BC2", "", "Mixed Ind. BC2"},
        {&NyttSpill::Command17, "BC2", "Par BC5", "Boccia Par BC5"},
        {&NyttSpill::Command4, "BC4", "Par BC5", "Mixed Ind. BC4"},  // a third pick replaces red
    };
    // After BC2 goes to red and pair BC5 to blue, BC4 goes to red again. Red is replaced, and blue
    // keeps "Par BC5".
    for (const auto& s : steg) {
        (f->*s.knapp).click();
        EXPECT_EQ(f->Text4.text(), u(s.roed));
        EXPECT_EQ(f->Text5.text(), u(s.blaa));
        EXPECT_EQ(f->Text7.text(), u(s.tittel));
        // Text3 keeps the mixed word through every side's pick.
        EXPECT_EQ(f->Text3.text(), QStringLiteral("Mixed"));
    }
    // Switching the mixed game off and on again does not restart the alternation.
    f->Command5.click();
    f->Command5.click();
    f->Command3.click();
    EXPECT_EQ(f->Text4.text(), QString());
    // So BC3 lands on blue, and red stays empty.
    EXPECT_EQ(f->Text5.text(), QStringLiteral("BC3"));
}

}  // namespace
}  // namespace setup_test

// The national classes ("4 min.", "5 min." and their options), the free game, the timed free games
// of 20 and 30 minutes and the mixed game toggle.

#include "tests/setup/SetupFixture.h"

namespace setup_test {
namespace {

class GameGroupsTest : public SetupTest {
protected:
    static std::array<platform::OptionButton*, 4> opsjoner(NyttSpill* f) {
        return {&f->Option1, &f->Option2, &f->Option3, &f->Option4};
    }
    // The fourteen class and group buttons.
    static std::array<platform::CommandButton*, 14> valgKnapper(NyttSpill* f) {
        return {&f->Command1,  &f->Command2,  &f->Command3,  &f->Command4, &f->Command16,
                &f->Command6,  &f->Command7,  &f->Command17, &f->Command9, &f->Command8,
                &f->Command10, &f->Command13, &f->Command14, &f->Command15};
    }
    // The buttons painted as chosen, by caption.
    static QStringList valgte(NyttSpill* f) {
        QStringList ut;
        for (platform::CommandButton* b : valgKnapper(f))
            if (b->backColor() == setup::kValgt) ut << b->caption();
        return ut;
    }
};

struct GruppeFall {
    const char* navn;
    platform::CommandButton NyttSpill::*knapp;
    const char* klasse;
    int16_t tidsValg;
    std::array<Tekster, 4> opsjon;  // the options' captions
    std::array<Tekster, 4> kode;    // the code each option stores
};

//                                                Norsk, Dansk, English, Svenska, Finnish, any other value
const GruppeFall kGrupper[] = {
    {"4 min.",
     &NyttSpill::Command10,
     "Ind.",
     4,
     {{{"Klasse Ind. 2", "Klasse Ind. 2", "Class Ind. 2", "Klass Ind. 2", "Luokka Ind. 2", "Class Ind. 2"},
       {"Klasse Ind. 3", "Klasse Ind. 3", "Class Ind. 3", "Klass Ind. 3", "Luokka Ind. 3", "Class Ind. 3"},
       {"Klasse Ind. 3S", "Klasse Ind. 3S", "Class Ind. 3S", "Klass Ind. 3S", "Luokka Ind. 3S",
        "Class Ind. 3S"},
       {"Klasse Ind. 4", "Klasse Ind. 4", "Class Ind. 4", "Klass Ind. 4", "Luokka Ind. 4", "Class Ind. 4"}}},
     {{alle("Ind. 2"), alle("Ind. 3"), alle("Ind. 3S"), alle("Ind. 4")}}},
    {"5 min.",
     &NyttSpill::Command13,
     "5_",
     5,
     {{{"Klasse Par 2", "Klasse Par 2", "Class Pair 2", "Klass Par 2", "Luokka Pari 2", "Class Pair 2"},
       {"Klasse Par 3S", "Klasse Par 3S", "Class Pair 3S", "Klass Par 3S", "Luokka Pari 3S", "Class Pair 3S"},
       {"Klasse Team 3", "Klasse Team 3", "Class Team 3", "Klass Team 3", "Luokkajoukkue 3", "Class Team 3"},
       {"Klasse Team 4", "Klasse Team 4", "Class Team 4", "Klass Team 4", "Luokkajoukkue 4",
        "Class Team 4"}}},
     // "Pair" is stored in English only, whatever the option reads.
     {{{"Par 2", "Par 2", "Pair 2", "Par 2", "Par 2", "Par 2"},
       {"Par 3S", "Par 3S", "Pair 3S", "Par 3S", "Par 3S", "Par 3S"},
       alle("Team 3"),
       alle("Team 4")}}},
};

TEST_F(GameGroupsTest, NationalClassesOpenTheirOptionsInEveryLanguage) {
    for (const GruppeFall& g : kGrupper) {
        for (int kol = 0; kol < 6; ++kol) {
            SCOPED_TRACE(std::string(g.navn) + " in " + kSpraak[kol]);
            NyttSpill* f = vis(kol);
            f->Command5.click();  // mixed on: the group switches it off
            f->Command6.click();
            M.FellesKlokkeModus = true;
            M.TieBreakTillatt = false;

            (f->*g.knapp).click();
            EXPECT_EQ(M.Klasse, QString::fromLatin1(g.klasse));
            EXPECT_EQ(f->Text3.text(), QString());
            EXPECT_EQ(f->Text7.text(), QString());
            EXPECT_EQ(M.AktivKampNavn, QString());
            EXPECT_EQ(M.TidsValg, g.tidsValg);
            EXPECT_FALSE(M.FellesKlokkeModus);
            EXPECT_TRUE(M.TieBreakTillatt);
            EXPECT_TRUE(f->Frame5.visible());
            EXPECT_FALSE(f->Frame1.visible());
            EXPECT_EQ(valgte(f), QStringList{(f->*g.knapp).caption()});
            EXPECT_EQ(f->Command5.backColor(), setup::kIkkeValgt);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(opsjoner(f)[i]->caption(), u(g.opsjon[i][kol]));
                EXPECT_FALSE(opsjoner(f)[i]->value());
            }

            // Nothing picked yet: Next asks for a class.
            f->Text1.setText(QStringLiteral("A"));
            f->Text2.setText(QStringLiteral("B"));
            answer(platform::MsgAnswer::Ok);
            f->Command11.click();
            ASSERT_EQ(boxes().size(), 1u);
            EXPECT_FALSE(Vemrik::isLoaded());
            clearBoxes();

            // Each option in turn; the family stays the group's.
            for (int i = 0; i < 4; ++i) {
                opsjoner(f)[i]->setValue(true);
                const QString kode = u(g.kode[i][kol]);
                EXPECT_EQ(M.Klasse, kode);
                EXPECT_EQ(f->Text3.text(), kode);
                EXPECT_EQ(f->Text7.text(), QStringLiteral("Boccia ") + kode);
                EXPECT_EQ(M.AktivKampNavn, QStringLiteral("Boccia ") + kode);
                EXPECT_EQ(M.TidsValg, g.tidsValg);
                EXPECT_TRUE(f->Frame5.visible());
            }
        }
    }
}

TEST_F(GameGroupsTest, TheOtherGroupStartsItsOwnFamily) {
    NyttSpill* f = vis(English);
    f->Command10.click();
    f->Option1.setValue(true);
    f->Command13.click();
    EXPECT_FALSE(f->Option1.value());
    f->Option1.setValue(true);
    EXPECT_EQ(M.Klasse, QStringLiteral("Pair 2"));
    EXPECT_EQ(M.TidsValg, 5);
}

TEST_F(GameGroupsTest, FreeGameInEveryLanguage) {
    const struct {
        const char* klasse;
        const char* ledetekst;
        const char* tittel;
    } kFri[] = {
        {"Fri", "Angi navn på lag her:", "Boccia Lag Fri"},
        {"Fri", "Angive navn på hold her:", "Boccia Hold Fri"},
        {"Free", "Write the name of the team here:", "Boccia Team Free"},
        {"Fri", "Ange namn på lag här:", "Boccia Lag Fri"},
        {"Vapaa", "Anna joukkueen nimi tähän:", "Boccia Joukkue Vapaa"},
        {"Free", "Write name of the team here:", "Boccia Team Free"},
    };
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        NyttSpill* f = vis(kol);
        f->Command10.click();
        f->Command5.click();  // mixed on: "Fri" leaves the mixed frame and its colour
        M.FellesKlokkeModus = true;
        M.TieBreakTillatt = false;
        M.TidsValg = 20;
        f->Command8.click();
        EXPECT_EQ(M.Klasse, u(kFri[kol].klasse));
        EXPECT_EQ(f->Text3.text(), u(kFri[kol].klasse));
        EXPECT_EQ(f->Label2.caption(), u(kFri[kol].ledetekst));
        EXPECT_EQ(f->Text7.text(), u(kFri[kol].tittel));
        EXPECT_EQ(M.AktivKampNavn, u(kFri[kol].tittel));
        EXPECT_FALSE(M.FellesKlokkeModus);
        EXPECT_TRUE(M.TieBreakTillatt);
        EXPECT_EQ(M.TidsValg, 20);  // left as it was
        EXPECT_EQ(valgte(f), QStringList{f->Command8.caption()});
        EXPECT_EQ(f->Command5.backColor(), setup::kValgt);
        EXPECT_FALSE(f->Frame5.visible());
        EXPECT_TRUE(f->Frame4.visible());
        EXPECT_TRUE(f->Frame1.visible());
    }
}

TEST_F(GameGroupsTest, TimedFreeGames) {
    const struct {
        const char* navn;
        std::vector<platform::CommandButton NyttSpill::*> klikk;
        int16_t tidsValg;
        QStringList valgt;
        platform::Colour mixed;
        const char* tittel;
    } kFall[] = {
        {"20", {&NyttSpill::Command14}, 20, {"Fri", "20 min."}, setup::kIkkeValgt, ""},
        {"30", {&NyttSpill::Command15}, 30, {"Fri", "30 min."}, setup::kMixedAv, ""},
        {"20 then 30",
         {&NyttSpill::Command14, &NyttSpill::Command15},
         30,
         {"Fri", "30 min."},
         setup::kIkkeValgt,
         ""},
        // "30 min." repaints only its own buttons: BC1 still shows as chosen, the title stays.
        {"BC1 then 30",
         {&NyttSpill::Command1, &NyttSpill::Command15},
         30,
         {"BC1", "Fri", "30 min."},
         setup::kMixedAv,
         "Boccia Ind. BC1"},
    };
    for (const auto& c : kFall) {
        SCOPED_TRACE(c.navn);
        NyttSpill* f = vis(Norsk);
        ASSERT_TRUE(f->Command14.visible());
        for (auto knapp : c.klikk) (f->*knapp).click();
        EXPECT_EQ(M.Klasse, QStringLiteral("Fri"));
        EXPECT_EQ(f->Text3.text(), QStringLiteral("Fri"));
        EXPECT_TRUE(M.FellesKlokkeModus);
        EXPECT_FALSE(M.TieBreakTillatt);
        EXPECT_EQ(M.TidsValg, c.tidsValg);
        EXPECT_EQ(valgte(f), c.valgt);
        EXPECT_EQ(f->Command5.backColor(), c.mixed);
        EXPECT_EQ(f->Text7.text(), u(c.tittel));
    }
}

// Any choice but "20 min." and "30 min." ends a timed free game, in every language; so does the
// common clock's mode switched on from the console in a language without these buttons.
TEST_F(GameGroupsTest, EveryOtherChoiceEndsTheTimedFreeGame) {
    platform::CommandButton NyttSpill::*const kValg[] = {
        &NyttSpill::Command1,  &NyttSpill::Command2,  &NyttSpill::Command3,  &NyttSpill::Command4,
        &NyttSpill::Command16, &NyttSpill::Command6,  &NyttSpill::Command7,  &NyttSpill::Command17,
        &NyttSpill::Command9,  &NyttSpill::Command10, &NyttSpill::Command13, &NyttSpill::Command8,
        &NyttSpill::Command5};
    for (int kol = 0; kol < 6; ++kol) {
        NyttSpill* f = vis(kol);
        for (auto valg : kValg) {
            SCOPED_TRACE(std::string(kSpraak[kol]) + " " + (f->*valg).caption().toStdString());
            if (kol == Norsk) {
                f->Command14.click();
            } else {
                M.FellesKlokkeModus = true;
                M.TieBreakTillatt = false;
            }
            (f->*valg).click();
            EXPECT_FALSE(M.FellesKlokkeModus);
            EXPECT_TRUE(M.TieBreakTillatt);
        }
    }
}

TEST_F(GameGroupsTest, MixedToggle) {
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        NyttSpill* f = vis(kol);
        const QString ord = kol == Finnish ? QStringLiteral("Seka") : QStringLiteral("Mixed");
        f->Command13.click();
        f->Command17.click();  // pair BC5 chosen before the mixed game
        f->Command5.click();
        EXPECT_EQ(M.Klasse, ord);
        EXPECT_EQ(f->Text3.text(), ord);
        EXPECT_TRUE(f->Frame1.visible());
        EXPECT_FALSE(f->Frame5.visible());
        EXPECT_EQ(f->Command5.backColor(), setup::kValgt);
        EXPECT_EQ(valgte(f), QStringList());  // no earlier choice shows as chosen, pair BC5 included
        EXPECT_EQ(f->Command5.caption(), kol == Finnish ? QStringLiteral("Seka") : QStringLiteral("Mixed"));

        f->Command2.click();
        f->Command3.click();
        EXPECT_TRUE(M.MixedTilRoed);
        f->Command5.click();  // off
        EXPECT_EQ(M.Klasse, QString());
        EXPECT_EQ(f->Text3.text(), QString());
        EXPECT_EQ(f->Text4.text(), QString());
        EXPECT_EQ(f->Text5.text(), QString());
        EXPECT_FALSE(f->Frame1.visible());
        EXPECT_EQ(f->Command5.backColor(), setup::kMixedAv);
        EXPECT_EQ(valgte(f), QStringList());
        EXPECT_TRUE(M.MixedTilRoed);
    }
}

// A fresh form shows no mixed game, and the class left by a mixed match is not one either: the
// class buttons make plain picks and the first press of "Mixed" switches it on.
TEST_F(GameGroupsTest, AFreshFormAfterAMixedMatchIsNoMixedGame) {
    for (const char* ord : {"Mixed", "Seka"}) {
        SCOPED_TRACE(ord);
        M.Klasse = QString::fromLatin1(ord);
        M.RKlasse = QStringLiteral("BC2");
        NyttSpill* f = vis(Norsk);
        EXPECT_EQ(M.Klasse, QString());
        EXPECT_FALSE(f->Frame1.visible());
        f->Command1.click();
        EXPECT_EQ(f->Text3.text(), QStringLiteral("BC1"));
        EXPECT_EQ(M.RKlasse, QStringLiteral("BC2"));

        M.Klasse = QString::fromLatin1(ord);
        f = vis(Norsk);
        f->Command5.click();
        EXPECT_EQ(M.Klasse, QStringLiteral("Mixed"));
        EXPECT_TRUE(f->Frame1.visible());
    }
    // Any other class stays: Next still asks for the class the fresh form does not show.
    M.Klasse = QStringLiteral("BC4");
    vis(Norsk);
    EXPECT_EQ(M.Klasse, QStringLiteral("BC4"));
}

}  // namespace
}  // namespace setup_test

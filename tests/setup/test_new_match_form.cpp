// The new-match form: what its activation sets, the proposed match number, Next with its checks in
// order and what it starts, and the operator's texts reaching the shared state as typed.

#include <QLineEdit>

#include "results/SluttResultat.h"
#include "tests/setup/SetupFixture.h"

namespace setup_test {
namespace {

// Helper for the tests below: nektet() presses Next expecting exactly one refusal and returns its
// prompt, so each check compares only the wording.
class NewMatchFormTest : public SetupTest {
protected:
    // Presses Next expecting one refusal; returns its text.
    QString nektet(NyttSpill* f) {
        // Set before the click, because the refusal box that Next raises is answered as soon as it
        // appears.
        answer(platform::MsgAnswer::Ok);
        f->Command11.click();
        EXPECT_EQ(boxes().size(), 1u);
        // An early return, so that back() is never called on an empty list when the expected box
        // did not come.
        if (boxes().empty()) return QString();
        // Copied, so the prompt stays available after clearBoxes() below.
        const RecordedBox box = boxes().back();
        EXPECT_EQ(box.style, platform::MsgStyle::Critical);
        EXPECT_EQ(box.title, QString::fromLatin1(platform::kProgramTitle));
        // A refusal must leave the console unloaded: Next stops before starting the match.
        EXPECT_FALSE(Vemrik::isLoaded());
        // Emptied so that the next call again counts exactly one box.
        clearBoxes();
        return box.prompt;
    }
};

TEST_F(NewMatchFormTest, ActivationSetsCaptionsAndStartsAfresh) {
    //                               Norsk, Dansk, English, Svenska, Finnish, any other value
    const struct {
        const char* navn;
        QString (*tekst)(NyttSpill*);
        Tekster forventet;
    } kTekster[] = {
        {"Label2",
         [](NyttSpill* f) { return f->Label2.caption(); },
         {"Angi navn på spillere her:", "Intaste navn på spillere her:",
          "Write the names of the athletes here:", "Ange namn på spelare här:", "Joukkueen/pelaajan nimi:",
          "Write names of the athletes here:"}},
        {"Label3",
         [](NyttSpill* f) { return f->Label3.caption(); },
         {"Rød", "Rød", "Red", "Röd", "Punainen", "Red"}},
        {"Label9",
         [](NyttSpill* f) { return f->Label9.caption(); },
         {"Kamp nr.:", "Kamp nr.:", "Match no.:", "Match nr.:", "Peli no.:", "Match no.:"}},
        {"Label15",
         [](NyttSpill* f) { return f->Label15.caption(); },
         {"Lag", "Hold", "Team", "Lag", "Joukkue", "Team"}},
        {"Frame1",
         [](NyttSpill* f) { return f->Frame1.caption(); },
         {"Mixed spill", "Mixed spill", "Mixed play", "Mixed spel", "Seka", "Mixed play"}},
        {"Frame3",
         [](NyttSpill* f) { return f->Frame3.caption(); },
         {"Type spill", "Type spill", "Type of Game", "Typ spel", "Pelityyppi", "Type of game"}},
        {"Command11",
         [](NyttSpill* f) { return f->Command11.caption(); },
         {"Neste", "Neste", "Next", "Nästa", "Seuraava", "Next"}},
        {"Command8",
         [](NyttSpill* f) { return f->Command8.caption(); },
         {"Fri", "Fri", "Free", "Fri", "Vapaa", "Free"}},
        // Any other value leaves the design caption.
        {"Command5",
         [](NyttSpill* f) { return f->Command5.caption(); },
         {"Mixed", "Mixed", "Mixed", "Mixed", "Seka", "Mixed"}},
    };
    // Six columns: the five languages, then any other value, as in the header above the table.
    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        // What an earlier match left: a tie-break, expired extra time, a timed free game, the
        // player display up.
        M.TieBreakModus = true;
        M.TieBreakTillatt = false;
        M.EkstraTid = true;
        M.EkstraTidUte = true;
        M.FellesKlokkeModus = true;
        M.TidsValg = 20;
        Spillerform::show();

        // Activation in language kol happens here, after the stale state above.
        NyttSpill* f = vis(kol);
        for (const auto& t : kTekster) EXPECT_EQ(t.tekst(f), u(t.forventet[kol])) << t.navn;
        // Only Norsk shows Command14 and Command15 and clears the shared clock with TidsValg 0;
        // every other column keeps FellesKlokkeModus on and TidsValg at 20.
        EXPECT_EQ(f->Command14.visible(), kol == Norsk);
        EXPECT_EQ(f->Command15.visible(), kol == Norsk);
        EXPECT_EQ(M.FellesKlokkeModus, kol != Norsk);
        EXPECT_EQ(M.TidsValg, kol == Norsk ? 0 : 20);
        EXPECT_FALSE(M.TieBreakModus);
        EXPECT_TRUE(M.TieBreakTillatt);
        EXPECT_FALSE(M.EkstraTid);
        EXPECT_FALSE(M.EkstraTidUte);
        EXPECT_FALSE(Spillerform::isLoaded());
        // An ASSERT, because the next line dereferences get().
        ASSERT_TRUE(Startbilde::isLoaded());
        EXPECT_FALSE(Startbilde::get()->isHidden());
        EXPECT_FALSE(f->Frame1.visible());
        EXPECT_FALSE(f->Frame5.visible());
        EXPECT_TRUE(f->Text1.enabled());
        EXPECT_FALSE(f->Text6.enabled());  // the operator cannot change the number
    }
}

TEST_F(NewMatchFormTest, ProposesOnePastTheHighestStoredMatchNumber) {
    const struct {
        const char* navn;
        std::vector<QVariant> kampNr;
        // Worked example: stored numbers 1, 7, 3, 7 give a highest of 7 and a proposal of 8.
        // Duplicates do not matter, and negative numbers alone give a highest of 0 and a proposal
        // of 1.
        const char* foreslaatt;  // empty: none, and Next refuses
        // Kept as int16_t; 32767, the largest int16_t, leaves no number to propose.
        int16_t hoeyeste;
        const char* nektelse;  // part of Next's refusal
    } kFall[] = {
        {"empty table", {}, "1", 0, nullptr},
        {"several matches", {1, 7, 3, 7}, "8", 7, nullptr},
        {"negative numbers only", {-5, -1}, "1", 0, nullptr},
        {"zero", {0}, "1", 0, nullptr},
        {"negative, zero and positive", {-3, 0, 5}, "6", 5, nullptr},
        {"one below the largest", {32766}, "32767", 32766, nullptr},
        {"the largest", {12, 32767}, "", 32767, "32767"},
    };
    for (const auto& c : kFall) {
        SCOPED_TRACE(c.navn);
        // Each case starts from an empty table, so no stored numbers carry over.
        M.KampDb->exec(QStringLiteral("DELETE FROM VemrikSystem"));
        // One stored row for each number in the case.
        for (const QVariant& nr : c.kampNr) lagreKamper({nr});
        // 99 is a marker: the check below proves that activation overwrote it. In the largest case
        // Text6 is empty, toInt() gives 0, so AktivKampNr must be 0.
        M.AktivKampNr = 99;

        NyttSpill* f = vis(Norsk);
        EXPECT_EQ(f->Text6.text(), u(c.foreslaatt));
        EXPECT_EQ(M.AktivKampNr, f->Text6.text().toInt());
        EXPECT_EQ(M.HoeyesteKampNr, c.hoeyeste);

        fyllUt(f);
        // Next is pressed on a filled-in form, so a refusal here is expected to come from the
        // number.
        if (c.nektelse) {
            EXPECT_TRUE(nektet(f).contains(u(c.nektelse)));
        } else {
            f->Command11.click();
            EXPECT_TRUE(konsollVises());
        }
    }
}

// Two ways the table can fail: text stored where a number belongs, and the table renamed away.
TEST_F(NewMatchFormTest, AnUnreadableMatchTableProposesNoNumberAndNextRefuses) {
    const struct {
        const char* navn;
        void (*oedelegg)();
    } kFall[] = {
        {"a number that is not a number",
         [] { M.KampDb->exec(QStringLiteral("INSERT INTO VemrikSystem (KampNr) VALUES ('tolv')")); }},
        {"the table gone",
         [] { M.KampDb->exec(QStringLiteral("ALTER TABLE VemrikSystem RENAME TO Borte")); }},
    };
    for (const auto& c : kFall) {
        SCOPED_TRACE(c.navn);
        lagreKamper({4});
        c.oedelegg();
        // Set before activation, because reading the table during activation raises the Critical
        // box.
        answer(platform::MsgAnswer::Ok);  // the store says what failed
        NyttSpill* f = vis(English);
        // An ASSERT, because the index below needs the box to exist.
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].style, platform::MsgStyle::Critical);
        clearBoxes();
        EXPECT_EQ(f->Text6.text(), QString());
        EXPECT_EQ(M.AktivKampNr, 0);

        fyllUt(f);
        EXPECT_TRUE(nektet(f).contains(QStringLiteral("could not be read")));

        // Readable again: the next activation proposes a number and Next goes on.
        M.KampDb->exec(QStringLiteral("DROP TABLE IF EXISTS VemrikSystem"));
        M.KampDb->exec(QStringLiteral("DROP TABLE IF EXISTS Borte"));
        M.KampDb->exec(QStringLiteral("CREATE TABLE VemrikSystem (KampNr INTEGER, OmgangNr INTEGER)"));
        f = vis(English);
        EXPECT_EQ(f->Text6.text(), QStringLiteral("1"));
        fyllUt(f);
        f->Command11.click();
        EXPECT_TRUE(konsollVises());
    }
}

TEST_F(NewMatchFormTest, NextRefusesInOrderWithTheTextOfTheLanguage) {
    //                                   Norsk, Dansk, English, Svenska, Finnish, any other value
    const Tekster kNavn = {"Du må angi navn på begge spillere først!?",
                           "Du må indtaste navn på begge spillere først!?",
                           "You have to write the name for both athletes first!?",
                           "Du måste ange namn på båda spelare först!?",
                           "= Kirjoita molempien pelaajien/joukkueiden nimet",
                           "You have to write the name for both athletss first!?"};
    const Tekster kKlasse = {"Du må velge en klasse først!?",      "Du må velge en klasse først!?",
                             "You have to choose a class first!?", "Du måste ange en klass först!?",
                             "Sinun on ensin valittava luokka!",   "You have to choose a class first!?"};
    const Tekster kNavnMixed = {"Du må angi navn på begge spillere først!?",
                                "Du må intaste navn på begge spillere først!?",
                                "You have to write the name for both athletes first!?",
                                "Du måste ange namn på båda spelare först!?",
                                "= Kirjoita molempien pelaajien/joukkueiden nimet",
                                "You have to write the name for both athletes first!?"};
    const Tekster kKlasserMixed = {"Du må velge klasse for begge spillere først!?",
                                   "Du må velge klasse for begge spillere først!?",
                                   "You have to choose class for both athletes first!?",
                                   "Du måste ange klass för båda spelare först!?",
                                   "Sinun on valittava ensin luokka!",
                                   "You have to choose class for both athletes first!?"};
    // A single English text, expected in every language column.
    const QString kGyldig = QStringLiteral("You have to choose a valid class for both athletes first!?");

    for (int kol = 0; kol < 6; ++kol) {
        SCOPED_TRACE(kSpraak[kol]);
        // Classes are cleared so that a class chosen for the previous language cannot satisfy the
        // class check.
        M.RKlasse.clear();
        M.BKlasse.clear();
        NyttSpill* f = vis(kol);

        // One class for the match: names first, then the class.
        EXPECT_EQ(nektet(f), u(kNavn[kol]));
        f->Text1.setText(QStringLiteral("A"));
        f->Text2.setText(QStringLiteral(" "));  // a blank counts as a name
        EXPECT_EQ(nektet(f), u(kKlasse[kol]));
        f->Command1.click();
        // With the red name cleared again, the name refusal returns even though a class is chosen:
        // names are checked before the class.
        f->Text1.setText(QString());
        EXPECT_EQ(nektet(f), u(kNavn[kol]));

        // Mixed game: names, then both classes, then valid classes; the boxes count, as typed.
        f->Command5.click();
        EXPECT_EQ(nektet(f), u(kNavnMixed[kol]));
        f->Text1.setText(QStringLiteral("A"));
        f->Command2.click();
        EXPECT_EQ(nektet(f), u(kKlasserMixed[kol]));
        f->Text5.setText(QStringLiteral("Pair BC5"));
        // Lowercase, another word, a trailing space and an odd token are each refused. The value
        // is compared as typed, with no trimming.
        for (const char* ugyldig : {"bc2", "Ind. 2", "BC2 ", "5_"}) {
            f->Text4.setText(QString::fromLatin1(ugyldig));
            EXPECT_EQ(nektet(f), kGyldig) << ugyldig;
        }
        f->Text4.setText(QStringLiteral("BC4"));
        f->Text5.setText(QStringLiteral("Pari BC3"));
        // BC2 is what the Command2 click above left. The texts typed since then have not changed
        // RKlasse or BKlasse.
        EXPECT_EQ(M.RKlasse, QStringLiteral("BC2"));  // typing sets no class
        EXPECT_EQ(M.BKlasse, QString());

        f->Command11.click();
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(konsollVises());
        // The console plays the classes that were checked, typed ones included.
        EXPECT_EQ(M.RKlasse, QStringLiteral("BC4"));
        EXPECT_EQ(M.BKlasse, QStringLiteral("Pari BC3"));
    }
}

TEST_F(NewMatchFormTest, NextShowsThePlayerDisplayForAFreeGameOnly) {
    const struct {
        const char* navn;
        int spraak;
        void (*velg)(NyttSpill*);
        // Whether the player display must be shown after Next.
        bool fritt;
    } kFall[] = {
        {"Fri", Norsk, [](NyttSpill* f) { f->Command8.click(); }, true},
        {"Free", English, [](NyttSpill* f) { f->Command8.click(); }, true},
        {"Vapaa", Finnish, [](NyttSpill* f) { f->Command8.click(); }, true},
        {"Free, other language", Annet, [](NyttSpill* f) { f->Command8.click(); }, true},
        {"20 min.", Norsk, [](NyttSpill* f) { f->Command14.click(); }, true},
        {"BC1", Norsk, [](NyttSpill* f) { f->Command1.click(); }, false},
        {"Team 3", Dansk,
         [](NyttSpill* f) {
             f->Command13.click();
             f->Option3.setValue(true);
         },
         false},
        {"mixed", English,
         [](NyttSpill* f) {
             f->Command5.click();
             f->Command1.click();
             f->Command2.click();
         },
         false},
    };
    for (const auto& c : kFall) {
        SCOPED_TRACE(c.navn);
        // The console is unloaded first, so konsollVises() reflects this press of Next only.
        Vemrik::unload();
        NyttSpill* f = vis(c.spraak);
        f->Text1.setText(QStringLiteral("Lions"));
        f->Text2.setText(QStringLiteral("Tigers"));
        c.velg(f);
        // 7 is a marker: a free game must set 20, and any other game must set the console's Text3
        // value.
        M.RKlokkeMin = 7;

        f->Command11.click();
        EXPECT_TRUE(boxes().empty());
        EXPECT_TRUE(konsollVises());
        // The form stays loaded after Next starts the console.
        EXPECT_TRUE(NyttSpill::isLoaded());
        EXPECT_EQ(Spillerform::isLoaded() && !Spillerform::get()->isHidden(), c.fritt);
        // Outside a free game the red clock follows the console's red minutes (the time per end).
        EXPECT_EQ(M.RKlokkeMin, c.fritt ? 20 : Vemrik::get()->Text3.text().toInt());
    }
}

TEST_F(NewMatchFormTest, NextStartsTheMatchClean) {
    NyttSpill* f = vis(Norsk);
    fyllUt(f);
    // Everything an earlier match can leave behind, including a console still loaded.
    M.VinnerSide = QStringLiteral("Red");
    M.RTidUte = M.BTidUte = true;
    M.RAdvarsel = M.BAdvarsel = true;
    M.StraffeVenter = true;
    M.TimeOutAktiv = true;
    M.EkstraTid = M.EkstraTidUte = true;
    M.TieBreakModus = true;
    M.TieBreakOmgNr = 2;
    M.RPoengTB = 1;
    M.BPoengTB = 3;
    M.RSumVedTB = M.BSumVedTB = 5;
    for (int omgang = 1; omgang <= 6; ++omgang) {
        M.RPoengOmgang.set(omgang, 2);
        M.BPoengOmgang.set(omgang, 1);
    }
    M.RPoengSum = 12;
    M.BPoengSum = 6;
    // Kept to show that Next replaces the loaded console rather than reusing it.
    const Vemrik* forrige = Vemrik::get();
    // The final result of a drawn match, left behind when a language save reopened the form.
    SluttResultat::show();
    settle();

    f->Command11.click();
    EXPECT_TRUE(konsollVises());
    EXPECT_NE(Vemrik::get(), forrige);  // a console in its design state
    EXPECT_FALSE(SluttResultat::isLoaded());
    EXPECT_EQ(M.VinnerSide, QString());
    EXPECT_FALSE(M.RTidUte || M.BTidUte || M.RAdvarsel || M.BAdvarsel || M.StraffeVenter || M.TimeOutAktiv ||
                 M.EkstraTid || M.EkstraTidUte || M.TieBreakModus);
    // Each term was set above to a positive value, so a total of 0 shows they were all cleared.
    EXPECT_EQ(M.TieBreakOmgNr + M.RPoengTB + M.BPoengTB + M.RSumVedTB + M.BSumVedTB, 0);
    for (int omgang = 1; omgang <= 6; ++omgang) {
        EXPECT_EQ(M.RPoengOmgang.get(omgang), 0);
        EXPECT_EQ(M.BPoengOmgang.get(omgang), 0);
    }
    EXPECT_EQ(M.RPoengSum + M.BPoengSum, 0);
    // The match definition stays as chosen.
    EXPECT_EQ(M.Klasse, QStringLiteral("BC1"));
    EXPECT_TRUE(M.TieBreakTillatt);
    EXPECT_EQ(M.AktivKampNr, 1);
}

TEST_F(NewMatchFormTest, NamesAndTitleReachTheSharedStateAsTyped) {
    // Quotes, a semicolon, a tab, Norwegian letters, text shaped like SQL, blanks only, markup and
    // the empty string. Each must reach the shared state unchanged.
    const char* const kTekster[] = {
        "Rød \"Raketten\"; Hansen",
        "O'Brien\tØst",
        "Åse Ærlig-Ødegård",
        "x'); DROP TABLE VemrikSystem; --",
        "  ",
        "Ünal & Çelik <b>",
        "",
    };
    NyttSpill* f = vis(Norsk);
    for (const char* t : kTekster) {
        const QString tekst = u(t);
        SCOPED_TRACE(t);
        f->Text1.setText(tekst);
        f->Text7.setText(tekst);
        EXPECT_EQ(M.RNavn, tekst);
        EXPECT_EQ(M.AktivKampNavn, tekst);
        if (!tekst.contains(QLatin1Char('\t'))) {  // a tab moves the focus when typed
            // Cleared first, because keyClicks appends to any existing text. Typing checks that
            // key events update BNavn as setText does.
            f->Text2.setText(QString());
            QTest::keyClicks(f->Text2.edit(), tekst);
            EXPECT_EQ(M.BNavn, tekst);
        }
    }
    // A final Next with mixed texts checks that starting the match keeps the names and title
    // exactly as set.
    f->Command1.click();
    f->Text1.setText(u(kTekster[1]));
    f->Text2.setText(u(kTekster[0]));
    f->Text7.setText(u(kTekster[3]));
    f->Command11.click();
    EXPECT_TRUE(konsollVises());
    EXPECT_EQ(M.RNavn, u(kTekster[1]));
    EXPECT_EQ(M.BNavn, u(kTekster[0]));
    EXPECT_EQ(M.AktivKampNavn, u(kTekster[3]));
}

}  // namespace
}  // namespace setup_test

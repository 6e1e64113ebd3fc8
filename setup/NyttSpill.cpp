/*
 * Builds the new-match page, where the operator names both sides, picks their countries and a
 * class, and starts the match with Next. The constructor lays out every control in twips and wires
 * each event to the member of the same name. Form_Load fills the country lists. Each Form_Activate
 * relabels the page in the current language, proposes a match number and resets the tie-break and
 * extra-time flags. The Change handlers copy the name, number and title boxes into the shared
 * match state M as they are edited. Next checks the match number, the names and the class in a
 * fixed order, and only then does NyKampStarter clear the previous match's state and reopen
 * Vemrik.
 */
#include "setup/NyttSpill.h"

#include "assets/Embedded.h"
#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/MsgBox.h"
#include "platform/Numbers.h"
#include "results/SluttResultat.h"
#include "setup/Countries.h"
#include "setup/Spraak.h"
#include "shell/MDIForm1.h"
#include "shell/Startbilde.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

using platform::Font;
using setup::Rad;

namespace {

// The page's design size and colour; as a ChildPage it sits in the window that MDIForm1::get
// returns, and the lambda defers that lookup until it is asked for.
platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Ny Kamp");
    d.widthTwips = 15360;
    d.heightTwips = 9000;
    d.backColor = 0x80C0FF;
    d.kind = platform::Form::Kind::ChildPage;
    d.mainWindow = [] { return static_cast<platform::Form*>(MDIForm1::get()); };
    return d;
}

// Colours of the layout below; the class buttons take setup's kValgt, kIkkeValgt and kMixedAv
// instead.
constexpr platform::Colour kHvit = 0xFFFFFF;
constexpr platform::Colour kOransje = 0x80FF;
constexpr platform::Colour kRoed = 0xFF;
constexpr platform::Colour kMoerkRoed = 0xC0;
constexpr platform::Colour kMoerkBlaa = 0x800000;
constexpr platform::Colour kLysOransje = 0xC0E0FF;

// Captions set at every activation.     Norsk, Dansk, English, Svenska, Finnish, any other value
const Rad kLabel1 = {"Type Spill", "Type Spill", "Type of Game", "Typ Spel", "Pelityyppi", "Type of Game"};
const Rad kLabel2 = {
    "Angi navn på spillere her:", "Intaste navn på spillere her:", "Write the names of the athletes here:",
    "Ange namn på spelare här:",  "Joukkueen/pelaajan nimi:",      "Write names of the athletes here:"};
const Rad kLabel3 = {"Rød", "Rød", "Red", "Röd", "Punainen", "Red"};
const Rad kLabel4 = {"Blå", "Blå", "Blue", "Blå", "Sininen", "Blue"};
const Rad kFrame4 = {
    "Valgt klasse:", "Valgt klasse:", "Selected class:", "Vald klass:", "Valittu luokka:", "Selected class:"};
const Rad kFrame5 = {
    "Velg klasse:", "Vælg klasse:", "Select a class:", "Välj klass:", "Valitse luokka:", "Select a class:"};
const Rad kLabel6 = {"Spillere", "Spillere", "Athletes", "Spelare", "Pelaajat", "Athletes"};
const Rad kLabel7 = {"Rød klasse", "Rød klasse", "Red class", "Röd klass", "Punainen luokka", "Red class"};
const Rad kLabel8 = {"Blå klasse", "Blå klasse", "Blue class", "Blå klass", "Sininen luokka", "Blue class"};
const Rad kLabel9 = {"Kamp nr.:", "Kamp nr.:", "Match no.:", "Match nr.:", "Peli no.:", "Match no.:"};
const Rad kLabel10 = {"Kamp navn:", "Kamp navn:", "Match name:", "Match namn:", "Pelin nimi:", "Match name:"};
const Rad kLabel11 = {"(Velges automatisk)", "(Vælges automatisk)",   "(Set automatic)",
                      "(Väljs automatiskt)", "(Aseta automaattinen)", "(Set automatic)"};
const Rad kLabel14 = {"Par", "Par", "Pair", "Par", "Pari", "Pair"};
const Rad kLabel15 = {"Lag", "Hold", "Team", "Lag", "Joukkue", "Team"};
const Rad kFrame1 = {"Mixed spill", "Mixed spill", "Mixed play", "Mixed spel", "Seka", "Mixed play"};
const Rad kFrame2 = {"Spillere", "Spillere", "Athletes", "Spelare", "Pelaajat", "Athletes"};
const Rad kFrame3 = {"Type spill", "Type spill", "Type of Game", "Typ spel", "Pelityyppi", "Type of game"};
const Rad kCommand11 = {"Neste", "Neste", "Next", "Nästa", "Seuraava", "Next"};
const Rad kCommand8 = {"Fri", "Fri", "Free", "Fri", "Vapaa", "Free"};
// The last column is nullptr, as in setup's kLedetekstLag, where a missing entry means the caption
// is left as it was.
const Rad kCommand5 = {"Mixed", "Mixed", "Mixed", "Mixed", "Seka", nullptr};

// Refusals of Next.
const Rad kNavnMangler = {"Du må angi navn på begge spillere først!?",
                          "Du må indtaste navn på begge spillere først!?",
                          "You have to write the name for both athletes first!?",
                          "Du måste ange namn på båda spelare först!?",
                          "= Kirjoita molempien pelaajien/joukkueiden nimet",
                          "You have to write the name for both athletss first!?"};
// Shown when Next finds Text3 empty outside a mixed game.
const Rad kKlasseMangler = {"Du må velge en klasse først!?",      "Du må velge en klasse først!?",
                            "You have to choose a class first!?", "Du måste ange en klass först!?",
                            "Sinun on ensin valittava luokka!",   "You have to choose a class first!?"};
// Means the same as kNavnMangler, but is chosen when M.Klasse is a mixed word.
const Rad kNavnManglerMixed = {"Du må angi navn på begge spillere først!?",
                               "Du må intaste navn på begge spillere først!?",
                               "You have to write the name for both athletes first!?",
                               "Du måste ange namn på båda spelare först!?",
                               "= Kirjoita molempien pelaajien/joukkueiden nimet",
                               "You have to write the name for both athletes first!?"};
// Shown when either per-side class box, Text4 or Text5, is empty.
const Rad kKlasserManglerMixed = {"Du må velge klasse for begge spillere først!?",
                                  "Du må velge klasse for begge spillere først!?",
                                  "You have to choose class for both athletes first!?",
                                  "Du måste ange klass för båda spelare först!?",
                                  "Sinun on valittava ensin luokka!",
                                  "You have to choose class for both athletes first!?"};
// A single English text, shown whatever the language.
const char* const kUgyldigKlasse = "You have to choose a valid class for both athletes first!?";

// Without a match number no match can start. These two are shown in Norwegian and English, as the
// match database's own messages are.
const char* const kKampNrUleselig =
    "Kampnummeret kunne ikke leses fra kampdatabasen, så kampen kan ikke startes.\n"
    "The match number could not be read from the match database, so the match cannot be started.";
// Chosen by ForeslaaKampNr when the highest number could be read but no number can follow it.
const char* const kKampNrFullt =
    "Kampdatabasen har nådd det høyeste kampnummeret (32767), så kampen kan ikke startes. "
    "Tøm databasen først.\n"
    "The match database has reached the highest match number (32767), so the match cannot be "
    "started. Empty the database first.";

// Sets each control's caption from its row in the current language, skipping rows for which
// lang::hasText fails. It is templated on the control type because one initializer list holds a
// single pointer type, hence the separate calls for labels, frames and buttons in Form_Activate.
template <class C>
void settTekster(std::initializer_list<std::pair<C*, const Rad*>> rader) {
    for (const auto& [kontroll, rad] : rader)
        if (lang::hasText(*rad)) kontroll->setCaption(lang::text(*rad));
}

// Font helper for the layout: size in points and a bold flag, everything else left at its default.
Font skrift(double punkter, bool fet) {
    Font f;
    f.points = punkter;
    f.bold = fet;
    return f;
}

// Refusal box for Next. It returns void, so Command11_Click can write return nekt(...) to show the
// message and stop in one step.
void nekt(const QString& melding) {
    platform::MsgBox(melding, platform::MsgStyle::Critical);
}

}  // namespace

// Each control is built with the form and, where it sits inside one, its frame or panel; the
// geometry set below is relative to that container, as Text3 at (150, 360) inside Frame4 shows.
NyttSpill::NyttSpill()
    : FormOf(design()),
      Frame3(this),
      Label1(this, &Frame3),
      Image1(this, &Frame3),
      Image2(this, &Frame3),
      Image3(this, &Frame3),
      Image4(this, &Frame3),
      Label13(this, &Frame3),
      Label14(this, &Frame3),
      Label15(this, &Frame3),
      Command1(this, &Frame3),
      Command2(this, &Frame3),
      Command3(this, &Frame3),
      Command4(this, &Frame3),
      Command16(this, &Frame3),
      Command6(this, &Frame3),
      Command7(this, &Frame3),
      Command17(this, &Frame3),
      Command9(this, &Frame3),
      Command10(this, &Frame3),
      Command13(this, &Frame3),
      Command8(this, &Frame3),
      Command14(this, &Frame3),
      Command15(this, &Frame3),
      Command5(this, &Frame3),
      Frame5(this, &Frame3),
      Option1(this, &Frame5),
      Option2(this, &Frame5),
      Option3(this, &Frame5),
      Option4(this, &Frame5),
      Frame4(this, &Frame3),
      Text3(this, &Frame4),
      Frame1(this, &Frame3),
      Label7(this, &Frame1),
      Text4(this, &Frame1),
      Label8(this, &Frame1),
      Text5(this, &Frame1),
      Frame2(this),
      Label6(this, &Frame2),
      Label2(this, &Frame2),
      Label3(this, &Frame2),
      Text1(this, &Frame2),
      Label4(this, &Frame2),
      Text2(this, &Frame2),
      SSPanel1(this, &Frame2),
      Red_Flag(this, &SSPanel1),
      Combo1(this, &SSPanel1),
      Blue_Flag(this, &SSPanel1),
      Combo2(this, &SSPanel1),
      Label9(this, &Frame2),
      Text6(this, &Frame2),
      Label11(this, &Frame2),
      Label10(this, &Frame2),
      Text7(this, &Frame2),
      Label12(this, &Frame2),
      Command11(this, &Frame2),
      Command12(this, &Frame2) {
    // Fonts reused below, all bold: 14 pt headings, 10 pt buttons and labels, 12 pt text boxes.
    const Font heading = skrift(14, true);
    const Font knapp = skrift(10, true);
    const Font boks = skrift(12, true);
    const Font tekst = skrift(10, true);

    // Left half: the type of game. Three columns of class buttons (individual, pair, team) under
    // their pictures, and below them the chosen class, the class options and the mixed game.
    Frame3.setGeometryTwips(120, 120, 7440, 8760);
    Frame3.setCaption(QStringLiteral("Type Spill"));
    Frame3.setBackColor(kLysOransje);
    Label1.setGeometryTwips(120, 300, 7200, 480);
    Label1.setCaption(QStringLiteral("Type Spill"));
    Label1.setBackColor(kOransje);
    Label1.setForeColor(kHvit);
    Label1.setFont(heading);
    Label1.setAlignment(platform::Align::Center);

    // x of the individual, pair and team columns, each bredde wide with 360 twips between them
    // (300 + 2040 = 2340, next column at 2700).
    const int kolonne[] = {300, 2700, 5100};
    const int bredde = 2040;
    const struct {
        platform::Image* bilde;
        int x, y, w, h;
        const char* navn;
    } bilder[] = {
        {&Image1, kolonne[0] + 420, 900, 1200, 900, assets::embedded::ClassIndividual},
        {&Image2, kolonne[1] + 420, 900, 1200, 900, assets::embedded::ClassPair},
        {&Image3, kolonne[2] + 420, 900, 1200, 900, assets::embedded::ClassTeam},
        {&Image4, kolonne[1] + 420, 3840, 1200, 900, assets::embedded::ClassFree},
    };
    // The pictures come from the embedded assets, not from the program folder. Image4 sits in the
    // pair column at y 3840, below its three buttons, which end at 2220 + 2 × 510 + 420 = 3660.
    for (const auto& b : bilder) {
        b.bilde->setGeometryTwips(b.x, b.y, b.w, b.h);
        b.bilde->setPicture(assets::embeddedPicture(QString::fromLatin1(b.navn)));
    }
    const struct {
        platform::Label* label;
        int kolonne;
        const char* tekst;
    } overskrifter[] = {{&Label13, 0, "Singel"}, {&Label14, 1, "Par"}, {&Label15, 2, "Lag"}};
    for (const auto& o : overskrifter) {
        o.label->setGeometryTwips(kolonne[o.kolonne], 1860, bredde, 330);
        o.label->setCaption(QString::fromUtf8(o.tekst));
        o.label->setFont(tekst);
        o.label->setAlignment(platform::Align::Center);
        o.label->setTransparent(true);
    }
    const struct {
        platform::CommandButton* knapp;
        int kolonne, rad;
        const char* tekst;
    } knapper[] = {
        {&Command1, 0, 0, "BC1"},      {&Command2, 0, 1, "BC2"},      {&Command3, 0, 2, "BC3"},
        {&Command4, 0, 3, "BC4"},      {&Command16, 0, 4, "BC5"},     {&Command10, 0, 5, "4 min."},
        {&Command6, 1, 0, "BC3"},      {&Command7, 1, 1, "BC4"},      {&Command17, 1, 2, "BC5"},
        {&Command9, 2, 0, "BC1/2"},    {&Command13, 2, 1, "5 min."},  {&Command8, 2, 2, "Fri"},
        {&Command14, 2, 3, "20 min."}, {&Command15, 2, 4, "30 min."},
    };
    // Rows step 510 twips from y 2220 and each button is 420 high, leaving 90 between rows; row 5
    // (Command10) runs from 4770 to 5190. Every button starts in the unchosen colour.
    for (const auto& k : knapper) {
        k.knapp->setGeometryTwips(kolonne[k.kolonne], 2220 + k.rad * 510, bredde, 420);
        k.knapp->setCaption(QString::fromLatin1(k.tekst));
        k.knapp->setBackColor(setup::kIkkeValgt);
        k.knapp->setFont(knapp);
    }
    // Command5 takes row 6 at 2220 + 6 × 510 = 5280 and is 540 high, so it ends at 5820, just
    // above Frame4 at 6000; its back colour starts as "Mixed" switched off.
    Command5.setGeometryTwips(kolonne[0], 2220 + 6 * 510, bredde, 540);
    Command5.setCaption(QStringLiteral("Mixed"));
    Command5.setBackColor(setup::kMixedAv);
    Command5.setFont(knapp);
    Command5.setPicture(assets::embeddedPicture(QString::fromLatin1(assets::embedded::IconMixed)));

    Frame4.setGeometryTwips(300, 6000, 3360, 960);
    Frame4.setCaption(QStringLiteral("Valgt klasse:"));
    Frame4.setFont(tekst);
    Text3.setGeometryTwips(150, 360, 3060, 480);
    Text3.setBackColor(kLysOransje);
    Text3.setFont(boks);
    Text3.setAlignment(platform::Align::Center);
    // Text3 only shows the chosen class, and being disabled it cannot be typed into; Next refuses
    // a plain game while it is empty.
    Text3.setEnabled(false);

    Frame5.setGeometryTwips(300, 7080, 3360, 1560);
    Frame5.setCaption(QStringLiteral("Velg klasse:"));
    Frame5.setBackColor(0x80C0FF);
    Frame5.setFont(tekst);
    Frame5.setVisible(false);
    const std::pair<platform::OptionButton*, const char*> opsjoner[] = {{&Option1, "Klasse Ind. 2"},
                                                                        {&Option2, "Klasse Ind.3"},
                                                                        {&Option3, "Klasse Ind. 3S"},
                                                                        {&Option4, "Klasse Ind. 4"}};
    // The options stack 300 apart from 330, at 330, 630, 930 and 1230; the last ends at 1515,
    // inside Frame5's 1560 height.
    int y = 330;
    for (const auto& [opsjon, tekst] : opsjoner) {
        opsjon->setGeometryTwips(150, y, 3060, 285);
        opsjon->setCaption(QString::fromLatin1(tekst));
        y += 300;
    }

    Frame1.setGeometryTwips(3900, 6000, 3360, 2640);
    Frame1.setCaption(QStringLiteral("Mixed Spill"));
    Frame1.setFont(tekst);
    // Frame1 holds the per-side classes of a mixed game; Next reads Text4 and Text5 only when
    // M.Klasse is a mixed word.
    Frame1.setVisible(false);
    Label7.setGeometryTwips(150, 360, 3060, 330);
    Label7.setCaption(QStringLiteral("Rød klasse:"));
    Label7.setForeColor(kMoerkRoed);
    Label7.setFont(tekst);
    Text4.setGeometryTwips(150, 690, 3060, 480);
    Text4.setBackColor(kRoed);
    Text4.setForeColor(kHvit);
    Text4.setFont(boks);
    Label8.setGeometryTwips(150, 1380, 3060, 330);
    Label8.setCaption(QStringLiteral("Blå klasse:"));
    Label8.setForeColor(kMoerkBlaa);
    Label8.setFont(tekst);
    Text5.setGeometryTwips(150, 1710, 3060, 480);
    Text5.setBackColor(kMoerkBlaa);
    Text5.setForeColor(kHvit);
    Text5.setFont(boks);

    // Right half: the players with their countries, the match number and title, and Next.
    Frame2.setGeometryTwips(7680, 120, 7560, 8760);
    Frame2.setCaption(QStringLiteral("Spillere"));
    Frame2.setBackColor(kLysOransje);
    Label6.setGeometryTwips(120, 300, 7320, 480);
    Label6.setCaption(QStringLiteral("Spillere"));
    Label6.setBackColor(kOransje);
    Label6.setForeColor(kHvit);
    Label6.setFont(heading);
    Label6.setAlignment(platform::Align::Center);
    Label2.setGeometryTwips(300, 1020, 6960, 360);
    Label2.setCaption(QStringLiteral("Angi navn på spillere her:"));
    Label2.setFont(tekst);

    Label3.setGeometryTwips(300, 1620, 1080, 360);
    Label3.setCaption(QStringLiteral("Rød:"));
    Label3.setForeColor(kMoerkRoed);
    Label3.setFont(tekst);
    Text1.setGeometryTwips(1440, 1560, 3120, 480);
    Text1.setBackColor(kRoed);
    Text1.setForeColor(kHvit);
    Text1.setFont(boks);
    Label4.setGeometryTwips(300, 2280, 1080, 360);
    Label4.setCaption(QStringLiteral("Blå:"));
    Label4.setForeColor(kMoerkBlaa);
    Label4.setFont(tekst);
    Text2.setGeometryTwips(1440, 2220, 3120, 480);
    Text2.setBackColor(kMoerkBlaa);
    Text2.setForeColor(kHvit);
    Text2.setFont(boks);

    SSPanel1.setGeometryTwips(4680, 1440, 2640, 1380);
    Red_Flag.setGeometryTwips(120, 120, 750, 495);
    Combo1.setGeometryTwips(930, 165, 1590, 405);
    Combo1.setText(QStringLiteral("Country"));
    Combo1.setFont(skrift(9, false));
    Blue_Flag.setGeometryTwips(120, 765, 750, 495);
    Combo2.setGeometryTwips(930, 810, 1590, 405);
    Combo2.setText(QStringLiteral("Country"));
    Combo2.setFont(skrift(9, false));

    Label9.setGeometryTwips(300, 3300, 1500, 360);
    Label9.setCaption(QStringLiteral("Kampnr.:"));
    Label9.setFont(tekst);
    Text6.setGeometryTwips(1860, 3240, 1200, 480);
    Text6.setFont(boks);
    Text6.setAlignment(platform::Align::Center);
    // The match number comes only from ForeslaaKampNr; disabled, the box cannot be typed over.
    Text6.setEnabled(false);
    Label11.setGeometryTwips(3180, 3330, 3000, 360);
    Label11.setCaption(QStringLiteral("(Velges automatisk)"));
    Label10.setGeometryTwips(300, 3960, 1500, 360);
    Label10.setCaption(QStringLiteral("Kampnavn:"));
    Label10.setFont(tekst);
    Text7.setGeometryTwips(1860, 3900, 4260, 480);
    Text7.setFont(skrift(11, true));
    Label12.setGeometryTwips(6180, 3990, 1260, 360);
    Label12.setCaption(QStringLiteral("(Valgfri opsjon)"));
    Label12.setVisible(false);

    Command12.setGeometryTwips(300, 7560, 2400, 840);
    Command12.setCaption(QStringLiteral("Reset valgte data"));
    Command12.setVisible(false);
    Command11.setGeometryTwips(4860, 7560, 2400, 840);
    Command11.setCaption(QStringLiteral("Neste"));
    Command11.setBackColor(setup::kValgt);
    Command11.setFont(skrift(12, true));
    Command11.setPicture(assets::embeddedPicture(QString::fromLatin1(assets::embedded::IconNext)));

    Text1.onChange([this] { Text1_Change(); });
    Text2.onChange([this] { Text2_Change(); });
    Text6.onChange([this] { Text6_Change(); });
    Text7.onChange([this] { Text7_Change(); });
    Command11.onClick([this] { Command11_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command16.onClick([this] { Command16_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Command7.onClick([this] { Command7_Click(); });
    Command17.onClick([this] { Command17_Click(); });
    Command9.onClick([this] { Command9_Click(); });
    Command10.onClick([this] { Command10_Click(); });
    Command13.onClick([this] { Command13_Click(); });
    Option1.onClick([this] { Option1_Click(); });
    Option2.onClick([this] { Option2_Click(); });
    Option3.onClick([this] { Option3_Click(); });
    Option4.onClick([this] { Option4_Click(); });
    Command8.onClick([this] { Command8_Click(); });
    Command14.onClick([this] { Command14_Click(); });
    Command15.onClick([this] { Command15_Click(); });
    Command5.onClick([this] { Command5_Click(); });
    Combo1.onClick([this] { Combo1_Click(); });
    Combo2.onClick([this] { Combo2_Click(); });
}

// Fills both country lists from setup::LandListe, whose first entry "Country" stands for no
// country, and starts with empty flags.
void NyttSpill::Form_Load() {
    Red_Flag.clearPicture();
    Blue_Flag.clearPicture();
    for (const QString& land : setup::LandListe()) {
        Combo1.addItem(land);
        Combo2.addItem(land);
    }
    M.MixedTilRoed = true;
    // A fresh form shows no mixed game, so the class must not be one either: a mixed word left by
    // the last match would send the class buttons into the hidden per-side boxes and make Next
    // start a mixed game the operator never saw.
    if (setup::erMixedOrd(M.Klasse)) M.Klasse.clear();
}

// Runs on every activation, so a language change between visits relabels the whole page, and the
// resets below undo flags left behind by the match just played.
void NyttSpill::Form_Activate() {
    settTekster<platform::Label>({{&Label1, &kLabel1},
                                  {&Label2, &kLabel2},
                                  {&Label3, &kLabel3},
                                  {&Label4, &kLabel4},
                                  {&Label6, &kLabel6},
                                  {&Label7, &kLabel7},
                                  {&Label8, &kLabel8},
                                  {&Label9, &kLabel9},
                                  {&Label10, &kLabel10},
                                  {&Label11, &kLabel11},
                                  {&Label14, &kLabel14},
                                  {&Label15, &kLabel15}});
    settTekster<platform::Frame>({{&Frame1, &kFrame1},
                                  {&Frame2, &kFrame2},
                                  {&Frame3, &kFrame3},
                                  {&Frame4, &kFrame4},
                                  {&Frame5, &kFrame5}});
    settTekster<platform::CommandButton>(
        {{&Command11, &kCommand11}, {&Command8, &kCommand8}, {&Command5, &kCommand5}});
    // The timed free game is offered in Norwegian only; there every activation starts it afresh.
    const bool norsk = lang::current() == lang::Norsk;
    Command14.setVisible(norsk);
    Command15.setVisible(norsk);
    // Other languages keep M.TidsValg and M.FellesKlokkeModus as they were.
    if (norsk) {
        M.TidsValg = 0;
        M.FellesKlokkeModus = false;
    }

    // Asked anew at every activation, so a match stored since the last visit raises the proposal.
    ForeslaaKampNr();

    // The page always fills the main window's page area: there is nothing to maximise.

    M.TieBreakModus = false;
    // Tie-break mode is off but allowed again, and both extra-time flags are cleared for the
    // coming match.
    M.TieBreakTillatt = true;
    M.EkstraTid = false;
    M.EkstraTidUte = false;

    // Any open player display of a previous match is closed, and the start picture is shown while
    // this page is filled in.
    Spillerform::unload();
    Startbilde::show();
}

// The next match number: one past the highest stored. When it cannot be read, or the highest is
// already the largest there is, none is proposed and Next refuses.
void NyttSpill::ForeslaaKampNr() {
    // Reset first so that a failed read does not keep an older highest number.
    M.HoeyesteKampNr = 0;
    int16_t hoeyeste = -1;  // stays -1 when the numbers could not be read
    // HoeyesteKampNrFraDb reports success and writes the highest number into hoeyeste. A highest
    // of 41 proposes "42" and clears ingenKampNr_, which lets Next pass its first check.
    if (HoeyesteKampNrFraDb(hoeyeste)) {
        M.HoeyesteKampNr = hoeyeste;
        ingenKampNr_.clear();
        Text6.setText(QString::number(hoeyeste + 1));
        return;
    }
    // On failure hoeyeste tells the two cases apart: still -1 means nothing could be read; a value
    // such as 32767 was read but has no successor, and is kept in M.
    if (hoeyeste >= 0) M.HoeyesteKampNr = hoeyeste;
    ingenKampNr_ = QString::fromUtf8(hoeyeste < 0 ? kKampNrUleselig : kKampNrFullt);
    // An empty box together with a non-empty ingenKampNr_ makes Command11_Click refuse with that
    // text.
    Text6.setText(QString());
}

// The name boxes write through to M on every change; Next itself tests the boxes, not M.
void NyttSpill::Text1_Change() {
    M.RNavn = Text1.text();
}
void NyttSpill::Text2_Change() {
    M.BNavn = Text2.text();
}
void NyttSpill::Text6_Change() {
    M.AktivKampNr = platform::CInt(platform::Val(Text6.text()));
}
void NyttSpill::Text7_Change() {
    M.AktivKampNavn = Text7.text();
}

// Clears M.GyldigKlasse before testing, so an earlier call's answer never carries over; callers
// read the result from M.
void NyttSpill::SjekkKlasse(const QString& klasse) {
    M.GyldigKlasse = false;
    if (setup::erGyldigKlasse(klasse)) M.GyldigKlasse = true;
}

// Refusals come in a fixed order and only the first that applies is shown: missing match number,
// then names, then class. A plain game needs a class in Text3; a mixed game needs both side boxes
// filled and both codes valid.
void NyttSpill::Command11_Click() {
    if (!ingenKampNr_.isEmpty()) return nekt(ingenKampNr_);
    // Only emptiness is tested here.
    const bool navnMangler = Text1.text().isEmpty() || Text2.text().isEmpty();
    if (!setup::erMixedOrd(M.Klasse)) {
        if (navnMangler) return nekt(lang::text(kNavnMangler));
        if (Text3.text().isEmpty()) return nekt(lang::text(kKlasseMangler));
    } else {
        if (navnMangler) return nekt(lang::text(kNavnManglerMixed));
        if (Text4.text().isEmpty() || Text5.text().isEmpty()) return nekt(lang::text(kKlasserManglerMixed));
        // Text5 is checked only when Text4 passed. With "BC3" and "bc4" the check fails at Text5,
        // because erGyldigKlasse compares case-sensitively.
        SjekkKlasse(Text4.text());
        if (M.GyldigKlasse) SjekkKlasse(Text5.text());
        if (!M.GyldigKlasse) return nekt(QString::fromLatin1(kUgyldigKlasse));
        // The operator may have typed a side's class: the console plays the classes checked here.
        M.RKlasse = Text4.text();
        M.BKlasse = Text5.text();
    }
    // Reached only when every check above has passed.
    NyKampStarter();
}

// Next after every check has passed. The console opens in its design state and nothing of an
// earlier match carries over into this one.
void NyttSpill::NyKampStarter() {
    // The match is played with the countries its lists show. A fresh form shows none but the last
    // match's countries are still set until a pick: unseen, they would reach this match's flags and
    // every stored name.
    if (Combo1.text() != M.RLand) M.RLand.clear();
    if (Combo2.text() != M.BLand) M.BLand.clear();
    // Clears every field of the previous match that the new one must not inherit, down to the
    // per-round lists and score sums, so the console starts from zero.
    M.VinnerSide.clear();
    M.RTidUte = false;
    M.BTidUte = false;
    M.RAdvarsel = false;
    M.BAdvarsel = false;
    M.StraffeVenter = false;
    M.TimeOutAktiv = false;
    M.EkstraTid = false;
    M.EkstraTidUte = false;
    M.TieBreakModus = false;
    M.TieBreakOmgNr = 0;
    M.RPoengTB = 0;
    M.BPoengTB = 0;
    M.RSumVedTB = 0;
    M.BSumVedTB = 0;
    M.RPoengOmgang.clear();
    M.BPoengOmgang.clear();
    M.RPoengSum = 0;
    M.BPoengSum = 0;

    // An earlier match's final result must not wait behind this match's player display.
    SluttResultat::unload();
    // Unloaded before it is shown so that the console is built afresh in its design state, not
    // reused with the last match's contents.
    Vemrik::unload();
    Vemrik::show();
    // Only a free game sets M.RKlokkeMin to 20 and shows the player display here; for other
    // classes it stays closed, as Form_Activate unloaded it.
    if (setup::erFriOrd(M.Klasse)) {
        M.RKlokkeMin = 20;
        Spillerform::show();
    }
}

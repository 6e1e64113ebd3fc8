/*
 * Builds the operator's main window: a tool bar band across the top with New Match, Results and
 * Exit buttons, two hidden buttons, and five flag pictures stacked at its right end. The
 * constructor lays everything out in twips and wires the clicks. Form_Load reads the settings file
 * and writes a new one when there is none. Form_Activate shows only the flag of the language in
 * force and relabels the bar and title from the per-language rows. New Match and Exit both unload
 * a fixed list of other forms before showing the new-match form or ending the program.
 */
#include "shell/MDIForm1.h"

#include <array>

#include <QIcon>
#include <QWidget>

#include "assets/Embedded.h"
#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "platform/MsgBox.h"
#include "results/Korrigering.h"
#include "results/Resultater.h"
#include "results/SluttResultat.h"
#include "setup/NyttSpill.h"
#include "shell/Language.h"
#include "shell/Language_Form.h"
#include "shell/Settings.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

namespace {

// The title shows the first 12 characters of the version text: "Version 1.37".
constexpr const char* kVersjon = "Version 1.37.0";
constexpr const char* kKreditt = " - Boccia Vemrik System";

// Tool bar texts: Norsk, Dansk, English, Svenska, Finnish, any other value.
const lang::Row kPanel{"Boccia Vemrik System", "Boccia Vemrik System", "Boccia Vemrik",
                       "Boccia Vemrik System", "Boccia Vemrik",        "Boccia Vemrik"};
const lang::Row kNyKamp{"Ny Kamp", "Ny Kamp", "New Match", "Ny Match", "Uusi Ottelu", "New Match"};
const lang::Row kResultater{"Resultater", "Resultater", "Results", "Resultat", "Tulokset", "Results"};
const lang::Row kAvslutt{"Avslutt", "Afslutt", "Exit", "Avsluta", "Lopeta", "Exit"};
// The window title is this text, then the first 12 characters of kVersjon, then kKreditt; in
// English that gives "Boccia Vemrik, Version 1.37 - Boccia Vemrik System".
const lang::Row kTittel{"Boccia Vemrik System, ", "Boccia Vemrik System, ", "Boccia Vemrik, ",
                        "Boccia Vemrik System, ", "Boccia Vemrik, ",        "Boccia Vemrik, "};
const lang::Row kNyKampSpoersmaal{
    "Ønsker du virkelig å slette eksisterende kamp og opprette en ny?",
    "Ønsker du virkelig å slette eksisterende kamp og opprette en ny?",
    "Do you really want to delete the existing match and create a new one?",
    "Vill du verkligen radera befintlig match och upprätta en ny?",
    "Haluatko todella poistaa olemassa olevan ottelun ja luoda uuden?",
    "Do you really want to delete the existing match and establish a new one?",
};

// Design: the tool bar band is the window's full width at 1920 pixels and 975 twips high.
constexpr int kBredde = 28800;
constexpr int kBaand = 975;
constexpr int kKnappTopp = 120;
constexpr int kKnappHoeyde = 735;
constexpr int kKnappBredde = 2100;
constexpr int kFlaggHoeyde = 720;
// This centres the flags in the band: (975 - 720) / 2 = 127 with integer division.
constexpr int kFlaggTopp = (kBaand - kFlaggHoeyde) / 2;
constexpr int kFlaggHoeyre = kBredde - 120;       // the flags' common right edge
constexpr int kBredesteFlagg = 2 * kFlaggHoeyde;  // the United Kingdom's 2:1
// With a flag right edge of 28680 and a widest flag of 1440, this is 28680 - 1440 - 240 - 2100 =
// 24900. Exit then spans 24900 to 27000, which leaves 240 twips before even the widest flag.
constexpr int kAvsluttVenstre = kFlaggHoeyre - kBredesteFlagg - 240 - kKnappBredde;
// This is 24900 - 120 - 2100 = 22680, so Results ends at 24780, 120 twips left of Exit.
constexpr int kResultaterVenstre = kAvsluttVenstre - 120 - kKnappBredde;

const platform::Colour kKnappFarge = 0x80C0FF;

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Boccia Vemrik System");
    d.widthTwips = kBredde;
    d.heightTwips = kBaand;
    d.backColor = 0x404040;  // the area behind the pages
    d.kind = platform::Form::Kind::MainWindow;
    return d;
}

// A flag at the right end of the tool bar, as high as designed and as wide as the flag's proportions.
void plasserFlagg(platform::Image& flagg, const char* bilde) {
    const QPixmap pixmap = assets::embeddedPicture(QString::fromLatin1(bilde));
    const int bredde = platform::Image::proportionalWidth(pixmap, kFlaggHoeyde);
    // Every flag shares the same right edge and differs only in width, so all five occupy one
    // spot. Form_Activate keeps just one of them visible.
    flagg.setGeometryTwips(kFlaggHoeyre - bredde, kFlaggTopp, bredde, kFlaggHoeyde);
    flagg.setPicture(pixmap);
}

// Gives a tool bar button the shared top, height, width, colour and 9.75-point bold font; only the
// left edge and text vary.
void settOppKnapp(platform::CommandButton& knapp, const QString& tekst, int venstre) {
    knapp.setGeometryTwips(venstre, kKnappTopp, kKnappBredde, kKnappHoeyde);
    knapp.setCaption(tekst);
    knapp.setBackColor(kKnappFarge);
    knapp.setFont(platform::Font{.points = 9.75, .bold = true});
}

}  // namespace

// SSPanel1 is declared before every control in the header, so it is constructed before they
// receive its address as their parent. Moving it later in the class would hand them an unbuilt
// panel.
MDIForm1::MDIForm1()
    : FormOf(design()),
      SSPanel1(this),
      Command1(this, &SSPanel1),
      Command4(this, &SSPanel1),
      Command6(this, &SSPanel1),
      Command2(this, &SSPanel1),
      Command3(this, &SSPanel1),
      Image1(this, &SSPanel1),
      Image2(this, &SSPanel1),
      Image3(this, &SSPanel1),
      Image4(this, &SSPanel1),
      Image5(this, &SSPanel1) {
    window()->setWindowIcon(QIcon(assets::embeddedPicture(assets::embedded::IconApp)));
    maximize();

    SSPanel1.setGeometryTwips(0, 0, kBredde, kBaand);
    SSPanel1.setAlignTop(true);
    // The panel's own face, not the dark area behind the pages, so that its caption reads.
    SSPanel1.setBackColor(platform::kButtonFace);
    SSPanel1.setCaption(QStringLiteral("Boccia Vemrik System"));
    SSPanel1.setFont(platform::Font{.points = 13.5, .bold = true});

    settOppKnapp(Command1, QStringLiteral("Ny Kamp"), 120);
    settOppKnapp(Command4, QStringLiteral("Resultater"), kResultaterVenstre);
    // "Slutt" is only the design caption; Form_Activate replaces it, like the other captions, with
    // the text for the language in force.
    settOppKnapp(Command6, QStringLiteral("Slutt"), kAvsluttVenstre);
    Command4.setPicture(assets::embeddedPicture(assets::embedded::IconResults));
    Command6.setPicture(assets::embeddedPicture(assets::embedded::IconExit));

    // Command2 and Command3 sit in the design row at 2400 and 4680 (a 180-twip gap after each
    // 2100-wide button). They stay hidden, and no click handler is wired to either.
    Command2.setGeometryTwips(2400, kKnappTopp, kKnappBredde, kKnappHoeyde);
    Command2.setCaption(QStringLiteral("Dommer Skjerm"));
    Command2.setVisible(false);
    Command3.setGeometryTwips(4680, kKnappTopp, kKnappBredde, kKnappHoeyde);
    Command3.setCaption(QStringLiteral("Time Out"));
    Command3.setVisible(false);
    Command3.setEnabled(false);

    plasserFlagg(Image1, assets::embedded::FlagNorway);
    plasserFlagg(Image2, assets::embedded::FlagDenmark);
    plasserFlagg(Image3, assets::embedded::FlagUnitedKingdom);
    plasserFlagg(Image4, assets::embedded::FlagSweden);
    plasserFlagg(Image5, assets::embedded::FlagFinland);

    Command1.onClick([this] { Command1_Click(); });
    Command4.onClick([this] { Command4_Click(); });
    Command6.onClick([this] { Command6_Click(); });
    Image1.onClick([this] { Image1_Click(); });
    Image2.onClick([this] { Image2_Click(); });
    Image3.onClick([this] { Image3_Click(); });
    Image4.onClick([this] { Image4_Click(); });
    Image5.onClick([this] { Image5_Click(); });
}

void MDIForm1::Form_Load() {
    // Any failure other than a missing file is passed over in silence: the language stays as it is.
    if (lesInnstillinger() == InnstillingerLest::Mangler) SkrivInnstillinger();
}

void MDIForm1::SkrivInnstillinger() {
    if (M.Spraak.isEmpty()) M.Spraak = QStringLiteral("Norsk");
    skrivInnstillingsfil();
}

void MDIForm1::Form_Activate() {
    const lang::Column spraak = lang::current();
    // This is indexed by the language column in the rows' order; the sixth entry, for any other
    // language, repeats Image3. For example, Svenska (column 3) shows Image4 and hides the other
    // four.
    const std::array<platform::Image*, 6> flagg{&Image1, &Image2, &Image3, &Image4, &Image5, &Image3};
    // The loop runs over the five distinct pictures, so each one gets exactly one visibility
    // setting.
    for (platform::Image* bilde : {&Image1, &Image2, &Image3, &Image4, &Image5})
        bilde->setVisible(bilde == flagg[spraak]);
    SSPanel1.setCaption(lang::text(kPanel));
    Command1.setCaption(lang::text(kNyKamp));
    Command4.setCaption(lang::text(kResultater));
    Command6.setCaption(lang::text(kAvslutt));
    setCaption(lang::text(kTittel) + QString::fromLatin1(kVersjon).left(12) + QString::fromLatin1(kKreditt));
}

// Any answer other than Yes leaves the match and every form as they were.
void MDIForm1::Command1_Click() {
    if (platform::MsgBox(lang::text(kNyKampSpoersmaal), platform::MsgStyle::YesNo) !=
        platform::MsgAnswer::Yes)
        return;
    // Only the time-out flags and the winner are cleared here. The stored ends in the match
    // database are left untouched.
    M.RTidUte = false;
    M.BTidUte = false;
    M.VinnerSide.clear();
    // NyttSpill is unloaded along with the match forms and then shown, so it is reopened after an
    // unload rather than in the state it was left.
    Vemrik::unload();
    NyttSpill::unload();
    Startbilde::unload();
    Resultater::unload();
    SluttResultat::unload();
    Spillerform::unload();
    NyttSpill::show();
}

void MDIForm1::Command4_Click() {
    Resultater::show();
}

// Unlike New Match, this also unloads both time-out forms and Korrigering. The main window unloads
// itself last, and then the program ends.
void MDIForm1::Command6_Click() {
    TimeOut::unload();
    TimeOut2::unload();
    Spillerform::unload();
    Startbilde::unload();
    Resultater::unload();
    NyttSpill::unload();
    Vemrik::unload();
    SluttResultat::unload();
    Korrigering::unload();
    MDIForm1::unload();
    platform::End();
}

// All five flags do the same thing: whichever one is visible opens the language form.
void MDIForm1::Image1_Click() {
    Language_Form::show();
}
void MDIForm1::Image2_Click() {
    Language_Form::show();
}
void MDIForm1::Image3_Click() {
    Language_Form::show();
}
void MDIForm1::Image4_Click() {
    Language_Form::show();
}
void MDIForm1::Image5_Click() {
    Language_Form::show();
}

// Startbilde's design makes it a top-level window rather than a page of this one. It and
// Spillerform are unloaded here when the main window goes.
void MDIForm1::Form_Unload() {
    Spillerform::unload();
    Startbilde::unload();
}

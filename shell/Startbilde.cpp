/*
 * Shows the start screen on the audience monitor: a 16:9 dark window holding a logo banner, two
 * large title lines, an edition line, a close button and a flag. Five banners and five flags are
 * laid out on top of each other, and by design only the Norwegian pair is visible. On load the
 * window moves to the audience screen and maximises. For a known language it then swaps in that
 * language's texts and shows only the matching banner and flag; any other language keeps the
 * Norwegian design.
 */
#include "shell/Startbilde.h"

#include <array>

#include "assets/Embedded.h"
#include "shell/Language.h"
#include "store/Module1.h"

namespace {

// Texts by language: Norsk, Dansk, English, Svenska, Finnish. Any other value keeps the design.
const lang::RowWithoutFallback kLabel2{"Vemrik System", "Vemrik System", "Vemrik System", "Vemrik System",
                                       "Vemrik"};
const lang::RowWithoutFallback kLukk{"Lukk", "Lukk", "Exit", "Stäng", "Lopeta"};
// These rows have five entries, one per known language and none for the fallback. They may only be
// indexed after lang::Other has been ruled out.
const lang::RowWithoutFallback kUtgave{"Internasjonal versjon", "Internasjonal version",
                                       "International version", "International version",
                                       "International version"};

// Design at 16:9, so that the maximised window on an audience screen keeps the pictures' shapes.
constexpr int kBredde = 19200;
// 19200 by 10800 twips is exactly 16:9.
constexpr int kHoeyde = 10800;
constexpr int kBannerBredde = 9600;
constexpr int kBannerHoeyde = 2400;  // the banners' 4:1
constexpr int kTopp = 600;
constexpr int kFlaggHoeyde = 1200;
constexpr int kFlaggHoeyre = kBredde - 600;

const platform::Colour kBakgrunn = 0x400000;

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Boccia");
    d.widthTwips = kBredde;
    d.heightTwips = kHoeyde;
    d.backColor = kBakgrunn;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

// One banner and one flag per language, of which one each shows.
void settOppBanner(platform::Image& banner, const char* bilde, bool synlig) {
    // Centres each banner: (19200 - 9600) / 2 = 4800, so it spans 4800 to 14400, from 600 down to
    // 3000.
    banner.setGeometryTwips((kBredde - kBannerBredde) / 2, kTopp, kBannerBredde, kBannerHoeyde);
    banner.setPicture(assets::embeddedPicture(QString::fromLatin1(bilde)));
    banner.setVisible(synlig);
}

// The flags share the top right corner, each as wide as its proportions.
void settOppFlagg(platform::Image& flagg, const char* bilde, bool synlig) {
    const QPixmap pixmap = assets::embeddedPicture(QString::fromLatin1(bilde));
    const int bredde = platform::Image::proportionalWidth(pixmap, kFlaggHoeyde);
    // With the right edge at 18600, a 2:1 flag 1200 high is 2400 wide and starts at 16200.
    flagg.setGeometryTwips(kFlaggHoeyre - bredde, kTopp, bredde, kFlaggHoeyde);
    flagg.setPicture(pixmap);
    flagg.setVisible(synlig);
}

// A full-width title row with a 600-twip margin on each side, 1500 high, in white 48-point bold on
// the window's background.
void settOppTittel(platform::Label& label, const QString& tekst, int topp) {
    label.setGeometryTwips(600, topp, kBredde - 1200, 1500);
    label.setCaption(tekst);
    label.setAlignment(platform::Align::Center);
    label.setFont(platform::Font{.points = 48, .bold = true});
    label.setBackColor(kBakgrunn);
    label.setForeColor(0xFFFFFF);
}

}  // namespace

Startbilde::Startbilde()
    : FormOf(design()),
      Label1(this),
      Label2(this),
      Label3(this),
      Command1(this),
      Image1(this),
      Image10(this),
      Image8(this),
      Image9(this),
      Image7(this),
      Image2(this),
      Image3(this),
      Image4(this),
      Image5(this),
      Image6(this) {
    // The two title rows abut: the first spans 3600 to 5100 and the second 5100 to 6600.
    settOppTittel(Label1, QStringLiteral("Boccia"), 3600);
    settOppTittel(Label2, QStringLiteral("Vemrik System"), 5100);

    Label3.setGeometryTwips(600, 8400, kBredde - 1200, 600);
    Label3.setCaption(QStringLiteral("International version"));
    Label3.setAlignment(platform::Align::Center);
    Label3.setFont(platform::Font{.points = 14.25});
    Label3.setBackColor(kBakgrunn);
    Label3.setForeColor(0xE0E0E0);

    // This puts the button 600 twips in from the bottom right corner: left 19200 - 2400 = 16800,
    // top 10800 - 1320 = 9480.
    Command1.setGeometryTwips(kBredde - 600 - 1800, kHoeyde - 600 - 720, 1800, 720);
    Command1.setCaption(QStringLiteral("Lukk"));
    Command1.setBackColor(0x808080);
    Command1.setFont(platform::Font{.points = 12, .bold = true});

    // The visible Norwegian banner and flag are also what an unknown language ends up showing.
    settOppBanner(Image1, assets::embedded::BannerNorsk, true);
    settOppBanner(Image10, assets::embedded::BannerDansk, false);
    settOppBanner(Image8, assets::embedded::BannerEnglish, false);
    settOppBanner(Image9, assets::embedded::BannerSvenska, false);
    settOppBanner(Image7, assets::embedded::BannerFinnish, false);
    settOppFlagg(Image2, assets::embedded::FlagNorway, true);
    settOppFlagg(Image3, assets::embedded::FlagDenmark, false);
    settOppFlagg(Image4, assets::embedded::FlagUnitedKingdom, false);
    settOppFlagg(Image5, assets::embedded::FlagSweden, false);
    settOppFlagg(Image6, assets::embedded::FlagFinland, false);

    Command1.onClick([this] { Command1_Click(); });
}

void Startbilde::Form_Load() {
    // The window moves first so that maximising fills the audience screen.
    moveToAudienceScreen();
    maximize();

    const lang::Column spraak = lang::current();
    if (spraak == lang::Other) return;  // the design texts, banner and flag stay
    Label1.setCaption(QStringLiteral("Boccia"));
    // Indexing the five-entry rows by spraak is valid only because the Other case returned above.
    Label2.setCaption(QString::fromUtf8(kLabel2[spraak]));
    Command1.setCaption(QString::fromUtf8(kLukk[spraak]));
    Label3.setCaption(QString::fromUtf8(kUtgave[spraak]));
    // The banner members are listed in the language column order (Norsk, Dansk, English, Svenska,
    // Finnish), not in the order of their numbers.
    const std::array<platform::Image*, lang::kLanguages> bannere{&Image1, &Image10, &Image8, &Image9,
                                                                 &Image7};
    const std::array<platform::Image*, lang::kLanguages> flagg{&Image2, &Image3, &Image4, &Image5, &Image6};
    // Exactly one banner and one flag stay visible; Finnish (column 4), for example, keeps Image7
    // and Image6.
    for (std::size_t i = 0; i < lang::kLanguages; ++i) {
        bannere[i]->setVisible(i == static_cast<std::size_t>(spraak));
        flagg[i]->setVisible(i == static_cast<std::size_t>(spraak));
    }
}

// Closing unloads only this start screen; the main window and the match stay.
void Startbilde::Command1_Click() {
    unload();
}

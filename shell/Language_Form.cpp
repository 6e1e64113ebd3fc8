/*
 * Builds the language window: five option rows, each with a flag image, plus Save and Cancel
 * buttons. Form_Load selects the option that matches Spraak. Clicking an option goes through
 * valgtSpraak, which shows only that option's flag and writes Spraak at once. Save writes the
 * settings file, unloads this window and the match windows, and shows the new-match form again.
 * Cancel only closes the window.
 */
#include "shell/Language_Form.h"

#include <array>

#include "assets/Embedded.h"
#include "console/Vemrik.h"
#include "display/Spillerform.h"
#include "results/Korrigering.h"
#include "setup/NyttSpill.h"
#include "shell/Language.h"
#include "shell/Settings.h"
#include "shell/Startbilde.h"
#include "store/Module1.h"
#include "timeouts/TimeOut.h"
#include "timeouts/TimeOut2.h"

namespace {

// Row geometry in twips: row r starts at 960 + r*600, so the last row (r = 4) spans 3360 to 3780,
// above the buttons at 4200.
constexpr int kRadTopp = 960;
constexpr int kRadAvstand = 600;
constexpr int kRadHoeyde = 420;

platform::Form::Design design() {
    platform::Form::Design d;
    d.caption = QStringLiteral("Language Form");
    d.widthTwips = 5400;
    d.heightTwips = 5160;
    d.resizer = false;
    d.kind = platform::Form::Kind::TopLevel;
    return d;
}

// One row of the column: the option, and its flag to the right as wide as the flag's proportions.
void settOppRad(platform::OptionButton& option, platform::Image& flagg, const QString& tekst,
                const char* bilde, int rad, bool valgt) {
    // The rows follow the display order (Svenska is row 2, English row 3), not the column order
    // that option() and flagg() use.
    const int topp = kRadTopp + rad * kRadAvstand;
    option.setGeometryTwips(480, topp, 2520, kRadHoeyde);
    option.setCaption(tekst);
    option.setFont(platform::Font{.points = 12, .bold = true});
    option.setValue(valgt);
    const QPixmap pixmap = assets::embeddedPicture(QString::fromLatin1(bilde));
    // The flag is as tall as the row (420), and its width keeps the picture's own proportions.
    flagg.setGeometryTwips(3120, topp, platform::Image::proportionalWidth(pixmap, kRadHoeyde), kRadHoeyde);
    flagg.setPicture(pixmap);
    flagg.setVisible(valgt);
}

}  // namespace

Language_Form::Language_Form()
    : FormOf(design()),
      Label1(this),
      Option1(this),
      Option2(this),
      Option4(this),
      Option3(this),
      Option5(this),
      Image1(this),
      Image2(this),
      Image4(this),
      Image3(this),
      Image5(this),
      SSCommand2(this),
      SSCommand1(this) {
    Label1.setGeometryTwips(360, 240, 4680, 480);
    Label1.setCaption(QStringLiteral("Språk / Language"));
    Label1.setFont(platform::Font{.points = 15, .bold = true});

    // Norsk starts checked with its flag showing; Form_Load then sets the real choice.
    settOppRad(Option1, Image1, QStringLiteral("Norsk"), assets::embedded::FlagNorway, 0, true);
    settOppRad(Option2, Image2, QStringLiteral("Dansk"), assets::embedded::FlagDenmark, 1, false);
    settOppRad(Option4, Image4, QStringLiteral("Svenska"), assets::embedded::FlagSweden, 2, false);
    settOppRad(Option3, Image3, QStringLiteral("English"), assets::embedded::FlagUnitedKingdom, 3, false);
    settOppRad(Option5, Image5, QStringLiteral("Suomalainen"), assets::embedded::FlagFinland, 4, false);

    SSCommand2.setGeometryTwips(1440, 4200, 1800, 600);
    SSCommand2.setCaption(QStringLiteral("Avbryt / Cancel"));
    SSCommand1.setGeometryTwips(3360, 4200, 1800, 600);
    SSCommand1.setCaption(QStringLiteral("Lagre / Save"));

    Option1.onClick([this] { Option1_Click(); });
    Option2.onClick([this] { Option2_Click(); });
    Option3.onClick([this] { Option3_Click(); });
    Option4.onClick([this] { Option4_Click(); });
    Option5.onClick([this] { Option5_Click(); });
    SSCommand1.onClick([this] { SSCommand1_Click(); });
    SSCommand2.onClick([this] { SSCommand2_Click(); });
}

// The index is a lang::Column, so Option3 is English and Option4 Svenska. at() throws
// std::out_of_range for any index outside 0 to 4, Other included.
platform::OptionButton* Language_Form::option(int column) {
    const std::array<platform::OptionButton*, lang::kLanguages> opsjoner{&Option1, &Option2, &Option3,
                                                                         &Option4, &Option5};
    return opsjoner.at(column);
}

platform::Image* Language_Form::flagg(int column) {
    const std::array<platform::Image*, lang::kLanguages> bilder{&Image1, &Image2, &Image3, &Image4, &Image5};
    return bilder.at(column);
}

// Selects the option for the language in force and clears the other four.
void Language_Form::Form_Load() {
    const lang::Column spraak = lang::current();
    if (spraak == lang::Other) {
        // An odd language value: Norsk is selected already, so its handler is run by hand, which makes
        // the language "Norsk" and shows its flag.
        Option1.setValue(true);
        Option1_Click();
        return;
    }
    option(spraak)->setValue(true);
    for (int c = lang::Norsk; c < lang::Other; ++c) {
        if (c != spraak) option(c)->setValue(false);
    }
}

// Every option's handler alike: the selected option shows its own flag only and sets the language.
void Language_Form::valgtSpraak(int column) {
    // When an option's handler runs while that option is not checked, every flag is hidden and
    // Spraak keeps its value.
    if (!option(column)->value()) {
        for (int c = lang::Norsk; c < lang::Other; ++c) flagg(c)->setVisible(false);
        return;
    }
    for (int c = lang::Norsk; c < lang::Other; ++c) flagg(c)->setVisible(c == column);
    // For example, column 3 stores "Svenska", and lang::current() then returns Svenska.
    M.Spraak = lang::value(lang::Column(column));
}

void Language_Form::Option1_Click() {
    valgtSpraak(lang::Norsk);
}
void Language_Form::Option2_Click() {
    valgtSpraak(lang::Dansk);
}
void Language_Form::Option3_Click() {
    valgtSpraak(lang::English);
}
void Language_Form::Option4_Click() {
    valgtSpraak(lang::Svenska);
}
void Language_Form::Option5_Click() {
    valgtSpraak(lang::Finnish);
}

void Language_Form::SSCommand1_Click() {
    // A failed write is reported; the chosen language still holds for this run.
    skrivInnstillingsfil();
    // The match windows are unloaded before NyttSpill is shown, so the form opens again and builds
    // its texts in the new Spraak.
    Language_Form::unload();  // nothing of this window is touched after this
    NyttSpill::unload();
    Startbilde::unload();
    Spillerform::unload();
    Vemrik::unload();
    Korrigering::unload();
    TimeOut::unload();
    TimeOut2::unload();
    NyttSpill::show();
}

void Language_Form::SSCommand2_Click() {
    // Spraak set by an option click stays for this run, because valgtSpraak writes it at once.
    // Only the settings file is left unwritten.
    unload();
}

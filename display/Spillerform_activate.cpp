// The player display's activation: each time it becomes the active window it takes texts, logo,
// clock layout, names, points, end markers, tie-break layout, winner and clocks anew.

#include <array>

#include "console/Vemrik.h"
#include "display/Klokker.h"
#include "display/Spillerform.h"
#include "setup/Classes.h"
#include "shell/Language.h"
#include "store/Module1.h"

namespace {

// Texts by language: Norsk, Dansk, English, Svenska, Finnish. Any other value keeps what shows.
const lang::RowWithoutFallback kRedPanel{"Rød", "Rød", "Red", "Röd", "Punainen"};
const lang::RowWithoutFallback kBluePanel{"Blå", "Blå", "Blue", "Blå", "Sininen"};
const lang::RowWithoutFallback kWinner{" * * * Vinner * * * ", " * * * Vinner * * * ",
                                       " * * * The Winner * * * ", " * * * Vinnare * * * ",
                                       " * * * Voittaja * * * "};
const lang::RowWithoutFallback kClose{"Lukk", "Lukk", "Close", "Stäng", "Sulje"};

bool playsSixEnds(const QString& klasse) {
    return klasse == QLatin1String("Lag") || klasse == QLatin1String("Hold") ||
           klasse == QLatin1String("Joukkue") || setup::erFriOrd(klasse) ||
           klasse.startsWith(QLatin1Char('T'));
}

// The timed free game of 20 minutes plays four ends; the one of 30 minutes plays six.
bool isTimedFreeGameOf20() {
    return M.Klasse == QLatin1String("Fri") && M.FellesKlokkeModus && M.TidsValg != 30;
}

}  // namespace

void Spillerform::Form_Activate() {
    applyLanguage();
    layOutClocks();

    const Vemrik* console = Vemrik::get();
    Text1.setText(console->Text1.text());
    Text2.setText(console->Text2.text());
    Text7.setText(console->Text11.text());
    Text8.setText(console->Text19.text());

    const bool sixEnds = playsSixEnds(M.Klasse) && !isTimedFreeGameOf20();
    Text15.setVisible(sixEnds);
    Text16.setVisible(sixEnds);

    // The tie-break shows the regular-time totals, whatever the console's total boxes hold.
    if (M.TieBreakModus) {
        Text17.setVisible(true);
        for (platform::TextBox* end : {&Text12, &Text13, &Text14, &Text15, &Text16}) end->setVisible(false);
        Text7.setText(QString::number(M.RSumVedTB));
        Text8.setText(QString::number(M.BSumVedTB));
    }

    if (setup::erFriOrd(M.Klasse)) VisFellesKlokke();

    // The banners follow with the timer's next tick.
    if (M.VinnerSide == QLatin1String("Red")) {
        Timer1.setEnabled(true);
        Image8.setVisible(true);
        Image9.setVisible(false);
    } else if (M.VinnerSide == QLatin1String("Blue")) {
        Timer1.setEnabled(true);
        Image9.setVisible(true);
        Image8.setVisible(false);
    }

    // After the layout, so that the tens-of-minutes pictures follow the drawing's own rule.
    VisKlokkeR();
    VisKlokkeB();
}

void Spillerform::applyLanguage() {
    const lang::Column language = lang::current();
    if (language == lang::Other) return;  // the texts and logo already shown stay
    SSPanel1.setCaption(QString::fromUtf8(kRedPanel[language]));
    SSPanel2.setCaption(QString::fromUtf8(kBluePanel[language]));
    Text9.setText(QString::fromUtf8(kWinner[language]));
    Text10.setText(QString::fromUtf8(kWinner[language]));
    Command1.setCaption(QString::fromUtf8(kClose[language]));
    for (std::size_t i = 0; i < Image3.size(); ++i)
        Image3[i].setVisible(i == static_cast<std::size_t>(language));
}

// A free game shows one common clock over both halves in place of the side clocks, which stay
// hidden until the window is unloaded.
void Spillerform::layOutClocks() {
    if (!setup::erFriOrd(M.Klasse)) {
        SSPanel3.setVisible(false);
        return;
    }
    for (std::size_t i = 0; i < 4; ++i) Image5[i].setVisible(false);
    Image7.setVisible(false);
    for (std::size_t i = 0; i < 4; ++i) Image4[i].setVisible(false);
    Image6.setVisible(false);
    SSPanel3.setVisible(true);
}

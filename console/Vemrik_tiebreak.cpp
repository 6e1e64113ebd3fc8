// The tie-break: prepared after a drawn match, started with its own button, and played as extra
// ends until one side scores more than the other in one of them.

#include <limits>

#include "console/Vemrik.h"
#include "console/Vemrik_parts.h"
#include "display/Spillerform.h"
#include "platform/MsgBox.h"
#include "shell/Language.h"
#include "store/MatchStore.h"
#include "store/Module1.h"

using platform::MsgAnswer;
using platform::MsgBox;
using platform::MsgStyle;

namespace {

const lang::Row kTieBreakStatus = {"Tie-Break Spill", "Tie-Break Spill", "Tie-Break",
                                   "Tie-Break Spel",  "TieBreakin",      "Tie-Break Spill"};

// The result texts: the team class "Lag" has variants of its own.
struct Variant {
    lang::Row text;
    lang::Row question;
    lang::Row redPrefix;
    lang::Row redSide;
    lang::Row bluePrefix;
    lang::Row blueSide;
    lang::Row redBanner;  // nullptr: the banner's text is left as it was
    lang::Row blueBanner;
};

const Variant kLag = {
    {"Avslutt Kampen", "Afslutt Kampen", "Stop the Match", "Avsluta Matchen", "Lopeta ottelu",
     "Avslutt Kampen"},
    {"Ønsker du å avslutte kampen nå?", "Vil du å afslutte kampen nu?", "Do you want to stop the match now?",
     "Vill du avsluta matchen nu?", "Haluatko lopettaa ottelun?", "Ønsker du å avslutte kampen nå?"},
    {"Vinner av TieBreak", "Vinner av TieBreak", "Vinner av TieBreak", "Vinner av TieBreak",
     "Vinner av TieBreak", "Vinner av TieBreak"},
    {"Rød spiller : ", "Rød spiller : ", "Rød spiller : ", "Rød spiller : ", "Rød spiller : ",
     "Rød spiller : "},
    {"Vinner av TieBreak: ", "Vinner af TieBreak: ", "Winner of TieBreak: ", "Vinnare av TieBreak: ",
     "TieBreakin voittaja: ", "Vinner av TieBreak: "},
    {"Blå spiller : ", "Blå spiller : ", "Blue athlete : ", "Blå spelare : ", "Sininen :", "Blå spiller : "},
    {"* * * Vinner * * *", "* * * Vinner * * *", "* * * Vinner * * *", "* * * Vinner * * *",
     "* * * Vinner * * *", "* * * Vinner * * *"},
    {"* * * Vinner * * *", "* * * Vinner * * *", "* * * The Winner * * *", "* * * Vinnare * * *", nullptr,
     "* * * Vinner * * *"},
};

const Variant kOthers = {
    {"Avslutt Kampen", "Afslut Kampen", "Stop the Match", "Avsluta Matchen", "Lopeta ottelu",
     "Avslutt Kampen"},
    {"Ønsker du å avslutte kampen nå?", "Ønsker du å avslutte kampen nå?",
     "Do you want to stop the match now?", "Önsker du att avsluta matchen nu?",
     "Haluatko lopettaa ottelun nyt?", "Ønsker du å avslutte kampen nå?"},
    {"Vinner av TieBreak: ", "Vinner af TieBreak: ", "Winner of TieBreak: ", "Vinnare av TieBreak: ",
     "TieBreakin voittaja: ", "Vinner av TieBreak: "},
    {"Rød spiller : ", "Rød spiller : ", "Red athlete : ", "Röd spelare : ", "Punainen :", "Rød spiller : "},
    {"Vinner av TieBreak: ", "Vinner av TieBreak: ", "Winner of TieBreak: ", "Vinnare av TieBreak: ",
     "TieBreakin voittaja: ", "Vinner av TieBreak: "},
    {"Blå spiller : ", "Blå spiller : ", "Blue athlete : ", "Blå spelare : ", "Sininen : ", "Blå spiller : "},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace

void Vemrik::Klart_For_TieBreak() {
    M.RSumVedTB = M.RPoengSum;
    M.BSumVedTB = M.BPoengSum;
    HScroll1.setValue(0);
    HScroll2.setValue(0);
    OmgangFerdig = false;
    lastEndClosed_ = false;
    Label8.setCaption(lang::text(kTieBreakStatus));
    M.TieBreakOmgNr = 1;
    Reset_Blue();
    Reset_Red();
    M.RPoengTB = 0;
    M.BPoengTB = 0;
    for (platform::Label* l : {&Label4, &Label9, &Label10, &Label11, &Label12, &Label13}) {
        l->setVisible(false);
        l->setCaption(QString());
    }
    for (platform::OptionButton* o : {&Option5, &Option6, &Option7, &Option8, &Option9, &Option10})
        o->setVisible(false);
    for (platform::TextBox* t : {&Text13, &Text14, &Text15, &Text16, &Text17}) t->setVisible(false);
}

void Vemrik::Command9_Click() {
    M.TieBreakModus = true;
    HScroll1.setValue(0);
    HScroll2.setValue(0);
    Command5.setEnabled(true);
    Command9.setVisible(false);
    Command1.setEnabled(true);
    Command2.setEnabled(true);
    Spillerform::show();
}

// Next End in the tie-break, after the confirmation and the penalty hand-over.
void Vemrik::closeTieBreakEnd() {
    // The counter is advanced before the end is stored: the first tie-break end is stored as 2.
    if (M.TieBreakOmgNr < std::numeric_limits<int16_t>::max()) ++M.TieBreakOmgNr;
    const QString nr = QString::number(M.TieBreakOmgNr);
    Text12.setText(nr);
    Spillerform* s = Spillerform::get();
    s->Text11.setText(nr);
    Command1.setEnabled(true);
    Command3.setEnabled(true);
    Text18.setVisible(true);
    s->Text17.setVisible(true);
    Label8.setVisible(true);
    Label8.setCaption(QStringLiteral("Tie-Break"));

    if (M.RPoengTB == M.BPoengTB) {
        // A failed store changes nothing more: the press can be repeated.
        if (!storeEnd()) return;
        M.RPoengTB = 0;
        M.BPoengTB = 0;
        OmgangFerdig = false;  // a time-up let this end close without a question; the next one asks
        Reset_Red();
        Reset_Blue();
        HScroll1.setValue(0);
        HScroll2.setValue(0);
        return;
    }

    const Variant& v = M.Klasse == QLatin1String("Lag") ? kLag : kOthers;
    Command5.setCaption(lang::text(v.text));
    if (MsgBox(lang::text(v.question), MsgStyle::YesNo) != MsgAnswer::Yes) return;
    if (!storeEnd()) return;
    for (platform::CommandButton* b : {&Command5, &Command1, &Command3, &Command14, &Command12, &Command13})
        b->setEnabled(false);
    Timer1.setEnabled(false);
    Command14.setEnabled(true);
    Reset_Red();
    Reset_Blue();
    Frame1.setVisible(true);

    const bool red = M.RPoengTB > M.BPoengTB;
    const QString points = QString::number(M.RPoengTB) + QStringLiteral(" - ") + QString::number(M.BPoengTB);
    Label8.setCaption(lang::text(red ? v.redPrefix : v.bluePrefix) + QLatin1Char('\t') +
                      lang::text(red ? v.redSide : v.blueSide) + points);
    vemrik::setWinner(red);
    const lang::Row& banner = red ? v.redBanner : v.blueBanner;
    Spillerform* vis = Spillerform::get();
    if (lang::hasText(banner)) (red ? vis->Text9 : vis->Text10).setText(lang::text(banner));
    // The reset switches the common clock of a free game on: no clock runs after the result.
    Timer1.setEnabled(false);
}
